// The repeat button's rhythm, the breathing highlight's pulses and the
// gift code's upper-casing.
#include <cmath>
#include <set>

#include "ShellFixture.h"
#include "engine/Image.h"
#include "ui/kit/BreathingEffect.h"
#include "ui/kit/RepeatButton.h"
#include "ui/shell/SettingsPopup.h"

namespace lingka::ui::test {
namespace {

using WidgetsTest = ShellTest;

// None of these tests calls startGame, so this empty screen is what holds the widget and lets the
// app's pointer events reach it.
struct Bench final : engine::Screen {
    Bench() : Screen("Bench") {}
};

TEST_F(WidgetsTest, HeldForTwoSecondsTheRepeatButtonActsAtItsShrinkingIntervals) {
    auto& bench = app->ui().push<Bench>();
    auto& plus = bench.add<RepeatButton>(RepeatButton::ButtonType::Increase, "+");
    plus.setRect({100, 100, 200, 200});
    int count = 0;
    plus.action = [&](RepeatButton::ButtonType t) {
        EXPECT_EQ(t, RepeatButton::ButtonType::Increase);
        ++count;
        return true;
    };
    // The first action comes with the press itself, before any time has passed.
    app->ui().pointerDown({200, 200}, app->scheduler().now(engine::TimeKind::Real));
    EXPECT_EQ(count, 1);
    EXPECT_TRUE(plus.isPressed());
    // The two waits bracket the half-second delay: nothing more at 0.49 s, the second action by
    // 0.51 s.
    wait(0.49);
    EXPECT_EQ(count, 1);
    wait(0.02);
    EXPECT_EQ(count, 2);
    wait(1.49);
    app->ui().pointerUp({200, 200}, app->scheduler().now(engine::TimeKind::Real));
    // The repeats that fit into the 1.5 s after the second: 0.09, 0.081, ... down to 0.02.
    double t = 0, interval = 0.1;
    // Starts at 2 for the press and the action at half a second. The interval shrinks before it is
    // used, so 15 gaps from 0.09 down to about 0.0206 take 0.715 s, and 39 gaps at the 0.02 floor
    // fit into the rest: 2 + 54 = 56.
    int expected = 2;
    while (true) {
        interval = std::max(interval * 0.9, 0.02);
        if (t + interval > 1.5) break;
        t += interval;
        ++expected;
    }
    EXPECT_NEAR(count, expected, 2);
    EXPECT_FALSE(plus.isPressed());
    const int afterRelease = count;
    wait(0.5);
    EXPECT_EQ(count, afterRelease);
}

TEST_F(WidgetsTest, TheRepeatStopsWhenTheActionFails) {
    auto& bench = app->ui().push<Bench>();
    auto& minus = bench.add<RepeatButton>(RepeatButton::ButtonType::Decrease, "-");
    minus.setRect({100, 100, 200, 200});
    // Three calls succeed and the fourth returns false, which ends the press while the finger is
    // still down. At the intervals above that fourth call is due about 0.67 s in, so a repeat that
    // went on would show in calls well before 2 s.
    int left = 3, calls = 0;
    minus.action = [&](RepeatButton::ButtonType) {
        ++calls;
        if (left == 0) return false;
        --left;
        return true;
    };
    app->ui().pointerDown({200, 200}, app->scheduler().now(engine::TimeKind::Real));
    wait(2);
    EXPECT_EQ(left, 0);
    EXPECT_EQ(calls, 4);
    EXPECT_FALSE(minus.isPressed());
    app->ui().pointerUp({200, 200}, app->scheduler().now(engine::TimeKind::Real));
}

TEST_F(WidgetsTest, TheHighlightColourPulsesTwiceFromWhite) {
    const engine::Color pink = engine::Color::rgb(0xFF80C0);
    EXPECT_EQ(BreathingEffect::colorAt(pink, 0), engine::kWhite);
    EXPECT_EQ(BreathingEffect::colorAt(pink, 1.15), pink);
    EXPECT_EQ(BreathingEffect::colorAt(pink, 3.45), pink);
    // Halfway up the first rise. Green is compared because red is 255 in both pink and white and
    // could not tell them apart.
    const engine::Color quarter = BreathingEffect::colorAt(pink, 2.3 / 4);
    EXPECT_GT(quarter.g, pink.g);
    EXPECT_LT(quarter.g, 255);
    // A few shades, whatever the moment: each is drawn from a copy made in that tint.
    std::set<std::uint32_t> seen;
    for (double t = 0; t < 4.6; t += 0.001) {
        const engine::Color c = BreathingEffect::colorAt(pink, t);
        seen.insert(std::uint32_t{c.r} << 24 | std::uint32_t{c.g} << 16 | std::uint32_t{c.b} << 8 | c.a);
    }
    // Both ends count, white and the full tint, hence one more than shades.
    EXPECT_EQ(seen.size(), BreathingEffect::shades + 1u);
}

TEST_F(WidgetsTest, TheHighlightRunsFourPointSixSecondsAndStopsWhenHidden) {
    auto& bench = app->ui().push<Bench>();
    auto& icon = bench.add<engine::Image>("Textures/UI/spark");
    icon.setRect({0, 0, 64, 64});
    BreathingEffect glow(app->scheduler(), icon);
    glow.StartBreathing();
    wait(1.15);
    EXPECT_NE(icon.color(), engine::kWhite);
    EXPECT_TRUE(glow.breathing());
    // It steps: between two steps the loop may sleep.
    EXPECT_FALSE(app->scheduler().wantsFrame());
    ASSERT_TRUE(app->scheduler().nextDueIn().has_value());
    EXPECT_LE(*app->scheduler().nextDueIn(), BreathingEffect::stepSeconds + 1e-9);
    // 4.65 s in total, just past the two pulses of 2.3 s.
    wait(3.5);
    EXPECT_FALSE(glow.breathing());
    EXPECT_EQ(icon.color(), engine::kWhite);

    glow.StartBreathing();
    wait(1);
    // Hidden in mid-pulse, the icon must still get its white back, or it would keep the tint when
    // shown again.
    icon.setVisible(false);
    wait(0.1);
    EXPECT_FALSE(glow.breathing());
    EXPECT_EQ(icon.color(), engine::kWhite);
}

}  // namespace
}  // namespace lingka::ui::test
