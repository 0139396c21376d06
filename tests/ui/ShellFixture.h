// The game started headless in a folder of its own, with the virtual clock
// at 2026-01-01 00:00 UTC and fresh singletons: what the driver runs, reached
// from a test so that the shell's objects can be looked at directly.
#pragma once

#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "../core/RecordCheck.h"
#include "core/EventManager.h"
#include "core/data/IdPools.h"
#include "core/data/GameFiles.h"
#include "core/RunData.h"
#include "engine/App.h"
#include "engine/harness/GameHooks.h"
#include "ui/shell/GameShell.h"
#include "ui/shell/MainScreen.h"

namespace lingka::ui::test {

inline void resetSingletons() {
    RunData::resetInstance();
    GameFiles::resetInstance();
    IdPools::resetInstance();
    EventManager::resetInstance();
}

class ShellTest : public ::testing::Test, public lingka::test::RecordCheckAfterTest {
protected:
    static constexpr std::int64_t kClock = 1767225600;

    std::filesystem::path root = std::filesystem::temp_directory_path() /
                                 (std::string("lingka-ui-") +
                                  ::testing::UnitTest::GetInstance()->current_test_info()->test_suite_name() + "-" +
                                  ::testing::UnitTest::GetInstance()->current_test_info()->name() + "-" +
                                  std::to_string(::getpid()));  // two test runs at once never share a folder
    std::unique_ptr<engine::App> app;
    std::unique_ptr<engine::GameHooks> hooks;

    void SetUp() override {
        std::filesystem::remove_all(root);
        std::filesystem::create_directories(root);
        resetSingletons();
        engine::AppOptions options;
        options.headless = true;
        options.dataDir = root;
        options.clockStart = kClock;
        options.seed = 7;
        app = std::make_unique<engine::App>(options);
        std::string error;
        ASSERT_TRUE(app->init(error)) << error;
    }

    // Whatever the test played left a sound record behind.
    void TearDown() override {
        expectRecordSoundAfterTest(player());
        hooks.reset();  // as the game ends: the game's part first, its services nested in the app's
        app.reset();
        resetSingletons();
        std::error_code ec;
        std::filesystem::remove_all(root, ec);
    }

    // The game started straight in the main screen, and its first frame.
    void startGame() {
        hooks = makeGameHooks();
        app->setHooks(hooks.get());
        hooks->startAtMain(*app);
        app->step();
    }

    MainScreen& main() {
        for (engine::Screen* s : app->ui().screens())
            if (auto* m = dynamic_cast<MainScreen*>(s)) return *m;
        throw std::runtime_error("no main screen");
    }

    PlayerRecord& player() { return RunData::instance().playerData; }

    // Log lines (any level) containing text, since the start.
    int logCount(const std::string& text) const {
        int n = 0;
        for (const auto& line : app->capturedLog().lines())
            if (line.text.find(text) != std::string::npos) ++n;
        return n;
    }

    void wait(double seconds) { app->runFor(seconds); }
};

}  // namespace lingka::ui::test
