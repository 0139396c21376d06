// Just enough UTF-8 for text layout and input: decoding with replacement of
// broken bytes, the CJK test that decides where a line may break.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace lingka::engine {

inline constexpr char32_t kReplacementChar = 0xFFFD;

// Decodes the code point at text[i] and moves i past it. Malformed or
// truncated sequences give U+FFFD and move one byte.
char32_t decodeUtf8(std::string_view text, std::size_t& i);
void appendUtf8(std::string& out, char32_t cp);
// Removes the last whole code point (a text field's backspace).
void popBackUtf8(std::string& text);
std::size_t countCodePoints(std::string_view text);
// Keeps at most `maxCodePoints`, never cutting a code point in half.
std::string truncateUtf8(std::string_view text, std::size_t maxCodePoints);
// The text with every malformed sequence replaced, so it can be shown safely.
std::string sanitizeUtf8(std::string_view text);

// Ideographs, kana, hangul and full-width punctuation: a line may break
// before or after any of them.
bool isCjk(char32_t cp);
// Closing punctuation that should not start a line ("，。！？" and friends).
bool isNoLineStart(char32_t cp);

}  // namespace lingka::engine
