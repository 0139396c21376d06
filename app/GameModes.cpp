// The game itself: the window (the default mode), the headless driver that
// plays a script, and the two benchmarks of the frame and of the start.
#include <CLI/CLI.hpp>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "app/CommandLine.h"
#include "engine/App.h"
#include "engine/harness/Driver.h"
#include "engine/harness/FrameBench.h"
#include "engine/harness/GameHooks.h"
#include "engine/harness/Script.h"
#include "ui/shell/GameShell.h"

namespace lingka::app {

namespace {

// The game started with these options, ready for its first frame.
struct RunningGame {
    std::unique_ptr<engine::App> app;
    std::unique_ptr<engine::GameHooks> hooks;
};

// The game with these options; nothing when it could not start (said on stderr).
std::optional<RunningGame> startGame(const engine::AppOptions& options) {
    RunningGame game;
    game.app = std::make_unique<engine::App>(options);
    std::string error;
    if (!game.app->init(error)) {
        std::fprintf(stderr, "lingka: %s\n", error.c_str());
        return std::nullopt;
    }
    game.hooks = ui::makeGameHooks();
    game.app->setHooks(game.hooks.get());
    return game;
}

class WindowMode final : public Mode {
public:
    CLI::Option* declare(CLI::App&) override { return nullptr; }
    int run(const engine::AppOptions& options) override {
        auto game = startGame(options);
        if (!game) return 1;
        game->hooks->start(*game->app);
        return game->app->runWindowed();
    }
};

class HeadlessMode final : public Mode {
public:
    CLI::Option* declare(CLI::App& cli) override {
        CLI::Option* flag = cli.get_option("--headless");
        flag->needs(cli.get_option("--script"));
        return flag;
    }
    int run(const engine::AppOptions& given) override {
        const std::string file = given.script->string();
        std::ifstream in(*given.script, std::ios::binary);
        if (!in) {
            std::fprintf(stderr, "lingka: cannot read the script %s\n", file.c_str());
            return 2;
        }
        std::ostringstream text;
        text << in.rdbuf();
        const engine::ParsedScript parsed = engine::parseScript(text.str());
        if (parsed.error) {
            std::fprintf(stderr, "%s:%d: %s\n", file.c_str(), parsed.error->line, parsed.error->message.c_str());
            return 2;
        }
        engine::AppOptions fromScript;
        if (auto error = engine::readScriptOptions(parsed.script.extraArgs, fromScript)) {
            std::fprintf(stderr, "%s: # args: %s\n", file.c_str(), error->c_str());
            return 2;
        }
        const engine::AppOptions options = engine::withScriptOptions(given, fromScript);
        auto game = startGame(options);
        if (!game) return 1;
        if (parsed.script.start == engine::StartAt::Main) game->hooks->startAtMain(*game->app);
        else game->hooks->start(*game->app);
        engine::Driver driver(*game->app, *game->hooks, options.outDir.value_or(std::filesystem::current_path()));
        return driver.run(parsed.script);
    }
};

class BenchFramesMode final : public Mode {
public:
    CLI::Option* declare(CLI::App& cli) override { return cli.get_option("--bench-frames"); }
    int run(const engine::AppOptions& options) override {
        auto game = startGame(options);
        if (!game) return 1;
        return engine::runFrameBench(*game->app, *game->hooks, *options.benchFrames);
    }
};

// Start to the first presented frame and no further: what a start costs, for
// the performance table. Ends without tearing down, so the exit is not counted.
class BenchStartMode final : public Mode {
public:
    CLI::Option* declare(CLI::App& cli) override { return cli.get_option("--bench-start"); }
    int run(const engine::AppOptions& options) override {
        auto game = startGame(options);
        if (!game) return 1;
        game->hooks->start(*game->app);
        for (int i = 0; i < 600 && !game->app->frame(engine::kFrameSeconds, engine::kFrameSeconds); ++i) {
        }
        std::fflush(nullptr);
        std::_Exit(0);
    }
};

}  // namespace

std::unique_ptr<Mode> makeWindowMode() { return std::make_unique<WindowMode>(); }
std::unique_ptr<Mode> makeHeadlessMode() { return std::make_unique<HeadlessMode>(); }
std::unique_ptr<Mode> makeBenchFramesMode() { return std::make_unique<BenchFramesMode>(); }
std::unique_ptr<Mode> makeBenchStartMode() { return std::make_unique<BenchStartMode>(); }

}  // namespace lingka::app
