/*
 * Tests the text side of a driver script: parsing it into commands, reading the options in its
 * header, and merging those with the command line's; the check on asset paths is tested here too.
 * Parsing and option reading both report failure through a value that is true when something went
 * wrong, so the success cases expect false. The tests work on strings and plain structs, with no
 * game started.
 */
#include <gtest/gtest.h>

#include "engine/AppOptions.h"
#include "engine/Assets.h"
#include "engine/harness/Script.h"

namespace lingka::engine {
namespace {

using Kind = ScriptCommand::Kind;

// One script holds the different argument shapes, and the checks below index its commands in
// source order, so a line added in the middle shifts the indices after it.
TEST(Script, ReadsEveryCommandWithItsArguments) {
    const ParsedScript p = parseScript(
        "# The first comment.\n"
        "# args: --clock 1767225600 --seed 7\n"
        "\n"
        "wait 1.5   # a comment after a space\n"
        "clock +3600\n"
        "clock =1767312000\n"
        "tap 540 960\n"
        "drag 10 20 30 40\n"
        "tapbutton 进入游戏\n"
        "expect text 灵石:#1\n"
        "expect field /cardPoolList/2 c-50002-3-3\n"
        "gm currency clear\n"
        "gm exp 100000\n"
        "ads reward\n"
        "gm drop 113 5\n"
        "draws 0 1000 -3\n"
        "expect draws 0\n");
    ASSERT_FALSE(p.error) << p.error->message;
    EXPECT_EQ(p.script.extraArgs, (std::vector<std::string>{"--clock", "1767225600", "--seed", "7"}));
    const auto& c = p.script.commands;
    // Comment lines and the blank line make no command, which leaves 14.
    ASSERT_EQ(c.size(), 14u);
    EXPECT_EQ(c[0].kind, Kind::Wait);
    EXPECT_EQ(c[0].line, 4);
    EXPECT_DOUBLE_EQ(c[0].numbers[0], 1.5);
    EXPECT_EQ(c[1].kind, Kind::ClockAdd);
    EXPECT_DOUBLE_EQ(c[1].numbers[0], 3600);
    EXPECT_EQ(c[2].kind, Kind::ClockSet);
    EXPECT_EQ(c[4].numbers, (std::vector<double>{10, 20, 30, 40, 0.3}));  // default drag time
    EXPECT_EQ(c[5].text, "进入游戏");
    EXPECT_EQ(c[6].text, "灵石:#1");  // '#' inside a word is text
    EXPECT_EQ(c[7].text, "/cardPoolList/2");
    EXPECT_EQ(c[7].value, "c-50002-3-3");
    // For gm, the words go to text and the trailing amount to numbers. A card id counts as a word:
    // "drop 113 5" splits into "drop 113" and 5.
    EXPECT_EQ(c[8].text, "currency clear");
    EXPECT_TRUE(c[8].numbers.empty());
    EXPECT_EQ(c[9].text, "exp");
    EXPECT_DOUBLE_EQ(c[9].numbers[0], 100000);
    EXPECT_EQ(c[10].text, "reward");
    EXPECT_EQ(c[11].text, "drop 113");
    EXPECT_EQ(c[11].numbers, (std::vector<double>{5}));
    EXPECT_EQ(c[12].kind, Kind::Draws);
    EXPECT_EQ(c[12].numbers, (std::vector<double>{0, 1000, -3}));
    EXPECT_EQ(c[13].kind, Kind::ExpectDraws);
    EXPECT_EQ(c[13].numbers, (std::vector<double>{0}));
}

// Header lines are comments with a meaning: they set the start screen, the extra options and the
// record check, and without them the defaults hold.
TEST(Script, StartsAtTheLoadingScreenUnlessItSaysMain) {
    EXPECT_EQ(parseScript("# A start-up script.\nwait 1\n").script.start, StartAt::Loading);
    const ParsedScript p = parseScript("# Tests the board.\n# start: main\n# args: --clock 1767225600\nwait 1\n");
    ASSERT_FALSE(p.error) << p.error->message;
    EXPECT_EQ(p.script.start, StartAt::Main);
    EXPECT_EQ(p.script.extraArgs.size(), 2u);  // the start line does not end the header
    EXPECT_EQ(p.script.commands.at(0).line, 4);
    EXPECT_FALSE(parseScript("login signed-out\nlogin cancelled\nlogin 1030@1.5\nlogin no-result\n").error);
    // The record is held to its invariants unless the script plays a damaged save.
    EXPECT_TRUE(p.script.checkRecord);
    EXPECT_FALSE(parseScript("# record: damaged\nwait 1\n").script.checkRecord);
}

TEST(Script, MistakesAreReportedWithTheirLineNumber) {
    // The message is only a part that the reported one must contain, so wording around it can
    // change without breaking a case.
    struct Case {
        const char* source;
        int line;
        const char* message;
    };
    // A wrong value and a wrong argument count give different messages: "wait" alone gets the
    // usage, "wait -1" names the sign. Values that parse as numbers are still refused where they
    // don't fit, such as nan for a wait, or 2.5 and 1e12 for draws.
    const Case cases[] = {
        {"wait 1\nwiat 2\n", 2, "unknown command 'wiat'"},
        {"wait\n", 1, "expected: wait SECONDS"},
        {"wait -1\n", 1, "negative"},
        {"\n\ntap 10 abc\n", 3, "not a number: 'abc'"},
        {"tap 1 2 3\n", 1, "expected: tap X Y"},
        {"hold 1 2\n", 1, "hold X Y SECONDS"},
        {"clock 5\n", 1, "clock +SECONDS"},
        {"key home\n", 1, "key back"},
        {"quit now\n", 1, "takes nothing"},
        {"expect colour red\n", 1, "expect text|notext"},
        {"expect text\n", 1, "expected: expect ... TEXT"},
        {"expect field mainLevel 3\n", 1, "JSON/POINTER"},
        {"gm energy half\n", 1, "gm exp N"},
        {"gm exp 1.5\n", 1, "whole number"},
        {"gm drop stones 5\n", 1, "card id"},
        {"gm drop 113\n", 1, "drop CCID N"},
        {"gm find 113 x\n", 1, "whole number"},
        {"screenshot a b.png\n", 1, "spaces"},
        {"ads\n", 1, "ads OUTCOME"},
        {"ads rewarded\n", 1, "unknown outcome 'rewarded'"},
        {"login maybe\n", 1, "login: expected signed-in"},
        {"login 1030@soon\n", 1, "login: expected"},
        {"wait 1\n# start: story\n", 2, "expected: # start: main"},
        {"# record: broken\n", 1, "expected: # record: damaged"},
        {"wait nan\n", 1, "not a number"},
        {"draws\n", 1, "draws N [N ...]"},
        {"draws 1 2.5\n", 1, "not a whole number: '2.5'"},
        {"draws 1e12\n", 1, "not a whole number"},
        {"expect draws -1\n", 1, "whole number of draws"},
    };
    for (const Case& c : cases) {
        const ParsedScript p = parseScript(c.source);
        // This must be an ASSERT, since the next lines read through p.error and an empty one would
        // be undefined behaviour.
        ASSERT_TRUE(p.error) << c.source;
        EXPECT_EQ(p.error->line, c.line) << c.source;
        EXPECT_NE(p.error->message.find(c.message), std::string::npos) << c.source << " -> " << p.error->message;
    }
}

TEST(AppOptions, AScriptsOptionsAreReadLikeTheCommandLinesAndNeverOverrideIt) {
    AppOptions o;
    // Both spellings are covered, the value after an equals sign and the value as the next
    // argument; --realtime takes none.
    EXPECT_FALSE(readScriptOptions({"--clock=1767225600", "--seed", "3", "--data-dir", "/tmp/x", "--realtime"}, o));
    EXPECT_TRUE(o.realtime);
    EXPECT_EQ(*o.clockStart, 1767225600);
    EXPECT_EQ(*o.seed, 3u);
    EXPECT_EQ(o.dataDir->string(), "/tmp/x");
    // The refused sets cover text and a negative number for the clock, a missing value, a zero
    // count, an empty path and an unknown option.
    for (auto bad : std::vector<std::vector<std::string>>{{"--clock", "soon"},
                                                          {"--clock", "-5"},
                                                          {"--seed"},
                                                          {"--bench-frames", "0"},
                                                          {"--data-dir", ""},
                                                          {"--frobnicate"}}) {
        // Each set gets fresh options, so nothing read from an earlier one can affect the result.
        AppOptions x;
        EXPECT_TRUE(readScriptOptions(bad, x)) << bad[0];
    }
    AppOptions given;
    given.clockStart = 5;
    AppOptions script;
    script.clockStart = 9;
    script.seed = 2;
    // Merging goes field by field: the given clock 5 beats the script's 9, while the seed, which
    // only the script sets, is taken over as 2.
    const AppOptions merged = withScriptOptions(given, script);
    EXPECT_EQ(merged.clockStart, 5);
    EXPECT_EQ(merged.seed, 2u);
}

TEST(Assets, PathsCannotLeaveTheAssetFolder) {
    for (auto ok : {"Textures/Icons/currency", "Sounds/btnPressSound.wav", "Texts/common_card.csv"})
        EXPECT_TRUE(isSafeRelativePath(ok)) << ok;
    // Refused are the empty path, absolute paths, any . or .. segment, backslashes, and empty
    // segments, which a double or a trailing slash produces. The path with .. in the middle shows
    // that the whole path is checked, not just its start.
    for (auto bad : {"", "/etc/passwd", "../secret", "Textures/../../x", "Textures//x", "C:\\x", "a\\b", "./x",
                     "Textures/"})
        EXPECT_FALSE(isSafeRelativePath(bad)) << bad;
}

}  // namespace
}  // namespace lingka::engine
