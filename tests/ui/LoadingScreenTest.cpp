// The loading screen with the sign-in stand-in: the bar's length and phases,
// the way into the story or the main game, the clock check, and the age
// compliance that no path skips in release mode.
#include <lingka/BuildSettings.h>

#include <fstream>
#include <sstream>

#include "StartupFixture.h"
#include "core/GameStartup.h"
#include "engine/Text.h"
#include "ui/shell/LoginCompliance.h"

namespace lingka::ui::test {
namespace {

using State = LoginCompliance::State;

// Read in binary so that two reads compare byte for byte. A file that cannot be opened gives an
// empty string, which is why the caller checks for that before relying on it.
std::string readFile(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

TEST(LoadingScreenBar, FillsInThreeLinearPhases) {
    for (double total : {LoadingScreen::kNewPlayerSeconds, LoadingScreen::kReturningSeconds}) {
        // The first fifth of the time fills 0.4, the next three fifths only 0.2 more, the last
        // fifth the remaining 0.4. Half-way that is 0.4 + 0.2 x 0.3 / 0.6 = 0.5. Times before the
        // start or past the end are held at 0 and 1.
        const struct {
            double at, fill;
        } cases[] = {{0, 0}, {0.1, 0.2}, {0.2, 0.4}, {0.5, 0.5}, {0.8, 0.6}, {0.9, 0.8}, {1, 1}, {1.5, 1}, {-1, 0}};
        for (const auto& c : cases)
            EXPECT_NEAR(LoadingScreen::fillAt(c.at * total, total), c.fill, 1e-5) << total << " s at " << c.at;
    }
}

using LoadingScreenTest = StartupTest;

TEST_F(LoadingScreenTest, AReturningPlayersBarTakes2_6sAndEntersTheMainGame) {
    makeReturningPlayer();
    startLoading();
    EXPECT_DOUBLE_EQ(loading().totalSeconds(), 2.6);
    wait(0.2 * 2.6);
    EXPECT_NEAR(loading().fill(), 0.4, 0.02);
    wait(0.6 * 2.6);
    EXPECT_NEAR(loading().fill(), 0.6, 0.02);
    // Brings the sum of the waits to 2.5 s, just short of the 2.6, where the bar must not yet
    // count as done.
    wait(2.5 - 0.8 * 2.6);
    EXPECT_FALSE(loading().barDone());
    EXPECT_FALSE(loading().enterShown());
    wait(0.1);
    EXPECT_FLOAT_EQ(loading().fill(), 1);
    ASSERT_TRUE(loading().enterShown());
    EXPECT_EQ(loading().enterButton().label().plain(), "进入游戏");
    pressButton("enterBtn");
    EXPECT_EQ(screen<LoadingScreen>(), nullptr);
    EXPECT_EQ(screen<GameStory>(), nullptr);
    EXPECT_EQ(screenCount<MainScreen>(), 1);
    EXPECT_TRUE(shows("境界"));
}

TEST_F(LoadingScreenTest, ANewPlayersBarTakes3_8sAndEntersTheStory) {
    startLoading();
    EXPECT_DOUBLE_EQ(loading().totalSeconds(), 3.8);
    wait(3.7);
    EXPECT_FALSE(loading().enterShown());
    wait(0.15);
    ASSERT_TRUE(loading().enterShown());
    pressButton("enterBtn");
    EXPECT_EQ(screen<LoadingScreen>(), nullptr);
    ASSERT_NE(screen<GameStory>(), nullptr);
    EXPECT_TRUE(screen<GameStory>()->visible());
    EXPECT_EQ(screenCount<MainScreen>(), 0);
    // Entering the story does not mark the player as having entered the main game; the confirm at
    // the story's end does.
    EXPECT_EQ(player().enteredMainGame, 0);
}

TEST_F(LoadingScreenTest, AClockASecondBeforeTheReleaseOnlyClosesAndLeavesTheSaveAlone) {
    makeReturningPlayer();
    const auto save = GameFiles::instance().savePath();
    const std::string before = readFile(save);
    ASSERT_FALSE(before.empty());
    // The write time is kept besides the bytes, as saving the same contents again would leave the
    // bytes equal.
    const auto stamp = std::filesystem::last_write_time(save);
    // The save was made and read under a good clock; only this new start runs one second before
    // the release time.
    restart(build::kReleaseTime - 1);
    startLoading();
    EXPECT_TRUE(player().playerName.empty());  // nothing was read
    // Nothing was read, so the player counts as new and the bar takes 3.8 s, not 2.6.
    wait(3.9);
    ASSERT_TRUE(loading().enterShown());
    EXPECT_EQ(loading().enterButton().label().plain(), "关闭");
    EXPECT_TRUE(loading().find("tipPlate")->visible());
    EXPECT_EQ(logCount("作弊玩家"), 1);
    pressButton("enterBtn");
    EXPECT_TRUE(app->quitRequested());
    EXPECT_EQ(screenCount<MainScreen>(), 0);
    EXPECT_EQ(readFile(save), before);
    EXPECT_EQ(std::filesystem::last_write_time(save), stamp);
    EXPECT_TRUE(sdk().calls().empty());  // nothing to sign in for
}

TEST_F(LoadingScreenTest, ASignedInAccountIsCheckedTooAndEntersOnlyAfter500) {
    sdk().queueOutcome("500@4");  // the check starts at 0.2 s and answers after the bar
    startLoading();
    wait(1);
    // The whole list is compared, so the order counts too: the callback is registered before the
    // check that answers through it is started.
    EXPECT_EQ(sdk().calls(), (std::vector<std::string>{"init", "registerComplianceCallback", "currentAccount",
                                                       "startCompliance " + platform::FakeLoginSdk::account().unionId}));
    EXPECT_EQ(logCount("当前已登录，可以进入游戏!"), 1);
    // The service got the build's settings; the log never shows them.
    ASSERT_TRUE(sdk().options());
    EXPECT_EQ(sdk().options()->clientId, build::kLoginClientId);
    EXPECT_EQ(sdk().options()->clientToken, build::kLoginClientToken);
    EXPECT_FALSE(sdk().options()->enableLog);
    EXPECT_EQ(logCount(build::kLoginClientId), 0);
    EXPECT_EQ(logCount(build::kLoginClientToken), 0);
    EXPECT_EQ(logCount("TapSDK初始化成功"), 1);
    // Now at 3.9 s: the bar ended at 3.8, but the answer is due at 0.2 + 4 = 4.2 s. The wait of
    // 0.4 below passes that point.
    wait(2.9);
    EXPECT_TRUE(loading().barDone());
    EXPECT_FALSE(loading().enterShown());  // the check has not answered
    wait(0.4);  // 500 came between
    EXPECT_EQ(logCount("合规认证回调: Code=500"), 1);
    EXPECT_TRUE(loading().enterShown());
}

TEST_F(LoadingScreenTest, ABlockingResultLeavesNoEnterWhenItComesDuringOrAfterTheBar) {
    for (bool late : {false, true}) {
        SCOPED_TRACE(late ? "after the bar" : "1 s into the bar");
        restart();
        // The block comes at 0.2 + 0.8 = 1.0 s, just before the first look at 1.05. In the late
        // pass nothing is queued and the check lets the player in.
        if (!late) sdk().queueOutcome("1030@0.8");  // the check starts at 0.2 s
        startLoading();
        wait(1.05);
        EXPECT_EQ(logCount("用户当前时间无法进行游戏，只能退出或切换账号"), late ? 0 : 1);
        wait(3);
        // In the late pass the enter button is already there, so the 1030 sent next has to take it
        // away again.
        EXPECT_EQ(loading().enterShown(), late);
        if (late) {
            sdk().sendCompliance(1030);
            app->step();
        }
        EXPECT_FALSE(loading().enterShown());
        EXPECT_TRUE(buttonShown("switchBtn"));
        EXPECT_TRUE(buttonShown("quitBtn"));
        EXPECT_TRUE(shows("当前时段无法进行游戏"));
        // The back key and the quit button only leave.
        pressButton("quitBtn");
        EXPECT_TRUE(app->quitRequested());
        EXPECT_EQ(screenCount<MainScreen>(), 0);
    }
}

TEST_F(LoadingScreenTest, ASwitchedAccountThatPassesMayEnter) {
    sdk().queueOutcome("1100@0.5");
    startLoading();
    wait(4);
    ASSERT_TRUE(buttonShown("switchBtn"));
    pressButton("switchBtn");
    wait(2.5);  // signed out, the dialog, the check, 500
    EXPECT_TRUE(loading().enterShown());
    const auto& calls = sdk().calls();
    // Counted rather than compared as a list: the switch must sign out once and open one dialog,
    // whatever else was called around it.
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "logout"), 1);
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "loginWithScopes public_profile"), 1);
    EXPECT_EQ(logCount("登录成功，当前用户信息:" + platform::FakeLoginSdk::account().json), 1);
}

