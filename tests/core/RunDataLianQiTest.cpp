// LianQi: the tier weights, the price ladder and its limits, the draw and the
// gains it adds, the video draw from the better tiers.
#include "RealmFixture.h"

namespace lingka::test {

namespace {

// The shared fixture for LianQi draws. A draw asks for two random numbers, first the lottery
// number that selects the tier and then the index of a row in that tier, so nextDraw scripts both
// together. When a lottery makes no draw of its own, the numbers have to be pushed by hand.
class LianQiTest : public RealmTest {
protected:
    // The next draws: the lottery's number, then the row within the tier.
    void nextDraw(int lottery, int row = 0) { random.push({lottery, row}); }
};

// A tier's weight is taken once however many rows it has: tier 3 has two rows and still counts 10.
// The video weights are the last four of the normal ones, so index 0 there means tier 3.
TEST_F(LianQiTest, WeightsComeFromTheFirstRowOfEachTier) {
    EXPECT_EQ(run().lianqiNormalWeights, (std::vector<int>{50, 30, 10, 5, 4, 1}));
    EXPECT_EQ(run().lianqiVideoWeights, (std::vector<int>{10, 5, 4, 1}));
}

// The counter is the position on the price ladder. Below 0 it reads as the first price, and from 8
// on, after the last paid draw, it stays at 9999.
TEST_F(LianQiTest, ThePriceFollowsTheDaysDrawsAndAnOddCounterReadsAsTheNearestEnd) {
    const std::vector<std::pair<int, int>> cases{{0, 1000},  {1, 2000}, {7, 2000000}, {8, 9999},
                                                 {-3, 1000}, {42, 9999}};
    allowBrokenRecord("odd daily counters, as a damaged save could hold them");
    for (const auto& [record, cost] : cases) {
        lianqi().normalRecord = record;
        EXPECT_EQ(run().lianqiDrawPrice(), cost) << "after " << record << " draws";
    }
}

TEST_F(LianQiTest, TooFewStonesRefuseTheDrawAndChangeNothing) {
    lianqi().normalRecord = 1;
    // One stone less than the 2000 that the second draw of the day costs.
    player().mainCurrency = 1999;
    const PlayerRecord before = player();
    const RealmOutcome refused = run().lianqiNormalDraw();
    EXPECT_EQ(refused.refusal(), "灵石不足");
    EXPECT_EQ(toJson(player()), toJson(before));

    // The exact price is enough and leaves 0.
    player().mainCurrency = 2000;
    nextDraw(0);  // tier 1
    const RealmOutcome drawn = run().lianqiNormalDraw();
    EXPECT_TRUE(drawn.done);
    EXPECT_EQ(player().mainCurrency, 0);
    EXPECT_EQ(lianqi().normalRecord, 2);
    EXPECT_EQ(drawn.text, "一<color=yellow>500</color>");
}

TEST_F(LianQiTest, EightDrawsADayCostTheLadderThenTheLimitRefuses) {
    // The eight steps of the ladder add up to 2778000; the extra 5 show that nothing more is
    // taken.
    player().mainCurrency = 1000 + 2000 + 5000 + 20000 + 50000 + 200000 + 500000 + 2000000 + 5;
    for (int k = 0; k < 8; ++k) {
        // The normal weights start 50, 30, so 50 to 79 fall into tier 2 and 60 lies inside it.
        nextDraw(60);  // tier 2
        ASSERT_TRUE(run().lianqiNormalDraw().done) << "draw " << k + 1;
    }
    EXPECT_EQ(player().mainCurrency, 5);
    EXPECT_EQ(run().lianqiDrawPrice(), 9999);
    // Five stones would not pay 9999 either, yet the answer is the daily limit, so the limit is
    // checked before the price.
    EXPECT_EQ(run().lianqiNormalDraw().refusal(), "当日已采气8次");
    EXPECT_EQ(lianqi().normalRecord, 8);
    // Each of the eight draws added 5; the refused ninth added nothing.
    EXPECT_EQ(lianqi().defense, 40);

    run().refreshDailyRecords();
    EXPECT_EQ(run().lianqiDrawPrice(), 1000);
}

TEST_F(LianQiTest, ARowAddsEveryListedGainAndTheFinalAttributesFollow) {
    player().mainCurrency = 1000;
    const double exp = player().currentExp;
    const int attack = player().finalAttack;
    nextDraw(0);  // tier 1: "1_2", 500 experience and 20 attack
    ASSERT_TRUE(run().lianqiNormalDraw().done);
    EXPECT_EQ(player().currentExp, exp + 500);
    EXPECT_EQ(lianqi().expValue, 500);
    EXPECT_EQ(lianqi().attack, 20);
    // No test code calls updatePlayerAttrs here: the draw itself has to recompute the final
    // attributes after adding the gains.
    EXPECT_EQ(player().finalAttack, attack + 20);
}

// The effect text is a list of type numbers joined by underscores, and each entry adds the row's
// amount for that type. 2 adds attack, 8 crit damage and 10 reflect, so "2_2" adds 3 attack twice.
// Unknown numbers, letters and empty pieces are passed over without stopping the rest: "2__10"
// still gives attack and reflect.
TEST_F(LianQiTest, GainTypesApplyInTheirOrderAndUnknownOnesDoNothing) {
    // A reference into the loaded table, so the edits below are what the draw reads.
    ExtraLevelLianQi& row = GameFiles::instance().extraLianQi.front();  // tier 1's only row
    row.exp = 0;
    row.attack = 3;
    row.critDamage = 8;
    row.reflect = 2;
    const std::vector<std::pair<std::string, std::array<int, 3>>> cases{
        {"2_2", {6, 0, 0}}, {"8_10", {0, 8, 2}}, {"0_11_x", {0, 0, 0}}, {"", {0, 0, 0}}, {"2__10", {3, 0, 2}}};
    for (const auto& [effect, expected] : cases) {
        // Clears the gains and the daily counter, so each case starts from zero and costs the
        // first price of 1000 again.
        lianqi() = {};
        player().mainCurrency = 1000;
        row.attrEffect = effect;
        nextDraw(0);
        ASSERT_TRUE(run().lianqiNormalDraw().done) << effect;
        EXPECT_EQ((std::array<int, 3>{lianqi().attack, lianqi().critDamage, lianqi().reflect}), expected) << effect;
    }
}

TEST_F(LianQiTest, TheVideoDrawOnlyReachesTiersThreeToSix) {
    // Weights 10, 5, 4, 1 over tiers 3 to 6: 0..9 is tier 3, 10..14 tier 4, 19 tier 6.
    // A row's text names its tier.
    const std::vector<std::pair<int, std::string>> cases{{0, "三甲"}, {9, "三甲"}, {10, "四"}, {15, "五"}, {19, "六"}};
    for (const auto& [lottery, text] : cases) {
        // Keeps the daily limit of five video draws out of the way, however many cases are listed.
        lianqi().videoRecord = 0;
        nextDraw(lottery);
        const RealmOutcome drawn = run().lianqiVideoReward();
        ASSERT_TRUE(drawn.done);
        EXPECT_EQ(drawn.text, text) << "lottery " << lottery;
    }
}

TEST_F(LianQiTest, ATierPicksAnyOfItsRows) {
    // Lottery number 5 lies within tier 3's 0 to 9, and index 1 picks the second of its rows.
    nextDraw(5, 1);  // tier 3 of the video draw, its second row: 7 attack twice
    EXPECT_EQ(run().lianqiVideoReward().text, "三乙");
    EXPECT_EQ(lianqi().attack, 14);
}

TEST_F(LianQiTest, AllWeightsZeroLandOnTheFirstTierOfEachDraw) {
    run().lianqiNormalWeights.assign(6, 0);
    run().lianqiVideoWeights.assign(4, 0);
    player().mainCurrency = 1000;
    random.push({0, 1});  // no lottery draw: these pick the rows, tier 3's second for the video draw
    EXPECT_EQ(run().lianqiNormalDraw().text, "一<color=yellow>500</color>");
    EXPECT_EQ(run().lianqiVideoReward().text, "三乙");
    // Both numbers went to picking rows; an additional lottery draw would have shifted them and
    // changed the texts.
    EXPECT_EQ(random.pending(), 0u);
}

TEST_F(LianQiTest, ATierWithNoRowIsRefusedBeforeThePriceIsPaid) {
    auto& rows = GameFiles::instance().extraLianQi;
    // The weights were built earlier and still give tier 1 its 50, so the lottery can land on a
    // tier that is now empty.
    std::erase_if(rows, [](const ExtraLevelLianQi& r) { return r.tier == 1; });
    player().mainCurrency = 5000;
    nextDraw(0);  // tier 1, which has no row now
    const RealmOutcome refused = run().lianqiNormalDraw();
    EXPECT_FALSE(refused.done);
    // 5000 would cover the price of 1000, so the refusal comes from the empty tier. The row must
    // be looked up before the stones are taken and the draw is counted.
    EXPECT_EQ(player().mainCurrency, 5000);
    EXPECT_EQ(lianqi().normalRecord, 0);
}

TEST_F(LianQiTest, TheVideoDrawCountsItselfAndStopsAtFive) {
    for (int k = 0; k < 5; ++k) {
        ASSERT_EQ(run().lianqiVideoRefusal().refusal(), std::nullopt);
        nextDraw(0);
        ASSERT_TRUE(run().lianqiVideoReward().done);
    }
    EXPECT_EQ(lianqi().videoRecord, 5);
    EXPECT_EQ(player().videosWatched, 5);
    // Number 0 picks tier 3's first row each time, which adds 50 health, so five draws make 250.
    EXPECT_EQ(lianqi().health, 250);
    EXPECT_EQ(run().lianqiVideoRefusal().refusal(), "已广告采集5次");
    EXPECT_EQ(run().lianqiVideoReward().refusal(), "已广告采集5次");
    // The refused sixth draw must not count as a watched video.
    EXPECT_EQ(player().videosWatched, 5);
}

}  // namespace

}  // namespace lingka::test
