/*
 * Converts between UTF-8 bytes and code points and classifies characters for line breaking.
 * Counting, truncating and sanitizing all step through the text with decodeUtf8(), so they agree
 * on what one code point is: a broken byte counts as one. Every decode moves at least one byte,
 * which is what ends their loops.
 */
#include "engine/Utf8.h"

namespace lingka::engine {

// Needs i < s.size(). The lead byte gives the length and top bits, and each further byte adds six:
// E4 B8 AD goes 4, 0x138, 0x4E2D.
char32_t decodeUtf8(std::string_view s, std::size_t& i) {
    const auto b0 = static_cast<unsigned char>(s[i]);
    if (b0 < 0x80) {
        ++i;
        return b0;
    }
    int len = 0;
    char32_t cp = 0;
    if ((b0 & 0xE0) == 0xC0) {
        len = 2;
        cp = b0 & 0x1F;
    } else if ((b0 & 0xF0) == 0xE0) {
        len = 3;
        cp = b0 & 0x0F;
    } else if ((b0 & 0xF8) == 0xF0) {
        len = 4;
        cp = b0 & 0x07;
    } else {
        ++i;
        return kReplacementChar;
    }
    if (i + len > s.size()) {
        ++i;
        return kReplacementChar;
    }
    for (int k = 1; k < len; ++k) {
        const auto b = static_cast<unsigned char>(s[i + k]);
        if ((b & 0xC0) != 0x80) {
            // Skips only the lead byte, so a good character after it survives: E4 41 42 gives
            // U+FFFD, then A and B.
            ++i;
            return kReplacementChar;
        }
        cp = (cp << 6) | (b & 0x3F);
    }
    // Overlong forms, surrogates and values past U+10FFFF are not characters.
    static constexpr char32_t kMin[5] = {0, 0, 0x80, 0x800, 0x10000};
    // kMin is indexed by length. C0 80 decodes to 0, below the 0x80 a two-byte form must reach,
    // and is refused.
    if (cp < kMin[len] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
        ++i;
        return kReplacementChar;
    }
    i += len;
    return cp;
}

// Does not check cp, so surrogates and values past U+10FFFF are for the caller to keep out. U+00E9
// becomes C3 A9.
void appendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

void popBackUtf8(std::string& text) {
    if (text.empty()) return;
    // Walks back over continuation bytes to the lead byte, removing four bytes at most even when
    // the text is malformed.
    std::size_t i = text.size() - 1;
    while (i > 0 && (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80 && text.size() - i < 4) --i;
    text.erase(i);
}

std::size_t countCodePoints(std::string_view text) {
    std::size_t n = 0;
    for (std::size_t i = 0; i < text.size();) {
        decodeUtf8(text, i);
        ++n;
    }
    return n;
}

std::string truncateUtf8(std::string_view text, std::size_t maxCodePoints) {
    std::size_t i = 0, n = 0;
    while (i < text.size() && n < maxCodePoints) {
        decodeUtf8(text, i);
        ++n;
    }
    // Copies the original bytes, so malformed ones within the limit stay as they are.
    return std::string(text.substr(0, i));
}

std::string sanitizeUtf8(std::string_view text) {
    std::string out;
    // Only a first guess: a lone FF grows into the three bytes of U+FFFD.
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) appendUtf8(out, decodeUtf8(text, i));
    return out;
}

bool isCjk(char32_t c) {
    return (c >= 0x2E80 && c <= 0x9FFF) ||   // radicals, punctuation, kana, CJK ideographs
           (c >= 0xAC00 && c <= 0xD7AF) ||   // hangul
           (c >= 0xF900 && c <= 0xFAFF) ||   // compatibility ideographs
           (c >= 0xFE30 && c <= 0xFE4F) ||   // compatibility forms
           (c >= 0xFF00 && c <= 0xFFEF) ||   // full-width forms
           (c >= 0x20000 && c <= 0x3FFFF);   // extension planes
}

// Some of these, such as U+3002, also pass isCjk(), so a line breaker has to ask both. Others,
// such as U+201D, do not.
bool isNoLineStart(char32_t c) {
    switch (c) {
        case U'，': case U'。': case U'！': case U'？': case U'；': case U'：': case U'、':
        case U'）': case U'》': case U'」': case U'』': case U'】': case U'”': case U'’':
        case U'…': case U',': case U'.': case U'!': case U'?': case U';': case U':': case U')':
            return true;
        default:
            return false;
    }
}

}  // namespace lingka::engine
