// Dropping a dragged card: what each drop does, the swap, and putting a card
// away into the storage ring or the map collection.
#include "BoardFixture.h"

namespace lingka::test {
namespace {

// Lays out a board whose slots are known by number, so that each drop can be written as a pair of
// slots.
class BoardDropTest : public BoardTest {
protected:
    // 0 market, 1 character, 2 map 1, then a card of each kind a drop tells apart.
    void SetUp() override {
        // Has to come first: it fills the catalogue and starts the player whose board the
        // following lines add to.
        BoardTest::SetUp();
        // Each card goes to the next empty slot, so the order of the ids decides the slot: 4 lands
        // in 3, 7 in 4, and so on up to 16 in 10. Adding or moving an id shifts the constants
        // below.
        for (int ccId : {4, 7, 8, 9, 10, 14, 15, 16}) run().board().receiveBought(ccId, 2);
        putInSlot(11, "m-70001");
        putInSlot(12, "m-70000");
        putInSlot(13, "c-50002-404-404");  // a card the tables no longer hold
    }
};

// Slot numbers as SetUp leaves them; kEmpty is the first slot it does not fill.
constexpr int kCommon = 3, kAlchemy = 4, kForging = 5, kAlchemyFurnace = 6, kForgingFurnace = 7, kRealm1 = 8,
              kRealm2 = 9, kRealmExp = 10, kRing = 11, kMapMenu = 12, kInert = 13, kEmpty = 14;

// All rows run on one board, so resolveDrop must only decide and move nothing, or later rows would
// see other cards.
TEST_F(BoardDropTest, EachDropIsDecidedByBothCards) {
    // Checks the layout first: if the last bought card is not in its slot, the constants are off
    // and the table means nothing.
    ASSERT_EQ(slot(kRealmExp), "c-50013-16-16");
    struct Case {
        int from;
        int to;
        DropAction action;
    };
    // Direction matters: a material dropped on its furnace feeds it, but the furnace dropped on
    // the material swaps. Realm experience 16 feeds only realm 2, not realm 1. Slots run from 0 to
    // 71, so -1 and 72 put the card back.
    const Case cases[] = {
        {kCommon, kCommon, DropAction::restore},
        {kCommon, -1, DropAction::restore},
        {kCommon, 72, DropAction::restore},
        {kEmpty, kCommon, DropAction::restore},
        {kCommon, kEmpty, DropAction::swap},
        {kCommon, 0, DropAction::swap},  // a common material onto a menu card
        {kCommon, kRing, DropAction::swap},
        {0, kEmpty, DropAction::swap},   // menu cards only move
        {0, kCommon, DropAction::swap},
        {kInert, kCommon, DropAction::swap},
        {kCommon, kInert, DropAction::swap},
        {2, kMapMenu, DropAction::putAwayMap},
        {2, kRing, DropAction::swap},
        {2, 0, DropAction::swap},
        {kAlchemy, kRing, DropAction::putAwayMaterial},
        {kForging, kRing, DropAction::putAwayMaterial},
        {kAlchemy, kMapMenu, DropAction::swap},
        {kAlchemy, kAlchemyFurnace, DropAction::feedMedicineFurnace},
        {kAlchemy, kForgingFurnace, DropAction::swap},
        {kForging, kForgingFurnace, DropAction::feedEquipmentFurnace},
        {kForging, kAlchemyFurnace, DropAction::swap},
        {kRealmExp, kRealm2, DropAction::feedRealm},
        {kRealmExp, kRealm1, DropAction::swap},
        {kCommon, kRealm2, DropAction::swap},
        {kAlchemyFurnace, kAlchemy, DropAction::swap},
    };
    for (const Case& c : cases)
        EXPECT_EQ(run().board().resolveDrop(c.from, c.to), c.action) << c.from << " onto " << c.to;

    // Filled only after the table, since the same drop gives putAwayMaterial while the ring has
    // room.
    fillRing();
    EXPECT_EQ(run().board().resolveDrop(kAlchemy, kRing), DropAction::ringFull);
    EXPECT_TRUE(log.contains("储物戒指满了"));
}

TEST_F(BoardDropTest, SwapExchangesExactlyTwoEntries) {
    // auto makes a copy of the entries here, not a reference, so the board can be compared with
    // its earlier state.
    const auto before = cards();
    ASSERT_TRUE(run().board().swap(5, 9));
    for (int i = 0; i < 72; ++i) {
        const int from = i == 5 ? 9 : (i == 9 ? 5 : i);
        EXPECT_EQ(slot(i), before[static_cast<std::size_t>(from)]) << i;
    }
    // The same slot twice, one below the board and one past its end are refused without a change.
    for (const auto& [a, b] : {std::pair{5, 5}, std::pair{-1, 5}, std::pair{5, 72}}) {
        const auto now = cards();
        EXPECT_FALSE(run().board().swap(a, b));
        EXPECT_EQ(cards(), now);
    }
}

TEST_F(BoardDropTest, PuttingAwayEmptiesTheSlotAndKeepsTheRecord) {
    const BoardChange ring = run().board().putAway(kAlchemy);
    EXPECT_EQ(ring.rebuilt, (std::vector<int>{kAlchemy}));
    EXPECT_EQ(slot(kAlchemy), "n");
    EXPECT_EQ(run().findMaterial(7)->location, 1);
    EXPECT_EQ(run().materialCount(7), 2);
    // The ring counts kinds, not pieces: the stack of 2 takes one place.
    EXPECT_EQ(player().ringItemCount, 1);
    ASSERT_EQ(run().materialsInRing().size(), 1u);
    EXPECT_EQ(run().materialsInRing()[0].ccId, 7);

    run().board().putAway(2);
    EXPECT_EQ(slot(2), "n");
    EXPECT_EQ(run().findMap(1)->location, 1);

    const auto before = cards();
    EXPECT_FALSE(run().board().putAway(kCommon).done);  // common materials stay on the board
    EXPECT_FALSE(run().board().putAway(kRing).done);
    // The herb put away above already holds a place; fillRing adds records up to the capacity
    // without touching the board, so the comparison below still holds.
    fillRing();
    EXPECT_FALSE(run().board().putAway(kForging).done);
    EXPECT_EQ(cards(), before);
}

}  // namespace
}  // namespace lingka::test
