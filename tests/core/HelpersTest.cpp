/*
 * Checks the small core helpers one by one: id pools that reuse released ids, random draws fed
 * from a script, and the texts made from lists, times and numbers. The id pools sit behind one
 * shared instance, so the fixture drops it before and after each test; ids released in one test
 * could otherwise be handed out in the next. Tests of chance push the draws they want first and
 * then make the calls that use them.
 */
#include <gtest/gtest.h>

#include <functional>
#include <thread>

#include "core/data/IdPools.h"
#include "core/RandomDraws.h"
#include "core/TextFormat.h"
#include "core/Services.h"

namespace lingka {
namespace {

class Helpers : public ::testing::Test {
protected:
    void TearDown() override { IdPools::resetInstance(); }
    // This initializer runs while the fixture is built, which gtest does anew for each test, so
    // the reference is bound after the reset.
    IdPools& pools = freshPools();
    static IdPools& freshPools() {
        IdPools::resetInstance();
        return IdPools::instance();
    }
};

TEST_F(Helpers, IdPoolsHandOutReleasedIdsOldestFirst) {
    struct Pool {
        std::function<int(PlayerRecord&)> get;
        std::function<void(int)> release;
        int PlayerRecord::*counter;
    };
    // Inside the initializer of the array below, the name pools already means the array, so the
    // lambdas reach the fixture's member through this alias.
    IdPools& u = pools;
    const Pool pools[] = {
        {[&](PlayerRecord& r) { return u.takeBlueprintId(r); }, [&](int id) { u.releaseBlueprintId(id); }, &PlayerRecord::nextBlueprintId},
        {[&](PlayerRecord& r) { return u.takeEquipmentId(r); }, [&](int id) { u.releaseEquipmentId(id); }, &PlayerRecord::nextEquipmentId},
        {[&](PlayerRecord& r) { return u.takeMedicineFurnaceId(r); }, [&](int id) { u.releaseMedicineFurnaceId(id); }, &PlayerRecord::nextMedicineFurnaceId},
        {[&](PlayerRecord& r) { return u.takeEquipmentFurnaceId(r); }, [&](int id) { u.releaseEquipmentFurnaceId(id); }, &PlayerRecord::nextEquipmentFurnaceId},
    };
    for (const auto& p : pools) {
        PlayerRecord record;
        p.release(5);
        p.release(3);
        // Two released ids come back in the order of their release, 5 then 3, not by size. Once
        // they are gone the record's own counter supplies 1 and 2 and stops at 3, the next unused
        // id.
        EXPECT_EQ(p.get(record), 5);
        EXPECT_EQ(p.get(record), 3);
        EXPECT_EQ(p.get(record), 1);
        EXPECT_EQ(p.get(record), 2);
        EXPECT_EQ(record.*p.counter, 3);
    }
}

TEST_F(Helpers, PoolsFromAndIntoTheRecord) {
    PlayerRecord record;
    record.releasedBlueprintIds = {9, 4};
    record.releasedEquipmentFurnaceIds = {2};
    pools.loadFrom(record);
    EXPECT_EQ(pools.takeBlueprintId(record), 9);
    pools.releaseBlueprintId(11);
    pools.releaseEquipmentId(6);
    PlayerRecord saved;
    pools.storeInto(saved);
    // From {9, 4} the take removes 9 and the release appends 11, which leaves {4, 11}. The furnace
    // id 2 was not taken, so it must come out as it went in.
    EXPECT_EQ(saved.releasedBlueprintIds, (std::vector<int>{4, 11}));
    EXPECT_EQ(saved.releasedEquipmentIds, (std::vector<int>{6}));
    EXPECT_EQ(saved.releasedEquipmentFurnaceIds, (std::vector<int>{2}));
    EXPECT_TRUE(saved.releasedMedicineFurnaceIds.empty());
}

TEST_F(Helpers, RandomNumbersComeFromTheInjectedSource) {
    ScriptedRandom random;
    MemoryLog log;
    ScopedServices scope({.random = &random, .log = &log});
    random.push({7, 0, 99});
    EXPECT_EQ(RandomDraws::intBetween(0, 10), 7);
    EXPECT_EQ(RandomDraws::intBetween(0, 10), 0);
    EXPECT_EQ(RandomDraws::intBetween(0, 10), 10);  // scripted draws are clamped into the range
    EXPECT_EQ(RandomDraws::intBetween(4, 4), 4);

    // A content typo: logged and treated as min, no draw taken.
    random.push(1);
    EXPECT_EQ(RandomDraws::intBetween(9, 3), 9);
    EXPECT_TRUE(log.contains(LogLevel::Warning, "getRandomInt"));
    EXPECT_EQ(random.pending(), 1u);
}

TEST_F(Helpers, ShuffleFollowsItsSteps) {
    ScriptedRandom random;
    ScopedServices scope({.random = &random});
    std::vector<std::string> list{"a", "b", "c"};
    random.push({0, 0});  // n=3: swap(2, 0); n=2: swap(1, 0)
    RandomDraws::shuffle(list);
    // The first swap turns a b c into c b a, the second into b c a. Three elements use two draws,
    // so the script is used up before the empty list is shuffled.
    EXPECT_EQ(list, (std::vector<std::string>{"b", "c", "a"}));
    std::vector<int> empty;
    RandomDraws::shuffle(empty);
}

TEST_F(Helpers, ListCells) {
    // The semicolon ends an element rather than separating two: in "a;b" the unended b is dropped,
    // and ";" is one empty element while an empty cell has none.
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
    for (const auto& c : cases) EXPECT_EQ(TextFormat::splitListCell(c.text), c.elements) << c.text;
}

TEST_F(Helpers, ClockTexts) {
    // The texts run eight hours ahead of UTC, so second 0 reads 08:00. The last case is one second
    // before the new year at that offset.
    EXPECT_EQ(TextFormat::dateTimeText(0), "1970-01-01 08:00:00");
    EXPECT_EQ(TextFormat::dateTimeText(1767225600), "2026-01-01 08:00:00");
    EXPECT_EQ(TextFormat::dateTimeText(1767196799), "2025-12-31 23:59:59");
}

TEST_F(Helpers, NumberAndTimeTexts) {
    EXPECT_EQ(TextFormat::largeNumberText(9999), "9999");
    EXPECT_EQ(TextFormat::largeNumberText(0), "0");
    EXPECT_EQ(TextFormat::largeNumberText(1234.5), "1234.5");
    EXPECT_EQ(TextFormat::largeNumberText(10000), "1.00万");
    EXPECT_EQ(TextFormat::largeNumberText(123456789), "1.23亿");
    // Each unit's boundary: rounding first, then the unit.
    EXPECT_EQ(TextFormat::largeNumberText(99994999), "9999.50万");
    EXPECT_EQ(TextFormat::largeNumberText(99999949), "9999.99万");
    // 99999950 is 9999.995万, which rounds up to 10000.00, so the text moves on to the next unit;
    // 99999949 rounds down and stays.
    EXPECT_EQ(TextFormat::largeNumberText(99999950), "1.00亿");
    EXPECT_EQ(TextFormat::largeNumberText(100000000), "1.00亿");
    EXPECT_EQ(TextFormat::largeNumberText(2147483647), "21.47亿");
    EXPECT_EQ(TextFormat::largeNumberText(56780000), "5678.00万");

    // Parts that are zero are left out, so 3600 shows hours alone. Zero itself still needs a text,
    // and negative input reads as zero.
    EXPECT_EQ(TextFormat::durationText(3600), "1时");
    EXPECT_EQ(TextFormat::durationText(86400 + 3600 + 60 + 1), "1天1时1分1秒");
    EXPECT_EQ(TextFormat::durationText(86400), "1天");
    EXPECT_EQ(TextFormat::durationText(60), "1分");
    EXPECT_EQ(TextFormat::durationText(59), "59秒");
    EXPECT_EQ(TextFormat::durationText(0), "0秒");
    EXPECT_EQ(TextFormat::durationText(-5), "0秒");

    // The cases fit 2 units to a day, 30 days to a month and 12 months to a year. 61 is one month
    // and an odd unit that makes no whole day; 7199999 is 9999 years with 719 left, giving 11
    // months and 29 days.
    EXPECT_EQ(TextFormat::gameCalendarText(0), "0年0月0日");
    EXPECT_EQ(TextFormat::gameCalendarText(720), "1年0月0日");
    EXPECT_EQ(TextFormat::gameCalendarText(61), "0年1月0日");
    EXPECT_EQ(TextFormat::gameCalendarText(7199999), "9999年11月29日");
    EXPECT_EQ(TextFormat::gameCalendarText(7200000), "1.00万年0月0日");
    EXPECT_EQ(TextFormat::gameCalendarText(-100), "0年0月0日");

    EXPECT_EQ(TextFormat::clockText(3661.9f), "01:01:01");
    EXPECT_EQ(TextFormat::clockText(360000), "100:00:00");
    EXPECT_EQ(TextFormat::clockText(-2), "00:00:00");

    EXPECT_FLOAT_EQ(TextFormat::attrValue(55, 10), 5.5f);
}

TEST_F(Helpers, UpperCasingTouchesAsciiLettersOnly) {
    struct Case {
        const char* in;
        const char* out;
    };
    for (const Case& c : {Case{"lingka2026", "LINGKA2026"}, Case{"LingKa", "LINGKA"}, Case{"礼包a", "礼包A"},
                          Case{"ｌｉｎｇ", "ｌｉｎｇ"}, Case{"ß-é_z", "ß-é_Z"}, Case{"", ""}})
        EXPECT_EQ(TextFormat::upperAscii(c.in), c.out) << c.in;
}

TEST_F(Helpers, OneInstanceEvenWhenFirstUsedFromTwoThreads) {
    IdPools::resetInstance();
    IdPools* seen[2] = {};
    // Each thread writes its own element and both are joined before the comparison, so the test
    // itself adds no data race.
    std::thread a([&] { seen[0] = &IdPools::instance(); });
    std::thread b([&] { seen[1] = &IdPools::instance(); });
    a.join();
    b.join();
    EXPECT_EQ(seen[0], seen[1]);
}

}  // namespace
}  // namespace lingka
