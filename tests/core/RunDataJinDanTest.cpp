// JinDan: an attribute level paid with its own material, the video's level
// on every attribute, the values read from the level's row.
#include "RealmFixture.h"

namespace lingka::test {

namespace {

using JinDanTest = RealmTest;

// The material that attribute 1, the attack, is paid with.
constexpr int attackMaterial = 89;

TEST_F(JinDanTest, ALevelPaidWithAllTheMaterialTakesTheCardAway) {
    jindan().levels[1] = 4;
    putStack(10, attackMaterial, 120);
    const int attack = player().finalAttack;
    ASSERT_TRUE(run().canUpgradeJinDanAttr(1));
    // The result tells whether the material was used up, not whether the level rose. Level 5 costs
    // 120, the whole stack, so it is true here, and the caller then has the board take the card
    // away.
    EXPECT_TRUE(run().upgradeJinDanAttr(1));
    EXPECT_EQ(jindan().levels[1], 5);
    EXPECT_EQ(jindan().attrValues[1], 50);
    // The level 4 above was written without its value, so the attack rises by the full 50 of level
    // 5.
    EXPECT_EQ(player().finalAttack, attack + 50);
    EXPECT_EQ(run().materialCount(attackMaterial), 0);
    run().board().materialCountChanged(attackMaterial, true);
    EXPECT_EQ(slot(10), "n");
    EXPECT_EQ(run().findMaterial(attackMaterial), nullptr);
}

TEST_F(JinDanTest, MaterialLeftOverStaysOnItsCard) {
    jindan().levels[1] = 4;
    putStack(10, attackMaterial, 121);
    // The level is paid here as well, but one piece of 121 is left, so the result is false and the
    // card is only refreshed.
    EXPECT_FALSE(run().upgradeJinDanAttr(1));
    EXPECT_EQ(run().materialCount(attackMaterial), 1);
    EXPECT_EQ(run().board().materialCountChanged(attackMaterial, false).refreshed, (std::vector<int>{10}));
}

TEST_F(JinDanTest, TooLittleMaterialOrTheTopLevelRaisesNothing) {
    struct Case {
        int level, material;
    };
    putStack(10, attackMaterial, 0);
    // The cases are one piece short of level 5, no material at all, and the top level with plenty.
    // A false result also stands for these, so the level and the count are checked to tell them
    // from a paid level.
    for (const Case c : {Case{4, 119}, Case{0, 0}, Case{300, 1000}}) {
        jindan().levels[1] = c.level;
        // The last argument makes the call set the count instead of adding to it, so the cases do
        // not pile up.
        run().addOrSetMaterial(attackMaterial, 50013, c.material, true);
        EXPECT_FALSE(run().upgradeJinDanAttr(1)) << "level " << c.level << " with " << c.material;
        EXPECT_EQ(jindan().levels[1], c.level);
        EXPECT_EQ(run().materialCount(attackMaterial), c.material);
    }
    EXPECT_FALSE(run().isJinDanAttrBelowMax(1));
    EXPECT_FALSE(run().upgradeJinDanAttr(5));  // no such attribute
    EXPECT_FALSE(run().upgradeJinDanAttr(-1));
}

TEST_F(JinDanTest, TheLevelPaidIsTheRecordsLevelNow) {
    // The record changed behind a popup's back (a video level): the next
    // price is that of the level after the record's.
    putStack(10, attackMaterial, 5);
    jindan().levels[1] = 4;
    ASSERT_FALSE(run().canUpgradeJinDanAttr(1));  // level 5 costs 120
    jindan().levels[1] = 2;
    EXPECT_TRUE(run().canUpgradeJinDanAttr(1));  // level 3 costs 3
    // Level 3 takes 3 of the 5 pieces, and false again means that some are left.
    EXPECT_FALSE(run().upgradeJinDanAttr(1));
    EXPECT_EQ(jindan().levels[1], 3);
    EXPECT_EQ(run().materialCount(attackMaterial), 2);
}

TEST_F(JinDanTest, AMaterialUsedUpInTheRingLeavesTheBoardAlone) {
    run().addOrSetMaterial(attackMaterial, 50013, 1, true);
    // In the ring the material holds a place but no slot on the board, so the board is copied
    // afterwards and must stay equal.
    run().putMaterialInRing(attackMaterial, true);
    ASSERT_EQ(player().ringItemCount, 1);
    const auto board = cards();
    EXPECT_TRUE(run().upgradeJinDanAttr(1));
    // Used up where it lay: the ring frees its place and no card leaves the board.
    EXPECT_EQ(cards(), board);
    EXPECT_EQ(run().findMaterial(attackMaterial), nullptr);
    EXPECT_EQ(player().ringItemCount, 0);
}

TEST_F(JinDanTest, TheVideoRaisesEveryAttributeBelowTheTop) {
    // The levels cover an untouched attribute, one at the top and one just below it. Values are
    // read anew only for attributes that rise: 10 per level for places 0, 2 and 3, so level 8
    // gives 80.
    jindan().levels = {0, 300, 7, 299, 12};
    run().jindanVideoUpgrade();
    EXPECT_EQ(jindan().levels, (std::vector<int>{1, 300, 8, 300, 13}));
    EXPECT_EQ(jindan().attrValues[0], 10);
    EXPECT_EQ(jindan().attrValues[2], 80);
    EXPECT_EQ(jindan().attrValues[3], 3000);
    EXPECT_EQ(jindan().attrValues[4], 13);  // crit damage
    EXPECT_EQ(jindan().attrValues[1], 0);   // at the top already: left as it was
}

TEST_F(JinDanTest, TheVideoRewardCountsAndStopsAtThree) {
    for (int k = 0; k < 3; ++k) {
        ASSERT_EQ(run().jindanVideoRefusal().refusal(), std::nullopt);
        ASSERT_TRUE(run().jindanVideoReward().done);
    }
    EXPECT_EQ(jindan().levels, (std::vector<int>(5, 3)));
    EXPECT_EQ(player().videosWatched, 3);
    EXPECT_EQ(run().jindanVideoRefusal().refusal(), "当日已达到3次");
    // The reward checks the limit itself, so calling it without asking for the refusal first
    // raises nothing either.
    EXPECT_FALSE(run().jindanVideoReward().done);
    EXPECT_EQ(jindan().levels, (std::vector<int>(5, 3)));
}

TEST_F(JinDanTest, ARecordOfAnotherShapeGetsItsFivePlaces) {
    jindan().levels = {4};
    jindan().attrValues = {};
    // Reading a place the record lacks gives 0. The upgrade then fills the lists up to five places
    // before raising them, so the known 4 becomes 5 and the new ones become 1.
    EXPECT_EQ(run().jindanAttrLevel(3), 0);
    EXPECT_EQ(run().jindanAttrValue(3), 0);
    run().jindanVideoUpgrade();
    EXPECT_EQ(jindan().levels, (std::vector<int>{5, 1, 1, 1, 1}));
    EXPECT_EQ(jindan().attrValues.size(), 5u);
}

// Rows are numbered from 1, and a level outside the table gives a null pointer instead of the
// nearest row.
TEST_F(JinDanTest, LevelRowsExistFromOneToThreeHundred) {
    EXPECT_EQ(RunData::jindanRow(0), nullptr);
    EXPECT_EQ(RunData::jindanRow(301), nullptr);
    ASSERT_NE(RunData::jindanRow(300), nullptr);
    EXPECT_EQ(RunData::jindanRow(5)->upgradeExp, 120);
}

}  // namespace

}  // namespace lingka::test
