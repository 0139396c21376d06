// The question on the back key: leave the game (saved first) or go on.
#pragma once

#include "ui/FramedPopup.h"

namespace lingka::ui {

class PFSExitPopup final : public FramedPopup {
public:
    // onExit: save and quit; closing answers "go on".
    explicit PFSExitPopup(std::function<void()> onExit);
};

}  // namespace lingka::ui
