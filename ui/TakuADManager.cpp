/*
 * Runs rewarded videos from request to answer. A show stores its callback, the service's events
 * are queued from whatever thread they come on, and the drain runs them on the main thread, where
 * the first ending event takes the callback out and answers it. Two locks guard the shared state:
 * one for the queue, which the listener also reaches, and one for the pending callback.
 * InitializeSDK has to run before a video can be ready.
 */
#include "ui/TakuADManager.h"

#include <exception>

#include "core/RunData.h"
#include "core/Services.h"
#include "engine/App.h"
#include "lingka/BuildSettings.h"
#include "platform/RewardedVideoSdk.h"
#include "ui/PFSVideoStandIn.h"

namespace lingka::ui {

namespace {
// Claimed by the first manager that has a service and given back in its destructor, after which
// another may claim it.
TakuADManager* current = nullptr;
}  // namespace

TakuADManager::Settings TakuADManager::buildSettings() {
    return {build::kAdAppId, build::kAdAppKey, build::kAdPlacementId, false};
}

TakuADManager& TakuADManager::Instance() {
    if (current) return *current;
    // Has no service and leaves the current pointer alone, so a real manager made later takes over
    // from the next call. A reference kept from before that stays with this one.
    static TakuADManager standIn{StandIn{}};
    return standIn;
}

// Even the inert manager needs a queue: the destructor and EnqueueOnMainThread use it without a
// null check.
TakuADManager::TakuADManager(StandIn) : queue_(std::make_shared<Queue>()) {}

TakuADManager::TakuADManager(platform::RewardedVideoSdk& sdk, Settings settings)
    : settings_(std::move(settings)), queue_(std::make_shared<Queue>()) {
    if (current) return;  // a second manager stays inert
    current = this;
    sdk_ = &sdk;
    // Outside release mode the service stays unstarted, and no video is ready, until someone calls
    // InitializeSDK.
    if (RunData::releaseMode) InitializeSDK();
}

TakuADManager::TakuADManager(engine::App& app) : queue_(std::make_shared<Queue>()) {
    if (current || !app.platform().ads) return;
    current = this;
    app_ = &app;
    sdk_ = app.platform().ads.get();
    fake_ = app.platform().adsFake;
    settings_ = buildSettings();
    // A sleeping loop must wake for what another thread queued.
    queue_->wake = [&app] { app.wakeFromAnyThread(); };
    // The frame task captures this, so its token belongs to the manager and goes with it.
    frameToken_ = std::make_shared<int>(0);
    app.addFrameTask(frameToken_, [this] { drainMainThreadQueue(); });
    if (fake_) {
        // The stand-in's delays run on the game's real-time clock (virtual when headless).
        fake_->setTimer([&app](double seconds, std::function<void()> fire) {
            app.scheduler().after(engine::TimeKind::Real, seconds, std::move(fire));
        });
    }
    if (RunData::releaseMode) InitializeSDK();
}

TakuADManager::~TakuADManager() {
    // The service may outlive the manager (or be gone already): its listener
    // keeps the queue, which from now on takes nothing.
    {
        // Queued actions may capture this. Closing and clearing under one lock means that none is
        // left to run and none can slip in between.
        std::lock_guard lock(queue_->lock);
        queue_->open = false;
        queue_->actions.clear();
    }
    if (current == this) current = nullptr;
}

bool TakuADManager::active() const { return current == this; }

void TakuADManager::InitializeSDK() {
    if (_isInitialized || !sdk_) return;
    sdk_->init(settings_.appId, settings_.appKey, settings_.enableDebug);
    SetupRewardedVideoListeners();
    _isInitialized = true;
    logInfo("Taku 初始化成功");
}

void TakuADManager::SetupRewardedVideoListeners() {
    logInfo("初始化激励广告");
    // Every event only queues its work (the log line included: the log is
    // the main thread's); the placement id and keys are never written out.
    std::weak_ptr<Queue> weak = queue_;
    // The queue is held weakly here, so an event that comes after its end does nothing. The wake
    // function is copied under the lock but called after it, so a wake that queues something
    // itself cannot deadlock.
    auto post = [weak](std::function<void()> action) {
        if (auto q = weak.lock()) {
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
    l.playFailed = [this, post](const std::string& error) {
        // The manager is touched only inside the queued action, never on the thread that brought
        // the event.
        post([this, error] {
            logError("激励视频播放失败: " + error);
            closeShow(false, "执行失败回调时出错: ");
        });
    };
    l.clicked = [post] { post([] { logInfo("激励视频被点击"); }); };
    l.reward = [this, post] {
        post([this] {
            logInfo("激励视频奖励发放");
            // A reward that comes after the show was already answered, by a close for example, is
            // only logged and pays nothing.
            if (!pending()) {
                logWarning("奖励回调已被清除，可能已处理");
                return;
            }
            closeShow(true, "执行奖励回调失败: ");
        });
    };
    // The flag the service passes is ignored; only the order of events counts. After a reward the
    // callback is already taken, so this close changes nothing.
    l.closed = [this, post](bool) {
        post([this] {
            logInfo("激励视频关闭");
            closeShow(false, "执行关闭回调时出错: ");
        });
    };
    // The listener goes in before loading starts, so the first load's events have somewhere to go.
    sdk_->setListener(std::move(l));
    sdk_->startAutoLoad(settings_.placementId);
}

bool TakuADManager::IsRewardedVideoReady() {
    if (!sdk_ || !_isInitialized) return false;
    try {
        return sdk_->isReady(settings_.placementId);
    } catch (const std::exception& e) {
        // A service that throws counts as not ready, so callers need no handler of their own.
        logError(std::string("查询激励视频失败: ") + e.what());
        return false;
    }
}

bool TakuADManager::pending() const {
    std::lock_guard lock(callbackLock);
    return static_cast<bool>(_currentRewardCallback);
}

void TakuADManager::showRewardedVideo(RewardCallback rewardCallback) {
    if (!sdk_) {
        // The inert manager has no queue that anyone drains: it answers now.
        logError("激励视频广告未准备好");
        answer(std::move(rewardCallback), false, "");
        return;
    }
    if (!IsRewardedVideoReady()) {
        logError("激励视频广告未准备好");
        if (rewardCallback) EnqueueOnMainThread([this, cb = std::move(rewardCallback)] { answer(cb, false, ""); });
        return;
    }
    RewardCallback replaced;
    {
        std::lock_guard lock(callbackLock);
        // Copied, not moved: the catch block below still needs the callback if the show throws.
        replaced = std::exchange(_currentRewardCallback, rewardCallback);
    }
    // An earlier show that never ended is answered, never dropped.
    if (replaced) EnqueueOnMainThread([this, cb = std::move(replaced)] { answer(cb, false, ""); });
    try {
        sdk_->show(settings_.placementId);
    } catch (const std::exception& e) {
        logError(std::string("播放广告时发生异常: ") + e.what());
        {
            std::lock_guard lock(callbackLock);
            // Cleared so that a late event of the failed show cannot answer the same callback a
            // second time.
            _currentRewardCallback = nullptr;
        }
        if (rewardCallback) EnqueueOnMainThread([this, cb = std::move(rewardCallback)] { answer(cb, false, ""); });
        return;
    }
    showStandInClip();
}

void TakuADManager::closeShow(bool success, const char* failLog) {
    RewardCallback cb;
    {
        std::lock_guard lock(callbackLock);
        // Taking the callback out under the lock makes the answer happen once. It is called after
        // the lock is released, so it may start another show, and the new callback is not wiped
        // afterwards.
        cb = std::exchange(_currentRewardCallback, nullptr);
    }
    if (!cb) return;
    closeStandInClip();
    answer(std::move(cb), success, failLog);
}

void TakuADManager::answer(RewardCallback cb, bool success, const char* failLog) {
    if (!cb) return;
    try {
        cb(success);
    } catch (const std::exception& e) {
        // An empty failLog selects the general message. It must not be null, since its first
        // character is read.
        logError(std::string(*failLog ? failLog : "执行广告回调时出错: ") + e.what());
    }
}

void TakuADManager::EnqueueOnMainThread(std::function<void()> action) {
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

void TakuADManager::drainMainThreadQueue() {
    std::vector<std::function<void()>> batch;
    {
        std::lock_guard lock(queue_->lock);
        if (queue_->actions.empty()) return;
        // Actions run without the lock and may queue more; those wait for the next drain, so one
        // drain cannot go on forever.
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

void TakuADManager::showStandInClip() {
    if (!fake_ || !app_ || clip_) return;
    const auto clip = fake_->playing();
    if (!clip) return;
    // The screen's handler captures the service rather than this, so it does not depend on the
    // manager still being there.
    platform::FakeRewardedVideoSdk* fake = fake_;
    auto& screen = app_->ui().push<PFSVideoStandIn>(platform::FakeRewardedVideoSdk::clipSeconds,
                                                    [fake] { fake->closeByPlayer(); });
    clip_ = screen.ref();
}

void TakuADManager::closeStandInClip() {
    // A null reference passes through the cast as null, and the close is skipped.
    if (auto* screen = dynamic_cast<engine::Screen*>(clip_.get())) screen->close();
    clip_ = {};
}

}  // namespace lingka::ui
