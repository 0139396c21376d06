// DaoJi: experience paying for one or several levels, the gains of the
// current level, feeding a stack from the board, the video level.
#include "RealmFixture.h"

namespace lingka::test {

namespace {

using DaoJiTest = RealmTest;

// The levels cost 100, 300 and 500 experience. A case of 450 pays 100 and then 300 and keeps 50,
// so one feeding must go on paying until the rest no longer covers the next price.
TEST_F(DaoJiTest, ExperienceRisesEveryLevelItPaysFor) {
    struct Case {
        int level, exp, fed;
        int wantLevel, wantExp;
    };
    const std::vector<Case> cases{
        {0, 0, 450, 2, 50},     // 100 + 300, two levels at once
        {0, 0, 99, 0, 99},      // short of the first
        {0, 0, 900, 3, 0},      // every level, exactly
        {3, 0, 1000, 3, 1000},  // the top only gathers
        {1, 250, 50, 2, 0},     // what was gathered counts
    };
    for (const Case& c : cases) {
        // The record outlives a case, so it is cleared before the next level and experience are
        // written into it.
        daoji() = {};
        daoji().level = c.level;
        daoji().currentExp = c.exp;
        run().setDaoJiAttrs();
        run().updateDaoJiExp(c.fed);
        EXPECT_EQ(daoji().level, c.wantLevel) << "from level " << c.level << " fed " << c.fed;
        EXPECT_EQ(daoji().currentExp, c.wantExp) << "from level " << c.level << " fed " << c.fed;
        // The run keeps its own copy of the level's row, which has to follow the record's level.
        EXPECT_EQ(run().daojiLevelRow.level, c.wantLevel);
    }
}

// Feeding 450 ends at level 2, and the stats are compared as differences because the player's own
// level already gives some. The next row is that of level 3, priced at 500.
TEST_F(DaoJiTest, TheGainsAreThoseOfTheCurrentLevelsRow) {
    const int attack = player().finalAttack;
    const int dodge = player().finalDodge;
    run().updateDaoJiExp(450);
    EXPECT_EQ(run().daojiLevelRow.name, "道基二层");
    EXPECT_EQ(player().finalAttack, attack + 10);
    EXPECT_EQ(player().finalDodge, dodge + 25);
    ASSERT_NE(run().daojiRow(), nullptr);
    EXPECT_EQ(run().daojiRow()->level, 2);
    ASSERT_NE(run().daojiNextRow(), nullptr);
    EXPECT_EQ(run().daojiNextRow()->upgradeExp, 500);
}

// Both ends of the table give a null pointer, so a caller has to check before reading a row. At
// level 0 the kept row is a default one.
TEST_F(DaoJiTest, LevelZeroHasNoRowAndTheTopHasNoNext) {
    EXPECT_EQ(run().daojiRow(), nullptr);
    EXPECT_EQ(run().daojiLevelRow, ExtraLevelDaoJi{});
    daoji().level = 3;
    EXPECT_EQ(run().daojiNextRow(), nullptr);
    EXPECT_FALSE(run().upgradeDaoJi());
    EXPECT_EQ(daoji().level, 3);
}

TEST_F(DaoJiTest, AStackLetGoOverTheCardGoesInWholeAndTheCardLeaves) {
    putInSlot(10, "c-50012-15-15");
    putStack(11, 80, 5);
    // resolveDrop only names the action. The feeding is a separate call, and it still finds the
    // five pieces, worth 40 each.
    EXPECT_EQ(run().board().resolveDrop(11, 10), DropAction::feedRealm);
    EXPECT_EQ(run().feedDaoJi(80), 200);
    EXPECT_EQ(daoji().level, 1);  // 200: level 1 for 100, 100 towards 300
    EXPECT_EQ(daoji().currentExp, 100);
    EXPECT_EQ(run().findMaterial(80), nullptr);
    // Feeding removes the material from the run, and the board is told afterwards so that it can
    // empty the stack's slot.
    run().board().materialCountChanged(80, true);
    EXPECT_EQ(slot(11), "n");
    EXPECT_EQ(slot(10), "c-50012-15-15");

    EXPECT_EQ(run().feedDaoJi(80), 0);  // nothing left to feed
}

TEST_F(DaoJiTest, RealmExperienceOverAnotherRealmOnlyMoves) {
    putInSlot(10, "c-50012-14-14");  // LianQi
    putStack(11, 80, 5);
    EXPECT_EQ(run().board().resolveDrop(11, 10), DropAction::swap);
}

// Level 2 would cost 300, more than the 250 gathered, so the video grants the level without taking
// payment. The 250 then counts towards the 500 of level 3.
TEST_F(DaoJiTest, TheVideoLevelKeepsTheGatheredExperience) {
    daoji().level = 1;
    daoji().currentExp = 250;
    run().setDaoJiAttrs();
    ASSERT_EQ(run().daojiVideoRefusal().refusal(), std::nullopt);
    EXPECT_TRUE(run().daojiVideoReward().done);
    EXPECT_EQ(daoji().level, 2);
    EXPECT_EQ(daoji().currentExp, 250);
    EXPECT_EQ(daoji().videoRecord, 1);
    EXPECT_EQ(player().videosWatched, 1);
    EXPECT_EQ(run().daojiNextRow()->upgradeExp, 500);
}

TEST_F(DaoJiTest, TheVideoIsRefusedAtTheLimitAndAtTheTopBeforeItIsShown) {
    struct Case {
        int level, videos;
        std::optional<std::string> refusal;
    };
    // The last case meets both refusals and expects the daily limit, so that one is tested before
    // the top level.
    const std::vector<Case> cases{{0, 2, std::nullopt}, {0, 3, "当日已采集3次"}, {3, 0, "已满级"}, {3, 3, "当日已采集3次"}};
    for (const Case& c : cases) {
        daoji().level = c.level;
        daoji().videoRecord = c.videos;
        EXPECT_EQ(run().daojiVideoRefusal().refusal(), c.refusal) << "level " << c.level << ", " << c.videos << " videos";
    }
    daoji().level = 3;
    daoji().videoRecord = 0;
    // The reward repeats the check itself, and a refused one counts no video.
    EXPECT_EQ(run().daojiVideoReward().refusal(), "已满级");
    EXPECT_EQ(daoji().level, 3);
    EXPECT_EQ(daoji().videoRecord, 0);
    EXPECT_EQ(player().videosWatched, 0);
}

}  // namespace

}  // namespace lingka::test
