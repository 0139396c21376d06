// Line breaking and placement of rich text, independent of any font library:
// a TextMeasurer supplies the advances. Lines break anywhere next to a CJK
// character, at spaces between Latin words, never before closing punctuation,
// and inside a word only when the word alone is wider than the line.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/RichText.h"

namespace lingka::engine {

class TextMeasurer {
public:
    virtual ~TextMeasurer() = default;
    // Horizontal advance of one code point, in logical units.
    virtual float advance(char32_t cp, int size, bool italic) = 0;
    // Distance between baselines of consecutive lines.
    virtual float lineHeight(int size) = 0;
};

struct LaidSegment {
    std::string text;  // one style, one line
    float x = 0;       // from the line's left edge
    float width = 0;
    std::optional<Color> color;
    bool italic = false;
};

struct LaidLine {
    std::vector<LaidSegment> segments;
    float width = 0;
};

struct TextLayout {
    std::vector<LaidLine> lines;
    float width = 0;   // of the widest line
    float height = 0;  // lines x line height
    float lineHeight = 0;
};

// maxWidth <= 0: no wrapping, only the text's own line breaks.
TextLayout layoutText(const std::vector<TextRun>& runs, int size, float maxWidth, TextMeasurer& measurer);

}  // namespace lingka::engine
