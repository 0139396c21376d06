// A text in rich-text markup (see RichText.h), drawn in the node's colour
// where no tag gives one. Wraps at the node's width unless wrapping is off;
// the layout is kept until the text, size or width changes.
#pragma once

#include <optional>
#include <string>

#include "engine/Node.h"
#include "engine/TextLayout.h"

namespace lingka::engine {

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Middle, Bottom };

class Text : public Node {
public:
    explicit Text(std::string markup = {}, int fontSize = 40, std::string name = {});
    // Malformed UTF-8 is replaced, never passed to the font library.
    void setText(std::string markup);
    const std::string& text() const { return markup_; }
    // The text as a reader sees it, tags removed.
    const std::string& plain() const { return plain_; }
    void setFontSize(int size);
    int fontSize() const { return size_; }
    void setAlign(HAlign h, VAlign v = VAlign::Top);
    void setWrap(bool wrap);
    // Off: the text is shown as it is, tags and all.
    void setMarkup(bool enabled);
    // A text too big for its box is drawn smaller, down to minSize (0: off):
    // a line too wide when wrapping is off, lines too tall when it is on.
    void setShrinkToFit(int minSize);
    // The size the text is drawn at: its own, or smaller to fit.
    int drawnFontSize(TextMeasurer& m);
    // A dark rim around every glyph, so the text reads on light and dark alike.
    void setOutline(std::optional<Color> colour);
    const TextLayout& layout(TextMeasurer& m);
    void draw(Canvas& canvas, const Frame& frame, float opacity) override;

private:
    std::string markup_;
    std::string plain_;
    std::vector<TextRun> runs_;
    int size_;
    HAlign halign_ = HAlign::Left;
    VAlign valign_ = VAlign::Top;
    bool wrap_ = true;
    bool markupEnabled_ = true;
    std::optional<TextLayout> layout_;
    float layoutWidth_ = -1;
    Vec2 layoutBox_{-1, -1};
    int minSize_ = 0;
    int drawnSize_ = 0;
    std::optional<Color> outline_;
    TextMeasurer* layoutMeasurer_ = nullptr;
};

}  // namespace lingka::engine
