/*
 * Runs coroutines on a Scheduler by feeding it fixed frame lengths, then checks when they woke and
 * what was left active. Game time and real time are separate clocks, and pausing stops only the
 * first. Handles and groups control a routine from outside: cancelling destroys its frame, and a
 * handle stays usable after its scheduler is gone. The remaining tests cover tweens, the sleep
 * hints for the main loop, exceptions and the easing curves.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/Routines.h"

namespace lingka::engine {
namespace {

constexpr double kFrame = 1.0 / 60.0;

// Passes the same length for both of advance()'s arguments. Tests often run one frame beyond the
// exact time, such as 31 frames for 0.5 s, so that rounding in the sum cannot decide the result.
void runFrames(Scheduler& s, int frames) {
    for (int i = 0; i < frames; ++i) s.advance(kFrame, kFrame);
}

// Never finishes by itself; it ends when it is cancelled or its scheduler goes away. The pointers
// are copied into the coroutine frame, so what they point to must last as long as the routine
// runs.
Routine ticker(TimeKind kind, double period, std::vector<double>* at, Scheduler* s) {
    while (true) {
        co_await wait(kind, period);
        at->push_back(s->now(kind));
    }
}

TEST(Routines, GameTimeWaitsPauseWithTheGameRealTimeOnesDoNot) {
    Scheduler s;
    std::vector<double> game, real;
    s.start(ticker(TimeKind::Game, 1.0, &game, &s));
    s.start(ticker(TimeKind::Real, 1.0, &real, &s));
    runFrames(s, 60);
    EXPECT_EQ(game.size(), 1u);
    EXPECT_EQ(real.size(), 1u);
    // Frames keep coming during the pause: 180 of them add 3 s of real time, taking that count
    // from 1 to 4, while the game clock stands still. The next 60 frames then bring one more wake
    // to each.
    s.setGamePaused(true);
    runFrames(s, 180);
    EXPECT_EQ(game.size(), 1u);
    EXPECT_EQ(real.size(), 4u);
    s.setGamePaused(false);
    runFrames(s, 60);
    EXPECT_EQ(game.size(), 2u);
    EXPECT_EQ(real.size(), 5u);
}

TEST(Routines, PeriodsDoNotDriftWithTheFrames) {
    Scheduler s;
    std::vector<double> saves;
    s.start(ticker(TimeKind::Game, 10.0, &saves, &s));
    // Frames of an odd length: each wait is due late by part of a frame.
    for (int i = 0; i < 3000; ++i) s.advance(0.017, 0.017);
    // 3000 frames of 0.017 s make 51 s, enough for five waits of 10 s. Each wake must fall within
    // one frame of its multiple of 10. Were each wait measured from the late wake before it, every
    // period would take 589 frames, or 10.013 s, and the fifth would come at 50.065, outside its
    // limit of 50.017.
    ASSERT_EQ(saves.size(), 5u);
    for (std::size_t i = 0; i < saves.size(); ++i) {
        EXPECT_GE(saves[i], 10.0 * (i + 1) - 1e-9);
        EXPECT_LT(saves[i], 10.0 * (i + 1) + 0.017);
    }
}

TEST(Routines, CancelStopsARoutineAndDestroysItsFrame) {
    // Lives inside the coroutine frame, so its destructor reports the moment that frame is
    // destroyed.
    struct Flag {
        bool* destroyed;
        ~Flag() { *destroyed = true; }
    };
    Scheduler s;
    bool destroyed = false;
    int ticks = 0;
    // Takes pointers and captures nothing, because a lambda's captures stay in the lambda object
    // and are not copied into the coroutine frame.
    auto r = [](bool* d, int* t) -> Routine {
        Flag f{d};
        while (true) {
            co_await waitGame(1);
            ++*t;
        }
    };
    RoutineHandle h = s.start(r(&destroyed, &ticks));
    runFrames(s, 61);
    EXPECT_EQ(ticks, 1);
    EXPECT_TRUE(h.active());
    // The routine is suspended in its wait at this point, so its frame is destroyed within the
    // call and not at the next advance.
    h.cancel();
    EXPECT_TRUE(destroyed);
    EXPECT_FALSE(h.active());
    runFrames(s, 120);
    EXPECT_EQ(ticks, 1);
    h.cancel();  // twice is harmless
}

TEST(Routines, ARoutineMayCancelItselfAndItsChildGoesWithIt) {
    Scheduler s;
    RoutineHandle self;
    int after = 0;
    bool childDone = false;
    auto child = [](bool* done) -> Routine {
        co_await waitReal(5);
        *done = true;
    };
    // Captures by reference, so the lambda object and self must outlive the routine. self is
    // assigned from start() well before the body reads it, one game second later.
    auto parent = [&]() -> Routine {
        co_await waitGame(1);
        self.cancel();  // takes effect when it next suspends
        ++after;
        co_await child(&childDone);
        ++after;
    };
    self = s.start(parent());
    // Ten seconds would cover the parent's 1 s and the child's 5 s, so childDone staying false
    // comes from the cancel and not from too short a run.
    runFrames(s, 600);
    EXPECT_EQ(after, 1);
    EXPECT_FALSE(childDone);
    EXPECT_EQ(s.activeCount(), 0u);
}

TEST(Routines, AwaitingARoutineRunsItToItsEndFirst) {
    Scheduler s;
    std::vector<std::string> order;
    auto step = [](std::vector<std::string>* o, std::string name) -> Routine {
        co_await waitGame(0.5);
        o->push_back(name);
    };
    auto outer = [&]() -> Routine {
        co_await step(&order, "a");
        co_await step(&order, "b");
        order.push_back("done");
    };
    RoutineHandle h = s.start(outer());
    // 31 frames pass the first half second, so only "a" is in. 30 more pass the full second: "b"
    // finishes, and the outer routine goes on to "done" in the same run.
    runFrames(s, 31);
    EXPECT_EQ(order, (std::vector<std::string>{"a"}));
    runFrames(s, 30);
    EXPECT_EQ(order, (std::vector<std::string>{"a", "b", "done"}));
    EXPECT_FALSE(h.active());
}

TEST(Routines, GroupCancelsEverythingItOwns) {
    Scheduler s;
    int ticks = 0;
    {
        RoutineGroup group;
        group.add(s.every(TimeKind::Game, 0.5, [&] { ++ticks; }));
        group.add(s.after(TimeKind::Real, 0.5, [&] { ++ticks; }));
        // Both callbacks have run once by now. The one-shot is finished and no longer counts as
        // active, which leaves the repeating one.
        runFrames(s, 31);
        EXPECT_EQ(ticks, 2);
        EXPECT_EQ(group.activeCount(), 1u);
    }
    // Two more seconds would add four ticks if the repeating routine had survived the group's
    // destructor.
    runFrames(s, 120);
    EXPECT_EQ(ticks, 2);
    EXPECT_EQ(s.activeCount(), 0u);
}

TEST(Routines, HandlesOutliveTheirScheduler) {
    RoutineHandle h;
    {
        Scheduler s;
        h = s.every(TimeKind::Game, 1, [] {});
        EXPECT_TRUE(h.active());
    }
    EXPECT_FALSE(h.active());
    // With the scheduler gone there is nothing to stop, and the call must do no harm.
    h.cancel();
}

TEST(Routines, TweenStartsAtZeroEndsAtExactlyOneAndPausesWithTheGame) {
    Scheduler s;
    std::vector<float> seen;
    bool done = false;
    s.tween(TimeKind::Game, 0.6, Ease::OutQuad, [&](float e) { seen.push_back(e); }, [&] { done = true; });
    // The first value is delivered inside tween() itself, before a frame has run, so the target
    // does not show its old state for a frame.
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen.front(), 0.0f);
    runFrames(s, 18);  // 0.3 s
    EXPECT_NEAR(seen.back(), 0.75f, 1e-4);  // (2 - t) t at t = 0.5
    s.setGamePaused(true);
    const std::size_t before = seen.size();
    EXPECT_FALSE(s.wantsFrame());  // a paused game-time tween lets the loop sleep
    runFrames(s, 100);
    EXPECT_EQ(seen.size(), before);
    s.setGamePaused(false);
    EXPECT_TRUE(s.wantsFrame());
    runFrames(s, 18);
    // Compared exactly: the last step has to deliver 1 itself and not a value just short of it, or
    // the target would stop off its end position.
    EXPECT_EQ(seen.back(), 1.0f);
    EXPECT_TRUE(done);
    for (std::size_t i = 1; i < seen.size(); ++i) EXPECT_GE(seen[i], seen[i - 1]);
}

TEST(Routines, TheLoopKnowsHowLongItMaySleep) {
    Scheduler s;
    // Empty when nothing is waiting, so callers must test the result before dereferencing it.
    EXPECT_FALSE(s.nextDueIn());
    s.after(TimeKind::Game, 10, [] {});
    s.after(TimeKind::Real, 4, [] {});
    EXPECT_NEAR(*s.nextDueIn(), 4, 1e-9);
    runFrames(s, 60);
    EXPECT_NEAR(*s.nextDueIn(), 3, 1e-9);
    // The game wait has 9 s left, but it cannot come due during a pause and is left out of the
    // answer. The real one had 3 s left and runs within these 240 frames.
    s.setGamePaused(true);
    runFrames(s, 240);  // the real one has run; the game one waits for the game
    EXPECT_FALSE(s.nextDueIn());
    EXPECT_FALSE(s.wantsFrame());
}

TEST(Routines, AnErrorInsideARoutineEndsOnlyThatRoutine) {
    Scheduler s;
    auto bad = []() -> Routine {
        // Waiting first makes the exception surface inside advance() and not inside start().
        co_await waitGame(1);
        throw std::runtime_error("bad row");
    };
    int ticks = 0;
    RoutineHandle h = s.start(bad());
    s.every(TimeKind::Game, 1, [&] { ++ticks; });
    runFrames(s, 130);
    EXPECT_FALSE(h.active());
    // The second tick comes a second after the throw, so the scheduler went on serving the other
    // routine.
    EXPECT_EQ(ticks, 2);
}

TEST(Easing, CurvesMeetTheirEnds) {
    for (Ease e : {Ease::Linear, Ease::InQuad, Ease::OutQuad, Ease::InOutQuad, Ease::InCubic, Ease::OutCubic,
                   Ease::InOutCubic, Ease::OutSine, Ease::InOutSine, Ease::OutBack, Ease::SmoothStep}) {
        // OutBack overshoots 1 on its way but still has to land on it, so it fits the same checks
        // as the others.
        EXPECT_NEAR(ease(e, 0), 0, 1e-6);
        EXPECT_NEAR(ease(e, 1), 1, 1e-6);
        EXPECT_NEAR(ease(e, 2), 1, 1e-6);  // clamped
    }
    EXPECT_NEAR(ease(Ease::OutCubic, 0.5f), 0.875f, 1e-6);  // 1 - (1 - t)^3
    EXPECT_NEAR(ease(Ease::InQuad, 0.5f), 0.25f, 1e-6);
    EXPECT_NEAR(ease(Ease::SmoothStep, 0.25f), 0.15625f, 1e-6);  // 3t^2 - 2t^3
    EXPECT_NEAR(pulse(0.5f), 1.0f, 1e-6);
}

}  // namespace
}  // namespace lingka::engine
