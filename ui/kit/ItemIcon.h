// A catalogue card's icon in the small frame of its card type, as the
// market's rows, its goods panel and the book and workshop popups show it;
// and the plain texts those popups lay out.
#pragma once

#include <string>

#include "engine/Geometry.h"
#include "engine/Text.h"

namespace lingka::engine {
class App;
class Image;
class Node;
}  // namespace lingka::engine

namespace lingka::ui {

class ItemIcon final : public engine::Node {
public:
    ItemIcon(engine::App& app, std::string name = "itemIcon");
    // The frame of ccId's card type with its icon inside; the plain frame
    // alone for an unknown card.
    void setCard(int ccId);
    int ccId() const { return ccId_; }
    engine::Image& icon() { return *icon_; }

private:
    engine::App& app_;
    engine::Image* frame_;
    engine::Image* icon_;
    int ccId_ = 0;
};

// A text of the popups' body: one colour, aligned, wrapping as asked.
engine::Text& addLabel(engine::Node& parent, std::string text, const engine::Rect& r, int fontSize, engine::Color color,
                       engine::HAlign h = engine::HAlign::Left, engine::VAlign v = engine::VAlign::Middle,
                       std::string name = "label");

}  // namespace lingka::ui
