// Levels, the breakthrough, the cultivation tick, health and the final attributes.
#include <limits>

#include "RunDataFixture.h"

namespace lingka::test {
namespace {

// The base SetUp has to run first, as it prepares what startNewPlayer works with. Every test then
// begins with a level-1 player who has 10 attack, 5 defense, 150 health and 7 experience a tick,
// the numbers the expectations below build on.
class LevelTest : public RunDataTest {
protected:
    void SetUp() override {
        RunDataTest::SetUp();
        startNewPlayer();
    }
};

// The two realms' percentages are added first and then applied once: 10 and 5 on 100 give 115,
// while applying one after the other would give 115.5. Ties go to the even neighbor, so 2 x 1.25 =
// 2.5 becomes 2 and 2 x 1.75 = 3.5 becomes 4; std::lround would turn the first into 3.
TEST_F(LevelTest, AttributeProductsRoundHalvesToEven) {
    // LianXu and HeTi values are percentages on attack (0), defense and health (1), cultivation (2).
    struct Case {
        int lx;
        int ht;
        int sum;
        int expected;
    };
    const Case cases[] = {
        {0, 0, 37, 37},    // no realm: multiplier exactly 1
        {25, 0, 2, 2},     // 2.5 -> 2
        {75, 0, 2, 4},     // 3.5 -> 4
        {0, 25, 6, 8},     // 7.5 -> 8
        {10, 5, 100, 115}, // both add up
        {50, 0, 3, 4},     // 4.5 -> 4
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.lx << "+" << c.ht << " x " << c.sum);
        // The same percentage goes into the first three slots, so one expected number serves all
        // four attributes.
        player().lianxuData.values = {c.lx, c.lx, c.lx, 0, 0};
        player().hetiData.values = {c.ht, c.ht, c.ht, 0, 0, 0, 0, 0};
        player().levelAttack = c.sum;
        player().levelDefense = c.sum;
        player().levelHealth = c.sum;
        player().expValue = c.sum;
        run().updatePlayerAttrs();
        EXPECT_EQ(player().finalAttack, c.expected);
        EXPECT_EQ(player().finalDefense, c.expected);
        EXPECT_EQ(player().finalHealth, c.expected);
        EXPECT_EQ(player().finalExpValue, c.expected);
    }
}

// Each source gets its own amount so that a dropped or doubled one shows in the sum. The five
// dodge sources are powers of two, which makes the missing one readable from the difference.
TEST_F(LevelTest, EveryContributionReachesItsFinalField) {
    PlayerRecord& p = player();
    p.levelDodge = 1;
    p.equipmentDodge = 2;
    p.bookDodge = 4;
    p.medicineDodge = 8;
    p.lianqiData.dodge = 16;
    p.lianqiData.attack = 3;
    p.huashenData.health = 7;
    p.jindanData.attrValues = {1, 2, 3, 4, 5};
    p.daojiData.level = 1;
    // Copies the attributes of the row for the level set above; it must come before
    // updatePlayerAttrs, which adds them to the finals.
    run().setDaoJiAttrs();  // row: expBonus 2, attack 5, defense 5, health 50, dodge 3, accurate 3
    // The first three slots stay 0 here, which keeps the multiplier at 1 and the sums below plain
    // additions.
    p.lianxuData.values = {0, 0, 0, 2, 9};
    p.hetiData.values = {0, 0, 0, 1, 9, 3, 4, 5};
    run().updatePlayerAttrs();

    EXPECT_EQ(p.finalExpValue, 7 + 2 + 1);
    EXPECT_EQ(p.finalAttack, 10 + 3 + 5 + 2);
    EXPECT_EQ(p.finalDefense, 5 + 5 + 3);
    EXPECT_EQ(p.finalHealth, 150 + 7 + 50 + 4);
    // The realm part comes from HeTi value 6, worth 10 for each point, so 4 adds 40 and the total
    // is 74.
    EXPECT_EQ(p.finalDodge, 1 + 2 + 4 + 8 + 16 + 3 + 10 * 4);
    EXPECT_EQ(p.finalAccurate, 30 + 3);
    EXPECT_EQ(p.finalCrit, 40);
    // LianXu value 3 and HeTi value 3 share this attribute: 50 from the level, 5 from JinDan and
    // 10 x 3 from the realms make 85.
    EXPECT_EQ(p.finalCritDamage, 50 + 5 + 10 * (2 + 1));  // LX[4] and HT[4] feed nothing
    EXPECT_EQ(p.finalDoubleHitChance, 10 + 10 * 3);
    EXPECT_EQ(p.finalReflectChance, 5 + 10 * 5);
}

TEST_F(LevelTest, BreakthroughCarriesTheSurplusAndCapsEnergy) {
    PlayerRecord& p = player();
    p.currentExp = 150;  // 1.5 x the level-1 upgradeExp of 100
    p.currentEnergy = 190;
    // Nearly dead on purpose, so that the full heal shows.
    p.currentHealth = 1;
    ASSERT_TRUE(run().hasExpForNextLevel());

    ASSERT_TRUE(run().playerUpgrade());
    EXPECT_EQ(p.mainLevel, 2);
    // Only the 100 needed for level 1 is spent, and the other 50 carry over to level 2.
    EXPECT_EQ(p.currentExp, 50);
    EXPECT_EQ(p.upgradeExp, 300);
    EXPECT_EQ(p.maxEnergy, 220);
    EXPECT_EQ(p.currentEnergy, 220);  // 190 + 50, capped at the new maximum
    EXPECT_EQ(p.finalHealth, 200);
    EXPECT_EQ(p.currentHealth, 200);  // a breakthrough heals fully
    // The surplus of 50 is far below the 300 that level 2 asks for, so the check must use the new
    // requirement.
    EXPECT_FALSE(run().hasExpForNextLevel());
    EXPECT_EQ(run().openShops.size(), 1u);

    // Enough experience for two more: the second breakthrough opens shop 2.
    p.currentExp = 300 + 5;
    ASSERT_TRUE(run().playerUpgrade());
    EXPECT_EQ(p.mainLevel, 3);
    EXPECT_EQ(p.currentEnergy, 260);  // 220 + 60, capped at the new maximum of 260
    EXPECT_EQ(run().openShops.size(), 2u);
    // The breakthrough has to add the shop's saved record as well as the entry in openShops; the
    // two lists grow together.
    ASSERT_EQ(run().shopRecords().size(), 2u);
    EXPECT_EQ(run().latestShop()->shopId, 2);
}

TEST_F(LevelTest, MissingLevelRowRefusesTheBreakthrough) {
    PlayerRecord& p = player();
    p.mainLevel = 3;  // the table ends at level 3
    // Setting mainLevel alone leaves the values of level 1 in place; this loads the row of level 3
    // into the record.
    ASSERT_TRUE(run().applyLevelRow());
    p.currentExp = 5000;
    const PlayerRecord before = p;

    EXPECT_FALSE(run().playerUpgrade());
    // The row of level 4 must be found before anything is spent. If the experience were taken
    // first, the 5000 would shrink although the player stays at level 3.
    EXPECT_EQ(p, before);
    EXPECT_TRUE(log.contains(LogLevel::Error, "找不到等级数据"));
}

// A level above the top, such as 130 from an altered record, is brought back to 100, and a player
// at the top is refused another breakthrough. Level 99 is the last one that still has a step to
// go.
TEST_F(LevelTest, TopLevelIsClamped) {
    for (int level : {100, 130}) {
        player().mainLevel = level;
        EXPECT_FALSE(run().isBelowMaxLevel());
        EXPECT_FALSE(run().playerUpgrade());
        EXPECT_EQ(player().mainLevel, 100);
    }
    player().mainLevel = 99;
    EXPECT_TRUE(run().isBelowMaxLevel());
}

TEST_F(LevelTest, BookSlotsOpenWithTheLevelAndStayOpen) {
    player().mainLevel = 41;
    run().unlockBookSlots();
    EXPECT_EQ(player().bookUnlockList, (std::vector<int>{1, 1, 1, 1, 0}));
    // Unlocking only turns slots on. A list worked out afresh for level 1 would have just the
    // first two open, and slots the player had already gained would close.
    player().mainLevel = 1;
    run().unlockBookSlots();
    EXPECT_EQ(player().bookUnlockList, (std::vector<int>{1, 1, 1, 1, 0}));
}

TEST_F(LevelTest, CultivationTickUsesTheBonusWithoutWrapping) {
    player().currentExp = 10;
    run().playerGainExp();
    EXPECT_EQ(player().currentExp, 17);
    run().expMultiplier = 2;
    run().playerGainExp();
    EXPECT_EQ(player().currentExp, 31);

    // Twice the largest int is 4294967294, which an int product would wrap to -2. The
    // multiplication therefore has to happen in a wider type; a double holds this number exactly.
    player().finalExpValue = std::numeric_limits<int>::max();
    player().currentExp = 0;
    run().playerGainExp();
    EXPECT_EQ(player().currentExp, 2.0 * std::numeric_limits<int>::max());
}

// One percent of the final health is cut to a whole number before it is added: 250 gives 2.5, so
// 10 becomes 12. Below 100 final health nothing is recovered at all.
TEST_F(LevelTest, HealthRecoversOnePercentTruncated) {
    struct Case {
        int finalHealth;
        int before;
        int after;
    };
    const Case cases[] = {
        {99, 50, 50},     // 0.99 truncates to 0
        {1000, 500, 510},
        {1000, 995, 1000},  // capped
        {250, 10, 12},
    };
    for (const Case& c : cases) {
        player().finalHealth = c.finalHealth;
        player().currentHealth = c.before;
        ASSERT_TRUE(run().isHealthBelowFull());
        run().restoreHealth();
        EXPECT_EQ(player().currentHealth, c.after) << c.finalHealth << " from " << c.before;
    }
    run().storeBattleHealth(false, 300);
    EXPECT_EQ(player().currentHealth, 1);  // a lost battle leaves 1, never 0
    run().storeBattleHealth(true, 300);
    // The battle ended with 300 health, above this full value of 250, so the clamp has something
    // to cut. Attributes can drop after a battle in the same way.
    player().finalHealth = 250;
    run().clampHealth();
    EXPECT_EQ(player().currentHealth, 250);
}

// One tick always pays the experience, 7 times the multiplier, but heals only when health is below
// full. That is why 1200 of 1000 is left alone rather than cut down, and why the returned flag is
// false there.
TEST_F(LevelTest, TheCultivationTimerGainsExperienceAndHealsWhileHurt) {
    struct Case {
        int bonus;
        int health;  // of 1000
        double exp;  // gained
        int after;
        bool healed;
    };
    const Case cases[] = {
        {1, 1000, 7, 1000, false},  // full health stays as it is
        {1, 500, 7, 510, true},
        {2, 995, 14, 1000, true},   // doubled experience; health capped
        {1, 1200, 7, 1200, false},  // above full: nothing to heal
    };
    for (const Case& c : cases) {
        run().expMultiplier = c.bonus;
        // Set back for each case, so the gains do not pile up from one to the next.
        player().currentExp = 10;
        player().finalHealth = 1000;
        player().currentHealth = c.health;
        const CultivationTick tick = run().tickCultivation();
        EXPECT_DOUBLE_EQ(player().currentExp, 10 + c.exp) << c.health;
        EXPECT_EQ(player().currentHealth, c.after) << c.health;
        EXPECT_EQ(tick.healthRestored, c.healed) << c.health;
    }
    player().currentHealth = 1000;
}

TEST_F(LevelTest, UpgradeTipShowsFinalValuesAndRowDifferences) {
    EXPECT_TRUE(run().getPlayerUpgradeTips().empty());  // level 1 has no previous row
    // Exactly the 100 needed: the requirement counts as met when it is equalled.
    player().currentExp = 100;
    ASSERT_TRUE(run().playerUpgrade());
    // Each line shows the current value and, where the row differs from the one before, the
    // difference in brackets: health went from 150 to 200, hence (+50). Chances are stored in
    // tenths of a percent, so 25 prints as 2.5%, and attributes that did not change get no
    // brackets.
    EXPECT_EQ(run().getPlayerUpgradeTips(), (std::vector<std::string>{
                                                 "9(+2)/3秒",
                                                 "14(+4)",
                                                 "7(+2)",
                                                 "200(+50)",
                                                 "2.5%(+0.5%)",
                                                 "3.0%",
                                                 "4.5%(+0.5%)",
                                                 "5.0%",
                                                 "1.0%",
                                                 "0.5%",
                                             }));
}

}  // namespace
}  // namespace lingka::test
