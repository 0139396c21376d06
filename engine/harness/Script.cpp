/*
 * Turns the text of a script into typed commands and run settings, or an error with its line
 * number. Each line goes through the same steps: directives written as comments are recognised
 * first, then the comment is cut off, the first word picks the command, and the rest is checked by
 * Parser and a few lambdas. A command is stored only if its line raised no error, and the first
 * bad line ends the parse. Arguments are checked here as far as possible, so a typing mistake
 * shows before anything is played.
 */
#include "engine/harness/Script.h"

#include <charconv>
#include <cmath>
#include <sstream>

#include "platform/LoginSdk.h"
#include "platform/RewardedVideoSdk.h"

namespace lingka::engine {

namespace {

using Kind = ScriptCommand::Kind;

// Returns a view into the given text, not a copy. The carriage return is taken off the end so that
// files with Windows line ends parse alike.
std::string_view trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
    return s;
}

// A # opens a comment at the start of the line or after a blank, so "tapbutton A#1" keeps its text
// whole while "tapbutton A #1" is cut to "tapbutton A".
std::string_view stripComment(std::string_view line) {
    const std::string_view t = trim(line);
    if (t.starts_with('#')) return {};
    for (std::size_t i = 1; i < line.size(); ++i)
        if (line[i] == '#' && (line[i - 1] == ' ' || line[i - 1] == '\t')) return trim(line.substr(0, i));
    return t;
}

// Splits off the first word; the rest is trimmed.
std::pair<std::string_view, std::string_view> firstWord(std::string_view s) {
    s = trim(s);
    const std::size_t sp = s.find_first_of(" \t");
    if (sp == std::string_view::npos) return {s, {}};
    return {s.substr(0, sp), trim(s.substr(sp))};
}

// Runs of blanks yield no empty words, because the rest is trimmed on every round.
std::vector<std::string_view> words(std::string_view s) {
    std::vector<std::string_view> out;
    while (!(s = trim(s)).empty()) {
        auto [w, rest] = firstWord(s);
        out.push_back(w);
        s = rest;
    }
    return out;
}

std::optional<double> number(std::string_view w) {
    double v = 0;
    // std::from_chars does not accept a leading plus.
    if (!w.empty() && w.front() == '+') w.remove_prefix(1);
    const auto [end, ec] = std::from_chars(w.data(), w.data() + w.size(), v);
    // The whole word has to be used up, so "12x" is refused; from_chars also reads "inf" and
    // "nan", which are turned away here.
    if (ec != std::errc{} || end != w.data() + w.size() || !std::isfinite(v)) return std::nullopt;
    return v;
}

constexpr std::string_view kStart = "# start:";
constexpr std::string_view kRecord = "# record:";

struct Parser {
    int line;
    std::string_view source;
    std::optional<ScriptError> error;

    void fail(std::string msg) {
        // Keeps the first message: checks go on after a failure, and a later one may merely follow
        // from the first.
        if (!error) error = ScriptError{line, std::move(msg)};
    }

    // Exactly `n` numbers (plus up to `optional` more), each checked.
    std::vector<double> numbers(std::string_view args, std::size_t n, std::size_t optional, const char* usage) {
        // After a failure the list is empty or short, so a caller that indexes it must check its
        // size first.
        const auto ws = words(args);
        std::vector<double> out;
        if (ws.size() < n || ws.size() > n + optional) {
            fail(std::string("expected: ") + usage);
            return out;
        }
        for (auto w : ws) {
            auto v = number(w);
            if (!v) {
                fail("not a number: '" + std::string(w) + "' (expected: " + usage + ")");
                return out;
            }
            out.push_back(*v);
        }
        return out;
    }
};

}  // namespace

