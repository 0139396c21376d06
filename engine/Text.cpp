/*
 * Turns a string into styled runs, lays them out on demand and draws the segments line by line.
 * Setters that change what is measured drop the cached layout; alignment and outline are applied
 * in draw, so they only mark the node dirty. The size actually drawn is worked out together with
 * the layout and is valid only after layout() has run.
 */
#include "engine/Text.h"

#include <algorithm>

#include "engine/Canvas.h"
#include "engine/RichText.h"
#include "engine/Utf8.h"

namespace lingka::engine {

Text::Text(std::string markup, int fontSize, std::string n) : Node(std::move(n)), size_(fontSize) {
    setText(std::move(markup));
}

void Text::setText(std::string markup) {
    std::string clean = sanitizeUtf8(markup);
    // Equal text is skipped only while a layout is cached. Without one the runs are built again,
    // which the constructor's first call and setMarkup rely on.
    if (clean == markup_ && layout_) return;
    markup_ = std::move(clean);
    if (markupEnabled_) runs_ = parseRichText(markup_);
    else if (markup_.empty()) runs_.clear();
    else runs_ = {TextRun{markup_, std::nullopt, false}};
    plain_.clear();
    for (const auto& r : runs_) plain_ += r.text;
    layout_.reset();
    markDirty();
}

void Text::setMarkup(bool enabled) {
    if (enabled == markupEnabled_) return;
    markupEnabled_ = enabled;
    // The text is the same but its runs are not, so the layout is dropped first to get past the
    // early return in setText, even for an empty string.
    std::string m = std::move(markup_);
    markup_.clear();
    layout_.reset();
    setText(std::move(m));
}

void Text::setFontSize(int size) {
    if (size == size_) return;
    size_ = size;
    layout_.reset();
    markDirty();
}

void Text::setAlign(HAlign h, VAlign v) {
    halign_ = h;
    valign_ = v;
    markDirty();
}

void Text::setWrap(bool wrap) {
    if (wrap == wrap_) return;
    wrap_ = wrap;
    layout_.reset();
    markDirty();
}

void Text::setShrinkToFit(int minSize) {
    if (minSize == minSize_) return;
    minSize_ = minSize;
    layout_.reset();
    markDirty();
}

void Text::setOutline(std::optional<Color> colour) {
    outline_ = colour;
    markDirty();
}

const TextLayout& Text::layout(TextMeasurer& m) {
    // A width of 0 tells layoutText not to wrap.
    const float width = wrap_ ? size().x : 0;
    const Vec2 box = size();
    // The box height counts only while shrinking is on; otherwise a change of height alone keeps
    // the layout.
    const bool boxChanged = minSize_ > 0 && (box.x != layoutBox_.x || box.y != layoutBox_.y);
    if (!layout_ || width != layoutWidth_ || &m != layoutMeasurer_ || boxChanged) {
        drawnSize_ = size_;
        layout_ = layoutText(runs_, drawnSize_, width, m);
        // Smaller until it fits: the width decides a single line, the height wrapped lines.
        auto tooBig = [&] { return wrap_ ? layout_->height > box.y : layout_->width > box.x; };
        // Each pass lowers the size by at least one and stops at minSize_, so the loop ends even
        // if the text never fits.
        while (minSize_ > 0 && drawnSize_ > minSize_ && tooBig()) {
            int next = drawnSize_ - 1;
            // A single line jumps to the size its width suggests: 500 wide at size 40 in a box of
            // 400 gives 40 * 400 / 500 = 32 in one step. Wrapped text goes down one size at a
            // time, since its line breaks move as it shrinks.
            if (!wrap_ && layout_->width > 0)
                next = std::min(next, static_cast<int>(static_cast<float>(drawnSize_) * box.x / layout_->width));
            drawnSize_ = std::max(next, minSize_);
            layout_ = layoutText(runs_, drawnSize_, width, m);
        }
        layoutWidth_ = width;
        layoutBox_ = box;
        layoutMeasurer_ = &m;
    }
    return *layout_;
}

int Text::drawnFontSize(TextMeasurer& m) {
    layout(m);
    return drawnSize_;
}

void Text::draw(Canvas& canvas, const Frame& frame, float opacity) {
    if (plain_.empty()) return;
    canvas.noteVisibleText(plain_);
    // Must come before the loop below, which reads the drawnSize_ it sets.
    const TextLayout& l = layout(canvas.measurer());
    const Vec2 box = size();
    float y = 0;
    if (valign_ == VAlign::Middle) y = (box.y - l.height) / 2;
    else if (valign_ == VAlign::Bottom) y = box.y - l.height;
    for (const LaidLine& line : l.lines) {
        float x = 0;
        if (halign_ == HAlign::Center) x = (box.x - line.width) / 2;
        else if (halign_ == HAlign::Right) x = box.x - line.width;
        for (const LaidSegment& seg : line.segments) {
            const Color base = seg.color ? seg.color->withAlpha(color().a / 255.0f) : color();
            const Vec2 at = frame.toWorld(Vec2{x + seg.x, y});
            // The rim is drawn before the segment so that the text lands on top. At size 40 and
            // scale 1 it is 2.8 off; at size 20 the minimum of 1.5 applies.
            if (outline_) {
                // Four copies a little off in each diagonal make the rim.
                const float d = std::max(1.5f, static_cast<float>(drawnSize_) * 0.07f) * frame.scale;
                const Color rim = outline_->withAlpha(color().a / 255.0f);
                for (const Vec2 off : {Vec2{-d, -d}, Vec2{d, -d}, Vec2{-d, d}, Vec2{d, d}})
                    canvas.drawText(seg, drawnSize_, Vec2{at.x + off.x, at.y + off.y}, frame.scale, rim, opacity);
            }
            canvas.drawText(seg, drawnSize_, at, frame.scale, base, opacity);
        }
        y += l.lineHeight;
    }
}

}  // namespace lingka::engine
