// The command line is read once for every mode: "--opt value" and
// "--opt=value" alike, a missing value, a bad number, an unknown option or
// two modes refused with exit code 2, and each mode seeing what was given.
#include <gtest/gtest.h>

#include "app/CommandLine.h"

namespace lingka::app {
namespace {

// Which mode a line picked, by the type's name, and the line itself.
struct Parsed {
    // Declared before line because members are initialised in declaration order and
    // parseCommandLine needs the finished list. line.mode is compared with the addresses held
    // here, so both live in the same object.
    std::vector<std::unique_ptr<Mode>> modes = makeModes();
    CommandLine line;
    explicit Parsed(const std::vector<std::string>& args) : line(parseCommandLine(args, modes)) {}
    // Finds the picked mode by comparing addresses, which gives its place in makeModes(). The
    // result is -1 when line.mode is none of them, as for --help or a refused line.
    int modeIndex() const {
        for (std::size_t i = 0; i < modes.size(); ++i)
            if (modes[i].get() == line.mode) return static_cast<int>(i);
        return -1;
    }
};

// The order of makeModes().
enum ModeIndex { window, headless, benchFrames, benchStart, balance, checkData, decodeSave, encodeSave, loadReport };

// A row either names the mode it picks or has mode -1, with the exit code and a piece of the
// message. Both spellings of an option stand as separate rows, so a difference between them shows
// up as one failing row.
TEST(CommandLine, EachLinePicksItsModeInBothFormsOrIsRefused) {
    struct Case {
        std::vector<std::string> args;
        int mode;      // -1: the line ends here
        int exitCode;  // when it ends here
        // A piece of the message, looked for only in rows whose mode is -1.
        const char* says;
    };
    // Some refusals depend on a combination: --headless is fine only together with --script, and
    // --data only together with --load-report. A count of 0 is refused for --bench-frames and
    // --balance just as a word is.
    const std::vector<Case> cases{
        {{}, window, 0, ""},
        {{"--data-dir", "/tmp/d"}, window, 0, ""},
        {{"--data-dir=/tmp/d"}, window, 0, ""},
        {{"--headless", "--script", "a.script"}, headless, 0, ""},
        {{"--headless", "--script=a.script"}, headless, 0, ""},
        {{"--decode-save", "qmvs.json"}, decodeSave, 0, ""},
        {{"--decode-save=qmvs.json"}, decodeSave, 0, ""},
        {{"--encode-save", "r.json", "out.json"}, encodeSave, 0, ""},
        {{"--balance", "2", "--seed", "3", "--videos"}, balance, 0, ""},
        {{"--balance=2", "--seed=3"}, balance, 0, ""},
        {{"--check-data"}, checkData, 0, ""},
        {{"--check-data", "some/dir"}, checkData, 0, ""},
        {{"--load-report", "--data=x"}, loadReport, 0, ""},
        {{"--bench-frames", "30"}, benchFrames, 0, ""},
        {{"--bench-start"}, benchStart, 0, ""},
        {{"--help"}, -1, 0, "Usage: lingka"},
        {{"--frobnicate"}, -1, 2, "frobnicate"},
        {{"--headless"}, -1, 2, "--script"},
        {{"--headless", "--script"}, -1, 2, "Usage: lingka"},
        {{"--decode-save"}, -1, 2, "Usage: lingka"},
        {{"--encode-save", "only-one.json"}, -1, 2, "Usage: lingka"},
        {{"--clock", "soon"}, -1, 2, "needs a whole number"},
        {{"--clock=-5"}, -1, 2, "needs a whole number"},
        {{"--seed", "x"}, -1, 2, "needs a whole number"},
        {{"--bench-frames=0"}, -1, 2, "needs a whole number"},
        {{"--balance", "0"}, -1, 2, "--balance"},
        {{"--balance", "x"}, -1, 2, "--balance"},
        {{"--data-dir="}, -1, 2, "--data-dir"},
        {{"--load-report", "--check-data"}, -1, 2, "two modes"},
        {{"--decode-save", "a", "--balance", "3"}, -1, 2, "two modes"},
        {{"--data", "x"}, -1, 2, "--load-report"},
    };
    for (const Case& c : cases) {
        std::string line;
        for (const auto& a : c.args) line += a + " ";
        // Each row gets its own list of modes, so nothing one line stored in a mode can reach the
        // next row.
        const Parsed p(c.args);
        EXPECT_EQ(p.modeIndex(), c.mode) << line << "\n" << p.line.message;
        // --help also ends with mode -1 but with exit code 0, so the code has to be checked apart
        // from the mode to tell it from a refusal with 2.
        if (c.mode < 0) {
            EXPECT_EQ(p.line.exitCode, c.exitCode) << line;
            EXPECT_NE(p.line.message.find(c.says), std::string::npos) << line << "\n" << p.line.message;
        }
    }
}

TEST(CommandLine, TheSharedOptionsReadTheSameInBothForms) {
    // The same expectations run over both argument lists, so the two forms must give equal values
    // and not merely both be accepted.
    for (const auto& args : std::vector<std::vector<std::string>>{
             {"--headless", "--script", "a.script", "--clock", "1767225600", "--seed", "3", "--out", "o"},
             {"--headless", "--script=a.script", "--clock=1767225600", "--seed=3", "--out=o"}}) {
        const Parsed p(args);
        // ASSERT leaves the test here if the line was refused, before script and outDir are
        // dereferenced below.
        ASSERT_EQ(p.modeIndex(), headless) << p.line.message;
        EXPECT_TRUE(p.line.options.headless);
        EXPECT_EQ(p.line.options.script->string(), "a.script");
        EXPECT_EQ(p.line.options.clockStart, 1767225600);
        EXPECT_EQ(p.line.options.seed, 3u);
        EXPECT_EQ(p.line.options.outDir->string(), "o");
    }
}

}  // namespace
}  // namespace lingka::app
