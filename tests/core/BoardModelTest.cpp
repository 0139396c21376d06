// The board model: the new board, slot queries, the record a card entering
// the board gets, stacking against instance cards, and the cards that
// replace one another in a slot.
#include "BoardFixture.h"

namespace lingka::test {
namespace {

using BoardModelTest = BoardTest;

TEST_F(BoardModelTest, NewAndFullBoardQueries) {
    ASSERT_EQ(cards().size(), 72u);
    EXPECT_EQ(run().emptySlotCount(), 69);
    EXPECT_EQ(run().firstEmptySlot(), 3);
    EXPECT_TRUE(run().hasEmptySlot());
    EXPECT_EQ(run().slotOfMenuCard(70002), 0);
    EXPECT_EQ(run().slotOfMenuCard(70001), -1);
    EXPECT_EQ(run().slotOfCard(1, false, 1), 2);

    fillBoard();
    EXPECT_FALSE(run().hasEmptySlot());
    EXPECT_EQ(run().emptySlotCount(), 0);
    EXPECT_EQ(run().firstEmptySlot(), -1);
}

TEST_F(BoardModelTest, EntryTextsAndLookups) {
    allowBrokenRecord("two stack cards without a record, for the lookup");
    // A stacking entry ignores instanceId; an unknown card has no entry at all.
    EXPECT_EQ(RunData::cardEntryText(4, true, 5), "c-50002-4-4");
    EXPECT_EQ(RunData::cardEntryText(4, true, 0), "c-50002-4-4");
    EXPECT_EQ(RunData::cardEntryText(12, false, 7), "c-50010-12-7");
    EXPECT_EQ(RunData::cardEntryText(404, true, 0), "");
    EXPECT_EQ(run().slotOfCard(404, true, 0), -1);
    EXPECT_EQ(RunData::menuCardEntry(70000), "m-70000");

    putInSlot(9, "c-50002-4-4");
    putInSlot(5, "c-50002-4-4");
    EXPECT_EQ(run().slotOfCard(4, true, 0), 5);  // the lower of two

    // A card whose record is gone (a damaged save) only moves, as an unknown one does.
    EXPECT_TRUE(run().slotEntry(5).isInert());
    putInSlot(10, "c-50010-12-9");
    EXPECT_TRUE(run().slotEntry(10).isInert());
    EXPECT_EQ(run().board().resolveDrop(10, 2), DropAction::swap);
    run().board().receiveBought(4, 1);
    EXPECT_TRUE(run().slotEntry(5).isCard());

    EXPECT_EQ(RunData::cardTypeValue(1), 50000);
    EXPECT_EQ(RunData::cardTypeValue(17), 50014);
    EXPECT_EQ(RunData::cardIdBySubId(1, 3), 18);
    EXPECT_EQ(RunData::cardIdBySubId(13, 9), 0);
    EXPECT_EQ(RunData::cardNameOf(404), "");
    ASSERT_NE(RunData::getMedicineItemById(19), nullptr);
    EXPECT_EQ(RunData::getMedicineItemById(19)->useNumLimit, 10);
}

TEST_F(BoardModelTest, StoredRecordOfACardEnteringTheBoard) {
    allowBrokenRecord("the records of cards entering the board, made by their step alone");
    struct Case {
        int ccId;
        int returned;
    };
    // Stacking kinds return their ccId, a pill 0, a book its bookId, instances a fresh id.
    for (const Case c : {Case{3, 3}, Case{4, 4}, Case{7, 7}, Case{13, 13}, Case{16, 16}, Case{11, 0}, Case{5, 1},
                         Case{6, 1}, Case{9, 1}, Case{10, 1}, Case{12, 1}}) {
        SCOPED_TRACE(c.ccId);
        EXPECT_EQ(run().addStoredRecord(RunData::cardTypeValue(c.ccId), c.ccId, 2), c.returned);
    }
    EXPECT_EQ(run().materialCount(4), 2);
    EXPECT_EQ(run().findMaterial(4)->typeValue, 50002);
    EXPECT_EQ(run().medicineCount(11), 2);
    ASSERT_EQ(run().bookRecords().size(), 1u);
    EXPECT_EQ(run().bookRecords()[0].bookId, 1);
    ASSERT_NE(run().findMedicineFurnace(1, 1), nullptr);
    ASSERT_NE(run().findEquipmentFurnace(1, 1), nullptr);
    ASSERT_NE(run().findBlueprint(6, 1), nullptr);
    EXPECT_EQ(run().findBlueprint(6, 1)->materialsFed, (std::vector<int>{0, 0, 0}));

    // Equipment rolls each attribute of its item: attack 10..12, health 50..50.
    const EquipmentRecord* piece = run().findEquipment(12, 1);
    ASSERT_NE(piece, nullptr);
    EXPECT_EQ(piece->type, 1);
    EXPECT_EQ(piece->attrs, "2_4");
    ASSERT_EQ(piece->attrValues.size(), 2u);
    EXPECT_GE(piece->attrValues[0], 10);
    EXPECT_LE(piece->attrValues[0], 12);
    EXPECT_EQ(piece->attrValues[1], 50);

    // A released id is handed out again before a fresh one.
    run().deleteEquipment(12, 1);
    EXPECT_EQ(run().addEquipment(12), 1);
    EXPECT_EQ(run().addEquipment(12), 2);
}

TEST_F(BoardModelTest, StackingDropsShareOneCard) {
    BoardChange first = run().board().receiveFound(4, 3, CardRect{});
    EXPECT_EQ(slot(3), "c-50002-4-4");
    EXPECT_EQ(first.rebuilt, (std::vector<int>{3}));
    EXPECT_FALSE(first.fly);  // a new card does not fly
    EXPECT_EQ(run().materialCount(4), 3);

    const auto before = cards();
    BoardChange second = run().board().receiveFound(4, 2, CardRect{});
    EXPECT_EQ(cards(), before);
    EXPECT_EQ(run().materialCount(4), 5);
    EXPECT_TRUE(second.rebuilt.empty());
    EXPECT_EQ(second.refreshed, (std::vector<int>{3}));
    EXPECT_EQ(second.fly, (FlyCard{4, 2, 3, CardRect{}}));

    // A harvest or purchase of the same goods refreshes without a fly card.
    BoardChange third = run().board().receiveBought(4, 1);
    EXPECT_FALSE(third.fly);
    EXPECT_EQ(third.refreshed, (std::vector<int>{3}));

    // Pills stack the same way, on their own record.
    run().board().receiveBought(11, 2);
    run().board().receiveBought(11, 4);
    EXPECT_EQ(slot(4), "c-50009-11-11");
    EXPECT_EQ(run().medicineCount(11), 6);
    EXPECT_EQ(run().findMaterial(11), nullptr);
    EXPECT_EQ(run().emptySlotCount(), 67);
}

TEST_F(BoardModelTest, InstanceAndSingleCardsTakeANewSlotPerArrival) {
    // Two pieces of equipment in one purchase make one card with one new piece.
    run().board().receiveBought(12, 2);
    EXPECT_EQ(slot(3), "c-50010-12-1");
    EXPECT_EQ(run().equipmentRecords().size(), 1u);

    run().board().receiveBought(12, 1);
    run().board().receiveBought(9, 1);
    run().board().receiveBought(6, 1);
    run().board().receiveBought(5, 1);
    run().board().receiveBought(5, 1);
    run().board().receiveBought(14, 1);
    run().board().receiveBought(17, 1);
    const std::vector<std::string> expected{"c-50010-12-2", "c-50007-9-1", "c-50004-6-1", "c-50003-5-5",
                                            "c-50003-5-5",  "c-50012-14-14", "c-50014-17-17"};
    for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(slot(4 + static_cast<int>(i)), expected[i]);
    EXPECT_EQ(run().bookRecords().size(), 2u);
    EXPECT_TRUE(run().materialRecords().empty());  // realm and gift cards have no record
}

TEST_F(BoardModelTest, BoughtOrDroppedMapTakesTheMapPath) {
    const BoardChange bought = run().board().receiveBought(18, 1);
    EXPECT_EQ(slot(3), "c-50000-18-3");
    EXPECT_EQ(bought.rebuilt, (std::vector<int>{3}));
    ASSERT_NE(run().findMap(3), nullptr);
    EXPECT_EQ(run().findMap(3)->location, RunData::onBoardLocation);
    EXPECT_EQ(run().findMaterial(18), nullptr);

    // A map already owned, on the board or in the collection, is not given twice.
    EXPECT_FALSE(run().board().receiveFound(18, 1, CardRect{}).done);
    run().putMapInCollection(1, true);
    fillBoard();
    const BoardChange owned = run().board().receiveBought(1, 1);
    EXPECT_FALSE(owned.done);
    EXPECT_TRUE(owned.notices.empty());  // nothing was lost
    EXPECT_EQ(run().mapRecords().size(), 2u);
    EXPECT_TRUE(run().board().canPlace(18, 1));
}

TEST_F(BoardModelTest, DroppedInstanceCardsAndPillsKeepTheirOwnPath) {
    run().board().receiveFound(12, 1, CardRect{});
    run().board().receiveFound(11, 3, CardRect{});
    run().board().receiveFound(5, 2, CardRect{});  // a dropped book is a book card, not a stack
    EXPECT_EQ(slot(3), "c-50010-12-1");
    EXPECT_EQ(slot(4), "c-50009-11-11");
    EXPECT_EQ(slot(5), "c-50003-5-5");
    EXPECT_EQ(run().equipmentRecords().size(), 1u);
    EXPECT_EQ(run().medicineCount(11), 3);
    EXPECT_EQ(run().findMaterial(5), nullptr);
    EXPECT_EQ(run().bookRecords().size(), 1u);
}

TEST_F(BoardModelTest, ProductsAndTakenOffPiecesTakeTheSlotTheyReplace) {
    allowBrokenRecord("blueprint and equipment cards placed by hand, without records");
    putInSlot(10, "c-50004-6-1");
    const auto before = cards();
    const BoardChange done = run().board().replaceBlueprint(10, 9);
    EXPECT_EQ(slot(10), "c-50007-9-1");
    EXPECT_EQ(done.rebuilt, (std::vector<int>{10}));
    ASSERT_NE(run().findMedicineFurnace(1, 1), nullptr);
    for (int i = 0; i < 72; ++i) {
        if (i != 10) {
            EXPECT_EQ(slot(i), before[static_cast<std::size_t>(i)]) << i;
        }
    }

    // A product that stacks onto its card leaves the blueprint's slot empty.
    putInSlot(11, "c-50004-6-2");
    run().board().receiveBought(4, 1);  // slot 3
    run().board().replaceBlueprint(11, 4);
    EXPECT_EQ(slot(11), "n");
    EXPECT_EQ(run().materialCount(4), 2);

    EquipmentRecord worn;
    worn.ccId = 12;
    worn.uniqueId = 4;
    putInSlot(7, "c-50010-12-9");
    EXPECT_EQ(run().board().putTakenOffInSlot(7, worn).rebuilt, (std::vector<int>{7}));
    EXPECT_EQ(slot(7), "c-50010-12-4");
}

TEST_F(BoardModelTest, CardsLeavingEmptyTheirSlot) {
    run().board().receiveBought(4, 3);   // slot 3
    run().board().receiveBought(19, 2);  // slot 4, a pill with a use limit
    run().board().receiveBought(11, 1);  // slot 5

    EXPECT_EQ(run().board().materialCountChanged(4, false).refreshed, (std::vector<int>{3}));
    EXPECT_EQ(run().board().materialCountChanged(4, true).rebuilt, (std::vector<int>{3}));
    EXPECT_EQ(slot(3), "n");
    EXPECT_EQ(run().findMaterial(4), nullptr);

    // A limited pill keeps its record (and usedNum); an unlimited one does not.
    run().findMedicine(19)->usedNum = 4;
    run().board().pillCountChanged(19, true);
    run().board().pillCountChanged(11, true);
    EXPECT_EQ(slot(4), "n");
    EXPECT_EQ(slot(5), "n");
    EXPECT_EQ(run().findMedicine(11), nullptr);
    ASSERT_NE(run().findMedicine(19), nullptr);
    run().findMedicine(19)->quantity = 0;
    run().board().receiveBought(19, 2);
    EXPECT_EQ(slot(3), "c-50009-19-19");
    EXPECT_EQ(run().findMedicine(19)->quantity, 2);
    EXPECT_EQ(run().findMedicine(19)->usedNum, 4);

    putInSlot(6, "c-50014-17-17");  // a gift card: nothing holds it on the board
    EXPECT_EQ(run().board().clear(6).rebuilt, (std::vector<int>{6}));
    EXPECT_EQ(slot(6), "n");
    EXPECT_FALSE(run().board().clear(72).done);
    EXPECT_FALSE(run().board().clear(-1).done);
    EXPECT_EQ(cards().size(), 72u);
}

}  // namespace
}  // namespace lingka::test
