/*
 * Builds the list of modes and works out from the arguments which one is to run. Every mode
 * declares its options on one shared parser, and after parsing the flag that was given picks the
 * mode; with none given, the mode that declared no flag is taken. Nothing runs here: the caller
 * gets either a mode or a message with an exit code.
 */
#include "app/CommandLine.h"

#include <CLI/CLI.hpp>
#include <algorithm>

namespace lingka::app {

std::vector<std::unique_ptr<Mode>> makeModes() {
    std::vector<std::unique_ptr<Mode>> modes;
    // The help lists the modes in this order.
    for (auto make : {makeWindowMode, makeHeadlessMode, makeBenchFramesMode, makeBenchStartMode, makeBalanceMode,
                      makeCheckDataMode, makeDecodeSaveMode, makeEncodeSaveMode, makeLoadReportMode, makeExportCodeMode,
                      makeImportCodeMode})
        modes.push_back(make());
    return modes;
}

CommandLine parseCommandLine(const std::vector<std::string>& args, const std::vector<std::unique_ptr<Mode>>& modes) {
    CLI::App cli{"灵卡 LingKa. With no mode the game opens in a window; the modes below do one thing each.", "lingka"};
    cli.footer("Exit codes: 0 done, 1 a failure (or a failed expectation), 2 a bad command line or script.");
    CommandLine line;
    // Must come before the modes declare: some of them fetch their flag from these options with
    // get_option, which throws when the name is unknown.
    engine::addAppOptions(cli, line.options);
    Mode* window = nullptr;
    std::vector<std::pair<CLI::Option*, Mode*>> flags;
    for (const auto& mode : modes) {
        if (CLI::Option* flag = mode->declare(cli)) {
            flag->group("Modes (one at most)");
            flags.emplace_back(flag, mode.get());
        } else {
            window = mode.get();
        }
    }

    // CLI11 reads a vector from its back.
    std::vector<std::string> reversed(args.rbegin(), args.rend());
    try {
        cli.parse(reversed);
    } catch (const CLI::CallForHelp&) {
        // CallForHelp is itself a ParseError, so it has to be caught first; the exit code stays 0.
        line.message = cli.help();
        return line;
    } catch (const CLI::ParseError& e) {
        line.exitCode = 2;
        line.message = std::string("lingka: ") + e.what() + "\n\n" + cli.help();
        return line;
    }
    std::vector<std::pair<CLI::Option*, Mode*>> given;
    std::copy_if(flags.begin(), flags.end(), std::back_inserter(given), [](const auto& f) { return f.first->count() > 0; });
    if (given.size() > 1) {
        line.exitCode = 2;
        // With three or more modes given, only the first two in declaration order are named.
        line.message = "lingka: " + given[0].first->get_name() + " and " + given[1].first->get_name() +
                       " are two modes; give one\n\n" + cli.help();
        return line;
    }
    // A borrowed pointer; the modes vector still owns the mode.
    line.mode = given.empty() ? window : given[0].second;
    if (!line.mode) {
        line.exitCode = 2;
        line.message = "lingka: nothing to run\n";
    }
    return line;
}

}  // namespace lingka::app
