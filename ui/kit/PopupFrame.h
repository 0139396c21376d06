// The frame every popup of the game shares: the nine-slice paper panel, the
// title ribbon over its top edge and a body area inside the border. Card and
// menu popups build their content into body(); the popup host puts its close
// button on the panel's top-right corner and pops the frame in.
#pragma once

#include <string>

#include "engine/Node.h"

namespace lingka::engine {
class Text;
}

namespace lingka::ui {

class PopupFrame : public engine::Node {
public:
    // A panel of `size` layout units, centred on its parent, `offsetY` below the centre.
    explicit PopupFrame(std::string title, engine::Vec2 size = {900, 1000}, float offsetY = 0, std::string name = "frame");

    void setTitle(std::string title);
    const std::string& title() const;
    // The panel itself (the close button's corner).
    engine::Node& panel() { return *panel_; }
    // The area inside the border, below the ribbon.
    engine::Node& body() { return *body_; }
    // Puts the title ribbon back over everything added to the frame so far
    // (a panel laid over the whole frame must not cut the ribbon).
    void raiseRibbon();

    // Where the frame rests on the screen once popped in (it is centred on a full-screen parent).
    engine::Rect restingRect() const;

private:
    engine::Node* panel_;
    engine::Node* body_;
    engine::Node* ribbon_;
    engine::Text* title_;
};

}  // namespace lingka::ui
