/*
 * Collects the modes that register themselves, checks the whole command line with one parser and
 * runs a single mode. Registrars fill a shared map before main() starts; main() then declares the
 * engine's options, lets each mode declare its flag, parses, and counts which flags were given.
 * The parser serves for checking and help only: the chosen mode receives the raw arguments and
 * reads them again with optionValue and hasFlag.
 */
#include <CLI/CLI.hpp>
#include <cstdio>
#include <iostream>
#include <map>
#include <string>
#include <vector>

#include "app/Commands.h"
#include "engine/AppOptions.h"

namespace lingka::app {
namespace {
struct Command {
    DeclareFn declare;
    CommandFn fn;
};
std::map<std::string, Command>& registry() {
    // Registrars are globals in several source files, and the order in which those are initialized
    // is unspecified. A static inside the function is built at the first call, so the map exists
    // whichever registrar comes first.
    static std::map<std::string, Command> r;
    return r;
}
}  // namespace

CommandRegistrar::CommandRegistrar(const char* flag, DeclareFn declare, CommandFn fn) {
    // A second registration under the same flag replaces the first without notice.
    registry()[flag] = {declare, fn};
}

const std::string* optionValue(const std::vector<std::string>& args, const std::string& name) {
    // Stopping one short of the end means a name in last place counts as having no value. The
    // result points into args and is valid only while that vector lives unchanged.
    for (std::size_t i = 0; i + 1 < args.size(); ++i)
        if (args[i] == name) return &args[i + 1];
    return nullptr;
}

bool hasFlag(const std::vector<std::string>& args, const std::string& name) {
    for (const auto& a : args)
        if (a == name) return true;
    return false;
}

}  // namespace lingka::app

int main(int argc, char** argv) {
    using namespace lingka;
    CLI::App cli{"灵卡 LingKa. With no mode the game opens in a window; the modes below do one thing each.", "lingka"};
    cli.footer("Exit codes: 0 done, 1 a failure (or a failed expectation), 2 a bad command line or script.");
    engine::AppOptions options;  // only checked here; each mode reads its own
    // These come before the modes, because some declare functions look up options that are added
    // here.
    engine::addAppOptions(cli, options);
    std::vector<std::pair<CLI::Option*, app::CommandFn>> modes;
    app::CommandFn windowed = nullptr;
    for (const auto& [flag, command] : app::registry()) {
        if (flag.empty()) {
            windowed = command.fn;
            continue;
        }
        if (CLI::Option* mode = command.declare(cli)) {
            mode->group("Modes (one at most)");
            modes.emplace_back(mode, command.fn);
        }
    }

    try {
        cli.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        // CallForHelp derives from ParseError, so its handler must stand first, or --help would
        // print an error and exit with 2.
        std::cout << cli.help();
        return 0;
    } catch (const CLI::ParseError& e) {
        std::cerr << "lingka: " << e.what() << "\n\n" << cli.help();
        return 2;
    }
    const std::vector<std::string> args(argv + 1, argv + argc);
    std::vector<std::pair<CLI::Option*, app::CommandFn>> given;
    for (const auto& m : modes)
        if (m.first->count() > 0) given.push_back(m);
    if (given.size() > 1) {
        std::cerr << "lingka: " << given[0].first->get_name() << " and " << given[1].first->get_name()
                  << " are two modes; give one\n\n"
                  << cli.help();
        return 2;
    }
    if (!given.empty()) return given[0].second(args);
    if (!windowed) {
        std::fprintf(stderr, "lingka: nothing to run\n");
        return 2;
    }
    return windowed(args);
}
