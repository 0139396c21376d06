// Told when the rules found the record in a state they cannot explain:
// the player is asked to restart; the game goes on meanwhile.
#pragma once

#include "ui/kit/FramedPopup.h"

namespace lingka::ui {

class BugWarningPopup final : public FramedPopup {
public:
    BugWarningPopup();
};

}  // namespace lingka::ui
