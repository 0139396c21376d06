// The question on the back key: leave the game (saved first) or go on.
#pragma once

#include "ui/kit/FramedPopup.h"

namespace lingka::ui {

class ExitPopup final : public FramedPopup {
public:
    // onExit: save and quit; closing answers "go on".
    explicit ExitPopup(std::function<void()> onExit);
};

}  // namespace lingka::ui
