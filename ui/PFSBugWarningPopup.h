// Told when the rules found the record in a state they cannot explain:
// the player is asked to restart; the game goes on meanwhile.
#pragma once

#include "ui/FramedPopup.h"

namespace lingka::ui {

class PFSBugWarningPopup final : public FramedPopup {
public:
    PFSBugWarningPopup();
};

}  // namespace lingka::ui
