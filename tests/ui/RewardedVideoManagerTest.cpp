// The rewarded-video manager: one answer per show, the first closing event
// deciding, events from other threads answered on the drain; the queue; the
// shop's pause; and the desktop stand-in driven through the game's own clock.
#include <stdexcept>
#include <thread>

#include "ShellFixture.h"
#include "platform/RewardedVideoSdk.h"
#include "ui/rewards/VideoShopCooldown.h"
#include "ui/rewards/VideoStandIn.h"
#include "ui/rewards/RewardedVideoManager.h"

namespace lingka::ui::test {
namespace {

// A service whose events the test fires, each from a thread of its own.
class ScriptedSdk final : public platform::RewardedVideoSdk {
public:
    // Keeps the id and key it was given; the last argument is not used.
    void init(const std::string& id, const std::string& key, bool) override {
        appId = id;
        appKey = key;
    }
    void setListener(platform::RewardedVideoListener l) override { listener = std::move(l); }
    void startAutoLoad(const std::string&) override { autoLoad = true; }
    bool isReady(const std::string&) override { return ready; }
    // The call is counted before it may throw, and it reports no event itself: what happens to the
    // video is up to the test's fire calls.
    void show(const std::string&) override {
        ++shows;
        if (throwOnShow) throw std::runtime_error("播放器坏了");
    }

    // Calls one listener function on a new thread and joins it, so events arrive in the order
    // fired and the captured name outlives its use. An unknown name throws on that thread, which
    // ends the whole test program.
    void fire(const std::string& event) {
        std::thread t([&] {
            if (event == "loaded") listener.loaded();
            else if (event == "loadFailed") listener.loadFailed("2001: 网络错误");
            else if (event == "videoStart") listener.videoStart();
            else if (event == "videoEnd") listener.videoEnd();
            else if (event == "playFailed") listener.playFailed("4002: 解码失败");
            else if (event == "clicked") listener.clicked();
            else if (event == "reward") listener.reward();
            else if (event == "closed") listener.closed(false);
            else throw std::logic_error("no event " + event);
        });
        t.join();
    }

    platform::RewardedVideoListener listener;
    std::string appId, appKey;
    bool autoLoad = false;
    bool ready = true;
    bool throwOnShow = false;
    int shows = 0;
};

class RewardedVideoManagerTest : public ::testing::Test {
protected:
    // The order of these members matters: the services point at the clock and the log, and the
    // manager holds on to the sdk, so each is built before its user and destroyed after it.
    MemoryLog log;
    ManualClock clock{1767225600};
    ScopedServices scoped{Services{&clock, nullptr, &log, nullptr}};
    ScriptedSdk sdk;
    RewardedVideoManager ads{sdk, {"appid", "appkey", "placement", false}};
    std::vector<bool> answers;

