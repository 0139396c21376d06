/*
 * Runs coroutines from a map of entries keyed by id. An awaitable suspends its coroutine and calls
 * a park function, which notes in the entry what it waits for; advance() moves the clocks and
 * resumes the entries that are ready. When a body ends, finished() only marks the entry, and
 * resume() then erases it, destroys the frame and carries on with the parent that awaited it. A
 * resumed routine may start or cancel others, so entries are looked up by id again after a resume.
 */
#include "engine/Routines.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <string>

#include "core/Services.h"

namespace lingka::engine {

namespace {
// A frame's clock sums many 1/60 steps; a wait due "now" must not slip a frame.
constexpr double kEpsilon = 1e-7;
}  // namespace

void Routine::FinalAwaiter::await_suspend(Handle h) noexcept {
    if (h.promise().scheduler) h.promise().scheduler->finished(h.promise().id);
}

// Nothing escapes from here, so the coroutine goes on to its final suspend: a routine that throws
// ends like one that returns, and a parent awaiting it carries on.
void Routine::promise_type::unhandled_exception() {
    try {
        throw;
    } catch (const std::exception& e) {
        logError(std::string("routine stopped by an error: ") + e.what());
    } catch (...) {
        logError("routine stopped by an unknown error");
    }
}

void Routine::ChildAwaiter::await_suspend(Handle parent) {
    parent.promise().scheduler->parkChild(parent.promise().id, child);
}

void RoutineHandle::cancel() {
    // The inner pointer is nulled before the scheduler destroys its frames, so a handle used from
    // a frame's destructor finds null, not a scheduler half torn down.
    if (auto s = scheduler_.lock(); s && *s) (*s)->cancel(id_);
}

bool RoutineHandle::active() const {
    auto s = scheduler_.lock();
    return s && *s && (*s)->active(id_);
}

RoutineHandle RoutineGroup::add(RoutineHandle h) {
    std::erase_if(handles_, [](const RoutineHandle& x) { return !x.active(); });
    handles_.push_back(h);
    return h;
}

void RoutineGroup::cancelAll() {
    // Cancelling destroys frames, whose destructors may reach this group again, so the loop runs
    // over a local list.
    auto handles = std::move(handles_);
    handles_.clear();
    for (auto& h : handles) h.cancel();
}

std::size_t RoutineGroup::activeCount() const {
    return static_cast<std::size_t>(std::count_if(handles_.begin(), handles_.end(), [](const RoutineHandle& h) { return h.active(); }));
}

Scheduler::Scheduler() : self_(std::make_shared<Scheduler*>(this)) {}

Scheduler::~Scheduler() {
    *self_ = nullptr;
    // Destroy frames newest first: a child before the parent that awaits it.
    while (!entries_.empty()) {
        // The entry leaves the map before its frame is destroyed, so a destructor that cancels
        // this id finds nothing to do.
        auto it = std::prev(entries_.end());
        Routine::Handle h = it->second.handle;
        entries_.erase(it);
        h.destroy();
    }
}

// Takes over the frame. Ids count up from 1, which leaves 0 free to mean no parent or no child.
std::uint64_t Scheduler::adopt(Routine::Handle h, std::uint64_t parent) {
    const std::uint64_t id = nextId_++;
    h.promise().scheduler = this;
    h.promise().id = id;
    Entry e;
    e.handle = h;
    e.parent = parent;
    entries_.emplace(id, e);
    return id;
}

RoutineHandle Scheduler::start(Routine routine) {
    Routine::Handle h = routine.release();
    if (!h) return {};
    const std::uint64_t id = adopt(h, 0);
    // Runs to the first wait before start() returns; a routine that ends there gives back a handle
    // that is already inactive.
    resume(id);
    return RoutineHandle(self_, id);
}

namespace {
// The callback is taken by value so that it lives in the coroutine frame across the wait.
Routine afterRoutine(TimeKind kind, double seconds, std::function<void()> fn) {
    co_await wait(kind, seconds);
    fn();
}

Routine everyRoutine(TimeKind kind, double period, std::function<void()> fn) {
    while (true) {
        co_await wait(kind, period);
        fn();
    }
}

Routine tweenThen(TimeKind kind, double duration, Ease curve, std::function<void(float)> apply,
                  std::function<void()> done) {
    // An error thrown by apply ends just the inner tween, so done is still called after it.
    co_await tween(kind, duration, curve, std::move(apply));
    if (done) done();
}
}  // namespace

Routine tween(TimeKind kind, double duration, Ease curve, std::function<void(float)> apply) {
    if (duration <= 0) {
        apply(1.0f);
        co_return;
    }
    double elapsed = 0;
    apply(ease(curve, 0.0f));
    // With a duration of 0.25 and frames of 0.1, elapsed goes 0.1, 0.2, 0.3 and the curve gets
    // 0.4, 0.8 and, capped, 1.0.
    while (elapsed < duration - kEpsilon) {
        elapsed += co_await nextFrame(kind);
        apply(ease(curve, static_cast<float>(std::min(1.0, elapsed / duration))));
    }
}

RoutineHandle Scheduler::after(TimeKind kind, double seconds, std::function<void()> fn) {
    return start(afterRoutine(kind, seconds, std::move(fn)));
}

RoutineHandle Scheduler::every(TimeKind kind, double period, std::function<void()> fn) {
    return start(everyRoutine(kind, period, std::move(fn)));
}

RoutineHandle Scheduler::tween(TimeKind kind, double duration, Ease curve, std::function<void(float)> apply,
                               std::function<void()> done) {
    return start(tweenThen(kind, duration, curve, std::move(apply), std::move(done)));
}

void Scheduler::parkTime(std::uint64_t id, TimeKind kind, double seconds) {
    auto it = entries_.find(id);
    if (it == entries_.end()) return;
    Entry& e = it->second;
    // A wait of zero or less becomes a frame wait, so a loop of such waits still yields to the
    // frame.
    if (seconds <= 0) {
        parkFrame(id, kind);
        return;
    }
    double base = now(kind);
    // A wait due at 2 but resumed at 2.1 that waits 2 more is due at 4, not 4.1. If the lag is as
    // long as the new wait or longer, as when resumed at 5, the base stays 5 and the next due time
    // is 7, so missed beats are not made up in a burst.
    if (e.resumedDue && e.kind == kind && base - *e.resumedDue < seconds) base = *e.resumedDue;
    e.resumedDue.reset();
    e.park = Park::Time;
    e.kind = kind;
    e.due = base + seconds;
}

// The period must be above zero. With a period of 0.5, a time of 0.7 gives floor(1.4) + 1 = 2
// beats, so 1.0; a time of exactly 1.0 gives 1.5.
double nextBeat(double time, double period) {
    // A time a rounding error short of a beat counts as on it.
    return (std::floor(time / period + 1e-6) + 1) * period;
}

void Scheduler::parkUntil(std::uint64_t id, TimeKind kind, double due) {
    auto it = entries_.find(id);
    if (it == entries_.end()) return;
    Entry& e = it->second;
    if (due <= now(kind)) {
        parkFrame(id, kind);
        return;
    }
    e.resumedDue.reset();
    e.park = Park::Time;
    e.kind = kind;
    e.due = due;
}

void Scheduler::parkFrame(std::uint64_t id, TimeKind kind) {
    auto it = entries_.find(id);
    if (it == entries_.end()) return;
    Entry& e = it->second;
    e.resumedDue.reset();
    e.park = Park::Frame;
    e.kind = kind;
    e.parkedAt = now(kind);
    // Keeps a routine that parks during this frame from being ready again before the next one.
    e.parkedFrame = frame_;
}

double Scheduler::takeFrameDelta(std::uint64_t id) {
    auto it = entries_.find(id);
    return it == entries_.end() ? 0.0 : it->second.frameDelta;
}

void Scheduler::parkChild(std::uint64_t id, Routine::Handle child) {
    auto it = entries_.find(id);
    if (it == entries_.end()) {
        // The awaiter has already given up the child, so with the parent gone it must be destroyed
        // here.
        child.destroy();
        return;
    }
    it->second.park = Park::Child;
    it->second.resumedDue.reset();
    // Inserting into a std::map leaves iterators valid, so the parent's entry can still be used
    // afterwards.
    const std::uint64_t childId = adopt(child, id);
    it->second.child = childId;
    // Still inside the parent's resume: the child starts right after the parent suspends.
    if (!it->second.running) resume(childId);
}

void Scheduler::finished(std::uint64_t id) {
    auto it = entries_.find(id);
    if (it != entries_.end()) it->second.park = Park::Done;
}

void Scheduler::cancel(std::uint64_t id) {
    auto it = entries_.find(id);
    if (it == entries_.end()) return;
    // The child goes first, as its frame may refer to the parent's. Destroying it can run code
    // that cancels this routine too, hence the second lookup.
    if (it->second.child) cancel(it->second.child);
    it = entries_.find(id);
    if (it == entries_.end()) return;
    // A coroutine cannot be destroyed while it executes; resume() sees the flag once it has
    // suspended and cancels it then.
    if (it->second.running) {
        it->second.cancelled = true;
        return;
    }
    Routine::Handle h = it->second.handle;
    const std::uint64_t parent = it->second.parent;
    entries_.erase(it);
    h.destroy();
    // A child cancelled on its own lets its parent carry on at the next frame.
    if (auto p = entries_.find(parent); p != entries_.end() && p->second.child == id) {
        p->second.child = 0;
        parkFrame(parent, TimeKind::Real);
    }
}

void Scheduler::resume(std::uint64_t id) {
    auto it = entries_.find(id);
    if (it == entries_.end()) return;
    it->second.running = true;
    it->second.park = Park::Running;
    Routine::Handle h = it->second.handle;
    h.resume();
    it = entries_.find(id);
    if (it == entries_.end()) return;
    Entry& e = it->second;
    e.running = false;
    // parkChild() left the child unstarted because the parent was still running; now that it has
    // suspended, the child can run.
    if (e.park == Park::Child && e.child && !e.cancelled) {
        resume(e.child);
        return;
    }
    if (e.cancelled) {
        cancel(id);
        return;
    }
    if (e.park != Park::Done) return;
    const std::uint64_t parent = e.parent;
    entries_.erase(it);
    h.destroy();
    if (auto p = entries_.find(parent); p != entries_.end() && p->second.child == id) {
        p->second.child = 0;
        // The parent goes on within the same frame, without a wait in between.
        resume(parent);
    }
}

bool Scheduler::ready(const Entry& e) const {
    const bool gameStopped = e.kind == TimeKind::Game && gamePaused_;
    switch (e.park) {
        case Park::Time: return !gameStopped && e.due <= now(e.kind) + kEpsilon;
        case Park::Frame: return !gameStopped && e.parkedFrame < frame_;
        default: return false;
    }
}

void Scheduler::advance(double gameDelta, double realDelta) {
    ++frame_;
    if (!gamePaused_) gameTime_ += gameDelta;
    realTime_ += realDelta;
    std::vector<std::uint64_t> due;
    for (const auto& [id, e] : entries_)
        if (ready(e)) due.push_back(id);
    // The ids were gathered beforehand because resuming changes the map. Readiness is tested again
    // because an earlier routine in this pass may have cancelled this one or paused the game.
    for (std::uint64_t id : due) {
        auto it = entries_.find(id);
        if (it == entries_.end() || !ready(it->second)) continue;
        Entry& e = it->second;
        if (e.park == Park::Time) e.resumedDue = e.due;
        else e.frameDelta = now(e.kind) - e.parkedAt;
        resume(id);
    }
}

bool Scheduler::wantsFrame() const {
    for (const auto& [id, e] : entries_)
        if (e.park == Park::Frame && !(e.kind == TimeKind::Game && gamePaused_)) return true;
    return false;
}

std::optional<double> Scheduler::nextDueIn() const {
    std::optional<double> best;
    for (const auto& [id, e] : entries_) {
        if (e.kind == TimeKind::Game && gamePaused_) continue;
        double in;
        // A frame wait counts as due at once; routines waiting for a child are skipped, since the
        // child has its own entry.
        if (e.park == Park::Frame) in = 0;
        else if (e.park == Park::Time) in = std::max(0.0, e.due - now(e.kind));
        else continue;
        if (!best || in < *best) best = in;
    }
    return best;
}

}  // namespace lingka::engine
