/*
 * Drives the log sinks, the data folder helper and the fake platform services, and compares what
 * they wrote or recorded with what is expected. Tests that touch the disk work in a TempDir named
 * after the running test. The login tests go through LoginRun, which owns the fake SDK and a
 * simulated clock: requests are made first, then until() polls the SDK forward and the callbacks
 * add their results to a list. The order of that list is what the tests check.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "platform/DataFolder.h"
#include "platform/Log.h"
#include "platform/Platform.h"

namespace lingka::platform {
namespace {

// Returns an empty string when the file cannot be opened, so a missing file and an empty one look
// alike to the caller.
std::string readFile(const std::filesystem::path& p) {
    std::ifstream in(p);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// One folder per test: ctest runs the tests side by side.
struct TempDir {
    // current_test_info() is null outside a running test, so a TempDir has to be created inside a
    // test body.
    std::filesystem::path path = std::filesystem::temp_directory_path() /
                                 (std::string("lingka-") + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Clears what an aborted run may have left. The folder itself is not created here; a test that
    // needs it to exist must make it.
    TempDir() { std::filesystem::remove_all(path); }
    ~TempDir() { std::filesystem::remove_all(path); }
};

TEST(Platform, OnlyPlainWebAddressesAreOpened) {
    FakeUrlOpener urls;
    for (auto ok : {"https://www.taptap.cn/app/lingka/review", "http://example.com/a?b=c&d=e"}) EXPECT_TRUE(urls.open(ok)) << ok;
    // Refused are the empty address, schemes other than http and https, and web addresses
    // containing a space, a quote, a backtick or a line break.
    for (auto bad : {"", "file:///etc/passwd", "javascript:alert(1)", "https://a.b/ c", "https://a.b/\"; rm -rf ~",
                     "https://a.b/`id`", "https://a.b/\n", "ftp://a.b"})
        EXPECT_FALSE(urls.open(bad)) << bad;
    // Only the two accepted addresses are recorded; a refused one leaves no trace in the list.
    EXPECT_EQ(urls.opened.size(), 2u);
}

TEST(Platform, LogFileKeepsTheLastRunBesideIt) {
    TempDir dir;
    std::filesystem::create_directories(dir.path);
    const auto file = dir.path / "lingka.log";
    {
        // The inner block ends the log's life before the file is read, so the comparison does not
        // depend on when lines are flushed.
        FileLog log(file);
        ASSERT_TRUE(log.isOpen());
        log.write(LogLevel::Normal, "已自动保存");
        log.write(LogLevel::Warning, "没有设置攻击音效!");
    }
    EXPECT_EQ(readFile(file), "已自动保存\n[warn] 没有设置攻击音效!\n");
    {
        // Opening a log on an existing file moves the old content to the .prev name and starts
        // empty, which the two reads below confirm.
        FileLog second(file);
        second.write(LogLevel::Error, "second run");
    }
    EXPECT_EQ(readFile(file), "[error] second run\n");
    EXPECT_EQ(readFile(dir.path / "lingka.log.prev"), "已自动保存\n[warn] 没有设置攻击音效!\n");
}

TEST(Platform, TeeLogHandsEveryLineToEachSink) {
    // The sinks are declared before the tee that is given their addresses, so they are destroyed
    // after it.
    MemoryLog a, b;
    TeeLog tee;
    tee.add(&a);
    tee.add(&b);
    tee.write(LogLevel::Warning, "卡池已满");
    EXPECT_TRUE(a.contains(LogLevel::Warning, "卡池已满"));
    EXPECT_TRUE(b.contains(LogLevel::Warning, "卡池已满"));
}

TEST(Platform, DataFolderIsMadeWhenMissingAndRefusedWhenItCannotBe) {
    TempDir dir;
    std::string error;
    auto folder = prepareDataFolder(dir.path / "a" / "b", error);
    ASSERT_TRUE(folder);
    EXPECT_TRUE(std::filesystem::is_directory(*folder));
    // The temporary stream closes at the end of this statement, leaving an ordinary file where the
    // next call wants a folder. The parent exists because the call above created a/b below it.
    std::ofstream(dir.path / "file") << "x";
    EXPECT_FALSE(prepareDataFolder(dir.path / "file", error));
    EXPECT_NE(error.find("cannot create"), std::string::npos);
}

TEST(Platform, FakesStandInForTheServices) {
    PlatformServices p = makeFakePlatform();
    ASSERT_TRUE(p.adsFake && p.loginFake && p.urlsFake);
    EXPECT_TRUE(p.loginFake->signedIn());
    // The video stand-in always has a clip, unless a script said it has none.
    EXPECT_TRUE(p.ads->isReady("b_lingka_reward"));
    // Outcomes queued through adsFake show up in p.ads. The first isReady() uses up "nofill" and
    // answers false; the second finds "early" next, answers true and leaves it for takeOutcome().
    // Asking is therefore not free of side effects, and the order of these calls matters.
    p.adsFake->queueOutcome("nofill");
    p.adsFake->queueOutcome("early");
    EXPECT_FALSE(p.ads->isReady("b_lingka_reward"));
    EXPECT_TRUE(p.ads->isReady("b_lingka_reward"));
    EXPECT_EQ(p.adsFake->takeOutcome(), "early");
    EXPECT_EQ(p.adsFake->takeOutcome(), std::nullopt);
    FakePermissions perms;
    perms.grantOnRequest = false;
    // Starts as true so that the false below proves the callback ran, and that it ran before
    // request() returned.
    bool all = true;
    perms.request({Permission::Storage}, [&](bool ok) { all = ok; });
    EXPECT_FALSE(all);
    // An explicit grant wins over grantOnRequest, which is still false for the second request.
    perms.grant(Permission::Storage);
    perms.request({Permission::Storage}, [&](bool ok) { all = ok; });
    EXPECT_TRUE(all);
    EXPECT_EQ(perms.requests, 2);
}

// The stand-in's answers, delivered by poll() once they are due.
struct LoginRun {
    FakeLoginSdk sdk;
    std::vector<std::string> seen;
    double t = 0;
    LoginRun() {
        // The callback keeps this pointer, so a LoginRun must stay where it was built and not be
        // copied or moved. Registering here also makes it the first entry in sdk.calls().
        sdk.registerComplianceCallback([this](int code, const std::string&) { seen.push_back(std::to_string(code)); });
    }
    void until(double end) {
        // t carries on from the previous call, one step past the last poll: until(5) polls up to
        // 5.00 and leaves t at 5.05. The 1e-9 absorbs the rounding that builds up from adding
        // 0.05, so the poll at the end time itself is not lost.
        for (; t <= end + 1e-9; t += 0.05) sdk.poll(t);
    }
    void signIn() {
        sdk.loginWithScopes({"public_profile"}, [this](LoginResult r) {
            seen.push_back(r.status == LoginResult::Status::SignedIn    ? "signed in"
                           : r.status == LoginResult::Status::Cancelled ? "cancelled"
                                                                        : "failed");
        });
    }
};

TEST(FakeLogin, ByDefaultAnAdultIsSignedInAndPassesWithinAMoment) {
    LoginRun run;
    std::optional<LoginAccount> account;
    run.sdk.currentAccount([&](std::optional<LoginAccount> a) { account = a; });
    // Stopping 0.06 short, more than one 0.05 step, keeps the last poll clear of the moment the
    // answer is due.
    run.until(FakeLoginSdk::kAnswerDelay - 0.06);
    EXPECT_FALSE(account);  // answers come later, never inside the call
    run.until(FakeLoginSdk::kAnswerDelay);
    ASSERT_TRUE(account);
    EXPECT_EQ(account->unionId, FakeLoginSdk::account().unionId);
    run.sdk.startCompliance(account->unionId);
    run.until(FakeLoginSdk::kAnswerDelay + FakeLoginSdk::kComplianceDelay + 0.01);
    EXPECT_EQ(run.seen, (std::vector<std::string>{"500"}));
    EXPECT_EQ(run.sdk.calls(), (std::vector<std::string>{"registerComplianceCallback", "currentAccount",
                                                         "startCompliance lk-desktop-0001"}));
}

TEST(FakeLogin, QueuedOutcomesAnswerInTheirOrder) {
    LoginRun run;
    // Sign-in answers and compliance codes can be queued together. "signed-out" changes the state
    // at once; the others wait for a request of their own kind, so the fourth signIn() gets the
    // default although compliance codes are still queued.
    for (auto o : {"signed-out", "cancelled", "failed", "no-answer", "1030@1.5", "no-result", "9002"})
        ASSERT_TRUE(run.sdk.queueOutcome(o)) << o;
    // A delay needs a code before the @ and a non-negative number after it; a six-digit code is
    // refused too.
    for (auto bad : {"", "maybe", "1030@", "@2", "1030@-1", "123456", "10x0"}) EXPECT_FALSE(run.sdk.queueOutcome(bad)) << bad;
    EXPECT_FALSE(run.sdk.signedIn());
    for (int i = 0; i < 4; ++i) run.signIn();
    run.until(5);
    // Cancelled, failed, a dialog that never closes, then the default: signed in.
    EXPECT_EQ(run.seen, (std::vector<std::string>{"cancelled", "failed", "signed in"}));
    EXPECT_TRUE(run.sdk.signedIn());
    run.seen.clear();
    for (int i = 0; i < 4; ++i) run.sdk.startCompliance("u");
    // The list is still empty here only if the default compliance delay is longer than about half
    // a second, since 9002 and the default 500 are pending as well.
    run.until(5 + 0.5);
    EXPECT_TRUE(run.seen.empty());  // 1030 is due 1.5 s after its start
    run.until(5 + 1.6);
    // 9002 came with the default delay, 1030 after 1.5 s, "no-result" never, the fourth is 500.
    EXPECT_EQ(run.seen, (std::vector<std::string>{"9002", "500", "1030"}));
    run.seen.clear();
    // The callback fires inside queueOutcome(), with no poll and no request, and this form accepts
    // a code but no delay.
    ASSERT_TRUE(run.sdk.queueOutcome("send-1050"));  // unasked, at once
    EXPECT_EQ(run.seen, (std::vector<std::string>{"1050"}));
    for (auto bad : {"send-", "send-x", "send-1030@2"}) EXPECT_FALSE(run.sdk.queueOutcome(bad)) << bad;
    run.sdk.logout();
    EXPECT_FALSE(run.sdk.signedIn());
}

}  // namespace
}  // namespace lingka::platform
