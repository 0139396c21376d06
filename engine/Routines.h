// Timed routines: small coroutines that wait in game time or in real time and
// are resumed between frames. Game time stops while the game is paused (the
// application in the background); real time does not. Every routine has a
// handle that cancels it; cancelling destroys its frame at once, or, when the
// routine is the one running, as soon as it next suspends.
//
//     Routine saveRoutine(MainScreen& s) {
//         while (true) {
//             co_await waitGame(10);
//             s.save();
//         }
//     }
//     routines_.add(scheduler.start(saveRoutine(*this)));
//
// A routine starts at once and runs to its first wait. Waits are free of
// drift: a routine resumed for a wait due at t that waits s more is due at
// t + s, not at the (later) frame time plus s. Awaiting a Routine runs it to
// its end as part of the caller.
#pragma once

#include <coroutine>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "engine/Easing.h"

namespace lingka::engine {

enum class TimeKind { Game, Real };

class Scheduler;

class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct FinalAwaiter {
        bool await_ready() noexcept { return false; }
        void await_suspend(Handle h) noexcept;
        void await_resume() noexcept {}
    };

    struct promise_type {
        Scheduler* scheduler = nullptr;
        std::uint64_t id = 0;
        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };

    struct ChildAwaiter {
        Handle child;
        bool await_ready() { return !child || child.done(); }
        void await_suspend(Handle parent);
        void await_resume() {}
    };

    Routine(Routine&& o) noexcept : h_(std::exchange(o.h_, {})) {}
    Routine& operator=(Routine&&) = delete;
    ~Routine() {
        if (h_) h_.destroy();
    }
    ChildAwaiter operator co_await() && { return {std::exchange(h_, {})}; }

private:
    explicit Routine(Handle h) : h_(h) {}
    Handle release() { return std::exchange(h_, {}); }
    Handle h_;
    friend class Scheduler;
};

// Refers to a started routine; copying is cheap. Outliving the routine or
// the scheduler is safe: the handle then just reports that nothing runs.
class RoutineHandle {
public:
    RoutineHandle() = default;
    void cancel();
    bool active() const;
    explicit operator bool() const { return active(); }

private:
    friend class Scheduler;
    RoutineHandle(std::weak_ptr<Scheduler*> s, std::uint64_t id) : scheduler_(std::move(s)), id_(id) {}
    std::weak_ptr<Scheduler*> scheduler_;
    std::uint64_t id_ = 0;
};

// Owns routines for an object (a screen, a card view): cancels them all when
// it is destroyed, so no routine outlives the object it works on.
class RoutineGroup {
public:
    RoutineGroup() = default;
    RoutineGroup(const RoutineGroup&) = delete;
    RoutineGroup& operator=(const RoutineGroup&) = delete;
    ~RoutineGroup() { cancelAll(); }
    RoutineHandle add(RoutineHandle h);
    void cancelAll();
    std::size_t activeCount() const;

private:
    std::vector<RoutineHandle> handles_;
};

class Scheduler {
public:
    Scheduler();
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    RoutineHandle start(Routine routine);
    // Calls fn once after `seconds`.
    RoutineHandle after(TimeKind kind, double seconds, std::function<void()> fn);
    // Calls fn every `period` seconds, the first time one period from now.
    RoutineHandle every(TimeKind kind, double period, std::function<void()> fn);
    // Runs `apply` with the eased fraction every frame for `duration` seconds:
    // 0 at once, exactly 1 at the end, then `done`.
    RoutineHandle tween(TimeKind kind, double duration, Ease curve, std::function<void(float)> apply,
                        std::function<void()> done = {});

    // One frame: moves both clocks (game time only while not paused) and
    // resumes every routine that is due, each at most once.
    void advance(double gameDelta, double realDelta);
    void setGamePaused(bool paused) { gamePaused_ = paused; }
    bool gamePaused() const { return gamePaused_; }

