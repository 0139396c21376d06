/*
 * Turns argument text into AppOptions and merges two such sets. Each option is declared once on a
 * CLI11 parser together with a check on its raw text, and parsing writes accepted values straight
 * into the struct the declarations were bound to. Script arguments go through a throwaway parser
 * with the same declarations. The merge then relies on an empty optional meaning that the option
 * was not given.
 */
#include "engine/AppOptions.h"

#include <CLI/CLI.hpp>
#include <charconv>

namespace lingka::engine {

namespace {

// A path option given an empty value is a mistake, not "the default".
const CLI::Validator kNotEmpty(
    [](std::string& v) { return v.empty() ? std::string("needs a value") : std::string(); }, "", "NotEmpty");

// A whole number of at least `least`, said plainly when it is not.
CLI::Validator wholeNumber(long long least) {
    return CLI::Validator(
        [least](std::string& v) {
            long long n = 0;
            const auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), n);
            // The end test refuses trailing text such as "12x", which from_chars alone would
            // accept as 12. A number too big for long long sets ec, so even the unsigned seed
            // stops at 9223372036854775807.
            if (ec != std::errc{} || end != v.data() + v.size() || n < least)
                return "needs a whole number of " + std::to_string(least) + " or more, not '" + v + "'";
            return std::string();
        },
        "", "WholeNumber");
}

// The callback runs only for an option that was given, so `out` otherwise stays empty. It holds
// `out` by reference, so the target must outlive the parse.
template <class T>
void addOptional(CLI::App& cli, const char* name, std::optional<T>& out, const char* about, const char* type,
                 const CLI::Validator& check) {
    cli.add_option_function<std::string>(
           name, [&out](const std::string& v) { out = T(v); }, about)
        ->type_name(type)
        ->check(check);
}

template <class T>
void addNumber(CLI::App& cli, const char* name, std::optional<T>& out, const char* about, const char* type,
               const CLI::Validator& check) {
    // The check sees the text first, then CLI11 converts it to T.
    cli.add_option_function<T>(
           name, [&out](const T& v) { out = v; }, about)
        ->type_name(type)
        ->check(check);
}

}  // namespace

void addAppOptions(CLI::App& cli, AppOptions& o) {
    cli.add_flag("--headless", o.headless, "play a script without a screen (needs --script; exit 1: an expectation "
                                           "failed, 2: a script error)");
    cli.add_flag("--realtime", o.realtime, "with --headless: pace the script by the real clock");
    cli.add_flag("--bench-start", o.benchStart, "start, present the first frame and end (for timing a start)");
    addOptional(cli, "--data-dir", o.dataDir, "saves and lingka.log (default: the per-user folder)", "DIR", kNotEmpty);
    addOptional(cli, "--assets", o.assetDir, "the generated art and sound", "DIR", kNotEmpty);
    addOptional(cli, "--content", o.contentDir, "the content tables (default: the source data/ folder)", "DIR",
                kNotEmpty);
    addOptional(cli, "--font", o.fontFile, "the font (default: WenQuanYi Micro Hei)", "FILE", kNotEmpty);
    addOptional(cli, "--out", o.outDir, "where a script's screenshots and dumps go", "DIR", kNotEmpty);
    addOptional(cli, "--script", o.script, "the script --headless plays", "FILE", kNotEmpty);
    addNumber(cli, "--clock", o.clockStart, "the virtual wall clock's start, Unix seconds", "UNIX",
              wholeNumber(0));
    addNumber(cli, "--seed", o.seed, "the random seed", "N", wholeNumber(0));
    addNumber(cli, "--bench-frames", o.benchFrames,
              "CPU ms per frame of the richest screen and of an empty frame, over N frames", "N",
              wholeNumber(1));
}

std::optional<std::string> readScriptOptions(const std::vector<std::string>& args, AppOptions& out) {
    CLI::App cli;
    AppOptions parsed;
    addAppOptions(cli, parsed);
    // CLI11 takes a vector's arguments from the back, so {"--seed", "7"} must be passed as {"7",
    // "--seed"}.
    std::vector<std::string> reversed(args.rbegin(), args.rend());
    try {
        cli.parse(reversed);
    } catch (const CLI::ParseError& e) {
        // `out` is still untouched here, because parsing filled only the local copy. CLI11's
        // built-in --help also arrives as a ParseError and so returns text.
        return std::string(e.what());
    }
    out = std::move(parsed);
    return std::nullopt;
}

AppOptions withScriptOptions(AppOptions given, const AppOptions& script) {
    auto fill = [](auto& into, const auto& from) {
        // Tests presence, not value: a given --clock 0 is kept over a script's --clock 50.
        if (!into) into = from;
    };
    // A plain bool cannot tell "off" from "not given", so either side can switch a flag on and
    // neither can switch it off.
    given.headless = given.headless || script.headless;
    given.realtime = given.realtime || script.realtime;
    given.benchStart = given.benchStart || script.benchStart;
    fill(given.dataDir, script.dataDir);
    fill(given.assetDir, script.assetDir);
    fill(given.contentDir, script.contentDir);
    fill(given.fontFile, script.fontFile);
    fill(given.outDir, script.outDir);
    fill(given.script, script.script);
    fill(given.clockStart, script.clockStart);
    fill(given.seed, script.seed);
    fill(given.benchFrames, script.benchFrames);
    return given;
}

}  // namespace lingka::engine
