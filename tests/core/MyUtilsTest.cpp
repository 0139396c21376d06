/*
 * Checks the shared MyUtils object, which keeps pools of reusable ids, and its static helpers for
 * random draws, shuffling, list cells, dates, numbers and colours. The pools live in the one
 * shared instance, so the fixture resets it both before and after each test to keep ids from
 * leaking between them. Random numbers and the clock are swapped through ScopedServices for
 * scripted ones, which makes each result exact. The helpers that only format their input are
 * checked as tables of values, mostly at the boundaries where the text changes.
 */
#include <gtest/gtest.h>

#include <functional>
#include <thread>

#include "core/MyUtils.h"
#include "core/Services.h"

namespace lingka {
namespace {

class Utils : public ::testing::Test {
protected:
    void TearDown() override { MyUtils::resetInstance(); }
    // Bound while the fixture is being built, so the reset has already happened when a test body
    // starts.
    MyUtils& utils = freshUtils();
    static MyUtils& freshUtils() {
        MyUtils::resetInstance();
        return MyUtils::instance();
    }
};

TEST_F(Utils, IdPoolsHandOutReleasedIdsOldestFirst) {
    // The four pools follow the same rules, so each is described by how to take an id, how to give
    // one back and which counter in the record supplies new ids.
    struct Pool {
        std::function<int(PlayerGameData&)> get;
        std::function<void(int)> release;
        int PlayerGameData::*counter;
    };
    MyUtils& u = utils;
    const Pool pools[] = {
        {[&](PlayerGameData& r) { return u.getBlueprintUID(r); }, [&](int id) { u.recycleBPUID(id); }, &PlayerGameData::uBPId},
        {[&](PlayerGameData& r) { return u.getEqpmtUID(r); }, [&](int id) { u.recycleEUID(id); }, &PlayerGameData::uEId},
        {[&](PlayerGameData& r) { return u.getMFurnaceUID(r); }, [&](int id) { u.recycleMFUID(id); }, &PlayerGameData::uMFId},
        {[&](PlayerGameData& r) { return u.getEFurnaceUID(r); }, [&](int id) { u.recycleEFUID(id); }, &PlayerGameData::uEFId},
    };
    for (const auto& p : pools) {
        PlayerGameData record;
        // Returned ids go out first, in the order they came back: 5, then 3. Only when the pool is
        // empty does the record's counter serve 1 and 2, which leaves it at 3, the next new id.
        p.release(5);
        p.release(3);
        EXPECT_EQ(p.get(record), 5);
        EXPECT_EQ(p.get(record), 3);
        EXPECT_EQ(p.get(record), 1);
        EXPECT_EQ(p.get(record), 2);
        EXPECT_EQ(record.*p.counter, 3);
    }
}

// Follows ids from a record into the pools and out into another record. Of {9, 4} the 9 is handed
// out and 11 joins at the end, so {4, 11} is saved, still oldest first.
TEST_F(Utils, PoolsFromAndIntoTheRecord) {
    PlayerGameData record;
    record.blueprintRIds = {9, 4};
    record.eqpmtFurnaceRIds = {2};
    utils.initRecycleIds(record);
    EXPECT_EQ(utils.getBlueprintUID(record), 9);
    utils.recycleBPUID(11);
    utils.recycleEUID(6);
    // A separate record, so the lists found in it can only have come from storeRecycleIds.
    PlayerGameData saved;
    utils.storeRecycleIds(saved);
    EXPECT_EQ(saved.blueprintRIds, (std::vector<int>{4, 11}));
    EXPECT_EQ(saved.eqpmtRIds, (std::vector<int>{6}));
    EXPECT_EQ(saved.eqpmtFurnaceRIds, (std::vector<int>{2}));
    EXPECT_TRUE(saved.medicineFurnaceRIds.empty());
}

TEST_F(Utils, RandomNumbersComeFromTheInjectedSource) {
    ScriptedRandom random;
    MemoryLog log;
    ScopedServices scope({.random = &random, .log = &log});
    random.push({7, 0, 99});
    EXPECT_EQ(MyUtils::getRandomInt(0, 10), 7);
    EXPECT_EQ(MyUtils::getRandomInt(0, 10), 0);
    EXPECT_EQ(MyUtils::getRandomInt(0, 10), 10);  // scripted draws are clamped into the range
    EXPECT_EQ(MyUtils::getRandomInt(4, 4), 4);

    // A content typo: logged and treated as min, no draw taken.
    random.push(1);
    EXPECT_EQ(MyUtils::getRandomInt(9, 3), 9);
    EXPECT_TRUE(log.contains(LogLevel::Warning, "getRandomInt"));
    // The scripted 1 is still waiting, which proves the reversed range consumed no draw.
    EXPECT_EQ(random.pending(), 1u);
}

// Fixes the exact order of draws and swaps: a b c becomes c b a after the first swap and b c a
// after the second. A shuffle that is just as random but walks the list another way would fail
// here.
TEST_F(Utils, ShuffleFollowsItsSteps) {
    ScriptedRandom random;
    ScopedServices scope({.random = &random});
    std::vector<std::string> list{"a", "b", "c"};
    random.push({0, 0});  // n=3: swap(2, 0); n=2: swap(1, 0)
    MyUtils::shuffleList(list);
    EXPECT_EQ(list, (std::vector<std::string>{"b", "c", "a"}));
    MyUtils::SwapElements(list, 0, 2);
    EXPECT_EQ(list, (std::vector<std::string>{"a", "c", "b"}));
    // An empty list has nothing to swap, so the call only has to return.
    std::vector<int> empty;
    MyUtils::shuffleList(empty);
}

// A semicolon ends an element rather than separating two, so the unfinished b in "a;b" is dropped
// and a lone semicolon gives one empty element. Hyphens and underscores stay inside the element
// for later parsing.
TEST_F(Utils, ListCells) {
    const struct {
        const char* text;
        std::vector<std::string> elements;
    } cases[] = {
        {"1001;1002;", {"1001", "1002"}},
        {"a;b", {"a"}},
        {"", {}},
        {";", {""}},
        {"101_1-3_50;102_2-5_30;", {"101_1-3_50", "102_2-5_30"}},
    };
    for (const auto& c : cases) EXPECT_EQ(MyUtils::formatStrToArr(c.text), c.elements) << c.text;
}

// Dates are written at a fixed UTC+8, so timestamp 0 reads 08:00. The last case is one second
// before midnight in that zone, which shows that the year turns there and not at UTC midnight.
TEST_F(Utils, ClockTexts) {
    ManualClock clock{1767225600, -5 * 3600};  // the device zone does not matter
    ScopedServices scope({.clock = &clock});
    EXPECT_EQ(MyUtils::getNowTimestamp(), 1767225600);
    EXPECT_EQ(MyUtils::formatTimestampToDateTime(0), "1970-01-01 08:00:00");
    EXPECT_EQ(MyUtils::formatTimestampToDateTime(1767225600), "2026-01-01 08:00:00");
    EXPECT_EQ(MyUtils::formatTimestampToDateTime(1767196799), "2025-12-31 23:59:59");
}

TEST_F(Utils, NumberAndTimeTexts) {
    EXPECT_EQ(MyUtils::FormatExperience(9999), "9999");
    EXPECT_EQ(MyUtils::FormatExperience(0), "0");
    EXPECT_EQ(MyUtils::FormatExperience(1234.5), "1234.5");
    EXPECT_EQ(MyUtils::FormatExperience(10000), "1.00万");
    EXPECT_EQ(MyUtils::FormatExperience(123456789), "1.23亿");
    // Each unit's boundary: rounding first, then the unit.
    EXPECT_EQ(MyUtils::FormatExperience(99994999), "9999.50万");
    // 99999949 is 9999.9949万 and rounds down to 9999.99. One more makes 9999.995, which rounds to
    // 10000.00 and so has to move up to 1.00亿.
    EXPECT_EQ(MyUtils::FormatExperience(99999949), "9999.99万");
    EXPECT_EQ(MyUtils::FormatExperience(99999950), "1.00亿");
    EXPECT_EQ(MyUtils::FormatExperience(100000000), "1.00亿");
    EXPECT_EQ(MyUtils::FormatExperience(2147483647), "21.47亿");
    EXPECT_EQ(MyUtils::FormatExperience(56780000), "5678.00万");

    // Parts that are zero are left out, except that a total of zero still needs a text, "0秒".
    // Negative input is treated as zero.
    EXPECT_EQ(MyUtils::formatSecondsToDate(3600), "1时");
    EXPECT_EQ(MyUtils::formatSecondsToDate(86400 + 3600 + 60 + 1), "1天1时1分1秒");
    EXPECT_EQ(MyUtils::formatSecondsToDate(86400), "1天");
    EXPECT_EQ(MyUtils::formatSecondsToDate(60), "1分");
    EXPECT_EQ(MyUtils::formatSecondsToDate(59), "59秒");
    EXPECT_EQ(MyUtils::formatSecondsToDate(0), "0秒");
    EXPECT_EQ(MyUtils::formatSecondsToDate(-5), "0秒");

    // A month is 60 units and a year 720, so a day is 2 units and the odd one in 61 is dropped.
    // 7199999 leaves 719 after 9999 years: 11 months take 660, and the remaining 59 make 29 days.
    // From 10000 years on, the year is shortened like other large numbers.
    EXPECT_EQ(MyUtils::convertGameTime(0), "0年0月0日");
    EXPECT_EQ(MyUtils::convertGameTime(720), "1年0月0日");
    EXPECT_EQ(MyUtils::convertGameTime(61), "0年1月0日");
    EXPECT_EQ(MyUtils::convertGameTime(7199999), "9999年11月29日");
    EXPECT_EQ(MyUtils::convertGameTime(7200000), "1.00万年0月0日");
    EXPECT_EQ(MyUtils::convertGameTime(-100), "0年0月0日");

    // Fractions of a second are cut off, not rounded, and hours run on past 99 instead of wrapping
    // into days.
    EXPECT_EQ(MyUtils::updateTimeDisplay(3661.9f), "01:01:01");
    EXPECT_EQ(MyUtils::updateTimeDisplay(360000), "100:00:00");
    EXPECT_EQ(MyUtils::updateTimeDisplay(-2), "00:00:00");

    EXPECT_FLOAT_EQ(MyUtils::EaseOutQuad(0.5f), 0.75f);
    EXPECT_FLOAT_EQ(MyUtils::formatAttrValue(55, 10), 5.5f);
}

TEST_F(Utils, Colours) {
    // The optional last pair of digits is alpha, here 0x80 or 128 of 255. With six digits alpha is
    // 1.
    EXPECT_EQ(MyUtils::getColorFromHex("#FF000080"), (Color{1, 0, 0, 128 / 255.0f}));
    EXPECT_EQ(MyUtils::getColorFromHex("#00ff00"), (Color{0, 1, 0, 1}));
    EXPECT_EQ(MyUtils::getColorFromHex("Red"), (Color{1, 0, 0, 1}));
    // Input that cannot be read gives a default Color instead of an error, including short forms
    // and digits without the leading #.
    for (const char* bad : {"#GG0000", "#FFF", "", "nope", "FF0000"}) EXPECT_EQ(MyUtils::getColorFromHex(bad), Color{}) << bad;
}

// In UTF-8 the bytes of non-ASCII characters lie outside a to z, so they pass through unchanged,
// full-width letters and é included.
TEST_F(Utils, UpperCasingTouchesAsciiLettersOnly) {
    struct Case {
        const char* in;
        const char* out;
    };
    for (const Case& c : {Case{"lingka2026", "LINGKA2026"}, Case{"LingKa", "LINGKA"}, Case{"礼包a", "礼包A"},
                          Case{"ｌｉｎｇ", "ｌｉｎｇ"}, Case{"ß-é_z", "ß-é_Z"}, Case{"", ""}})
        EXPECT_EQ(MyUtils::upperAscii(c.in), c.out) << c.in;
}

TEST_F(Utils, OneInstanceEvenWhenFirstUsedFromTwoThreads) {
    // Drops the instance the fixture made, so that the two threads really compete to create it.
    MyUtils::resetInstance();
    MyUtils* seen[2] = {};
    std::thread a([&] { seen[0] = &MyUtils::instance(); });
    std::thread b([&] { seen[1] = &MyUtils::instance(); });
    a.join();
    b.join();
    // Read only after both joins, so the threads have finished writing to seen.
    EXPECT_EQ(seen[0], seen[1]);
}

}  // namespace
}  // namespace lingka
