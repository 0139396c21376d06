// The game binary's command line, read once with CLI11. The options every
// mode shares are engine::AppOptions; each mode (one file per mode) declares
// its flag and its own options on the parser it is handed and keeps their
// values itself. Anything the parser does not know is refused, and both
// "--opt value" and "--opt=value" are read alike.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/AppOptions.h"

namespace CLI {
class App;
class Option;
}  // namespace CLI

namespace lingka::app {

class Mode {
public:
    virtual ~Mode() = default;
    // Declares the mode's flag and its own options; the flag's option, or
    // null for the window (the mode that runs when no flag is given).
    virtual CLI::Option* declare(CLI::App& cli) = 0;
    // Runs with the shared options as the command line gave them.
    virtual int run(const engine::AppOptions& options) = 0;
};

// Every mode of the game, freshly made (their options unset).
std::vector<std::unique_ptr<Mode>> makeModes();

// What the command line asks for: the mode to run with its options, or an
// exit code with what to print (the help, or why the line was refused).
struct CommandLine {
    engine::AppOptions options;
    Mode* mode = nullptr;  // null when the line ends here
    int exitCode = 0;      // 0 for --help, 2 for a refused line
    std::string message;   // printed to stdout for --help, else to stderr
};

// args: the arguments after the program name. The modes keep their own
// options, so they must outlive the result.
CommandLine parseCommandLine(const std::vector<std::string>& args, const std::vector<std::unique_ptr<Mode>>& modes);

// The modes, one factory each.
std::unique_ptr<Mode> makeWindowMode();
std::unique_ptr<Mode> makeHeadlessMode();
std::unique_ptr<Mode> makeBenchFramesMode();
std::unique_ptr<Mode> makeBenchStartMode();
std::unique_ptr<Mode> makeBalanceMode();
std::unique_ptr<Mode> makeCheckDataMode();
std::unique_ptr<Mode> makeDecodeSaveMode();
std::unique_ptr<Mode> makeEncodeSaveMode();
std::unique_ptr<Mode> makeLoadReportMode();
std::unique_ptr<Mode> makeExportCodeMode();
std::unique_ptr<Mode> makeImportCodeMode();

}  // namespace lingka::app
