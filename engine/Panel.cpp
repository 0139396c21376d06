/*
 * Draws one rectangle in the node's colour and, once setBorder was called, an outline whose
 * thickness follows the frame's scale. A colour with zero alpha skips the fill and leaves the
 * outline.
 */
#include "engine/Panel.h"

#include "engine/Canvas.h"

namespace lingka::engine {

Panel::Panel(Color fill, std::string n) : Node(std::move(n)) { setColor(fill); }

void Panel::setBorder(Color c, float thickness) {
    border_ = c;
    borderThickness_ = thickness;
    markDirty();
}

void Panel::draw(Canvas& canvas, const Frame& frame, float opacity) {
    const Vec2 s = size();
    const Rect r = frame.toWorld(Rect{0, 0, s.x, s.y});
    if (color().a > 0) canvas.fillRect(r, color().withAlpha(opacity));
    if (border_) canvas.strokeRect(r, border_->withAlpha(opacity), borderThickness_ * frame.scale);
}

}  // namespace lingka::engine
