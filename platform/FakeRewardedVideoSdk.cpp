/*
 * Acts out scripted video outcomes in place of an advertising service. A show takes the oldest
 * queued outcome, or the default, and turns it into batches of events. A batch waits on the timer,
 * if one is set, and then reaches the listener from a worker thread that is joined before the
 * firing call returns. The show number ties a batch to its clip, so leftovers of an earlier show
 * are dropped when their time comes. Only the listener is behind the mutex; queue, clip and show
 * number rely on the calls and the timer sharing one thread.
 */
#include <array>
#include <stdexcept>
#include <thread>

#include "platform/RewardedVideoSdk.h"

namespace lingka::platform {

bool FakeRewardedVideoSdk::isOutcome(std::string_view outcome) {
    static constexpr std::array<std::string_view, 7> known{"reward",   "early",  "closefirst", "playfail",
                                                           "loadfail", "nofill", "showerror"};
    for (std::string_view k : known)
        if (k == outcome) return true;
    return false;
}

void FakeRewardedVideoSdk::setListener(RewardedVideoListener listener) {
    std::lock_guard lock(listenerLock_);
    listener_ = std::move(listener);
}

void FakeRewardedVideoSdk::startAutoLoad(const std::string&) {
    autoLoading_ = true;
    fireLater(0.5, {Event::loaded}, 0);
}

bool FakeRewardedVideoSdk::isReady(const std::string&) {
    // Only a nofill at the front is used up by asking; another outcome stays queued for show().
    if (!outcomes_.empty() && outcomes_.front() == "nofill") {
        outcomes_.pop_front();
        // The automatic loading found no fill: the service says so in its own time.
        fireLater(0, {Event::loadFailed}, 0);
        return false;
    }
    return true;
}

void FakeRewardedVideoSdk::show(const std::string&) {
    std::string outcome = takeOutcome().value_or(std::string(defaultOutcome));
    if (outcome == "showerror") throw std::runtime_error("演示播放器无法打开视频");
    // Counting starts at 1, which leaves 0 free for events of no show. A playfail takes a number
    // too, so it silences what an earlier clip had pending.
    const std::uint64_t id = ++showCount_;
    if (outcome == "playfail") {
        fireLater(0.5, {Event::playFailed}, id);
        return;
    }
    // Set before anything is scheduled: without a timer the batches run inside the calls below,
    // and the one with the close clears the clip again.
    playing_ = Clip{outcome, outcome == "early" ? earlySeconds : clipSeconds};
    fireLater(0, {Event::videoStart}, id);
    if (outcome == "early") {
        fireLater(earlySeconds, {Event::closed}, id);
        return;
    }
    if (outcome == "loadfail") fireLater(1.0, {Event::loadFailed}, id);
    if (outcome == "closefirst")
        fireLater(clipSeconds, {Event::videoEnd, Event::closed, Event::reward}, id);
    else
        fireLater(clipSeconds, {Event::videoEnd, Event::reward, Event::closed}, id);
}

void FakeRewardedVideoSdk::closeByPlayer() {
    if (!playing_) return;
    ++showCount_;  // what the clip still had to say is never said
    playing_.reset();
    fireNow({Event::closed});
}

void FakeRewardedVideoSdk::fireLater(double seconds, std::vector<Event> events, std::uint64_t show) {
    auto fire = [this, events = std::move(events), show] {
        if (show != 0 && show != showCount_) return;  // 0: not part of a clip
        // Cleared ahead of the whole batch, so playing() is already empty when videoEnd is
        // reported.
        for (Event e : events)
            if (e == Event::closed || e == Event::playFailed) playing_.reset();
        fireNow(events);
    };
    if (timer_) timer_(seconds, std::move(fire));
    else fire();
}

void FakeRewardedVideoSdk::fireNow(const std::vector<Event>& events) {
    // As a real service does, report from a thread of its own.
    std::thread worker([this, &events] {
        // Held for the whole batch, so a callback must not call setListener(): this mutex cannot
        // be taken twice.
        std::lock_guard lock(listenerLock_);
        const RewardedVideoListener& l = listener_;
        for (Event e : events) {
            switch (e) {
                case Event::loaded: if (l.loaded) l.loaded(); break;
                case Event::loadFailed: if (l.loadFailed) l.loadFailed("3001: 暂无广告填充"); break;
                case Event::videoStart: if (l.videoStart) l.videoStart(); break;
                case Event::videoEnd: if (l.videoEnd) l.videoEnd(); break;
                case Event::playFailed: if (l.playFailed) l.playFailed("4002: 视频播放失败"); break;
                case Event::reward: if (l.reward) l.reward(); break;
                case Event::closed: if (l.closed) l.closed(false); break;
            }
        }
    });
    // The join keeps the captured reference to events valid and the batches in order. The caller
    // is blocked meanwhile, so a callback must not wait for it.
    worker.join();
}

}  // namespace lingka::platform
