/*
 * Carries the video service's events to the one caller waiting for an answer. showRewardedVideo
 * puts the callback in pendingCallback_ and starts the show; the listener's events go into queue_,
 * and drainMainThreadQueue runs them on the main thread, where closeShow takes the callback out
 * and answers it. Taking it out empties the slot, so later closing events of the same show find
 * nothing to answer. callbackLock_ guards the slot and Queue::lock the queue, and neither is held
 * while a callback or a queued action runs.
 */
#include "ui/rewards/RewardedVideoManager.h"

#include <exception>

#include "core/RunData.h"
#include "core/Services.h"
#include "engine/App.h"
#include "lingka/BuildSettings.h"
#include "platform/RewardedVideoSdk.h"
#include "ui/rewards/VideoStandIn.h"

namespace lingka::ui {

namespace {
// Set by the first manager built over a service and cleared by its destructor. It has no lock, so
// making, destroying and looking up managers belong on one thread.
RewardedVideoManager* current = nullptr;
}  // namespace

RewardedVideoManager::Settings RewardedVideoManager::buildSettings() {
    return {build::kAdAppId, build::kAdAppKey, build::kAdPlacementId, false};
}

RewardedVideoManager& RewardedVideoManager::Instance() {
    if (current) return *current;
    // Built on the first call that finds no active manager. A reference to it stays inert after
    // the real manager is made, so call Instance() anew instead of keeping the result.
    static RewardedVideoManager standIn{StandIn{}};
    return standIn;
}

RewardedVideoManager::RewardedVideoManager(StandIn) : queue_(std::make_shared<Queue>()) {}

RewardedVideoManager::RewardedVideoManager(platform::RewardedVideoSdk& sdk, Settings settings)
    : settings_(std::move(settings)), queue_(std::make_shared<Queue>()) {
    if (current) return;  // a second manager stays inert
    current = this;
    sdk_ = &sdk;
    // Outside release mode the service is not started here; until initializeService is called,
    // isVideoReady stays false.
    if (RunData::releaseMode) initializeService();
}

RewardedVideoManager::RewardedVideoManager(engine::App& app) : queue_(std::make_shared<Queue>()) {
    // Returns before sdk_ is set, which is what makes a second manager, or one without an ad
    // service, inert.
    if (current || !app.platform().ads) return;
    current = this;
    app_ = &app;
    sdk_ = app.platform().ads.get();
    fake_ = app.platform().adsFake;
    settings_ = buildSettings();
    // A sleeping loop must wake for what another thread queued.
    queue_->wake = [&app] { app.wakeFromAnyThread(); };
    frameToken_ = std::make_shared<int>(0);
    app.addFrameTask(frameToken_, [this] { drainMainThreadQueue(); });
    if (fake_) {
        // The stand-in's delays run on the game's real-time clock (virtual when headless).
        fake_->setTimer([&app](double seconds, std::function<void()> fire) {
            app.scheduler().after(engine::TimeKind::Real, seconds, std::move(fire));
        });
    }
    if (RunData::releaseMode) initializeService();
}

RewardedVideoManager::~RewardedVideoManager() {
    // The service may outlive the manager (or be gone already): its listener
    // keeps the queue, which from now on takes nothing.
    {
        std::lock_guard lock(queue_->lock);
        queue_->open = false;
        queue_->actions.clear();
    }
    if (current == this) current = nullptr;
}

bool RewardedVideoManager::active() const { return current == this; }

void RewardedVideoManager::initializeService() {
    if (initialized_ || !sdk_) return;
    sdk_->init(settings_.appId, settings_.appKey, settings_.enableDebug);
    listenToService();
    // Set last: if the service throws during setup, the manager stays not ready and a later call
    // can try again.
    initialized_ = true;
    logInfo("Taku 初始化成功");
}

void RewardedVideoManager::listenToService() {
    logInfo("初始化激励广告");
    // Every event only queues its work (the log line included: the log is
    // the main thread's); the placement id and keys are never written out.
    std::weak_ptr<Queue> weak = queue_;
    // Holds the queue weakly, so an event that comes after the manager is gone finds no queue and
    // is dropped. An event that already locked the pointer while the destructor runs is stopped by
    // the open flag instead.
    auto post = [weak](std::function<void()> action) {
        if (auto q = weak.lock()) {
            // Copied under the lock but called after its release, so a wake that leads back to the
            // queue cannot deadlock.
            std::function<void()> wake;
            {
                std::lock_guard lock(q->lock);
                if (!q->open) return;
                q->actions.push_back(std::move(action));
                wake = q->wake;
            }
            if (wake) wake();
        }
    };
    platform::RewardedVideoListener l;
    l.loaded = [post] { post([] { logInfo("激励视频加载成功"); }); };
    // A failed background load only logs: the video on screen, if any, goes on.
    l.loadFailed = [post](const std::string& error) { post([error] { logWarning("激励视频加载失败: " + error); }); };
    l.videoStart = [post] { post([] { logInfo("激励视频开始播放"); }); };
    l.videoEnd = [post] { post([] { logInfo("激励视频播放结束"); }); };
    // Capturing this works because the action runs only from this manager's own drain, and the
    // destructor clears whatever is still queued.
    l.playFailed = [this, post](const std::string& error) {
        post([this, error] {
            logError("激励视频播放失败: " + error);
            closeShow(false, "执行失败回调时出错: ");
        });
    };
    l.clicked = [post] { post([] { logInfo("激励视频被点击"); }); };
    l.reward = [this, post] {
        post([this] {
            logInfo("激励视频奖励发放");
            // If closed came first, it answered false and emptied the slot, so this reward is only
            // logged. In the other order the reward answers true and the later closed finds
            // nothing.
            if (!pending()) {
                logWarning("奖励回调已被清除，可能已处理");
                return;
            }
            closeShow(true, "执行奖励回调失败: ");
        });
    };
    l.closed = [this, post](bool) {
        post([this] {
            logInfo("激励视频关闭");
            closeShow(false, "执行关闭回调时出错: ");
        });
    };
    // The listener goes in before loading starts, so the first load's events are not missed.
    sdk_->setListener(std::move(l));
    sdk_->startAutoLoad(settings_.placementId);
}

bool RewardedVideoManager::isVideoReady() {
    if (!sdk_ || !initialized_) return false;
    try {
        return sdk_->isReady(settings_.placementId);
    } catch (const std::exception& e) {
        logError(std::string("查询激励视频失败: ") + e.what());
        return false;
    }
}

bool RewardedVideoManager::pending() const {
    std::lock_guard lock(callbackLock_);
    return static_cast<bool>(pendingCallback_);
}

void RewardedVideoManager::showRewardedVideo(RewardCallback rewardCallback) {
    if (!sdk_) {
        // The inert manager has no queue that anyone drains: it answers now.
        logError("激励视频广告未准备好");
        answer(std::move(rewardCallback), false, "");
        return;
    }
    // This path returns before the slot is touched, so an earlier show that still waits keeps its
    // callback.
    if (!isVideoReady()) {
        logError("激励视频广告未准备好");
        if (rewardCallback) enqueueOnMainThread([this, cb = std::move(rewardCallback)] { answer(cb, false, ""); });
        return;
    }
    RewardCallback replaced;
    {
        std::lock_guard lock(callbackLock_);
        // Copied, not moved: the catch below still needs rewardCallback to answer false.
        replaced = std::exchange(pendingCallback_, rewardCallback);
    }
    // An earlier show that never ended is answered, never dropped.
    if (replaced) enqueueOnMainThread([this, cb = std::move(replaced)] { answer(cb, false, ""); });
    try {
        sdk_->show(settings_.placementId);
    } catch (const std::exception& e) {
        logError(std::string("播放广告时发生异常: ") + e.what());
        {
            std::lock_guard lock(callbackLock_);
            // Emptied before the false answer is queued, so a late event of the failed show cannot
            // answer the same callback again.
            pendingCallback_ = nullptr;
        }
        if (rewardCallback) enqueueOnMainThread([this, cb = std::move(rewardCallback)] { answer(cb, false, ""); });
        return;
    }
    showStandInClip();
}

void RewardedVideoManager::closeShow(bool success, const char* failLog) {
    RewardCallback cb;
    {
        std::lock_guard lock(callbackLock_);
        // Taken under the lock and run after it is released, because the callback may call
        // showRewardedVideo, which locks the same non-recursive mutex.
        cb = std::exchange(pendingCallback_, nullptr);
    }
    if (!cb) return;
    // Comes before the answer: a callback that starts another show needs clip_ empty, or
    // showStandInClip would return early.
    closeStandInClip();
    answer(std::move(cb), success, failLog);
}

// failLog must not be null; an empty one selects the general message. Exceptions not derived from
// std::exception pass through to the drain's catch-all when the call comes from there.
void RewardedVideoManager::answer(RewardCallback cb, bool success, const char* failLog) {
    if (!cb) return;
    try {
        cb(success);
    } catch (const std::exception& e) {
        logError(std::string(*failLog ? failLog : "执行广告回调时出错: ") + e.what());
    }
}

void RewardedVideoManager::enqueueOnMainThread(std::function<void()> action) {
    if (!action) return;
    std::function<void()> wake;
    {
        std::lock_guard lock(queue_->lock);
        if (!queue_->open) return;
        queue_->actions.push_back(std::move(action));
        wake = queue_->wake;
    }
    if (wake) wake();
}

void RewardedVideoManager::drainMainThreadQueue() {
    std::vector<std::function<void()>> batch;
    {
        std::lock_guard lock(queue_->lock);
        if (queue_->actions.empty()) return;
        // Swapping lets the actions run without the lock. What they queue lands in the emptied
        // vector and waits for the next drain, so an action that queues itself again cannot hold
        // up the frame.
        batch.swap(queue_->actions);
    }
    for (auto& action : batch) {
        try {
            action();
        } catch (const std::exception& e) {
            logError(std::string("执行主线程任务时发生错误: ") + e.what());
        } catch (...) {
            logError("执行主线程任务时发生错误: 未知异常");
        }
    }
}

void RewardedVideoManager::showStandInClip() {
    if (!fake_ || !app_ || clip_) return;
    const auto clip = fake_->playing();
    if (!clip) return;
    // The close handler captures the service pointer rather than this, so the screen does not rely
    // on the manager being alive.
    platform::FakeRewardedVideoSdk* fake = fake_;
    auto& screen = app_->ui().push<VideoStandIn>(platform::FakeRewardedVideoSdk::clipSeconds,
                                                    [fake] { fake->closeByPlayer(); });
    clip_ = screen.ref();
}

void RewardedVideoManager::closeStandInClip() {
    if (auto* screen = dynamic_cast<engine::Screen*>(clip_.get())) screen->close();
    clip_ = {};
}

}  // namespace lingka::ui
