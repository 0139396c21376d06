/*
 * Turns a horizontal drag into a value between 0 and 1 and paints the track, its filled part and
 * the handle. A pointer position becomes a value in valueAt, setValue stores it, and the drag
 * methods alone call the callbacks. valueAt and draw share one geometry, in which the handle's
 * centre stops half a handle short of either end, so a change to one needs the same change in the
 * other.
 */
#include "engine/Slider.h"

#include <cmath>

#include "engine/Canvas.h"

namespace lingka::engine {

Slider::Slider(float value, std::string n) : Node(std::move(n)), value_(std::clamp(value, 0.0f, 1.0f)) {
    setHitTestable(true);
}

void Slider::setValue(float v) {
    v = std::clamp(v, 0.0f, 1.0f);
    if (v == value_) return;
    value_ = v;
    markDirty();
}

float Slider::valueAt(Vec2 world) const {
    const Vec2 local = toLocal(world);
    // At 456 wide with a 56 handle the travel is 400, so a local x of 128 gives (128 - 28) / 400 =
    // 0.25.
    const float travel = size().x - handleSize;
    // Keeps the value when there is no room to move, which also avoids dividing by zero.
    if (travel <= 0) return value_;
    return std::clamp((local.x - handleSize / 2) / travel, 0.0f, 1.0f);
}

bool Slider::onDragBegin(const PointerEvent& e) {
    const Vec2 d = e.pos - e.pressPos;
    // A mostly vertical drag belongs to the scroll view around the slider.
    if (std::abs(d.y) > std::abs(d.x)) return false;
    dragging_ = true;
    onDrag(e);
    return true;
}

void Slider::onDrag(const PointerEvent& e) {
    const float v = valueAt(e.pos);
    // Past either end the clamped value stays the same, so onChanged isn't repeated.
    if (v == value_) return;
    setValue(v);
    if (onChanged) onChanged(value_);
}

void Slider::onDragEnd(const PointerEvent& e) {
    onDrag(e);
    dragging_ = false;
    markDirty();
    if (onReleased) onReleased(value_);
}

void Slider::draw(Canvas& canvas, const Frame& frame, float opacity) {
    const Vec2 s = size();
    const float trackH = std::max(8.0f, s.y * 0.25f);
    const float half = handleSize / 2;
    const Rect track{half, (s.y - trackH) / 2, std::max(0.0f, s.x - handleSize), trackH};
    canvas.fillRect(frame.toWorld(track), trackColor.withAlpha(opacity));
    canvas.fillRect(frame.toWorld(Rect{track.x, track.y, track.w * value_, track.h}), fillColor.withAlpha(opacity));
    const float hx = half + track.w * value_;
    const Rect handle{hx - half, (s.y - handleSize) / 2, handleSize, handleSize};
    canvas.fillRect(frame.toWorld(handle), handleColor.withAlpha(opacity));
    canvas.strokeRect(frame.toWorld(handle), trackColor.withAlpha(opacity), 3 * frame.scale);
}

}  // namespace lingka::engine
