// The player screen as the main screen drives it: shown over the board by
// the character card, refreshed when shown, after a battle, a pill or a
// book level, and after a breakthrough. The full screen (attributes,
// equipment, books) subclasses it; until it is registered with
// MainCanvas::registerPlayerScreen, PlayerContainerTemplate stands in.
#pragma once

#include <array>

#include "engine/Screen.h"

namespace lingka::engine {
class App;
class Text;
}  // namespace lingka::engine

namespace lingka::ui {

class PFSBookSlots;

class PlayerContainer : public engine::Screen {
public:
    explicit PlayerContainer(std::string name = "PlayerContainer");

    void showContainer();
    void hideContainer();
    bool shown() const { return visible(); }

    virtual void refreshPlayerUI() {}
    virtual void updatePlayerAttrs() {}
    virtual void updatePlayerBooks() {}

    bool onBack() override;
};

// The stand-in: the player's name, level, ten attributes and the book slots in a frame.
class PlayerContainerTemplate final : public PlayerContainer {
public:
    explicit PlayerContainerTemplate(engine::App& app);
    void refreshPlayerUI() override;
    void updatePlayerAttrs() override;
    void updatePlayerBooks() override;

private:
    engine::Text* name_;
    engine::Text* levelTip_;
    PFSBookSlots* books_;
    std::array<engine::Text*, 10> values_{};
};

}  // namespace lingka::ui