ParsedScript parseScript(std::string_view src) {
    ParsedScript out;
    // The views taken below point into raw and go stale with the next getline; whatever a command
    // keeps is therefore copied into a std::string.
    std::istringstream in{std::string(src)};
    std::string raw;
    int lineNo = 0;
    while (std::getline(in, raw)) {
        ++lineNo;
        // Arguments count just ahead of the first command, and several such lines add up; further
        // down the same text is an ordinary comment. The start and record lines are obeyed
        // anywhere.
        if (out.script.commands.empty()) {
            const std::string_view t = trim(raw);
            constexpr std::string_view kArgs = "# args:";
            if (t.starts_with(kArgs)) {
                for (auto w : words(t.substr(kArgs.size()))) out.script.extraArgs.emplace_back(w);
                continue;
            }
        }
        // Has to be looked for before stripComment, which would empty the line. A wrong word after
        // the prefix is an error rather than a comment, so a misspelt setting is not passed over.
        if (const std::string_view t = trim(raw); t.starts_with(kStart)) {
            if (trim(t.substr(kStart.size())) != "main") {
                out.error = ScriptError{lineNo, "expected: # start: main"};
                return out;
            }
            out.script.start = StartAt::Main;
            continue;
        }
        if (const std::string_view t = trim(raw); t.starts_with(kRecord)) {
            if (trim(t.substr(kRecord.size())) != "damaged") {
                out.error = ScriptError{lineNo, "expected: # record: damaged"};
                return out;
            }
            // Turns off the record check for the whole script, wherever the line stands.
            out.script.checkRecord = false;
            continue;
        }
        const std::string_view line = stripComment(raw);
        // Blank and comment lines are dropped but already counted, so line numbers match the file.
        if (line.empty()) continue;
        Parser p{lineNo, line, std::nullopt};
        // Named copies, not a structured binding: the lambdas below capture them.
        const auto split = firstWord(line);
        const std::string_view cmd = split.first;
        std::string_view args = split.second;
        // Wait is a placeholder until a branch below sets the kind. The trimmed line is kept with
        // its comment.
        ScriptCommand c{Kind::Wait, lineNo, std::string(trim(raw)), {}, {}, {}};
        // Captures args by reference, so after "expect" has taken off its second word this sees
        // what is left. The text is the whole remainder, inner spaces included.
        auto needText = [&](const char* usage) {
            if (args.empty()) p.fail(std::string("expected: ") + usage);
            c.text = std::string(args);
        };
        auto noArgs = [&] {
            if (!args.empty()) p.fail("'" + std::string(cmd) + "' takes nothing after it");
        };
        if (cmd == "wait") {
            c.kind = Kind::Wait;
            c.numbers = p.numbers(args, 1, 0, "wait SECONDS");
            // The list is empty when the number itself was refused, hence the check before
            // indexing.
            if (!c.numbers.empty() && c.numbers[0] < 0) p.fail("wait: seconds cannot be negative");
        } else if (cmd == "clock") {
            // The sign picks the kind and is cut off before the number is read: "clock +60" gives
            // ClockAdd with 60, "clock =60" gives ClockSet with 60.
            if (args.starts_with('+')) {
                c.kind = Kind::ClockAdd;
                c.numbers = p.numbers(args.substr(1), 1, 0, "clock +SECONDS");
            } else if (args.starts_with('=')) {
                c.kind = Kind::ClockSet;
                c.numbers = p.numbers(args.substr(1), 1, 0, "clock =UNIX_SECONDS");
            } else {
                p.fail("expected: clock +SECONDS or clock =UNIX_SECONDS");
            }
        } else if (cmd == "tap") {
            c.kind = Kind::Tap;
            c.numbers = p.numbers(args, 2, 0, "tap X Y");
        } else if (cmd == "hold") {
            c.kind = Kind::Hold;
            c.numbers = p.numbers(args, 3, 0, "hold X Y SECONDS");
        } else if (cmd == "drag") {
            c.kind = Kind::Drag;
            c.numbers = p.numbers(args, 4, 1, "drag X1 Y1 X2 Y2 [SECONDS]");
            // Fills in the duration, so a stored drag has five numbers: "drag 10 20 30 40" ends
            // with 0.3.
            if (c.numbers.size() == 4) c.numbers.push_back(0.3);
        } else if (cmd == "tapslot") {
            c.kind = Kind::TapSlot;
            c.numbers = p.numbers(args, 1, 0, "tapslot N");
        } else if (cmd == "dragslot") {
            c.kind = Kind::DragSlot;
            c.numbers = p.numbers(args, 2, 0, "dragslot N M");
        } else if (cmd == "tapbutton") {
            c.kind = Kind::TapButton;
            needText("tapbutton TEXT");
        } else if (cmd == "type") {
            c.kind = Kind::Type;
            needText("type TEXT");
        } else if (cmd == "key") {
            c.kind = Kind::KeyBack;
            if (args != "back") p.fail("expected: key back");
        } else if (cmd == "background" || cmd == "foreground" || cmd == "quit" || cmd == "kill") {
            c.kind = cmd == "background" ? Kind::Background
                     : cmd == "foreground" ? Kind::Foreground
                     : cmd == "quit"       ? Kind::Quit
                                           : Kind::Kill;
            noArgs();
        } else if (cmd == "screenshot" || cmd == "dump") {
            c.kind = cmd == "screenshot" ? Kind::Screenshot : Kind::Dump;
            needText(cmd == "screenshot" ? "screenshot FILE.png" : "dump FILE.json");
            // Text may hold spaces but a file name may not, so a second word is an error instead
            // of part of the name.
            if (words(args).size() > 1) p.fail("the file name cannot contain spaces");
        } else if (cmd == "expect") {
            auto [what, rest] = firstWord(args);
            // Moves args past the second word; the checks below then read what follows it.
            args = rest;
            if (what == "text") c.kind = Kind::ExpectText;
            else if (what == "notext") c.kind = Kind::ExpectNoText;
            else if (what == "warning") c.kind = Kind::ExpectWarning;
            else if (what == "log") c.kind = Kind::ExpectLog;
            else if (what == "field") c.kind = Kind::ExpectField;
            else if (what == "draws") c.kind = Kind::ExpectDraws;
            else if (what == "clipboard") c.kind = Kind::ExpectClipboard;
            else p.fail("expected: expect text|notext|warning|log|field|draws|clipboard ...");
            // After an unknown word the kind is still Wait and the error is set, so none of these
            // three branches runs.
            if (c.kind == Kind::ExpectDraws) {
                c.numbers = p.numbers(args, 1, 0, "expect draws N");
                if (!c.numbers.empty() && (c.numbers[0] < 0 || c.numbers[0] != std::floor(c.numbers[0])))
                    p.fail("expect draws: expected a whole number of draws");
            } else if (c.kind == Kind::ExpectField) {
                // The value is everything after the pointer: "expect field /a/b 3 of 5" stores
                // "/a/b" as text and "3 of 5" as value.
                auto [path, value] = firstWord(args);
                if (!path.starts_with('/') || value.empty()) p.fail("expected: expect field /JSON/POINTER VALUE");
                c.text = std::string(path);
                c.value = std::string(value);
            } else if (!p.error) {
                needText("expect ... TEXT");
            }
        } else if (cmd == "draws") {
            c.kind = Kind::Draws;
            const auto ws = words(args);
            if (ws.empty()) p.fail("expected: draws N [N ...]");
            for (auto w : ws) {
                const auto v = number(w);
                // The bound keeps each number within a 32-bit int; negative whole numbers pass.
                if (!v || *v != std::floor(*v) || std::abs(*v) > 2147483647.0) {
                    p.fail("draws: not a whole number: '" + std::string(w) + "'");
                    break;
                }
                c.numbers.push_back(*v);
            }
        } else if (cmd == "clipboard") {
            // The device clipboard: what another app copied, or a file's text, in; its text out to a file.
            c.kind = Kind::Clipboard;
            const auto [what, rest] = firstWord(args);
            // The verb goes into text and the remainder into value. For "set" the remainder may
            // contain spaces; for "load" and "save" it is a file name of one word.
            c.text = std::string(what);
            c.value = std::string(rest);
            if ((what != "set" && what != "load" && what != "save") || rest.empty())
                p.fail("expected: clipboard set TEXT | clipboard load FILE | clipboard save FILE");
            else if (what != "set" && words(rest).size() > 1)
                p.fail("the file name cannot contain spaces");
        } else if (cmd == "ads" || cmd == "login") {
            c.kind = cmd == "ads" ? Kind::Ads : Kind::Login;
            // The outcome is matched against the fake SDK's own list, and only once it is known to
            // be a single word.
            if (words(args).size() != 1) p.fail(std::string("expected: ") + std::string(cmd) + " OUTCOME");
            else if (cmd == "login" && !platform::FakeLoginSdk::isOutcome(args))
                p.fail("login: expected signed-in | signed-out | ok | cancelled | failed | no-answer | CODE[@SECONDS]"
                       " | no-result | send-CODE");
            c.text = std::string(args);
            if (c.kind == Kind::Ads && !p.error && !platform::FakeRewardedVideoSdk::isOutcome(c.text))
                p.fail("ads: unknown outcome '" + c.text +
                       "' (reward, early, closefirst, playfail, loadfail, nofill, showerror)");
        } else if (cmd == "gm") {
            c.kind = Kind::Gm;
            const auto ws = words(args);
            const std::string action = ws.empty() ? "" : std::string(ws[0]);
            const std::string second = ws.size() > 1 ? std::string(ws[1]) : "";
            // Accepts negative amounts too: "gm exp -5" stores -5.
            auto amount = [&](std::string_view w) {
                auto v = number(w);
                if (!v || *v != std::floor(*v)) p.fail("gm " + action + ": expected a whole number");
                else c.numbers.push_back(*v);
            };
            // Each form must match in its word count as well as its action; a word too many or too
            // few falls through to the usage message at the end.
            if ((action == "exp" || action == "adcount") && ws.size() == 2) {
                c.text = action;
                amount(ws[1]);
            } else if (action == "currency" && ws.size() == 2) {
                // Tested before the amount, which would refuse "clear" as not being a number.
                if (second == "clear") c.text = "currency clear";
                else {
                    c.text = action;
                    amount(ws[1]);
                }
            } else if (action == "energy" && ws.size() == 2 && (second == "fill" || second == "clear")) {
                c.text = "energy " + second;
            } else if (action == "daily" && ws.size() == 1) {
                c.text = action;
            } else if ((action == "drop" || action == "find") && ws.size() == 3) {
                // Goods handed to the board, bought (drop) or found on a map (find): gm drop CCID N.
                auto id = number(ws[1]);
                if (!id || *id != std::floor(*id) || *id < 0) p.fail("gm " + action + ": expected a card id");
                // The card id stays in the text and the count becomes the number: "gm drop 12 3"
                // gives "drop 12" with 3.
                c.text = action + " " + std::string(ws[1]);
                amount(ws[2]);
            } else {
                p.fail("expected: gm exp N | currency N | currency clear | energy fill | energy clear | daily | adcount N"
                       " | drop CCID N | find CCID N");
            }
        } else {
            p.fail("unknown command '" + std::string(cmd) + "'");
        }
        // Commands from earlier lines remain in the result beside the error, so a caller has to
        // look at error before using the script.
        if (p.error) {
            out.error = p.error;
            return out;
        }
        out.script.commands.push_back(std::move(c));
    }
    return out;
}

}  // namespace lingka::engine
