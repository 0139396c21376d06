// Materials and the storage ring: the ring's size, selling from the
// common-material popup, taking a stack out of the ring, and using materials.
#include "GoodsFixture.h"

namespace lingka::test {
namespace {

using MaterialRulesTest = GoodsTest;

// Capacity is counted in records held in the ring. One stack of 1 and 23 stacks of 99999 use all
// 24 places, and the next kind is refused both when dropped on the ring and when put away, with
// its card left where it was.
TEST_F(MaterialRulesTest, TheRingCountsKindsNotItems) {
    // 24 kinds in the ring, whatever their stacks, fill it.
    for (int i = 0; i < RunData::ringCapacity; ++i) {
        const int ccId = 1000 + i;
        run().addOrSetMaterial(ccId, 50005, i == 0 ? 1 : 99999, false);
        run().putMaterialInRing(ccId, true);
    }
    EXPECT_EQ(player().ringItemCount, 24);
    EXPECT_TRUE(run().isRingFull());
    give(7, 1);
    const int herb = stackSlot(7);
    ASSERT_GE(herb, 0);
    putInSlot(11, "m-70001");
    EXPECT_EQ(run().board().resolveDrop(herb, 11), DropAction::ringFull);
    EXPECT_FALSE(run().board().putAway(herb).done);
    EXPECT_EQ(slot(herb), "c-50005-7-7");
    EXPECT_EQ(player().ringItemCount, 24);
}

TEST_F(MaterialRulesTest, UpdateCreatesOrSetsTheCount) {
    putInSlot(3, "c-50002-4-4");  // the card whose count the record keeps
    // The last argument chooses between adding (false) and setting (true): 5, then 4 more gives 9,
    // then set back to 5. An id with no record counts as 0.
    run().addOrSetMaterial(4, 50002, 5, false);
    EXPECT_EQ(run().materialCount(4), 5);
    run().addOrSetMaterial(4, 50002, 4, false);
    EXPECT_EQ(run().materialCount(4), 9);
    run().addOrSetMaterial(4, 50002, 5, true);
    EXPECT_EQ(run().materialCount(4), 5);
    EXPECT_EQ(run().materialCount(404), 0);
}

TEST_F(MaterialRulesTest, SellKeepingOne) {
    give(4, 7);
    const int iron = stackSlot(4);
    int refreshes = 0;
    auto sub = EventManager::instance().boardChanged.subscribe([&](const BoardChange& c) {
        // Counts only changes whose refreshed list is exactly the iron's slot, so a sale that
        // announced other slots as well would not be counted.
        if (c.refreshed == std::vector<int>{iron}) ++refreshes;
    });
    const int before = player().mainCurrency;
    GoodsResult sold = run().sellMaterial(4, true);
    EXPECT_TRUE(sold.done);
    EXPECT_EQ(player().mainCurrency - before, 18);  // 6 × 3
    EXPECT_EQ(run().materialCount(4), 1);
    EXPECT_EQ(refreshes, 1);

    // With one item left, nothing can be sold while keeping one. The refusal carries a plain
    // notice rather than a warning, and money and stack stay as they were.
    GoodsResult again = run().sellMaterial(4, true);
    EXPECT_FALSE(again.done);
    ASSERT_TRUE(again.notice);
    EXPECT_EQ(again.notice->text, "只剩1张");
    EXPECT_FALSE(again.notice->isWarning);
    EXPECT_EQ(player().mainCurrency - before, 18);
    EXPECT_EQ(run().materialCount(4), 1);
}

TEST_F(MaterialRulesTest, SellAllEmptiesTheSlotAndDeletesTheRecord) {
    give(4, 7);
    const int iron = stackSlot(4);
    const int before = player().mainCurrency;
    EXPECT_TRUE(run().sellMaterial(4, false).done);
    EXPECT_EQ(player().mainCurrency - before, 21);
    EXPECT_EQ(slot(iron), "n");
    EXPECT_EQ(run().findMaterial(4), nullptr);
}

TEST_F(MaterialRulesTest, TakingOutOfTheRingNeedsASlot) {
    give(7, 6);
    const int herb = stackSlot(7);
    ASSERT_TRUE(run().board().putAway(herb).done);
    EXPECT_EQ(player().ringItemCount, 1);

    fillBoard();
    const std::vector<std::string> fullBoard = cards();
    // A refusal must leave nothing half moved: the record keeps location 1, which is the ring, and
    // the ring count stays 1. With slot 20 freed, the same call moves the whole stack of 6 there.
    GoodsResult refused = run().takeMaterialOutOfRing(7);
    EXPECT_FALSE(refused.done);
    ASSERT_TRUE(refused.notice);
    EXPECT_EQ(refused.notice->text, "卡池已满");
    EXPECT_EQ(cards(), fullBoard);
    EXPECT_EQ(run().findMaterial(7)->location, 1);
    EXPECT_EQ(player().ringItemCount, 1);

    putInSlot(20, "n");
    EXPECT_TRUE(run().takeMaterialOutOfRing(7).done);
    EXPECT_EQ(slot(20), "c-50005-7-7");
    EXPECT_EQ(run().materialCount(7), 6);
    EXPECT_EQ(player().ringItemCount, 0);
}

TEST_F(MaterialRulesTest, AMaterialUsedUpInTheRingLeavesTheBoardAlone) {
    give(4, 2);
    give(6, 1);  // the blueprint needs iron ×2
    give(7, 3);
    const int herb = stackSlot(7);
    ASSERT_TRUE(run().board().putAway(herb).done);
    // Iron into the ring by the rule's own path: a blueprint counts it there too.
    run().putMaterialInRing(4, true);
    putInSlot(stackSlot(4), "n");
    EXPECT_EQ(player().ringItemCount, 2);
    // Copied after the iron's card is cleared, so the later comparison sees only what completing
    // the blueprint changed.
    const std::vector<std::string> before = cards();
    const int blueprint = slotOf(6, run().blueprintRecords().back().uniqueId);

    EXPECT_TRUE(run().completeBlueprint(6, run().blueprintRecords().back().uniqueId).done);
    EXPECT_EQ(run().findMaterial(4), nullptr);
    EXPECT_EQ(player().ringItemCount, 1);
    // The iron had no card on the board when it ran out, so no slot may be emptied on its behalf;
    // only the blueprint's own slot is allowed to change.
    for (int i = 0; i < static_cast<int>(before.size()); ++i)
        if (i != blueprint) {
            EXPECT_EQ(slot(i), before[static_cast<std::size_t>(i)]) << "slot " << i;
        }
}

TEST_F(MaterialRulesTest, UsingAMaterialHealsUpToTheMaximumAndGivesExperience) {
    // Only 30 health is missing, so 3 × 20 = 60 stops at the maximum. The experience is added in
    // full: 3 × 50 = 150.
    player().currentHealth = player().finalHealth - 30;
    run().useMaterialByType(2, 20, 3);
    EXPECT_EQ(player().currentHealth, player().finalHealth);
    const double exp = player().currentExp;
    run().useMaterialByType(3, 50, 3);
    EXPECT_DOUBLE_EQ(player().currentExp, exp + 150);
}

}  // namespace
}  // namespace lingka::test
