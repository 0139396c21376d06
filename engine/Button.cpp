/*
 * Turns the pointer events of a node into press, release and click callbacks and paints the
 * background for the current state. enabled_ and pressed_ are the state that both halves share:
 * the pointer handlers change pressed_, and draw() picks the image or shade from the two. The
 * label is a child node, so draw() does not paint it.
 */
#include "engine/Button.h"

#include "engine/Canvas.h"

namespace lingka::engine {

namespace {
// k is meant to be 0 to 1; fractions are cut off and alpha is kept. White at 0.8 gives 204 for
// each channel.
Color shade(Color c, float k) {
    return {static_cast<std::uint8_t>(c.r * k), static_cast<std::uint8_t>(c.g * k), static_cast<std::uint8_t>(c.b * k), c.a};
}
}  // namespace

Button::Button(std::string labelText, int fontSize, std::string n) : Node(std::move(n)) {
    setHitTestable(true);
    setColor(Color::rgb(0xC8A064));
    label_ = &add<Text>(std::move(labelText), fontSize, "label");
    label_->fillParent(8, 0, 8, 0);
    label_->setAlign(HAlign::Center, VAlign::Middle);
    label_->setColor(Color::rgb(0x2B1B0E));
}

void Button::setEnabled(bool e) {
    if (enabled_ == e) return;
    enabled_ = e;
    if (!e) pressed_ = false;
    markDirty();
}

void Button::setImages(std::string normal, std::string pressed, std::string disabled, std::optional<Insets> slices) {
    image_ = std::move(normal);
    pressedImage_ = std::move(pressed);
    disabledImage_ = std::move(disabled);
    slices_ = slices;
    markDirty();
}

void Button::setBorder(Color c, float thickness) {
    border_ = c;
    borderThickness_ = thickness;
    markDirty();
}

bool Button::onPointerDown(const PointerEvent&) {
    if (!enabled_) return true;
    pressed_ = true;
    markDirty();
    if (pressStarted) pressStarted();
    return true;
}

// Pointer up and cancel both end here; the test of pressed_ keeps pressEnded to one call for each
// press.
void Button::release() {
    if (!pressed_) return;
    pressed_ = false;
    markDirty();
    if (pressEnded) pressEnded();
}

void Button::onPointerUp(const PointerEvent&, bool) { release(); }

void Button::onPointerCancel() { release(); }

// Asked again here, since a disabled button still takes the press and pressStarted may have
// disabled this one.
void Button::onClick(const PointerEvent&) {
    if (enabled_ && clicked) clicked();
}

void Button::draw(Canvas& canvas, const Frame& frame, float opacity) {
    const Vec2 s = size();
    const Rect r = frame.toWorld(Rect{0, 0, s.x, s.y});
    Color c = color();
    if (!enabled_) c = shade(Color::rgb(0x9A9A9A, c.a), 1.0f);
    else if (pressed_) c = shade(c, 0.8f);
    if (!image_.empty()) {
        // Without its own image a state is shown by shading the normal one.
        std::string path = image_;
        Color tint = kWhite;
        if (!enabled_) {
            if (!disabledImage_.empty()) path = disabledImage_;
            else tint = Color::rgb(0x9A9A9A);
        } else if (pressed_) {
            if (!pressedImage_.empty()) path = pressedImage_;
            else tint = shade(kWhite, 0.8f);
        }
        // With an image the node's own colour plays no part, only the state's tint and the
        // opacity.
        tint = tint.withAlpha(opacity);
        if (slices_) canvas.drawImageSliced(path, r, *slices_, frame.scale, tint);
        else canvas.drawImage(path, r, tint);
    } else if (c.a > 0) {
        canvas.fillRect(r, c.withAlpha(opacity));
    }
    // Drawn last, over the background, in every state; the thickness grows with the node, 2 at
    // scale 1.5 being 3.
    if (border_) canvas.strokeRect(r, border_->withAlpha(opacity), borderThickness_ * frame.scale);
}

}  // namespace lingka::engine
