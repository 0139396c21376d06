/*
 * Checks the path from markup to drawn lines: the parser turns a string into styled runs, and the
 * layout wraps those runs into lines made of segments. The layout tests run the real parser first
 * but swap the font for a fixed-width measurer, so expected breaks follow from counting
 * characters. The UTF-8 helpers are tested apart from that path, on raw bytes.
 */
#include <gtest/gtest.h>

#include "engine/RichText.h"
#include "engine/TextLayout.h"
#include "engine/Utf8.h"

namespace lingka::engine {
namespace {

constexpr Color kRed = Color::rgb(0xFF0000);
constexpr Color kYellow = Color::rgb(0xFFFF00);

TEST(RichText, TagsAreTakenWholeAndAnythingElseIsText) {
    struct Case {
        const char* markup;
        // Text, colour and the flag set inside an i tag. An empty colour means that no tag chose
        // one, which differs from an explicit colour.
        std::vector<TextRun> runs;
    };
    const Case cases[] = {
        {"灵石", {{"灵石", std::nullopt, false}}},
        {"获得<color=yellow>1200</color>点", {{"获得", {}, false}, {"1200", kYellow, false}, {"点", {}, false}}},
        {"<color=#FF0000>伤害</color>", {{"伤害", kRed, false}}},
        {"<color=\"red\">伤害</color>", {{"伤害", kRed, false}}},
        {"<color=#00FF0080>半</color>", {{"半", Color::rgb(0x00FF00, 0x80), false}}},
        {"<i>灵狐</i>", {{"灵狐", {}, true}}},
        {"<color=red><i>灵狐</i>说</color>", {{"灵狐", kRed, true}, {"说", kRed, false}}},
        {"<color=red>a<color=yellow>b</color>c</color>", {{"a", kRed, false}, {"b", kYellow, false}, {"c", kRed, false}}},
        // Not ours, or not whole: shown as written.
        {"<b>粗</b>", {{"<b>粗</b>", {}, false}}},
        {"<color=rainbow>彩</color>", {{"<color=rainbow>彩</color>", {}, false}}},
        {"<color=#12345>x", {{"<color=#12345>x", {}, false}}},
        {"多余</color>与</i>", {{"多余</color>与</i>", {}, false}}},
        {"a < b <color=red", {{"a < b <color=red", {}, false}}},
        {"<color=red>未闭合", {{"未闭合", kRed, false}}},
        {"", {}},
        {"<i></i>", {}},
    };
    for (const Case& c : cases) EXPECT_EQ(parseRichText(c.markup), c.runs) << c.markup;
    EXPECT_EQ(plainText("0|<color=yellow>你</color>对<i>灵狐</i>造成<color=red>35</color>点伤害"), "0|你对灵狐造成35点伤害");
}

// Every character 10 wide, lines 20 apart.
class FixedMeasurer final : public TextMeasurer {
public:
    // Ignores its arguments, so CJK and Latin characters count alike: a width of 40 holds four of
    // either.
    float advance(char32_t, int, bool) override { return 10; }
    float lineHeight(int) override { return 20; }
};

// Joins the segments of a line again, so a break test sees where lines end but not where styles
// change.
std::vector<std::string> lines(std::string_view markup, float width) {
    FixedMeasurer m;
    const TextLayout l = layoutText(parseRichText(markup), 20, width, m);
    std::vector<std::string> out;
    for (const auto& line : l.lines) {
        std::string s;
        for (const auto& seg : line.segments) s += seg.text;
        out.push_back(s);
    }
    return out;
}

TEST(TextLayout, LinesBreakBetweenCjkCharactersAndAtLatinSpaces) {
    using V = std::vector<std::string>;
    EXPECT_EQ(lines("灵卡修仙之路漫漫", 40), (V{"灵卡修仙", "之路漫漫"}));
    // "go to" takes 50 of the 60; adding " the" would need 90. The space at the break belongs to
    // neither line.
    EXPECT_EQ(lines("go to the shop", 60), (V{"go to", "the", "shop"}));
    // Closing punctuation stays with the character before it.
    EXPECT_EQ(lines("灵力不足，无法探索", 40), (V{"灵力不", "足，无法", "探索"}));
    // A word wider than the line is cut where it must be.
    EXPECT_EQ(lines("abcdefghij", 40), (V{"abcd", "efgh", "ij"}));
    EXPECT_EQ(lines("修为 exp 100", 50), (V{"修为", "exp", "100"}));
    // Width 0 turns wrapping off, yet a newline still ends a line.
    EXPECT_EQ(lines("第一行\n第二行", 0), (V{"第一行", "第二行"}));
    EXPECT_EQ(lines("no wrap at all", 0), (V{"no wrap at all"}));
}

// Six characters at four a line split the red run: two of its characters end the first line, the
// third opens the second.
TEST(TextLayout, ColouredRunsKeepTheirStyleAcrossALineBreak) {
    FixedMeasurer m;
    const TextLayout l = layoutText(parseRichText("造成<color=red>三十五</color>点"), 20, 40, m);
    ASSERT_EQ(l.lines.size(), 2u);
    ASSERT_EQ(l.lines[0].segments.size(), 2u);
    EXPECT_EQ(l.lines[0].segments[1].text, "三十");
    EXPECT_EQ(l.lines[0].segments[1].color, kRed);
    EXPECT_FLOAT_EQ(l.lines[0].segments[1].x, 20);
    EXPECT_EQ(l.lines[1].segments[0].text, "五");
    EXPECT_EQ(l.lines[1].segments[0].color, kRed);
    EXPECT_FLOAT_EQ(l.height, 40);
    EXPECT_FLOAT_EQ(l.width, 40);
}

TEST(Utf8, BrokenBytesBecomeReplacementCharacters) {
    EXPECT_EQ(sanitizeUtf8("灵卡"), "灵卡");
    // The literal is in two pieces because a directly following b would be read as another hex
    // digit of the escape.
    EXPECT_EQ(sanitizeUtf8("a\xFF" "b"), "a\xEF\xBF\xBD" "b");
    EXPECT_EQ(sanitizeUtf8("\xC0\xAF"), "\xEF\xBF\xBD\xEF\xBF\xBD");  // overlong '/'
    EXPECT_EQ(sanitizeUtf8("\xED\xA0\x80"), "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD");  // a surrogate
    // Replacement goes byte by byte: two stranded bytes give two marks, not one for the unfinished
    // character.
    EXPECT_EQ(sanitizeUtf8("\xE7\x81"), "\xEF\xBF\xBD\xEF\xBF\xBD");  // cut short
    EXPECT_EQ(countCodePoints("灵卡ab"), 4u);
    // The limit counts code points, not bytes, so no character is cut in half.
    EXPECT_EQ(truncateUtf8("灵卡修仙", 2), "灵卡");
    std::string s = "a灵";
    popBackUtf8(s);
    EXPECT_EQ(s, "a");
}

}  // namespace
}  // namespace lingka::engine
