// A start as a player has it: the loading screen with the sign-in stand-in
// beside it, then the intro story or the main game. A test can start again
// in the same folder (a returning player) or with another clock.
#pragma once

#include <optional>

#include "ShellFixture.h"
#include "engine/Button.h"
#include "ui/shell/GameStory.h"
#include "ui/shell/LoadingScreen.h"

namespace lingka::ui::test {

class StartupTest : public ShellTest {
protected:
    platform::FakeLoginSdk& sdk() { return *app->platform().loginFake; }

    // The game's start at the loading screen and its first frame.
    void startLoading() {
        hooks = makeGameHooks();
        app->setHooks(hooks.get());
        hooks->start(*app);
        app->step();
    }

    // A new process in the same data folder, its clock at `clock`.
    void restart(std::optional<std::int64_t> clock = std::nullopt) {
        hooks.reset();  // as the game ends: the game's part first, its services nested in the app's
        app.reset();
        resetSingletons();
        engine::AppOptions options;
        options.headless = true;
        options.dataDir = root;
        options.clockStart = clock.value_or(kClock + 3600);
        options.seed = 8;
        app = std::make_unique<engine::App>(options);
        std::string error;
        ASSERT_TRUE(app->init(error)) << error;
    }

    // A first run straight into the main game, then a new start: a returning player.
    void makeReturningPlayer() {
        startGame();
        ASSERT_EQ(player().enteredMainGame, 1);
        restart();
    }

    template <class S>
    S* screen() {
        for (engine::Screen* s : app->ui().screens())
            if (auto* x = dynamic_cast<S*>(s); x && !x->closing()) return x;
        return nullptr;
    }
    template <class S>
    int screenCount() {
        int n = 0;
        for (engine::Screen* s : app->ui().screens())
            if (dynamic_cast<S*>(s) && !s->closing()) ++n;
        return n;
    }
    LoadingScreen& loading() {
        auto* s = screen<LoadingScreen>();
        if (!s) throw std::runtime_error("no loading screen");
        return *s;
    }
    // A button of the loading screen by its name, when it shows.
    bool buttonShown(const char* name) {
        auto* b = dynamic_cast<engine::Button*>(loading().find(name));
        return b && b->visible();
    }
    // A finger on the centre of a button.
    void tap(engine::Node& node) {
        const engine::Vec2 p = node.worldRect().center();
        const double t = app->scheduler().now(engine::TimeKind::Real);
        app->ui().pointerDown(p, t);
        app->step();
        app->ui().pointerUp(p, t);
        app->step();
    }
    void pressButton(const char* name) {
        auto* b = dynamic_cast<engine::Button*>(loading().find(name));
        ASSERT_TRUE(b && b->visible()) << name;
        tap(*b);
    }
    // Whether a text drawn now contains `text`.
    bool shows(const std::string& text) {
        app->drawIfDirty(true);
        for (const auto& t : app->visibleTexts())
            if (t.find(text) != std::string::npos) return true;
        return false;
    }
    // The loading screen's enter, then the frame after it.
    void enter() {
        loading().onEnter();
        app->step();
    }
};

}  // namespace lingka::ui::test
