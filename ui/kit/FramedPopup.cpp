/*
 * Builds a popup around a PopupFrame and pops it in. Messages and row buttons go into the frame's
 * body and so move with it, while the close button belongs to the popup itself. onShow() animates
 * the frame alone.
 */
#include "ui/kit/FramedPopup.h"

#include "engine/Button.h"
#include "engine/Text.h"
#include "ui/shell/AudioManager.h"
#include "ui/kit/Theme.h"

namespace lingka::ui {

using namespace engine;

namespace {
constexpr float kButtonW = 300;
constexpr float kButtonH = 112;
constexpr float kButtonGap = 48;
}  // namespace

FramedPopup::FramedPopup(std::string n, std::string title, Vec2 size)
    : Popup(std::move(n), theme::backdrop) {
    setLayer(theme::layerPopup);
    frame_ = &add<PopupFrame>(std::move(title), size);
}

Text& FramedPopup::addMessage(std::string text) {
    auto& t = frame_->body().add<Text>(std::move(text), theme::fontBody, "message");
    // The bottom inset of 112 + 40 keeps the text clear of the button row.
    t.fillParent(20, 20, 20, kButtonH + 40);
    t.setAlign(HAlign::Center, VAlign::Middle);
    t.setColor(theme::textBody);
    return t;
}

Button& FramedPopup::addButton(std::string label, bool primary, std::function<void()> onClick) {
    auto& b = frame_->body().add<Button>(std::move(label), theme::fontButton, "button");
    if (primary) theme::stylePrimary(b);
    else theme::styleSecondary(b);
    onClickWithSound(b, std::move(onClick));
    buttons_.push_back(&b);
    // The whole row is placed again with each button added, not just the new one.
    layoutButtons();
    return b;
}

void FramedPopup::layoutButtons() { theme::layoutButtonRow(buttons_, kButtonW, kButtonH, kButtonGap, -10); }

Button& FramedPopup::addCloseButton(std::function<void()> onClick) {
    auto& close = add<Button>("", theme::fontButton, "closeButton");
    theme::styleClose(close);
    const Rect r = frame_->restingRect();
    // Hangs over the corner: 18 past the right edge and 30 above the top.
    close.setRect({r.right() - 78, r.y - 30, 96, 96});
    onClickWithSound(close, std::move(onClick));
    return close;
}

void FramedPopup::onShow() {
    AudioManager::instance().PlayPopupOpenSound();
    frame_->setScale(theme::popupInScale);
    frame_->setOpacity(0);
    PopupFrame* f = frame_;
    run(tween(TimeKind::Real, theme::popupInSeconds, Ease::OutBack, [f](float e) {
        f->setScale(theme::popupInScale + (1 - theme::popupInScale) * e);
        // OutBack runs past 1 before settling, which lets the scale overshoot, but opacity has to
        // be clamped. It is already full at e = 0.625.
        f->setOpacity(std::clamp(e * 1.6f, 0.0f, 1.0f));
    }));
}

}  // namespace lingka::ui
