// Every rewarded video of the game goes through this one manager. It starts
// the video service, keeps one placement loading by itself, answers whether
// a video is ready, shows it, and turns the service's events, which may come
// on any thread, into exactly one answer to the caller, on the main thread:
//
//     auto& ads = TakuADManager::Instance();
//     if (!ads.IsRewardedVideoReady()) { warn("广告未就绪，请稍后再试"); return; }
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

class TakuADManager {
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

    static TakuADManager& Instance();

    // The run's manager over a service; the caller drains the queue each
    // frame. Inert (never ready) when another manager is active.
    TakuADManager(platform::RewardedVideoSdk& sdk, Settings settings);
    // The game's manager: the app's service, drained every frame, and on the
    // desktop stand-in a visible clip with its countdown.
    explicit TakuADManager(engine::App& app);
    ~TakuADManager();
    TakuADManager(const TakuADManager&) = delete;
    TakuADManager& operator=(const TakuADManager&) = delete;

    bool active() const;

    // Once; the service then loads the placement by itself.
    void InitializeSDK();
    bool isInitialized() const { return _isInitialized; }
    bool IsRewardedVideoReady();
    // Answers `rewardCallback` once, from a later drain (the inert manager,
    // which nobody drains, answers false at once). An earlier show still
    // waiting for its answer is answered false first.
    void showRewardedVideo(RewardCallback rewardCallback);
    // Whether a show waits for its answer.
    bool pending() const;

    // Any thread. An empty action is ignored.
    void EnqueueOnMainThread(std::function<void()> action);
    // Main thread, once a frame: runs what was queued, in order; one action
    // that throws is logged and the rest still run.
    void drainMainThreadQueue();

private:
    struct StandIn {};
    explicit TakuADManager(StandIn);
    // What the listener's events share with the manager: the queue outlives
    // the manager in the service's listener, closed when the manager goes.
    struct Queue {
        std::mutex lock;
        std::vector<std::function<void()>> actions;
        std::function<void()> wake;
        bool open = true;
    };

    void SetupRewardedVideoListeners();
    // The four events that end a show: take the pending callback and answer it.
    void closeShow(bool success, const char* failLog);
    void answer(RewardCallback cb, bool success, const char* failLog);
    void showStandInClip();
    void closeStandInClip();

    platform::RewardedVideoSdk* sdk_ = nullptr;
    platform::FakeRewardedVideoSdk* fake_ = nullptr;
    engine::App* app_ = nullptr;
    Settings settings_;
    bool _isInitialized = false;
    mutable std::mutex callbackLock;
    RewardCallback _currentRewardCallback;
    std::shared_ptr<Queue> queue_;
    std::shared_ptr<int> frameToken_;  // the app's frame task lives as long as this
    engine::NodeRef clip_;             // the desktop stand-in's clip on screen
};

}  // namespace lingka::ui
