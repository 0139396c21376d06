// LianXu and HeTi: points into levels by their thresholds, the prices of the
// day's draws, the bonuses the attributes read, the video draws.
#include "RealmFixture.h"

namespace lingka::test {

namespace {

using LawRealmsTest = RealmTest;

// Each case sets the stored points, scripts one draw and checks how the total splits into whole
// levels and a remainder. HeTi law 0 goes from 9 to 9 + 14 = 23, which is two levels of 10 with 3
// left; law 5 goes from 25 to 36, one level of 30 with 6 left. Law 2 lands exactly on 20 and keeps
// 0, so reaching the threshold is enough.
TEST_F(LawRealmsTest, PointsTurnIntoLevelsByEachLawsThreshold) {
    // Ordinary draws: LianXu gains 3 to 8 points, HeTi 9 to 14.
    struct Case {
        bool heti;
        int law, points, gain;
        int levels, left;
    };
    const std::vector<Case> cases{
        {false, 0, 7, 8, 1, 5},  {false, 4, 1, 8, 0, 9},  {true, 0, 9, 14, 2, 3}, {true, 2, 6, 14, 2, 0},
        {true, 3, 0, 14, 1, 4},  {true, 5, 25, 11, 1, 6}, {true, 7, 18, 11, 0, 29},
    };
    for (const Case& c : cases) {
        auto& rec = c.heti ? player().hetiData.exps : player().lianxuData.exps;
        auto& levels = c.heti ? player().hetiData.levels : player().lianxuData.levels;
        auto& values = c.heti ? player().hetiData.values : player().lianxuData.values;
        const auto k = static_cast<std::size_t>(c.law);
        rec[k] = c.points;
        levels[k] = 0;
        values[k] = 0;
        // Refilled on every pass because the day's price climbs with each draw and the five HeTi
        // draws together cost more than one million.
        player().mainCurrency = 1'000'000;
        // A draw takes two random numbers in this order: the index of the law, then the points
        // gained.
        random.push({c.law, c.gain});
        ASSERT_TRUE((c.heti ? run().hetiNormalDraw() : run().lianxuNormalDraw()).done);
        EXPECT_EQ(levels[k], c.levels) << (c.heti ? "HeTi" : "LianXu") << " law " << c.law;
        // In these cases the bonus value grows by one for each level gained, so both start from 0
        // and must end equal.
        EXPECT_EQ(values[k], c.levels);
        EXPECT_EQ(rec[k], c.left) << (c.heti ? "HeTi" : "LianXu") << " law " << c.law;
    }
    // LianXu has five laws: a draw never reaches past the fifth.
    player().lianxuData.exps[4] = 0;
    // The scripted index 5 is one past the end, and the draw brings it down to 4, so the 3 points
    // land on the fifth law.
    random.push({5, 3});
    ASSERT_TRUE(run().lianxuNormalDraw().done);
    EXPECT_EQ(player().lianxuData.exps.size(), 5u);
    EXPECT_EQ(player().lianxuData.exps[4], 3);
}

TEST_F(LawRealmsTest, TheDaysDrawsCostMoreEachTimeAndARefreshStartsAgain) {
    player().mainCurrency = 10'000'000;
    // A counter left over from earlier draws; the refresh must clear it, or the first price below
    // would not be 50000.
    player().lianxuData.normalRecord = 4;
    run().refreshDailyRecords();
    const int before = player().mainCurrency;
    std::vector<int> lianxuPrices, hetiPrices;
    for (int k = 0; k < 3; ++k) {
        // The price is read before its own draw, since the draw moves the counter on to the next
        // price.
        lianxuPrices.push_back(run().lianxuDrawCost());
        ASSERT_TRUE(run().lianxuNormalDraw().done);
        hetiPrices.push_back(run().hetiDrawCost());
        ASSERT_TRUE(run().hetiNormalDraw().done);
    }
    EXPECT_EQ(lianxuPrices, (std::vector<int>{50000, 100000, 150000}));
    EXPECT_EQ(hetiPrices, (std::vector<int>{100000, 200000, 300000}));
    // LianXu costs 50000 + 100000 + 150000 = 300000 and HeTi 100000 + 200000 + 300000 = 600000, so
    // the price shown is the price charged.
    EXPECT_EQ(player().mainCurrency, before - 300000 - 600000);
}

TEST_F(LawRealmsTest, TooFewStonesOrATamperedCounterNeverDrawFree) {
    // One stone short of the first LianXu price of 50000.
    player().mainCurrency = 49999;
    const PlayerRecord before = player();
    EXPECT_EQ(run().lianxuNormalDraw().refusal(), "灵石不足");
    // Comparing the whole record as JSON shows that a refusal leaves the counter, the points and
    // the stones untouched.
    EXPECT_EQ(toJson(player()), toJson(before));
    player().hetiData.normalRecord = -3;
    EXPECT_EQ(run().hetiDrawCost(), 100000);
    // With a counter of 1073741824 the price no longer fits an int. It must stop at the largest
    // int, because a wrapped negative price would let the draw through.
    player().hetiData.normalRecord = 1 << 30;
    EXPECT_EQ(run().hetiDrawCost(), std::numeric_limits<int>::max());
}

TEST_F(LawRealmsTest, ADrawNamesItsLawAndGain) {
    player().mainCurrency = 100000;
    random.push({3, 8});  // 火, 8 points
    const RealmOutcome lx = run().lianxuNormalDraw();
    // Only the part of the text that names the law and the gain is searched for, so the wording
    // around it may change.
    EXPECT_NE(lx.text.find("<color=red>火之法则</color>的领悟提高了<color=yellow>8</color>点!"), std::string::npos);
    EXPECT_EQ(player().lianxuData.exps[3], 8);
    random.push({6, 11});  // 空间, 11 points
    const RealmOutcome ht = run().hetiVideoReward();
    EXPECT_NE(ht.text.find("<color=red>空间法则</color>的领悟提高了<color=yellow>11</color>点!"), std::string::npos);
    EXPECT_EQ(player().hetiData.exps[6], 11);
    random.push({0, 1});  // a video gain below its range is raised to its lowest
    run().lianxuVideoReward();
    EXPECT_EQ(player().lianxuData.exps[0], 5);
}

TEST_F(LawRealmsTest, TheBonusesRaiseTheAttributesTheyName) {
    const int attack = player().finalAttack;
    const int critDamage = player().finalCritDamage;
    const int doubleHit = player().finalDoubleHitChance;
    player().lianxuData.values[0] = 3;
    player().lianxuData.values[3] = 3;
    player().hetiData.values[5] = 2;
    // Writing to the values changes no final attribute until this call. Value 0 of LianXu then
    // acts as a percentage, 3 giving x 1.03, while LianXu value 3 and HeTi value 5 add 10 for each
    // point.
    run().updatePlayerAttrs();
    EXPECT_EQ(player().finalAttack, static_cast<int>(std::lround(attack * 1.03)));
    EXPECT_EQ(player().finalCritDamage, critDamage + 30);
    EXPECT_EQ(player().finalDoubleHitChance, doubleHit + 20);
}

TEST_F(LawRealmsTest, FiveVideoDrawsADay) {
    for (int k = 0; k < 5; ++k) {
        ASSERT_TRUE(run().lianxuVideoReward().done);
        ASSERT_TRUE(run().hetiVideoReward().done);
    }
    EXPECT_EQ(run().lianxuVideoRefusal().refusal(), "已广告采集5次");
    EXPECT_EQ(run().hetiVideoReward().refusal(), "已广告采集5次");
    // LianXu and HeTi each have their own limit of five, but both add to this one total.
    EXPECT_EQ(player().videosWatched, 10);
    run().refreshDailyRecords();
    EXPECT_EQ(run().hetiVideoRefusal().refusal(), std::nullopt);
}

TEST_F(LawRealmsTest, AShortRecordIsPaddedNotOverrun) {
    // The three lists hold 1, 0 and 2 entries, so writing to law 7 without padding would run past
    // the end of each. Padding adds zeros up to eight and keeps what is there, as the leading 1, 2
    // in values show.
    player().hetiData.levels = {1};
    player().hetiData.exps = {};
    player().hetiData.values = {1, 2};
    random.push({7, 11});  // the last law, 11 points of a video draw: no level yet
    ASSERT_TRUE(run().hetiVideoReward().done);
    EXPECT_EQ(player().hetiData.exps.size(), 8u);
    EXPECT_EQ(player().hetiData.exps[7], 11);
    EXPECT_EQ(player().hetiData.levels.size(), 8u);
    EXPECT_EQ(player().hetiData.values, (std::vector<int>{1, 2, 0, 0, 0, 0, 0, 0}));
}

}  // namespace

}  // namespace lingka::test