    // Every answer is appended, so a test sees how many came as well as what they said.
    RewardedVideoManager::RewardCallback record() {
        return [this](bool ok) { answers.push_back(ok); };
    }
};

TEST_F(RewardedVideoManagerTest, StartsTheServiceOnceAndNeverLogsItsKeys) {
    // The manager is already started here: its constructor did it, as the fixture makes no other
    // call.
    EXPECT_TRUE(ads.active());
    EXPECT_EQ(&RewardedVideoManager::Instance(), &ads);
    EXPECT_TRUE(ads.isInitialized());
    EXPECT_TRUE(sdk.autoLoad);
    EXPECT_EQ(sdk.appId, "appid");
    ads.initializeService();
    EXPECT_TRUE(log.contains("Taku 初始化成功"));
    // The key and the placement must not appear in the log; the app id is not searched for.
    for (const auto& line : log.lines()) {
        EXPECT_EQ(line.text.find("appkey"), std::string::npos) << line.text;
        EXPECT_EQ(line.text.find("placement"), std::string::npos) << line.text;
    }
    // A second manager stays out of the way.
    ScriptedSdk other;
    RewardedVideoManager second(other, {});
    EXPECT_FALSE(second.active());
    // The second service would say it is ready, so the refusal comes from the manager being
    // inactive.
    EXPECT_FALSE(second.isVideoReady());
    EXPECT_EQ(&RewardedVideoManager::Instance(), &ads);
}

TEST_F(RewardedVideoManagerTest, EachShowIsAnsweredOnceByItsFirstClosingEvent) {
    struct Case {
        std::vector<std::string> events;
        std::vector<bool> answers;
    };
    // reward, closed and playFailed end a show, and the first to arrive decides. In the second
    // case closed comes first, so the later reward pays nothing; in the last no such event comes,
    // since videoEnd alone answers nothing. closed passes false even after a reward, so that flag
    // does not undo the payment.
    const std::vector<Case> cases{
        {{"videoStart", "videoEnd", "reward", "closed"}, {true}},
        {{"videoStart", "closed", "reward"}, {false}},
        {{"videoStart", "playFailed", "closed"}, {false}},
        // A background reload that fails does not cancel the video on screen.
        {{"videoStart", "loadFailed", "videoEnd", "reward", "closed"}, {true}},
        {{"videoStart", "clicked", "videoEnd"}, {}},
    };
    for (const Case& c : cases) {
        answers.clear();
        ASSERT_TRUE(ads.isVideoReady());
        ads.showRewardedVideo(record());
        for (const std::string& e : c.events) sdk.fire(e);
        // The events came from other threads and have only been queued; the callback runs on the
        // thread that drains.
        EXPECT_TRUE(answers.empty()) << "answered before the drain";
        ads.drainMainThreadQueue();
        // A second drain would bring out an answer given twice.
        ads.drainMainThreadQueue();
        EXPECT_EQ(answers, c.answers) << c.events.size() << " events, first " << c.events[1];
        // True for the last case alone. Without this closing event its show would still be waiting
        // after the loop.
        if (ads.pending()) {
            sdk.fire("closed");
            ads.drainMainThreadQueue();
        }
        EXPECT_FALSE(ads.pending());
    }
    EXPECT_TRUE(log.contains(LogLevel::Warning, "奖励回调已被清除，可能已处理"));
    EXPECT_TRUE(log.contains(LogLevel::Error, "激励视频播放失败: 4002: 解码失败"));
}

TEST_F(RewardedVideoManagerTest, AnEventWithNoShowWaitingChangesNothing) {
    // With no callback waiting, the load results are still logged, but no show begins.
    for (const char* e : {"loaded", "loadFailed", "reward", "closed", "playFailed"}) sdk.fire(e);
    ads.drainMainThreadQueue();
    EXPECT_FALSE(ads.pending());
    EXPECT_TRUE(log.contains("激励视频加载成功"));
    EXPECT_TRUE(log.contains(LogLevel::Warning, "激励视频加载失败: 2001: 网络错误"));
}

TEST_F(RewardedVideoManagerTest, ShowsThatCannotStartAnswerFalseOnTheNextDrain) {
    sdk.ready = false;
    // The service is not asked at all, and the refusal goes through the queue, so a caller can
    // finish its own work before the answer arrives.
    ads.showRewardedVideo(record());
    EXPECT_EQ(sdk.shows, 0);
    EXPECT_TRUE(answers.empty());  // never from inside the call
    ads.drainMainThreadQueue();
    EXPECT_EQ(answers, std::vector<bool>{false});
    EXPECT_TRUE(log.contains(LogLevel::Error, "激励视频广告未准备好"));

    sdk.ready = true;
    // The exception stops at the manager: the show is over at once, while its answer still waits
    // for the drain, which makes two in the list.
    sdk.throwOnShow = true;
    ads.showRewardedVideo(record());
    EXPECT_FALSE(ads.pending());
    ads.drainMainThreadQueue();
    EXPECT_EQ(answers, (std::vector<bool>{false, false}));
    EXPECT_TRUE(log.contains(LogLevel::Error, "播放广告时发生异常: 播放器坏了"));
    ads.showRewardedVideo(nullptr);  // no callback: nothing to answer, nothing breaks
    ads.drainMainThreadQueue();
}

TEST_F(RewardedVideoManagerTest, AShowReplacedBeforeItsEndIsAnsweredFalse) {
    std::vector<std::string> got;
    ads.showRewardedVideo([&](bool ok) { got.push_back(ok ? "first paid" : "first refused"); });
    // The first callback is answered false rather than dropped, so its caller is not left waiting,
    // and the reward then goes to the second.
    ads.showRewardedVideo([&](bool ok) { got.push_back(ok ? "second paid" : "second refused"); });
    sdk.fire("reward");
    ads.drainMainThreadQueue();
    EXPECT_EQ(got, (std::vector<std::string>{"first refused", "second paid"}));
}

TEST_F(RewardedVideoManagerTest, TheQueueRunsInOrderAndOneFailingActionDoesNotStopTheRest) {
    std::vector<int> ran;
    ads.enqueueOnMainThread([&] {
        ran.push_back(1);
        throw std::runtime_error("对象已不在");
    });
    // An empty action is accepted and must not stop those queued after it.
    ads.enqueueOnMainThread({});
    // Joined before the drain, so this action is surely in the queue and its place after the first
    // is fixed.
    std::thread([&] { ads.enqueueOnMainThread([&] { ran.push_back(2); }); }).join();
    EXPECT_TRUE(ran.empty());
    ads.drainMainThreadQueue();
    EXPECT_EQ(ran, (std::vector<int>{1, 2}));
    EXPECT_TRUE(log.contains(LogLevel::Error, "执行主线程任务时发生错误: 对象已不在"));
    // A callback that throws is logged the same way and the show still ends.
    ads.showRewardedVideo([](bool) { throw std::runtime_error("弹窗已关"); });
    sdk.fire("reward");
    ads.drainMainThreadQueue();
    EXPECT_FALSE(ads.pending());
    EXPECT_TRUE(log.contains(LogLevel::Error, "执行奖励回调失败: 弹窗已关"));
}

TEST(RewardedVideoManagerStandIn, WithoutAManagerNoVideoIsEverReady) {
    // No manager exists in this test, so Instance gives an inactive one.
    RewardedVideoManager& none = RewardedVideoManager::Instance();
    EXPECT_FALSE(none.active());
    EXPECT_FALSE(none.isVideoReady());
    // paid starts as true, so that the false checked below can come only from the callback. The
    // answer arrives inside the call here, unlike with an active manager.
    bool answered = false, paid = true;
    none.showRewardedVideo([&](bool ok) {
        answered = true;
        paid = ok;
    });
    EXPECT_TRUE(answered);  // nobody drains its queue
    EXPECT_FALSE(paid);
}

TEST(VideoShopCooldownTest, TheShopPauseLastsEightSecondsOfRealTime) {
    // The pause reads this variable through the lambda, so the test moves time by assigning to it.
    double now = 100;
    VideoShopCooldown pause([&] { return now; });
    EXPECT_EQ(&VideoShopCooldown::Instance(), &pause);
    EXPECT_FALSE(pause.isCoolingDown());
    EXPECT_EQ(pause.remainingSeconds(), 0);
    pause.recordPaidVideo();
    struct Case {
        double after, remaining;
        bool cooling;
    };
    // The pause runs from 100 to just before 108. The remaining time is given to one decimal:
    // after 2.96 seconds 5.04 reads 5.0, and after 7.96 the last 0.04 reads 0.0 though the pause
    // still holds. Ask isCoolingDown whether it is over, not whether the remainder is zero.
    for (const Case& c : {Case{0, 8.0, true}, Case{2.96, 5.0, true}, Case{7.96, 0.0, true}, Case{7.999, 0.0, true},
                          Case{8, 0.0, false}, Case{30, 0.0, false}}) {
        now = 100 + c.after;
        EXPECT_EQ(pause.isCoolingDown(), c.cooling) << c.after;
        EXPECT_DOUBLE_EQ(pause.remainingSeconds(), c.remaining) << c.after;
    }
    // The first pause keeps its place as the instance while it lives, and a second one stays
    // inactive.
    VideoShopCooldown second([] { return 0.0; });
    EXPECT_FALSE(second.active());
}

// The stand-in of the desktop and the driver, on the game's own clock.
class VideoStandInTest : public ShellTest {
protected:
    platform::FakeRewardedVideoSdk& fake() { return *app->platform().adsFake; }
    std::vector<bool> answers;
    // The clip is a screen of its own, so it is found by type among the open screens.
    bool clipShown() {
        for (engine::Screen* s : app->ui().screens())
            if (dynamic_cast<VideoStandIn*>(s)) return true;
        return false;
    }
    // An assert in a helper leaves the helper and not the test, so after a failed one the checks
    // that follow still run. The step gives the started clip its chance to appear before the
    // caller looks.
    void show() {
        ASSERT_TRUE(RewardedVideoManager::Instance().isVideoReady());
        RewardedVideoManager::Instance().showRewardedVideo([this](bool ok) { answers.push_back(ok); });
        app->step();
    }
};

TEST_F(VideoStandInTest, ADefaultClipShowsItsCountdownAndPaysAtItsEnd) {
    startGame();
    show();
    EXPECT_TRUE(clipShown());
    wait(1);
    EXPECT_TRUE(answers.empty());
    // 3.5 seconds in all, which is past the end of the default clip; one second was not.
    wait(2.5);
    EXPECT_EQ(answers, std::vector<bool>{true});
    app->step();
    EXPECT_FALSE(clipShown());
    EXPECT_GE(logCount("激励视频奖励发放"), 1);
}

TEST_F(VideoStandInTest, EveryScriptedOutcomeAnswersAsTheServiceWould) {
    startGame();
    struct Case {
        const char* outcome;
        bool paid;
        bool clip;
    };
    // loadfail still pays, as a failed load does not cancel the video on screen. early and
    // closefirst show the clip but pay nothing; playfail and showerror never get as far as a clip.
    for (const Case& c : {Case{"reward", true, true}, Case{"early", false, true}, Case{"closefirst", false, true},
                          Case{"playfail", false, false}, Case{"loadfail", true, true}, Case{"showerror", false, false}}) {
        answers.clear();
        // A queued outcome serves one show, so it is set anew in each round.
        fake().queueOutcome(c.outcome);
        show();
        EXPECT_EQ(clipShown(), c.clip) << c.outcome;
        // Long enough for the clip to end, so the comparison also proves that each outcome gives
        // exactly one answer.
        wait(4);
        EXPECT_EQ(answers, std::vector<bool>{c.paid}) << c.outcome;
        EXPECT_FALSE(clipShown()) << c.outcome;
    }
    fake().queueOutcome("nofill");
    EXPECT_FALSE(RewardedVideoManager::Instance().isVideoReady());
    EXPECT_TRUE(RewardedVideoManager::Instance().isVideoReady());
}

TEST_F(VideoStandInTest, ClosingTheClipEarlyPaysNothing) {
    startGame();
    show();
    wait(1);
    ASSERT_TRUE(clipShown());
    // The back key closes the clip before its end, which counts as closing without a reward.
    app->backKey();
    wait(0.1);
    EXPECT_EQ(answers, std::vector<bool>{false});
    EXPECT_FALSE(clipShown());
    wait(4);  // what the clip had still to say is never said
    EXPECT_EQ(answers, std::vector<bool>{false});
}

}  // namespace
}  // namespace lingka::ui::test
