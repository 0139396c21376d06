// HuaShen: the insight count and the gains of its row, the two daily limits,
// the energy price, row 300 again past the end, the outcome's text.
#include "RealmFixture.h"

namespace lingka::test {

namespace {

using HuaShenTest = RealmTest;

// An insight costs 20 energy, so 50 becomes 30. The experience goes to the player and is also
// summed up in the realm's own record. The text rounds it to two places in units of 10000: 123456
// reads 12.35万.
TEST_F(HuaShenTest, TheFirstInsightGrantsRowOneForEnergy) {
    player().currentEnergy = 50;
    const double exp = player().currentExp;
    const int attack = player().finalAttack;
    const RealmOutcome outcome = run().huashenNormalInsight();
    ASSERT_TRUE(outcome.done);
    EXPECT_EQ(player().huashenData.count, 1);
    EXPECT_EQ(player().currentEnergy, 30);
    EXPECT_EQ(player().currentExp, exp + 123456);
    EXPECT_EQ(player().huashenData.expValue, 123456);
    EXPECT_EQ(player().finalAttack, attack + 1);
    EXPECT_NE(outcome.text.find("获得了修为<color=yellow>12.35万</color>"), std::string::npos) << outcome.text;
    EXPECT_NE(outcome.text.find("生命提高了<color=yellow>10</color>点。"), std::string::npos);
}

TEST_F(HuaShenTest, TwoEnergyInsightsADayThenOnlyTheVideos) {
    // Energy for five insights makes sure that the third is refused by the daily count and not for
    // want of energy.
    player().currentEnergy = 100;
    ASSERT_TRUE(run().huashenNormalInsight().done);
    ASSERT_TRUE(run().huashenNormalInsight().done);
    EXPECT_EQ(run().huashenNormalInsight().refusal(), "已达到当日次数上限");
    EXPECT_EQ(player().currentEnergy, 60);
    for (int k = 0; k < 3; ++k) {
        ASSERT_EQ(run().huashenVideoRefusal().refusal(), std::nullopt);
        ASSERT_TRUE(run().huashenVideoReward().done);
    }
    EXPECT_EQ(run().huashenVideoRefusal().refusal(), "已达到当日次数上限");
    EXPECT_EQ(player().huashenData.count, 5);
    EXPECT_EQ(player().videosWatched, 3);
    // The daily refresh frees the energy insights again.
    run().refreshDailyRecords();
    EXPECT_TRUE(run().huashenNormalInsight().done);
}

TEST_F(HuaShenTest, TooLittleEnergyOrAMissingRowSpendsNothing) {
    player().currentEnergy = 19;
    EXPECT_EQ(run().huashenNormalInsight().refusal(), "灵力不足");
    EXPECT_EQ(player().huashenData.count, 0);

    player().currentEnergy = 20;
    // With a count of 0 the next insight needs row 1, so taking that row out leaves both ways
    // without anything to grant.
    std::erase_if(GameFiles::instance().extraHuaShen, [](const ExtraLevelHuaShen& r) { return r.level == 1; });
    const PlayerRecord before = player();
    EXPECT_FALSE(run().huashenNormalInsight().done);
    EXPECT_FALSE(run().huashenVideoReward().done);
    // Comparing the whole record as JSON catches a price, a daily count or a watched video booked
    // before the row was looked up.
    EXPECT_EQ(toJson(player()), toJson(before));
}

// The count stays at 300 while the gains go on adding up: row 300 gives 300 attack, so 50 becomes
// 350.
TEST_F(HuaShenTest, PastThreeHundredRowThreeHundredComesAgain) {
    player().huashenData.count = 300;
    player().huashenData.attack = 50;
    ASSERT_TRUE(run().huashenVideoReward().done);
    EXPECT_EQ(player().huashenData.count, 300);
    EXPECT_EQ(player().huashenData.attack, 350);
}

}  // namespace

}  // namespace lingka::test
