// A small modal popup of the main screen in the game's frame: the dim, the
// paper panel with its title ribbon, and buttons along the bottom. It pops
// in when shown; the back key closes it unless the popup says otherwise.
#pragma once

#include <functional>
#include <string>

#include "engine/Screen.h"
#include "ui/kit/PopupFrame.h"

namespace lingka::engine {
class Button;
class Text;
}  // namespace lingka::engine

namespace lingka::ui {

class FramedPopup : public engine::Popup {
public:
    FramedPopup(std::string name, std::string title, engine::Vec2 size);

    PopupFrame& frame() { return *frame_; }
    // A text filling the body above the buttons.
    engine::Text& addMessage(std::string text);
    // A button on the bottom row; primary is jade, otherwise parchment.
    // Buttons are laid out left to right in the order they are added.
    engine::Button& addButton(std::string label, bool primary, std::function<void()> onClick);
    // The round close button on the panel's corner.
    engine::Button& addCloseButton(std::function<void()> onClick);

    void onShow() override;

private:
    void layoutButtons();
    PopupFrame* frame_;
    std::vector<engine::Button*> buttons_;
};

}  // namespace lingka::ui