TEST_F(LoadingScreenTest, ASignInThatDidNotWorkAsksForANewOne) {
    const struct {
        const char* outcome;
        const char* log;
        double wait;
    } cases[] = {{"cancelled", "登录取消", 4}, {"failed", "登录失败", 4},
                 {"no-answer", "登录或实名认证没有回应", LoginCompliance::kAnswerTimeout + 0.5}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.outcome);
        restart();
        // Outcomes are used up in the order queued: this one answers the question for the current
        // account, the next one the dialog that follows.
        sdk().queueOutcome("signed-out");
        sdk().queueOutcome(c.outcome);
        startLoading();
        wait(c.wait);
        EXPECT_EQ(logCount("当前未登录"), 1);
        EXPECT_EQ(logCount(c.log), 1);
        EXPECT_FALSE(loading().enterShown());
        ASSERT_TRUE(buttonShown("reloginBtn"));
        pressButton("reloginBtn");
        wait(2.5);  // the next dialog signs in, the check says 500
        EXPECT_FALSE(buttonShown("reloginBtn"));
        EXPECT_TRUE(loading().enterShown());
    }
}

TEST_F(LoadingScreenTest, WithoutReleaseModeNoCallIsMadeAndNothingWaits) {
    // The load sequence is run by hand here, because the screen below needs a login made with
    // release mode off.
    const StartupOutcome outcome = runLoadSequence();
    ASSERT_TRUE(outcome.ready());
    // The service is still handed over, so the empty call list shows that it was left alone, not
    // that it was absent.
    auto login = std::make_shared<LoginCompliance>(&sdk(), false);
    bool entered = false;
    // Both ways set the same flag, as it does not matter here whether the story or the main game
    // is entered.
    auto& screen = app->ui().push<LoadingScreen>(*app, login, false,
                                                LoadingScreen::Ways{[&] { entered = true; }, [&] { entered = true; }});
    wait(3.9);
    EXPECT_TRUE(screen.enterShown());
    EXPECT_TRUE(sdk().calls().empty());
    EXPECT_EQ(logCount("TapSDK"), 0);
    screen.onEnter();
    EXPECT_TRUE(entered);
}

