// The full-board rule: goods of a card already on the board need no slot,
// costly actions ask first, and goods that arrive unasked go into the ring,
// wait for a slot or are named as lost; nothing is ever placed off the board.
#include "BoardFixture.h"

namespace lingka::test {
namespace {

class BoardFullTest : public BoardTest {
protected:
    // Common material 4 and pill 11 on the board, forging material 8 in the ring.
    void SetUp() override {
        BoardTest::SetUp();
        run().board().receiveBought(4, 1);
        run().board().receiveBought(11, 1);
        run().board().receiveBought(8, 1);
        ASSERT_TRUE(run().board().putAway(run().slotOfCard(8, true, 0)).done);
    }
    void expectBoardUnchanged(const std::vector<std::string>& before) {
        EXPECT_EQ(cards(), before);
        EXPECT_EQ(cards().size(), 72u);
    }
};

TEST_F(BoardFullTest, AskingFirstCountsOnlyTheSlotsNewCardsNeed) {
    fillBoard();
    putInSlot(40, "n");  // one slot left
    struct Case {
        std::vector<Goods> goods;
        int needed;
    };
    const Case cases[] = {
        {{{4, 5}}, 0},                  // onto its card
        {{{11, 5}}, 0},                 // pill onto its card
        {{{8, 5}}, 0},                  // onto its stack in the ring
        {{{1, 1}}, 0},                  // a map already owned
        {{{7, 1}}, 1},                  // a new stack
        {{{7, 1}, {7, 2}}, 1},          // the same new stack twice
        {{{7, 1}, {16, 1}}, 2},         // two new stacks
        {{{18, 1}}, 1},                 // a new map
        {{{12, 2}}, 1},                 // one instance card per arrival
        {{{12, 1}, {12, 1}, {4, 9}}, 2},
        {{{404, 1}}, -1},               // unknown card
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.goods.front().ccId << " x" << c.goods.size());
        EXPECT_EQ(run().board().slotsNeeded(c.goods), c.needed);
        EXPECT_EQ(run().board().canPlaceAll(c.goods), c.needed >= 0 && c.needed <= 1);
    }
    putInSlot(40, "c-50014-17-17");
    EXPECT_TRUE(run().board().canPlace(4, 5));
    EXPECT_FALSE(run().board().canPlace(7, 1));
}

TEST_F(BoardFullTest, GoodsOfACardOnTheBoardStackOnAFullBoard) {
    fillBoard();
    const auto before = cards();
    EXPECT_TRUE(run().board().receiveBought(4, 5).done);
    EXPECT_TRUE(run().board().receiveFound(4, 2).done);
    EXPECT_TRUE(run().board().receiveBought(11, 3).done);
    EXPECT_EQ(run().materialCount(4), 8);
    EXPECT_EQ(run().medicineCount(11), 4);
    expectBoardUnchanged(before);
}

TEST_F(BoardFullTest, ArrivalsForAStackInTheRingJoinItThere) {
    const BoardChange bought = run().board().receiveBought(8, 4);
    EXPECT_EQ(run().materialCount(8), 5);
    EXPECT_EQ(run().findMaterial(8)->location, 1);
    EXPECT_EQ(player().ringItemCount, 1);
    EXPECT_EQ(run().slotOfCard(8, true, 0), -1);
    EXPECT_EQ(bought.notices, (std::vector<BoardNotice>{{"玄铁×4已放入储物戒指", false}}));

    // A map's drop flies to the ring's card when it lies on the board.
    putInSlot(20, "m-70001");
    const BoardChange dropped = run().board().receiveFound(8, 2, CardRect{});
    EXPECT_EQ(dropped.fly, (FlyCard{8, 2, 20, CardRect{}}));
    EXPECT_TRUE(dropped.notices.empty());

    // Counting it down where it lies keeps it in the ring; using it up frees its place.
    run().addOrSetMaterial(8, 50006, 1, true);
    EXPECT_EQ(run().findMaterial(8)->location, 1);
    const auto before = cards();
    run().board().materialCountChanged(8, true);
    EXPECT_EQ(run().findMaterial(8), nullptr);
    EXPECT_EQ(player().ringItemCount, 0);
    EXPECT_EQ(cards(), before);
}

TEST_F(BoardFullTest, UnaskedGoodsGoIntoTheRingOrAreNamedAsLost) {
    fillBoard();
    const auto before = cards();

    const BoardChange toRing = run().board().receiveFound(7, 3);
    EXPECT_TRUE(toRing.done);
    EXPECT_EQ(toRing.notices, (std::vector<BoardNotice>{{"卡池已满，灵草×3已放入储物戒指", false}}));
    EXPECT_EQ(run().materialCount(7), 3);
    EXPECT_EQ(run().findMaterial(7)->location, 1);
    EXPECT_EQ(player().ringItemCount, 2);

    fillRing();
    const BoardChange lost = run().board().receiveBought(16, 2);
    EXPECT_FALSE(lost.done);
    EXPECT_EQ(lost.notices, (std::vector<BoardNotice>{{"卡池已满，道基灵液×2已丢失", true}}));
    EXPECT_EQ(run().findMaterial(16), nullptr);

    // Nothing is created for a card that cannot be placed.
    const BoardChange piece = run().board().receiveBought(12, 1);
    EXPECT_EQ(piece.notices, (std::vector<BoardNotice>{{"卡池已满，青锋剑已丢失", true}}));
    EXPECT_TRUE(run().equipmentRecords().empty());
    EXPECT_FALSE(run().board().receiveBought(5, 1).done);
    EXPECT_TRUE(run().bookRecords().empty());
    expectBoardUnchanged(before);
}

TEST_F(BoardFullTest, MenuCardOfAFinishedMapWaitsForASlot) {
    run().findMap(1)->finishBoss = 1;
    fillBoard();
    const auto before = cards();

    const BoardChange waiting = run().board().grantMenuCard(70000);
    EXPECT_FALSE(waiting.done);
    EXPECT_EQ(waiting.notices, (std::vector<BoardNotice>{{"卡池已满，坤舆万图集将在卡池有空位时放入", false}}));
    expectBoardUnchanged(before);

    const BoardChange sold = run().board().clear(30);
    EXPECT_EQ(slot(30), "m-70000");
    EXPECT_EQ(sold.rebuilt, (std::vector<int>{30}));
    EXPECT_FALSE(run().board().grantMenuCard(70000).done);  // already there
    EXPECT_EQ(run().slotOfEntry("m-70000"), 30);

    EXPECT_FALSE(run().board().grantMenuCard(8).done);  // not a menu card
}

TEST_F(BoardFullTest, RealmCardOfALevelWaitsForASlot) {
    player().mainLevel = 2;
    fillBoard();
    const auto before = cards();
    const BoardChange waiting = run().board().grantDueRealmCards();
    EXPECT_EQ(waiting.notices, (std::vector<BoardNotice>{{"卡池已满，炼气将在卡池有空位时放入", false}}));
    expectBoardUnchanged(before);

    run().board().clear(50);
    EXPECT_EQ(slot(50), "c-50012-14-14");

    // With room the card comes at once, and only once.
    run().board().clear(60);
    run().board().clear(61);
    player().mainLevel = 3;
    EXPECT_EQ(run().board().grantDueRealmCards().rebuilt, (std::vector<int>{60}));
    EXPECT_EQ(slot(60), "c-50012-15-15");
    EXPECT_FALSE(run().board().grantDueRealmCards().done);
    EXPECT_EQ(slot(61), "n");
    player().mainLevel = 1;
    EXPECT_FALSE(run().board().grantDueRealmCards().done);
}

TEST_F(BoardFullTest, TakeOutsOnAFullBoardLeaveTheCardWhereItWas) {
    run().board().putAway(2);  // map 1 into the collection
    fillBoard();
    const auto before = cards();
    EXPECT_FALSE(run().board().canTakeOutMap(1));
    EXPECT_FALSE(run().board().canTakeOutMaterial(8));
    EXPECT_TRUE(run().board().canTakeOutMaterial(4));  // its card is on the board

    // The popups flag the card as taken out before they raise the event.
    run().putMapInCollection(1, false);
    EXPECT_EQ(run().board().takeOutMap(1).notices, (std::vector<BoardNotice>{{"卡池已满", true}}));
    EXPECT_EQ(run().findMap(1)->location, 1);
    run().putMaterialInRing(8, false);
    EXPECT_EQ(run().board().takeOutMaterial(8).notices, (std::vector<BoardNotice>{{"卡池已满", true}}));
    EXPECT_EQ(run().findMaterial(8)->location, 1);
    EXPECT_EQ(player().ringItemCount, 1);
    expectBoardUnchanged(before);

    run().board().clear(10);
    run().board().clear(11);
    EXPECT_TRUE(run().board().canTakeOutMap(1));
    run().putMapInCollection(1, false);
    EXPECT_EQ(run().board().takeOutMap(1).rebuilt, (std::vector<int>{10}));
    EXPECT_EQ(slot(10), "c-50000-1-1");
    EXPECT_EQ(run().findMap(1)->location, RunData::onBoardLocation);
    EXPECT_EQ(run().board().takeOutMaterial(8).rebuilt, (std::vector<int>{11}));
    EXPECT_EQ(slot(11), "c-50006-8-8");
    EXPECT_EQ(player().ringItemCount, 0);
    EXPECT_EQ(run().materialCount(8), 1);
}

TEST_F(BoardFullTest, NextMapOnAFullBoardGoesToTheCollection) {
    fillBoard();
    const auto before = cards();
    const BoardChange finished = run().board().grantNextMap(1);
    EXPECT_EQ(finished.notices, (std::vector<BoardNotice>{{"卡池已满，青木林已放入坤舆万图集", false}}));
    ASSERT_NE(run().findMap(2), nullptr);
    EXPECT_EQ(run().findMap(2)->location, 1);
    expectBoardUnchanged(before);
    EXPECT_FALSE(run().board().grantNextMap(1).done);  // map 2 is owned already
    EXPECT_EQ(run().mapRecords().size(), 2u);

    run().board().clear(70);
    EXPECT_EQ(run().board().grantNextMap(44).rebuilt, (std::vector<int>{70}));
    EXPECT_EQ(slot(70), "c-50000-20-45");
    EXPECT_FALSE(run().board().grantNextMap(45).done);  // no map beyond 45
    EXPECT_EQ(run().mapRecords().size(), 3u);
}

TEST_F(BoardFullTest, EquipmentTakenOffWaitsForASlot) {
    run().board().receiveBought(12, 1);
    const int cardSlot = run().slotOfEntry("c-50010-12-1");
    EquipmentRecord& piece = run().equipmentRecords().front();
    piece.isWearing = 1;
    run().board().clear(cardSlot);  // worn: its card leaves the board
    fillBoard();

    piece.isWearing = 0;
    const BoardChange off = run().board().returnTakenOff(piece);
    EXPECT_EQ(off.notices, (std::vector<BoardNotice>{{"卡池已满，青锋剑将在卡池有空位时放入", false}}));
    EXPECT_EQ(run().slotOfEntry("c-50010-12-1"), -1);

    const BoardChange freed = run().board().pillCountChanged(11, true);
    EXPECT_EQ(freed.rebuilt.size(), 1u);
    EXPECT_EQ(slot(freed.rebuilt.front()), "c-50010-12-1");
}

}  // namespace
}  // namespace lingka::test
