// Energy, spirit stones, the offline settlement and the daily refresh.
#include <limits>

#include "RunDataFixture.h"

namespace lingka::test {
namespace {

// The base set-up must run first: it fills the tables and installs the clock and services that the
// new game is built from.
class EnergyTest : public RunDataTest {
protected:
    void SetUp() override {
        RunDataTest::SetUp();
        startNewPlayer();
    }
    // The player left `secondsAgo` seconds before now.
    void awayFor(std::int64_t secondsAgo) { player().offlineTime = clock.now() - secondsAgo; }
};

TEST_F(EnergyTest, OfflineExperienceInEveryBranchStopsAtTwelveHours) {
    constexpr std::int64_t h = 3600;
    struct Case {
        const char* what;
        std::int64_t away;
        int expValue;
        int videoBonusOn;
        std::int64_t bonusEndsIn;  // videoBonusEnd - now
        double exp;
        bool bonusStillOn;
    };
    // The gain is seconds times expValue divided by 3, rounded down at the end: 100 * 7 / 3 = 233,
    // where dividing first would give 231. Time under the bonus counts twice, so 1000 seconds with
    // the bonus over for the last 400 give 600 * 2 + 400 = 1600. The twelve hours are counted from
    // the departure: after 10 doubled hours only 2 plain ones, 7200 seconds, are left.
    const Case cases[] = {
        {"no bonus", 100, 7, 0, 0, 233, false},
        {"no bonus, 20 hours", 20 * h, 3, 0, 0, 43200, false},
        {"bonus runs on", 1000, 3, 1, 500, 2000, true},
        {"bonus runs on, 20 hours", 20 * h, 3, 1, 5 * h, 86400, true},
        {"bonus ended while away", 1000, 3, 1, -400, 1600, false},
        {"bonus ended after 10 of 20 hours", 20 * h, 3, 1, -10 * h, 36000 * 2 + 7200, false},
        {"bonus ended before the player left", 1000, 3, 1, -2000, 1000, false},
        {"clock set back", -500, 7, 0, 0, 0, false},
        {"clock set back, bonus ended", -500, 7, 1, -10, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PlayerRecord& p = player();
        awayFor(c.away);
        p.finalExpValue = c.expValue;
        // A starting amount other than zero shows that the gain is added and does not replace what
        // the player had.
        p.currentExp = 10;
        p.videoBonusOn = c.videoBonusOn;
        p.videoBonusStart = c.videoBonusOn ? p.offlineTime - 60 : 0;
        p.videoBonusEnd = c.videoBonusOn ? clock.now() + c.bonusEndsIn : 0;

        EXPECT_EQ(run().addOfflineExp(), c.exp);
        EXPECT_EQ(p.currentExp, 10 + c.exp);
        EXPECT_EQ(p.videoBonusOn, c.bonusStillOn ? 1 : 0);
        // The settlement also decides whether the bonus lives on: a bonus that expired during the
        // absence is switched off and the multiplier falls back to 1.
        EXPECT_EQ(run().expMultiplier, c.bonusStillOn ? 2 : 1);
        if (!c.bonusStillOn) {
            EXPECT_EQ(p.videoBonusEnd, 0);
        }
    }
}

TEST_F(EnergyTest, StaleOfflineTimeEarnsAtMostTwelveHours) {
    // A player who never paused has offlineTime 0: decades "away".
    player().offlineTime = 0;
    player().finalExpValue = 3;
    player().videoBonusOn = 1;
    player().videoBonusStart = clock.now() - 100;
    player().videoBonusEnd = clock.now() - 50;
    // The bonus ended 50 seconds ago, far later than twelve hours after the departure at 0, so the
    // whole paid time is doubled.
    EXPECT_EQ(run().addOfflineExp(), 43200 * 2);
    player().offlineTime = 0;
    // One point comes back per 300 seconds, and 43200 / 300 = 144.
    EXPECT_EQ(run().addOfflineEnergy(), 144);
}

// A point needs a full 300 seconds, so 299 earn nothing. The return value is what the time earned,
// before the maximum is applied: from 100, twenty hours report 144 although only 80 fit below 180.
TEST_F(EnergyTest, OfflineEnergyCountsWholePeriodsUpToTheMaximum) {
    struct Case {
        std::int64_t away;
        int before;
        int earned;
        int after;
    };
    // maxEnergy is 180 at level 1.
    const Case cases[] = {
        {299, 100, 0, 100},
        {300, 100, 1, 101},
        {20 * 3600, 0, 144, 144},
        {20 * 3600, 100, 144, 180},
        {3600, 200, 12, 200},  // above the maximum already: nothing taken away
        {-3600, 100, 0, 100},
    };
    for (const Case& c : cases) {
        awayFor(c.away);
        player().currentEnergy = c.before;
        EXPECT_EQ(run().addOfflineEnergy(), c.earned) << c.away;
        EXPECT_EQ(player().currentEnergy, c.after) << c.away;
    }
}

// The report names energy 灵力, tells what actually came back and when the
// 12-hour limit applied; the time away is paid up to now.
TEST_F(EnergyTest, OfflineReportTexts) {
    int hudEnergy = 0;
    int hudExp = 0;
    auto subEnergy = EventManager::instance().updateHUDEnergy.subscribe([&] { ++hudEnergy; });
    auto subExp = EventManager::instance().updateHUDExp.subscribe([&] { ++hudExp; });
    constexpr std::int64_t h = 3600;
    struct Case {
        const char* what;
        std::int64_t away;
        int expValue, energy, maxEnergy;
        const char* text;
        int earned, restored;
    };
    // The text tells what was restored, while the report keeps the earned amount beside it: at 195
    // of 200 an hour earns 12 and restores 5. An absence too short for a point has no energy line
    // at all. Large numbers are written in units of 10000, so 43200 * 30 / 3 = 432000 reads
    // 43.20万.
    const Case cases[] = {
        {"short absence", 100, 7, 0, 1000, "本次离线1分40秒\r\n期间累计获得233修为", 0, 0},
        {"past the limit", 20 * h, 30, 0, 1000,
         "本次离线20时\r\n期间累计获得43.20万修为\r\n恢复144灵力\r\n离线收益最多计12小时", 144, 144},
        {"the maximum swallows some", h, 3, 195, 200, "本次离线1时\r\n期间累计获得3600修为\r\n恢复5灵力", 12, 5},
        {"energy already full", h, 3, 200, 200, "本次离线1时\r\n期间累计获得3600修为\r\n灵力已满", 12, 0},
        {"clock set back", -90, 7, 0, 1000, "本次离线0秒\r\n期间累计获得0修为", 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PlayerRecord& p = player();
        awayFor(c.away);
        p.finalExpValue = c.expValue;
        p.currentEnergy = c.energy;
        p.maxEnergy = c.maxEnergy;
        // The counters are shared by the cases, so they start from zero again to count the events
        // of one settlement.
        hudEnergy = hudExp = 0;
        const OfflineReport report = run().settleOfflineRewards();
        EXPECT_EQ(report.text, c.text);
        EXPECT_EQ(report.energy, c.earned);
        EXPECT_EQ(report.energyRestored, c.restored);
        EXPECT_EQ(p.currentEnergy, c.energy + c.restored);
        // The energy display is only told when points came back, the experience display even when
        // the gain is 0.
        EXPECT_EQ(hudEnergy, c.restored > 0 ? 1 : 0);
        EXPECT_EQ(hudExp, 1);
        EXPECT_EQ(p.offlineTime, clock.now()) << "paid up to now";
        // Settling moves offlineTime up to now, which is what leaves nothing for a second call.
        EXPECT_EQ(run().settleOfflineRewards().exp, 0) << "the same absence is not paid twice";
    }
}

// A gain stops at the maximum of 180, so 175 + 30 gives 180. Prices are compared inclusively: 160
// points are enough for 160.
TEST_F(EnergyTest, EnergyGainsCapAndSpendsDoNot) {
    PlayerRecord& p = player();
    p.currentEnergy = 170;
    run().updateEnergy(5, true);
    EXPECT_EQ(p.currentEnergy, 175);
    EXPECT_FALSE(run().isEnergyFull());
    run().updateEnergy(30, true);
    EXPECT_EQ(p.currentEnergy, 180);
    EXPECT_TRUE(run().isEnergyFull());
    EXPECT_EQ(run().energyText(), "灵力:180/180");

    run().updateEnergy(20, false);
    EXPECT_EQ(p.currentEnergy, 160);
    EXPECT_TRUE(run().hasEnergyFor(160));
    EXPECT_FALSE(run().hasEnergyFor(161));

    p.currentEnergy = 230;  // after a daily refresh
    // Energy already above the maximum must survive a gain. Plainly cutting the sum to the maximum
    // would take 50 points away here.
    run().updateEnergy(30, true);
    EXPECT_EQ(p.currentEnergy, 230);

    // The sum of these two would not fit an int, so the cap has to take effect without the
    // addition wrapping to a negative number.
    p.currentEnergy = std::numeric_limits<int>::max() - 1;
    p.maxEnergy = std::numeric_limits<int>::max();
    run().updateEnergy(10, true);
    EXPECT_EQ(p.currentEnergy, std::numeric_limits<int>::max());
    run().clearEnergy();
    EXPECT_FALSE(run().hasEnergy());
}

// The return value tells whether a point was added, so the step from 179 to 180 still gives true
// and the next tick gives false.
TEST_F(EnergyTest, TheEnergyTimerAddsAPointOnlyBelowTheMaximum) {
    player().currentEnergy = 179;
    EXPECT_TRUE(run().tickEnergy());
    EXPECT_EQ(player().currentEnergy, 180);
    EXPECT_FALSE(run().tickEnergy());
    EXPECT_EQ(player().currentEnergy, 180);
    EXPECT_TRUE(log.contains(LogLevel::Normal, "满体力，不会增加"));
    player().currentEnergy = 230;  // past the maximum after a daily gift: kept
    EXPECT_FALSE(run().tickEnergy());
    EXPECT_EQ(player().currentEnergy, 230);
}

TEST_F(EnergyTest, CurrencySaturatesInsteadOfWrapping) {
    constexpr int kMax = std::numeric_limits<int>::max();
    constexpr int kMin = std::numeric_limits<int>::min();
    struct Case {
        int before;
        int price;
        bool obtain;
        int after;
    };
    // With obtain set the price is added with its sign, so -50 lowers 100 to 50. Without it the
    // size of the price is taken off, so 50 and -50 both leave 50. Results beyond the int range
    // stop at its ends. The smallest int is the hardest price, since its positive counterpart does
    // not fit an int.
    const Case cases[] = {
        {100, 50, true, 150},  {100, 50, false, 50},     {100, -50, true, 50}, {100, -50, false, 50},
        {kMax - 5, 10, true, kMax}, {kMin + 5, 10, false, kMin}, {kMin + 5, -10, true, kMin},
        {0, kMin, false, kMin},  // a negative price always lowers the stones
    };
    for (const Case& c : cases) {
        player().mainCurrency = c.before;
        // Zeroing the stamp proves that the update under test writes it, even where the clock has
        // not moved between cases.
        player().lastUpdateTimestamp = 0;
        run().updateCurrency(c.price, c.obtain);
        EXPECT_EQ(run().stonesHeld(), c.after) << c.before << " " << c.price << " " << c.obtain;
        EXPECT_EQ(player().lastUpdateTimestamp, clock.now());
    }
    player().mainCurrency = 999;
    EXPECT_TRUE(run().canAfford(999));
    EXPECT_FALSE(run().canAfford(1000));
}

TEST_F(EnergyTest, NewLocalDayRefreshesTheDailyCounters) {
    PlayerRecord& p = player();
    // The counters start away from their refreshed values, so one the refresh forgets would show.
    // The lifetime video count and the sign records are set too, because they must come through
    // unchanged.
    p.videosToday = {8, 5, 3, 3, 3};
    p.videosWatched = 40;
    p.signRecords = {1, 0, 0};
    p.lianqiData = {8, 5};
    p.daojiData.videoRecord = 3;
    p.jindanData.videoRecord = 3;
    p.yuanyingData = {3, 3, 2};
    p.huashenData.normalRecord = 2;
    p.huashenData.videoRecord = 3;
    p.lianxuData.normalRecord = 4;
    p.lianxuData.videoRecord = 5;
    p.hetiData.normalRecord = 6;
    p.hetiData.videoRecord = 5;
    p.currentEnergy = p.maxEnergy;
    int hudEnergy = 0;
    auto sub = EventManager::instance().updateHUDEnergy.subscribe([&] { ++hudEnergy; });

    // Created at 08:00 local; 23:59:59 is the same day, midnight the next.
    clock.advance(16 * 3600 - 1);
    EXPECT_FALSE(run().isNewDay());
    EXPECT_FALSE(run().refreshIfNewDay());
    clock.advance(1);
    ASSERT_TRUE(run().isNewDay());
    ASSERT_TRUE(run().refreshIfNewDay());

    EXPECT_EQ(p.currentEnergy, 180 + 50);  // the day's reward may pass the maximum
    EXPECT_EQ(p.videosToday, (std::vector<int>{0, 0, 0, 0, 0}));
    EXPECT_EQ(p.lianqiData.normalRecord, 0);
    EXPECT_EQ(p.lianqiData.videoRecord, 0);
    EXPECT_EQ(p.daojiData.videoRecord, 0);
    EXPECT_EQ(p.jindanData.videoRecord, 0);
    EXPECT_EQ(p.yuanyingData.normalRecord, 0);
    EXPECT_EQ(p.yuanyingData.videoRecord, 0);
    EXPECT_EQ(p.yuanyingData.level, 2);
    EXPECT_EQ(p.huashenData.normalRecord, 0);
    EXPECT_EQ(p.huashenData.videoRecord, 0);
    // These two records, here and below for hetiData, start the day at 1, unlike the other normal
    // counters, which go to 0.
    EXPECT_EQ(p.lianxuData.normalRecord, 1);
    EXPECT_EQ(p.lianxuData.videoRecord, 0);
    EXPECT_EQ(p.hetiData.normalRecord, 1);
    EXPECT_EQ(p.hetiData.videoRecord, 0);
    EXPECT_EQ(p.videosWatched, 40);
    EXPECT_EQ(p.signRecords, (std::vector<int>{1, 0, 0}));
    EXPECT_EQ(p.lastDailyRefresh, clock.now());
    EXPECT_EQ(hudEnergy, 1);

    // Later that day nothing more; several missed days give one refresh.
    clock.advance(15);
    EXPECT_FALSE(run().refreshIfNewDay());
    clock.advance(5 * 86400);
    EXPECT_TRUE(run().refreshIfNewDay());
    EXPECT_FALSE(run().refreshIfNewDay());
    // Five days away bring a single reward of 50, so the energy goes from 230 to 280 and not to
    // 480.
    EXPECT_EQ(p.currentEnergy, 180 + 100);
}

TEST_F(EnergyTest, NewDayFollowsTheLocalZoneNotUtc) {
    // 16:30 UTC is already the next day at UTC+8 but not at UTC.
    player().lastDailyRefresh = kStart;  // 00:00 UTC
    // This is 00:30 of the next day at UTC+8. Moving only the offset to 0 makes the same instant
    // 16:30 of the day of the last refresh.
    clock.set(kStart + 16 * 3600 + 1800);
    EXPECT_TRUE(run().isNewDay());
    clock.setUtcOffset(0);
    EXPECT_FALSE(run().isNewDay());
}

TEST_F(EnergyTest, DoubledCultivationBonusSwitch) {
    run().setVideoBonus(true);
    EXPECT_EQ(player().videoBonusOn, 1);
    EXPECT_EQ(run().expMultiplier, 2);
    EXPECT_EQ(player().videoBonusStart, clock.now());
    EXPECT_EQ(run().videoBonusSecondsLeft(), 10800);
    clock.advance(100);
    // One video is worth 10800 seconds. A second adds its time to the end already set and leaves
    // the start alone, so after 100 seconds 21500 remain.
    run().setVideoBonus(true);  // another video extends it
    EXPECT_EQ(player().videoBonusStart, clock.now() - 100);
    EXPECT_EQ(run().videoBonusSecondsLeft(), 2 * 10800 - 100);
    EXPECT_FALSE(run().isVideoBonusOver());
    clock.advance(2 * 10800);
    EXPECT_TRUE(run().isVideoBonusOver());
    // isVideoBonusOver only reports the expiry; this call clears the switch, both times and the
    // multiplier.
    run().setVideoBonus(false);
    EXPECT_EQ(player().videoBonusOn, 0);
    EXPECT_EQ(run().expMultiplier, 1);
    EXPECT_EQ(player().videoBonusStart, 0);
    EXPECT_EQ(player().videoBonusEnd, 0);
}

TEST_F(EnergyTest, TheBonusEndsAtItsExpiryNotBefore) {
    EXPECT_FALSE(run().endExpiredVideoBonus());  // none running
    run().setVideoBonus(true);
    const std::int64_t end = player().videoBonusEnd;
    clock.set(end - 1);
    EXPECT_FALSE(run().endExpiredVideoBonus());
    EXPECT_EQ(player().videoBonusOn, 1);
    EXPECT_EQ(run().expMultiplier, 2);
    // The expiry second itself no longer belongs to the bonus. The call gives true just for the
    // switch-off, so a caller can react to it once.
    clock.set(end);
    EXPECT_TRUE(run().endExpiredVideoBonus());
    EXPECT_EQ(player().videoBonusOn, 0);
    EXPECT_EQ(run().expMultiplier, 1);
    EXPECT_EQ(player().videoBonusEnd, 0);
    EXPECT_FALSE(run().endExpiredVideoBonus());  // once
}

}  // namespace
}  // namespace lingka::test
