// Every rewarded video of the game goes through this one manager. It starts
// the video service, keeps one placement loading by itself, answers whether
// a video is ready, shows it, and turns the service's events, which may come
// on any thread, into exactly one answer to the caller, on the main thread:
//
//     auto& ads = RewardedVideoManager::Instance();
//     if (!ads.isVideoReady()) { warn("广告未就绪，请稍后再试"); return; }
//     ads.showRewardedVideo([](bool paid) { if (paid) grantTheReward(); });
//
// The first closing event of a show decides: a reward before the close pays,
// a close (or a failed play) before the reward does not. The answer always
// comes from the per-frame drain, never from inside showRewardedVideo, so a
// caller is never re-entered. A grant must be a rule of the run state: the
// popup that asked may be gone when the answer comes.
//
// Instance() is never null: before the game made its manager (or in a test
// without one) it is an inert manager that is never ready.
#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/Node.h"

namespace lingka::engine {
class App;
}
namespace lingka::platform {
class RewardedVideoSdk;
class FakeRewardedVideoSdk;
}  // namespace lingka::platform

namespace lingka::ui {

class RewardedVideoManager {
public:
    using RewardCallback = std::function<void(bool success)>;

    // The service's settings; build settings in the game.
    struct Settings {
        std::string appId;
        std::string appKey;
        std::string placementId;
        bool enableDebug = false;
    };
    static Settings buildSettings();

    static RewardedVideoManager& Instance();

    // The run's manager over a service; the caller drains the queue each
    // frame. Inert (never ready) when another manager is active.
    RewardedVideoManager(platform::RewardedVideoSdk& sdk, Settings settings);
    // The game's manager: the app's service, drained every frame, and on the
    // desktop stand-in a visible clip with its countdown.
    explicit RewardedVideoManager(engine::App& app);
    ~RewardedVideoManager();
    RewardedVideoManager(const RewardedVideoManager&) = delete;
    RewardedVideoManager& operator=(const RewardedVideoManager&) = delete;

    bool active() const;

    // Once; the service then loads the placement by itself.
    void initializeService();
    bool isInitialized() const { return initialized_; }
    bool isVideoReady();
    // Answers `rewardCallback` once, from a later drain (the inert manager,
    // which nobody drains, answers false at once). An earlier show still
    // waiting for its answer is answered false first.
    void showRewardedVideo(RewardCallback rewardCallback);
    // Whether a show waits for its answer.
    bool pending() const;

    // Any thread. An empty action is ignored.
    void enqueueOnMainThread(std::function<void()> action);
    // Main thread, once a frame: runs what was queued, in order; one action
    // that throws is logged and the rest still run.
    void drainMainThreadQueue();

private:
    struct StandIn {};
    explicit RewardedVideoManager(StandIn);
    // What the listener's events share with the manager: the queue outlives
    // the manager in the service's listener, closed when the manager goes.
    struct Queue {
        std::mutex lock;
        std::vector<std::function<void()>> actions;
        std::function<void()> wake;
        bool open = true;
    };

    void listenToService();
    // The four events that end a show: take the pending callback and answer it.
    void closeShow(bool success, const char* failLog);
    void answer(RewardCallback cb, bool success, const char* failLog);
    void showStandInClip();
    void closeStandInClip();

    platform::RewardedVideoSdk* sdk_ = nullptr;
    platform::FakeRewardedVideoSdk* fake_ = nullptr;
    engine::App* app_ = nullptr;
    Settings settings_;
    bool initialized_ = false;
    mutable std::mutex callbackLock_;
    RewardCallback pendingCallback_;
    std::shared_ptr<Queue> queue_;
    std::shared_ptr<int> frameToken_;  // the app's frame task lives as long as this
    engine::NodeRef clip_;             // the desktop stand-in's clip on screen
};

}  // namespace lingka::ui