// Every code the service can send: what it leaves the player and its log line.
TEST_F(LoadingScreenTest, EachComplianceCodeHasItsOutcomeAndLogLine) {
    const struct {
        int code;
        State state;
        const char* log;
    } cases[] = {
        {500, State::Allowed, "玩家未受到限制，正常进入游戏"},
        {1000, State::Blocked, "退出防沉迷认证，返回登录页"},
        {1001, State::NeedsLogin, "用户点击切换账号，返回登录页"},
        {1030, State::Blocked, "用户当前时间无法进行游戏，只能退出或切换账号"},
        {1050, State::Blocked, "用户无可玩时长，只能退出或切换账号"},
        {1100, State::Blocked, "用户因年龄限制无法进入游戏"},
        {1200, State::Blocked, "数据请求失败，检查网络连接和应用配置"},
        {9002, State::NeedsLogin, "用户关闭实名窗口，可重新开始认证"},
        {4242, State::Checking, "未知的合规认证代码: 4242"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        platform::FakeLoginSdk fake;
        // With no answer of its own from the service, the state stays at Checking until the code
        // under test is sent by hand.
        fake.queueOutcome("no-result");
        LoginCompliance login(&fake, true);
        login.startTapLogin();
        fake.poll(1);  // the account; the check starts
        ASSERT_EQ(login.state(), State::Checking);
        const std::string callback = "合规认证回调: Code=" + std::to_string(c.code) + ", Message=";
        // The log keeps its lines from one case to the next, so each case looks for one more than
        // before and not for a total.
        const int before = logCount(c.log), callbacks = logCount(callback);
        fake.sendCompliance(c.code);
        // A code that is not known is logged and leaves the state at Checking, so it neither lets
        // the player in nor blocks them.
        EXPECT_EQ(login.state(), c.state);
        EXPECT_EQ(logCount(c.log), before + 1);
        EXPECT_EQ(logCount(callback), callbacks + 1);
        EXPECT_EQ(login.enterAllowed(), c.code == 500);
        EXPECT_EQ(fake.signedIn(), c.code != 9002);  // 9002 signs the player out
    }
}

}  // namespace
}  // namespace lingka::ui::test
