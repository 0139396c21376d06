/*
 * Edits a one-line string and shows it, or a placeholder, through a child Text. Typing and
 * backspace each build a whole new string and pass it to setValue, which filters it, cuts it to
 * length, updates the child and reports the change. Gaining focus starts a routine that flips the
 * caret, and losing it cancels that routine.
 */
#include "engine/TextInput.h"

#include <algorithm>

#include "engine/Canvas.h"
#include "engine/Text.h"
#include "engine/UiRoot.h"
#include "engine/Utf8.h"

namespace lingka::engine {


TextInput::TextInput(std::string placeholder, int fontSize, std::string n)
    : Node(std::move(n)), placeholder_(std::move(placeholder)) {
    setHitTestable(true);
    text_ = &add<Text>("", fontSize, "text");
    // The left inset of 20 is repeated in draw to place the caret, so the two must change
    // together.
    text_->fillParent(20, 0, 20, 0);
    text_->setAlign(HAlign::Left, VAlign::Middle);
    text_->setWrap(false);
    // What a player types is shown as typed, never read as tags.
    text_->setMarkup(false);
    // A long entry is drawn smaller, down to half size, rather than past the
    // box; the box clips whatever still does not fit.
    text_->setShrinkToFit(std::max(1, fontSize / 2));
    setClipsChildren(true);
    refresh();
}

// The child gets a copy of the colour, so a new textColor or placeholderColor reaches the text at
// the next refresh.
void TextInput::refresh() {
    if (value_.empty()) {
        text_->setText(placeholder_);
        text_->setColor(placeholderColor);
    } else {
        text_->setText(value_);
        text_->setColor(textColor);
    }
}

void TextInput::setValue(std::string v) {
    std::string clean;
    const std::string s = sanitizeUtf8(v);
    for (std::size_t i = 0; i < s.size();) {
        const char32_t cp = decodeUtf8(s, i);
        if (cp < 0x20 || cp == 0x7F || (cp >= 0x80 && cp < 0xA0) || cp == 0x2028 || cp == 0x2029) continue;
        appendUtf8(clean, cp);
    }
    // Cut after filtering, so dropped characters don't use up the limit.
    clean = truncateUtf8(clean, maxLength);
    // Compares the cleaned string, so typing into a full field doesn't call onChanged.
    if (clean == value_) return;
    value_ = std::move(clean);
    refresh();
    if (onChanged) onChanged(value_);
}

void TextInput::focus() {
    if (UiRoot* u = ui()) u->setFocus(this);
}

void TextInput::onTextInput(std::string_view text) { setValue(value_ + std::string(text)); }

void TextInput::onTextBackspace() {
    if (value_.empty()) return;
    std::string v = value_;
    popBackUtf8(v);
    setValue(std::move(v));
}

void TextInput::onTextSubmit() {
    if (onSubmit) onSubmit(value_);
    if (UiRoot* u = ui()) u->setFocus(nullptr);
}

void TextInput::onFocusChanged(bool f) {
    focused_ = f;
    caretOn_ = f;
    // Cancelled before a start as well, so two routines never flip the same caret.
    routines_.cancelAll();
    if (f)
        if (UiRoot* u = ui()) routines_.add(u->scheduler().start(blink()));
    markDirty();
}

Routine TextInput::blink() {
    while (true) {
        co_await waitReal(0.5);
        caretOn_ = !caretOn_;
        markDirty();
    }
}

void TextInput::draw(Canvas& canvas, const Frame& frame, float opacity) {
    const Vec2 s = size();
    const Rect r = frame.toWorld(Rect{0, 0, s.x, s.y});
    canvas.fillRect(r, boxColor.withAlpha(opacity));
    canvas.strokeRect(r, (focused_ ? focusColor : borderColor).withAlpha(opacity), 3 * frame.scale);
    if (focused_ && caretOn_) {
        // An empty field's child holds the placeholder, whose width must not push the caret along.
        const float w = value_.empty() ? 0 : text_->layout(canvas.measurer()).width;
        const float h = static_cast<float>(text_->drawnFontSize(canvas.measurer())) * 1.2f;
        // Text 100 wide puts the caret at x = 20 + 100 + 2 = 122.
        canvas.fillRect(frame.toWorld(Rect{20 + w + 2, (s.y - h) / 2, 3, h}), textColor.withAlpha(opacity));
    }
}

}  // namespace lingka::engine
