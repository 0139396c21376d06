// Realm cards: granted by the level rows at breakthroughs, placed once each,
// waiting for a slot on a full board; the realm tip's index.
#include "RealmFixture.h"

namespace lingka::test {

namespace {

using RealmCardsTest = RealmTest;

TEST_F(RealmCardsTest, ABreakthroughToARowWithARealmPlacesExactlyOneCard) {
    // Experience equal to the upgrade cost is enough for playerUpgrade to succeed.
    player().currentExp = player().upgradeExp;
    std::vector<BoardChange> announced;
    // Declared after the vector, so it is destroyed before the vector its callback writes to by
    // reference.
    const Subscription view =
        EventManager::instance().boardChanged.subscribe([&](const BoardChange& c) { announced.push_back(c); });
    ASSERT_TRUE(run().playerUpgrade());  // level 2 grants LianQi (14)
    ASSERT_EQ(announced.size(), 1u);
    // The one announcement names only slot 3, where the new card landed.
    EXPECT_EQ(announced[0].rebuilt, (std::vector<int>{3}));
    EXPECT_EQ(slot(3), "c-50012-14-14");
    // Asking again right after the grant finds nothing due, so no second copy appears.
    EXPECT_FALSE(run().board().grantDueRealmCards().done);
    EXPECT_EQ(std::count(cards().begin(), cards().end(), "c-50012-14-14"), 1);
}

TEST_F(RealmCardsTest, ALevelWithoutARealmPlacesNothing) {
    // A copy, so the later comparison is with the board as it was before the call.
    const auto before = cards();
    const BoardChange change = run().board().grantDueRealmCards();
    EXPECT_FALSE(change.done);
    EXPECT_TRUE(change.notices.empty());
    EXPECT_EQ(cards(), before);
}

TEST_F(RealmCardsTest, EveryCardDueComesInLevelOrderAndWaitsTogetherOnAFullBoard) {
    // Setting the level directly skips playerUpgrade, so cards 14 and 15 are both due and neither
    // is placed.
    player().mainLevel = 3;  // a board that lost both cards
    fillBoard();
    const BoardChange waiting = run().board().grantDueRealmCards();
    // Both waiting cards share one notice, named in level order.
    EXPECT_EQ(waiting.notices, (std::vector<BoardNotice>{{"卡池已满，炼气、道基将在卡池有空位时放入", false}}));
    EXPECT_EQ(run().board().missingRealmCards(), (std::vector<int>{14, 15}));

    // Freeing a slot is enough: card 14 moves in without another call to grantDueRealmCards, and
    // card 15 keeps waiting.
    run().board().clear(40);
    EXPECT_EQ(slot(40), "c-50012-14-14");
    const BoardChange stillWaiting = run().board().grantDueRealmCards();
    EXPECT_EQ(stillWaiting.notices, (std::vector<BoardNotice>{{"卡池已满，道基将在卡池有空位时放入", false}}));

    run().board().clear(41);
    EXPECT_EQ(slot(41), "c-50012-15-15");
    EXPECT_TRUE(run().board().missingRealmCards().empty());
    EXPECT_TRUE(run().board().grantDueRealmCards().notices.empty());
}

TEST_F(RealmCardsTest, TheTipIndexIsTheNextRealmLevel) {
    // Each band of ten includes its upper end: up to level 90 the index matches (level - 1) / 10
    // in whole numbers, so 20 gives 1 and 90 gives 8. From 91 on it is 0 again.
    const std::vector<std::pair<int, int>> cases{{1, 0}, {5, 0}, {10, 0}, {11, 1}, {20, 1}, {90, 8}, {91, 0}, {100, 0}};
    for (const auto& [level, idx] : cases) {
        player().mainLevel = level;
        EXPECT_EQ(run().nextRealmTipIdx(), idx) << "level " << level;
    }
}

TEST_F(RealmCardsTest, TheLevelTipNamesTheNextGoalWithAPositiveCount) {
    // The count runs to the next level that opens a band: 35 needs 6 to reach 41, and 90 needs 1
    // to reach 91. From 91 the goal is level 100, so 91 shows 9, and at 100 a fixed text without a
    // count replaces it.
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
