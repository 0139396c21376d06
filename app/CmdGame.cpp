// The game itself: the window (the default mode), the headless driver that
// plays a script, and the frame benchmark.
#include <CLI/CLI.hpp>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "app/Commands.h"
#include "engine/App.h"
#include "engine/Driver.h"
#include "engine/FrameBench.h"
#include "engine/GameHooks.h"
#include "engine/Script.h"
#include "ui/LingkaGame.h"

namespace {

using namespace lingka;

// Starts the game with the options in args; 0 when it is running.
int startGame(const std::vector<std::string>& args, engine::AppOptions& options, std::unique_ptr<engine::App>& app,
              std::unique_ptr<engine::GameHooks>& hooks) {
    // A nonzero result is the exit code for the caller to return: 2 for bad options, 1 when the
    // app could not be set up. The game is not started here, because the modes differ in which
    // start function they call on the hooks.
    if (auto error = engine::parseAppOptions(args, options)) {
        std::fprintf(stderr, "lingka: %s\n", error->c_str());
        return 2;
    }
    app = std::make_unique<engine::App>(options);
    std::string error;
    if (!app->init(error)) {
        std::fprintf(stderr, "lingka: %s\n", error.c_str());
        return 1;
    }
    hooks = ui::makeGameHooks();
    // The app gets a plain pointer while the caller's unique_ptr keeps ownership, so the hooks
    // have to stay alive for as long as the app runs frames.
    app->setHooks(hooks.get());
    return 0;
}

int runWindow(const std::vector<std::string>& args) {
    engine::AppOptions options;
    std::unique_ptr<engine::App> app;
    std::unique_ptr<engine::GameHooks> hooks;
    if (int rc = startGame(args, options, app, hooks)) return rc;
    hooks->start(*app);
    return app->runWindowed();
}

int runHeadless(const std::vector<std::string>& args) {
    const std::string* scriptFile = app::optionValue(args, "--script");
    if (!scriptFile) {
        std::fprintf(stderr, "lingka: --headless needs --script FILE\n");
        return 2;
    }
    std::ifstream in(*scriptFile, std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "lingka: cannot read the script %s\n", scriptFile->c_str());
        return 2;
    }
    std::ostringstream text;
    text << in.rdbuf();
    // The script is parsed before anything is started, for two reasons: a mistake in it ends the
    // command with file, line and message and no game start, and its header can carry arguments
    // that startGame needs.
    const engine::ParsedScript parsed = engine::parseScript(text.str());
    if (parsed.error) {
        std::fprintf(stderr, "%s:%d: %s\n", scriptFile->c_str(), parsed.error->line, parsed.error->message.c_str());
        return 2;
    }
    engine::AppOptions options;
    std::unique_ptr<engine::App> app;
    std::unique_ptr<engine::GameHooks> hooks;
    // The script's own arguments are joined to the command line here, as the options are parsed
    // once, inside startGame; adding them later would have no effect.
    const auto all = engine::withExtraArgs(args, parsed.script.extraArgs);
    if (int rc = startGame(all, options, app, hooks)) return rc;
    // A script may ask to begin on the main screen; otherwise it goes through the same start as
    // the window mode.
    if (parsed.script.start == engine::StartAt::Main) hooks->startAtMain(*app);
    else hooks->start(*app);
    engine::Driver driver(*app, *hooks, options.outDir.value_or(std::filesystem::current_path()));
    return driver.run(parsed.script);
}

int runBench(const std::vector<std::string>& args) {
    engine::AppOptions options;
    std::unique_ptr<engine::App> app;
    std::unique_ptr<engine::GameHooks> hooks;
    if (int rc = startGame(args, options, app, hooks)) return rc;
    // main() picks this mode only when --bench-frames was given, which is why the optional is read
    // without a test.
    return engine::runFrameBench(*app, *hooks, *options.benchFrames);
}

// Start to the first presented frame and no further: what a start costs, for
// the performance table. Ends without tearing down, so the exit is not counted.
int runBenchStart(const std::vector<std::string>& args) {
    engine::AppOptions options;
    std::unique_ptr<engine::App> app;
    std::unique_ptr<engine::GameHooks> hooks;
    if (int rc = startGame(args, options, app, hooks)) return rc;
    hooks->start(*app);
    // The loop ends at the first frame that returns true. The cap of 600 keeps a start that never
    // presents from hanging the benchmark.
    for (int i = 0; i < 600 && !app->frame(engine::kFrameSeconds, engine::kFrameSeconds); ++i) {
    }
    // _Exit runs no destructors or exit handlers and need not write out stdio buffers, so they are
    // flushed by hand first.
    std::fflush(nullptr);
    std::_Exit(0);
}

// The empty flag marks the default mode. main() keeps its function aside without calling the
// declare function, so the null is never used as an option.
app::CommandRegistrar windowReg{"", [](CLI::App&) -> CLI::Option* { return nullptr; }, &runWindow};
app::CommandRegistrar headlessReg{"--headless",
                                  [](CLI::App& cli) {
                                      // The flag is not added here but looked up, and get_option
                                      // throws when the name is unknown. The options shared with
                                      // the engine must therefore be on the parser before the
                                      // modes are declared, as main() does. The needs() call makes
                                      // the parser refuse --headless without --script.
                                      CLI::Option* mode = cli.get_option("--headless");
                                      mode->needs(cli.get_option("--script"));
                                      return mode;
                                  },
                                  &runHeadless};
app::CommandRegistrar benchReg{"--bench-frames", [](CLI::App& cli) { return cli.get_option("--bench-frames"); },
                               &runBench};
// Like --bench-frames, this flag is already on the parser, so it is looked up and handed back for
// main() to count.
app::CommandRegistrar benchStartReg{
    "--bench-start",
    [](CLI::App& cli) { return cli.get_option("--bench-start"); },
    &runBenchStart};
}  // namespace
