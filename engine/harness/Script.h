// The headless driver's script language: one command per line, '#' at the
// start of a line or after a space begins a comment. A comment line
// "# args: --clock 1767225600" before the first command adds command-line
// options; "# start: main" (anywhere) starts the game at the main screen
// instead of the loading screen, for a script that tests something else;
// "# record: damaged" lets a script that plays a damaged save on purpose keep
// a record the invariants refuse (the driver checks them after every line). Parsing checks every line before anything runs, so a mistake is
// reported with its line number and nothing is half done.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lingka::engine {

struct ScriptCommand {
    enum class Kind {
        Wait,          // numbers[0] seconds
        ClockAdd,      // numbers[0] seconds
        ClockSet,      // numbers[0] Unix seconds
        Tap,           // x y
        Hold,          // x y seconds
        Drag,          // x1 y1 x2 y2 seconds
        TapSlot,       // slot
        DragSlot,      // slot slot
        TapButton,     // text
        Type,          // text
        KeyBack,
        Background,
        Foreground,
        Quit,
        Kill,
        Screenshot,    // text: file
        Dump,          // text: file
        ExpectText,    // text
        ExpectNoText,  // text
        ExpectWarning, // text
        ExpectLog,     // text
        ExpectField,   // text: JSON pointer, value: expected
        ExpectDraws,   // numbers[0]: queued draws not yet taken
        Draws,         // numbers: the next draws of the random source, in order
        Ads,           // text: outcome
        Login,         // text: outcome
        Gm,            // text: action ("exp", "energy fill", ...), numbers: its amount if any
        Clipboard,     // text: "set", "load" or "save"; value: the text or the file
        ExpectClipboard,  // text
    };
    Kind kind;
    int line = 0;
    std::string source;  // the line as written, for messages
    std::vector<double> numbers;
    std::string text;
    std::string value;
};

struct ScriptError {
    int line = 0;
    std::string message;
};

// Where a script's game begins: the loading screen as a player's does (and a
// new player's intro story), or straight in the main game.
enum class StartAt { Loading, Main };

struct Script {
    std::vector<ScriptCommand> commands;
    std::vector<std::string> extraArgs;
    StartAt start = StartAt::Loading;
    // The record's invariants hold after every line, unless the script plays
    // a damaged save on purpose ("# record: damaged").
    bool checkRecord = true;
};

struct ParsedScript {
    Script script;
    std::optional<ScriptError> error;
};

ParsedScript parseScript(std::string_view source);

}  // namespace lingka::engine
