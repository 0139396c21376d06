// The rewarded-video advertising service. Its callbacks may come from another
// thread; the game's video manager moves them to the main thread. Here are the
// calls the manager makes and the desktop stand-in.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lingka::platform {

// What the SDK reports about the one placement. Any member may be empty.
struct RewardedVideoListener {
    std::function<void()> loaded;
    std::function<void(const std::string& error)> loadFailed;
    std::function<void()> videoStart;
    std::function<void()> videoEnd;
    std::function<void(const std::string& error)> playFailed;
    std::function<void()> clicked;
    std::function<void()> reward;
    std::function<void(bool rewarded)> closed;
};

class RewardedVideoSdk {
public:
    virtual ~RewardedVideoSdk() = default;
    virtual void init(const std::string& appId, const std::string& appKey, bool debugLog) = 0;
    virtual void setListener(RewardedVideoListener listener) = 0;
    virtual void startAutoLoad(const std::string& placementId) = 0;
    // Not const: a service may learn only by asking that it has nothing to show.
    virtual bool isReady(const std::string& placementId) = 0;
    // The outcome comes only through the listener; may throw.
    virtual void show(const std::string& placementId) = 0;
};

// The desktop stand-in: always has a video, a short clip that pays at its
// end. The driver's `ads OUTCOME` queues what the next video does instead:
//
//   reward      the clip plays to its end and pays (reward, then close)
//   early       the player closes the clip before it ends: no reward
//   closefirst  the clip ends, but the close event comes before the reward
//   playfail    the clip cannot be played
//   loadfail    a background reload fails while the clip plays; it still pays
//   nofill      nothing to show: the next isReady() answers false
//   showerror   show() itself throws
//
// Events are fired from a worker thread once their delay has passed. Who
// measures the delay is set with setTimer (the game uses its real-time
// clock, virtual in a headless run); without one the events come at once.
class FakeRewardedVideoSdk final : public RewardedVideoSdk {
public:
    static constexpr double clipSeconds = 3.0;   // a video played to its end
    static constexpr double earlySeconds = 1.0;  // when an `early` clip is closed
    static constexpr std::string_view defaultOutcome = "reward";
    static bool isOutcome(std::string_view outcome);

    using Timer = std::function<void(double seconds, std::function<void()> fire)>;

    void init(const std::string&, const std::string&, bool) override { initialised_ = true; }
    void setListener(RewardedVideoListener listener) override;
    void startAutoLoad(const std::string& placementId) override;
    bool isReady(const std::string& placementId) override;
    void show(const std::string& placementId) override;

    bool initialised() const { return initialised_; }
    bool autoLoading() const { return autoLoading_; }
    void setTimer(Timer timer) { timer_ = std::move(timer); }
    void queueOutcome(std::string outcome) { outcomes_.push_back(std::move(outcome)); }
    std::optional<std::string> takeOutcome();

    // The clip on screen, for the desktop's stand-in player.
    struct Clip {
        std::string outcome;
        double seconds = 0;  // until it ends by itself
    };
    std::optional<Clip> playing() const { return playing_; }
    // The player closed the clip: a close without a reward, now.
    void closeByPlayer();

private:
    enum class Event { loaded, loadFailed, videoStart, videoEnd, playFailed, reward, closed };
    // Fires the events in order from a worker thread, after `seconds`; those of
    // show `show` only while it is still the latest (0: of no show).
    void fireLater(double seconds, std::vector<Event> events, std::uint64_t show);
    void fireNow(const std::vector<Event>& events);

    bool initialised_ = false;
    bool autoLoading_ = false;
    Timer timer_;
    std::mutex listenerLock_;
    RewardedVideoListener listener_;
    std::deque<std::string> outcomes_;
    std::optional<Clip> playing_;
    std::uint64_t showCount_ = 0;  // events of a clip closed by the player are dropped
};

}  // namespace lingka::platform
