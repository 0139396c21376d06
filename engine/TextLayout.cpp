/*
 * Breaks styled runs into lines fitted to a maximum width and measures the result. The runs are
 * first flattened into characters that carry their run index and advance, split into paragraphs at
 * newlines. Each paragraph is then filled greedily, line by line, and emitLine joins neighbouring
 * characters of the same style back into segments.
 */
#include "engine/TextLayout.h"

#include "engine/Utf8.h"

namespace lingka::engine {

namespace {
struct Char {
    char32_t cp;
    std::size_t run;
    float width;
};

bool isSpace(char32_t c) { return c == U' ' || c == U'\t' || c == 0x3000; }

// Needs i of at least 1, as it reads the character before. The ban on starting a line with certain
// characters comes first, so it holds even after a space or between CJK characters.
bool breakAllowedBefore(const std::vector<Char>& cs, std::size_t i) {
    const char32_t prev = cs[i - 1].cp, cur = cs[i].cp;
    if (isNoLineStart(cur)) return false;
    if (isSpace(cur)) return false;  // spaces stay at the end of the line they follow
    if (isSpace(prev)) return true;
    return isCjk(cur) || isCjk(prev);
}
}  // namespace

// A maxWidth of 0 or less gives one line per paragraph. Empty input still yields one empty line,
// so the height is never less than one line.
TextLayout layoutText(const std::vector<TextRun>& runs, int size, float maxWidth, TextMeasurer& m) {
    TextLayout out;
    out.lineHeight = m.lineHeight(size);

    // One paragraph at a time; '\n' always ends a line.
    std::vector<std::vector<Char>> paragraphs(1);
    for (std::size_t r = 0; r < runs.size(); ++r) {
        const std::string& t = runs[r].text;
        for (std::size_t i = 0; i < t.size();) {
            const char32_t cp = decodeUtf8(t, i);
            if (cp == U'\r') continue;
            if (cp == U'\n') {
                paragraphs.emplace_back();
                continue;
            }
            paragraphs.back().push_back({cp, r, m.advance(cp, size, runs[r].italic)});
        }
    }

    // With wrapping off, trailing spaces stay in the width, which lets the caret in TextInput move
    // on after a typed space.
    auto emitLine = [&](const std::vector<Char>& cs, std::size_t begin, std::size_t end) {
        // Trailing spaces take no room at the end of a wrapped line.
        while (end > begin && isSpace(cs[end - 1].cp) && maxWidth > 0) --end;
        LaidLine line;
        float x = 0;
        for (std::size_t i = begin; i < end; ++i) {
            const Char& c = cs[i];
            // Compares styles rather than run indices, so adjacent runs that look the same share a
            // segment.
            if (line.segments.empty() || line.segments.back().text.empty() ||
                runs[c.run].color != line.segments.back().color || runs[c.run].italic != line.segments.back().italic) {
                line.segments.push_back({"", x, 0, runs[c.run].color, runs[c.run].italic});
            }
            appendUtf8(line.segments.back().text, c.cp);
            line.segments.back().width += c.width;
            x += c.width;
        }
        line.width = x;
        out.width = std::max(out.width, x);
        out.lines.push_back(std::move(line));
    };

    for (const auto& cs : paragraphs) {
        std::size_t start = 0;
        while (true) {
            if (maxWidth <= 0) {
                emitLine(cs, start, cs.size());
                break;
            }
            float width = 0;
            std::size_t lastBreak = 0;  // 0: none found on this line
            std::size_t i = start;
            std::size_t end = cs.size();
            for (; i < cs.size(); ++i) {
                if (i > start && breakAllowedBefore(cs, i)) lastBreak = i;
                width += cs[i].width;
                // A space may overhang the limit. The first character of a line is accepted even
                // if it is too wide, so every line makes progress.
                if (width > maxWidth && i > start && !isSpace(cs[i].cp)) {
                    // With a limit of 50 and characters 10 wide, "abc defg" overflows at "e"; the
                    // last break is before "d", so the lines are "abc" and "defg". A word with no
                    // break is cut where it overflows.
                    end = lastBreak > start ? lastBreak : i;
                    break;
                }
            }
            emitLine(cs, start, end);
            if (end >= cs.size()) break;
            start = end;
            while (start < cs.size() && isSpace(cs[start].cp)) ++start;
            if (start >= cs.size()) break;
        }
    }
    out.height = out.lineHeight * static_cast<float>(out.lines.size());
    return out;
}

}  // namespace lingka::engine
