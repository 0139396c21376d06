#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "platform/DataFolder.h"
#include "platform/Log.h"
#include "platform/Platform.h"

namespace lingka::platform {
namespace {

std::string readFile(const std::filesystem::path& p) {
    std::ifstream in(p);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// One folder per test: ctest runs the tests side by side.
struct TempDir {
    std::filesystem::path path = std::filesystem::temp_directory_path() /
                                 (std::string("lingka-") + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    TempDir() { std::filesystem::remove_all(path); }
    ~TempDir() { std::filesystem::remove_all(path); }
};

TEST(Platform, OnlyPlainWebAddressesAreOpened) {
    FakeUrlOpener urls;
    for (auto ok : {"https://www.taptap.cn/app/lingka/review", "http://example.com/a?b=c&d=e"}) EXPECT_TRUE(urls.open(ok)) << ok;
    for (auto bad : {"", "file:///etc/passwd", "javascript:alert(1)", "https://a.b/ c", "https://a.b/\"; rm -rf ~",
                     "https://a.b/`id`", "https://a.b/\n", "ftp://a.b"})
        EXPECT_FALSE(urls.open(bad)) << bad;
    EXPECT_EQ(urls.opened.size(), 2u);
}

TEST(Platform, LogFileKeepsTheLastRunBesideIt) {
    TempDir dir;
    std::filesystem::create_directories(dir.path);
    const auto file = dir.path / "lingka.log";
    {
        FileLog log(file);
        ASSERT_TRUE(log.isOpen());
        log.write(LogLevel::Normal, "已自动保存");
        log.write(LogLevel::Warning, "没有设置攻击音效!");
    }
    EXPECT_EQ(readFile(file), "已自动保存\n[warn] 没有设置攻击音效!\n");
    {
        FileLog second(file);
        second.write(LogLevel::Error, "second run");
    }
    EXPECT_EQ(readFile(file), "[error] second run\n");
    EXPECT_EQ(readFile(dir.path / "lingka.log.prev"), "已自动保存\n[warn] 没有设置攻击音效!\n");
}

TEST(Platform, TeeLogHandsEveryLineToEachSink) {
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
    std::ofstream(dir.path / "file") << "x";
    EXPECT_FALSE(prepareDataFolder(dir.path / "file", error));
    EXPECT_NE(error.find("cannot create"), std::string::npos);
}

TEST(Platform, FakesStandInForTheServices) {
    PlatformServices p = makeFakePlatform();
    ASSERT_TRUE(p.adsFake && p.loginFake && p.urlsFake);
    // The video stand-in always has a clip, unless a script said it has none.
    EXPECT_TRUE(p.ads->isReady("b_lingka_reward"));
    p.adsFake->queueOutcome("nofill");
    p.adsFake->queueOutcome("early");
    EXPECT_FALSE(p.ads->isReady("b_lingka_reward"));
    EXPECT_TRUE(p.ads->isReady("b_lingka_reward"));
    EXPECT_EQ(p.adsFake->takeOutcome(), "early");
    EXPECT_EQ(p.adsFake->takeOutcome(), std::nullopt);
    FakePermissions perms;
    perms.grantOnRequest = false;
    bool all = true;
    perms.request({Permission::Storage}, [&](bool ok) { all = ok; });
    EXPECT_FALSE(all);
    perms.grant(Permission::Storage);
    perms.request({Permission::Storage}, [&](bool ok) { all = ok; });
    EXPECT_TRUE(all);
    EXPECT_EQ(perms.requests, 2);
}

}  // namespace
}  // namespace lingka::platform
