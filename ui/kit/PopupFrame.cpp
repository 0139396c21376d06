/*
 * Assembles a popup from three sibling nodes: a panel filling the frame, a ribbon carrying the
 * title text, and an inset body for content. The constructor keeps pointers to these children, and
 * the later calls work through them.
 */
#include "ui/kit/PopupFrame.h"

#include "engine/Image.h"
#include "engine/Text.h"
#include "ui/kit/Theme.h"

namespace lingka::ui {

using namespace engine;

PopupFrame::PopupFrame(std::string title, Vec2 size, float offsetY, std::string n) : Node(std::move(n)) {
    pinAt({0.5f, 0.5f}, {0, offsetY}, size);
    // The panel takes presses, so a tap inside never reaches the dim behind it.
    auto& panel = add<Image>(theme::img::popupFrame, "panel");
    panel.fillParent();
    panel.setSlices(theme::popupFrameSlices);
    panel.setSwallowsPointer(true);
    panel_ = &panel;

    auto& ribbon = add<Image>(theme::img::popupTitle, "ribbon");
    // A 900 wide frame gets the full 620; a 700 wide one gets 580, leaving 60 at both sides.
    const float ribbonW = std::min(size.x - 120, 620.0f);
    ribbon.setAnchoring({{0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, -44}, {ribbonW, 110}});
    ribbon.setSlices(theme::popupTitleSlices);
    ribbon_ = &ribbon;
    auto& title_text = ribbon.add<Text>(std::move(title), theme::fontTitle, "title");
    title_text.setRect({90, 0, ribbonW - 180, 80});
    title_text.setAlign(HAlign::Center, VAlign::Middle);
    title_text.setWrap(false);
    title_text.setColor(theme::paper);
    title_ = &title_text;

    auto& body = add<Node>("body");
    body.fillParent(56, 96, 56, 56);
    body_ = &body;
}

// The ribbon is itself counted among the children, so size() - 1 is the last place.
void PopupFrame::raiseRibbon() { ribbon_->setSiblingIndex(children().size() - 1); }

void PopupFrame::setTitle(std::string title) { title_->setText(std::move(title)); }

const std::string& PopupFrame::title() const { return title_->text(); }

// Worked out from the anchoring and not the current scale, so a running pop-in does not change it.
Rect PopupFrame::restingRect() const {
    const Anchoring& a = anchoring();
    return {kLogicalWidth / 2 + a.pos.x - a.size.x / 2, kLogicalHeight / 2 + a.pos.y - a.size.y / 2, a.size.x, a.size.y};
}

}  // namespace lingka::ui
