// Realm cards: granted by the level rows at breakthroughs, placed once each,
// waiting for a slot on a full board; the realm tip's index.
#include "RealmFixture.h"

namespace lingka::test {

namespace {

using RealmCardsTest = RealmTest;

// The experience is set to exactly the cost, so the upgrade succeeds and the level row becomes
// due.
TEST_F(RealmCardsTest, ABreakthroughToARowWithARealmPlacesExactlyOneCard) {
    player().cntExp = player().upgradeExp;
    ASSERT_TRUE(run().playerUpgrade());  // level 2 grants LianQi (14)
    const BoardChange change = run().cpCheckPlayerExtraLevel();
    EXPECT_EQ(change.rebuilt, (std::vector<int>{3}));
    EXPECT_EQ(slot(3), "c-50012-14-14");
    // A repeated check must find the card already on the board, or each call would add another.
    EXPECT_FALSE(run().cpCheckPlayerExtraLevel().done);
    EXPECT_EQ(std::count(cards().begin(), cards().end(), "c-50012-14-14"), 1);
}

// A new player's first level grants no card, so the check must leave both the board and the notice
// untouched.
TEST_F(RealmCardsTest, ALevelWithoutARealmPlacesNothing) {
    const auto before = cards();
    EXPECT_EQ(run().checkPlayerExtraLevel(), 0);
    const BoardChange change = run().cpCheckPlayerExtraLevel();
    EXPECT_FALSE(change.done);
    EXPECT_FALSE(change.notice);
    EXPECT_EQ(cards(), before);
}

TEST_F(RealmCardsTest, EveryCardDueComesInLevelOrderAndWaitsTogetherOnAFullBoard) {
    // Setting the level directly skips the breakthroughs, so the cards of both earlier grants, 14
    // and 15, are missing.
    player().mainLevel = 3;  // a board that lost both cards
    fillBoard();
    const BoardChange waiting = run().cpCheckPlayerExtraLevel();
    EXPECT_EQ(waiting.notice, (BoardNotice{"卡池已满，炼气、道基将在卡池有空位时放入", false}));
    EXPECT_EQ(run().missingRealmCards(), (std::vector<int>{14, 15}));

    // No check is called before the next expectation: the removal itself hands the freed slot to
    // the first waiting card.
    run().cpRemoveCard(40);
    EXPECT_EQ(slot(40), "c-50012-14-14");
    // Only the card still missing is named now.
    const BoardChange stillWaiting = run().cpCheckPlayerExtraLevel();
    EXPECT_EQ(stillWaiting.notice, (BoardNotice{"卡池已满，道基将在卡池有空位时放入", false}));

    run().cpRemoveCard(41);
    EXPECT_EQ(slot(41), "c-50012-15-15");
    EXPECT_TRUE(run().missingRealmCards().empty());
    EXPECT_FALSE(run().cpCheckPlayerExtraLevel().notice);
}

// From 11 to 90 the index is (level - 1) / 10 in whole numbers: 20 gives 1 and 90 gives 8. Zero
// stands for both ends, up to 10 and from 91.
TEST_F(RealmCardsTest, TheTipIndexIsTheNextRealmLevel) {
    const std::vector<std::pair<int, int>> cases{{1, 0}, {5, 0}, {10, 0}, {11, 1}, {20, 1}, {90, 8}, {91, 0}, {100, 0}};
    for (const auto& [level, idx] : cases) {
        player().mainLevel = level;
        EXPECT_EQ(run().getIdxByMainLevel(), idx) << "level " << level;
    }
}

// The count is the distance to the next realm level, so 35 needs 6 to reach 41 and 90 needs 1 to
// reach 91. From 91 the goal is level 100, which has a text without a count.
TEST_F(RealmCardsTest, TheLevelTipNamesTheNextGoalWithAPositiveCount) {
    const std::vector<std::pair<int, std::string>> cases{
        {35, "提升<color=red>6</color>级可解锁<color=purple>元婴</color>境界卡"},
        {1, "提升<color=red>10</color>级可解锁<color=purple>炼气</color>境界卡"},
        {90, "提升<color=red>1</color>级可解锁<color=purple>散仙</color>境界卡"},
        {91, "提升<color=red>9</color>级可达<color=purple>道临绝顶</color>之境"},
        {99, "提升<color=red>1</color>级可达<color=purple>道临绝顶</color>之境"},
        {100, "<color=red>破尽万法，道临绝顶！恭喜道友，成就此界至高境界</color>"},
    };
    for (const auto& [level, text] : cases) {
        player().mainLevel = level;
        EXPECT_EQ(run().getLevelTipText(), text) << "level " << level;
    }
}

}  // namespace

}  // namespace lingka::test
