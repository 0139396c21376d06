/*
 * Turns text with colour and italic tags into runs of one style each. parseRichText goes through
 * the text once, asks readTag at each opening bracket, and keeps open colours on a stack and open
 * italics in a counter. Text gathers in a buffer that is flushed as a run before the style
 * changes. Whatever is not a valid tag stays in the text as written.
 */
#include "engine/RichText.h"

#include <array>
#include <cctype>
#include <utility>

namespace lingka::engine {

std::optional<Color> parseHexColor(std::string_view t) {
    if (t.empty() || t[0] != '#' || (t.size() != 7 && t.size() != 9)) return std::nullopt;
    std::uint32_t v = 0;
    for (std::size_t i = 1; i < t.size(); ++i) {
        const char c = t[i];
        int d;
        if (c >= '0' && c <= '9') d = c - '0';
        else if (c >= 'a' && c <= 'f') d = c - 'a' + 10;
        else if (c >= 'A' && c <= 'F') d = c - 'A' + 10;
        else return std::nullopt;
        // Each digit adds four bits, so the longest form, eight digits, just fills the 32 bits.
        v = (v << 4) | static_cast<std::uint32_t>(d);
    }
    if (t.size() == 7) return Color::rgb(v);
    // For #11223380, the shift leaves 0x112233 as the colour and the last byte, 0x80, is the
    // alpha.
    return Color::rgb(v >> 8, static_cast<std::uint8_t>(v & 0xFF));
}

// The match is exact and case counts: "Red" is not found.
std::optional<Color> namedColor(std::string_view name) {
    static constexpr std::array<std::pair<std::string_view, std::uint32_t>, 22> kNames{{
        {"aqua", 0x00FFFF}, {"black", 0x000000}, {"blue", 0x0000FF}, {"brown", 0xA52A2A},
        {"cyan", 0x00FFFF}, {"darkblue", 0x0000A0}, {"fuchsia", 0xFF00FF}, {"green", 0x008000},
        {"grey", 0x808080}, {"gray", 0x808080}, {"lightblue", 0xADD8E6}, {"lime", 0x00FF00},
        {"magenta", 0xFF00FF}, {"maroon", 0x800000}, {"navy", 0x000080}, {"olive", 0x808000},
        {"orange", 0xFFA500}, {"purple", 0x800080}, {"red", 0xFF0000}, {"silver", 0xC0C0C0},
        {"teal", 0x008080}, {"white", 0xFFFFFF},
    }};
    if (name == "yellow") return Color::rgb(0xFFFF00);
    for (const auto& [n, v] : kNames)
        if (n == name) return Color::rgb(v);
    return std::nullopt;
}

namespace {

enum class TagKind { None, OpenColor, CloseColor, OpenItalic, CloseItalic };

struct Tag {
    TagKind kind = TagKind::None;
    std::size_t length = 0;
    Color color;
};

// The tag starting at s[i] == '<', if it is one of ours.
Tag readTag(std::string_view s, std::size_t i) {
    const std::size_t close = s.find('>', i);
    if (close == std::string_view::npos) return {};
    const std::string_view body = s.substr(i + 1, close - i - 1);
    // The length counts both brackets, so the caller can step right over the tag: a one-letter
    // body gives 3.
    const std::size_t len = close - i + 1;
    if (body == "i") return {TagKind::OpenItalic, len, {}};
    if (body == "/i") return {TagKind::CloseItalic, len, {}};
    if (body == "/color") return {TagKind::CloseColor, len, {}};
    constexpr std::string_view kColor = "color=";
    if (body.substr(0, kColor.size()) != kColor) return {};
    std::string_view value = body.substr(kColor.size());
    // Only a matching pair of quotes is taken off; the size check keeps a lone quote from counting
    // as both ends.
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
        value = value.substr(1, value.size() - 2);
    std::optional<Color> c = value.starts_with('#') ? parseHexColor(value) : namedColor(value);
    // An unknown colour makes the tag plain text and opens nothing, so its closing tag will close
    // an outer colour or, with none open, show as text too.
    if (!c) return {};
    return {TagKind::OpenColor, len, *c};
}

}  // namespace

std::vector<TextRun> parseRichText(std::string_view s) {
    std::vector<TextRun> runs;
    std::vector<Color> colors;
    int italic = 0;
    std::string pending;
    auto flush = [&] {
        if (pending.empty()) return;
        std::optional<Color> color = colors.empty() ? std::nullopt : std::optional<Color>(colors.back());
        // Text of the same style joins the last run, so a tag pair with nothing between does not
        // split the text around it.
        if (!runs.empty() && runs.back().color == color && runs.back().italic == (italic > 0))
            runs.back().text += pending;
        else
            runs.push_back({std::move(pending), color, italic > 0});
        // Needed after the move as well, since a moved-from string may hold anything.
        pending.clear();
    };
    for (std::size_t i = 0; i < s.size();) {
        if (s[i] == '<') {
            const Tag tag = readTag(s, i);
            bool taken = true;
            switch (tag.kind) {
                case TagKind::OpenColor:
                    flush();
                    colors.push_back(tag.color);
                    break;
                case TagKind::CloseColor:
                    // A closing tag with nothing open is kept as text, and the stack is never
                    // popped when empty.
                    if (colors.empty()) taken = false;
                    else {
                        flush();
                        colors.pop_back();
                    }
                    break;
                case TagKind::OpenItalic:
                    flush();
                    ++italic;
                    break;
                case TagKind::CloseItalic:
                    if (italic == 0) taken = false;
                    else {
                        flush();
                        --italic;
                    }
                    break;
                case TagKind::None: taken = false; break;
            }
            if (taken) {
                i += tag.length;
                continue;
            }
        }
        // A bracket that begins no tag goes in alone and the scan resumes right behind it, so a
        // real tag further on is still found.
        pending += s[i++];
    }
    flush();
    return runs;
}

// Uses the same parser as the styled text, so both agree on what counts as a tag.
std::string plainText(std::string_view markup) {
    std::string out;
    for (const auto& r : parseRichText(markup)) out += r.text;
    return out;
}

}  // namespace lingka::engine