    // Seconds since the scheduler was made.
    double now(TimeKind kind) const { return kind == TimeKind::Game ? gameTime_ : realTime_; }
    std::uint64_t frame() const { return frame_; }

    // Whether some routine waits for the very next frame (a tween running).
    bool wantsFrame() const;
    // Real seconds until the next timed routine is due; nothing when none is.
    std::optional<double> nextDueIn() const;
    std::size_t activeCount() const { return entries_.size(); }

    void cancel(std::uint64_t id);
    bool active(std::uint64_t id) const { return entries_.count(id) > 0; }

    // Used by the awaitables below.
    void parkTime(std::uint64_t id, TimeKind kind, double seconds);
    void parkUntil(std::uint64_t id, TimeKind kind, double due);
    void parkFrame(std::uint64_t id, TimeKind kind);
    void parkChild(std::uint64_t id, Routine::Handle child);
    double takeFrameDelta(std::uint64_t id);
    void finished(std::uint64_t id);

private:
    enum class Park { Running, Time, Frame, Child, Done };
    struct Entry {
        Routine::Handle handle;
        Park park = Park::Running;
        TimeKind kind = TimeKind::Game;
        double due = 0;
        double parkedAt = 0;
        double frameDelta = 0;
        std::uint64_t parkedFrame = 0;
        std::optional<double> resumedDue;  // due time of the wait just ended, in `kind`
        std::uint64_t child = 0;
        std::uint64_t parent = 0;
        bool running = false;
        bool cancelled = false;
    };

    std::uint64_t adopt(Routine::Handle h, std::uint64_t parent);
    void resume(std::uint64_t id);
    bool ready(const Entry& e) const;

    std::map<std::uint64_t, Entry> entries_;
    std::uint64_t nextId_ = 1;
    std::uint64_t frame_ = 0;
    double gameTime_ = 0;
    double realTime_ = 0;
    bool gamePaused_ = false;
    std::shared_ptr<Scheduler*> self_;
};

struct WaitAwaiter {
    TimeKind kind;
    double seconds;
    bool await_ready() const { return false; }
    void await_suspend(Routine::Handle h) const { h.promise().scheduler->parkTime(h.promise().id, kind, seconds); }
    void await_resume() const {}
};

struct WaitUntilAwaiter {
    TimeKind kind;
    double due;
    bool await_ready() const { return false; }
    void await_suspend(Routine::Handle h) const { h.promise().scheduler->parkUntil(h.promise().id, kind, due); }
    void await_resume() const {}
};

// Gives the seconds of its clock that went by since the wait began.
struct FrameAwaiter {
    TimeKind kind;
    std::uint64_t id = 0;
    Scheduler* scheduler = nullptr;
    bool await_ready() const { return false; }
    void await_suspend(Routine::Handle h) {
        id = h.promise().id;
        scheduler = h.promise().scheduler;
        scheduler->parkFrame(id, kind);
    }
    double await_resume() { return scheduler->takeFrameDelta(id); }
};

inline WaitAwaiter wait(TimeKind kind, double seconds) { return {kind, seconds}; }
inline WaitAwaiter waitGame(double seconds) { return {TimeKind::Game, seconds}; }
inline WaitAwaiter waitReal(double seconds) { return {TimeKind::Real, seconds}; }
// Until the clock shows `due` (the next frame when it already does).
inline WaitUntilAwaiter waitUntil(TimeKind kind, double due) { return {kind, due}; }
// The first multiple of `period` after `time`. Routines that step on one
// beat wake the loop together instead of each at its own moment.
double nextBeat(double time, double period);
// A game-time frame does not come while the game is paused.
inline FrameAwaiter nextFrame(TimeKind kind = TimeKind::Game) { return {kind}; }

// The tween of Scheduler::tween as a routine to await inside another.
Routine tween(TimeKind kind, double duration, Ease curve, std::function<void(float)> apply);

}  // namespace lingka::engine
