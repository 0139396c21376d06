// The player screen as the main screen drives it: shown over the board by
// the character card, refreshed when shown, after a battle, a pill or a
// book level, and after a breakthrough. The game's is PlayerScreen.
#pragma once

#include "engine/Screen.h"

namespace lingka::ui {

class PlayerView : public engine::Screen {
public:
    explicit PlayerView(std::string name = "PlayerContainer");

    virtual void showView();
    virtual void hideView();
    bool shown() const { return visible(); }

    virtual void refreshAll() = 0;
    virtual void updatePlayerAttrs() = 0;
    virtual void updatePlayerBooks() = 0;

    bool onBack() override;
};

}  // namespace lingka::ui
