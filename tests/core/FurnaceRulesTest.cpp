// Both furnaces: feeding (whole items only), the production cycle that the
// board drives with game time, the take-out and the sale.
#include <map>

#include "GoodsFixture.h"

namespace lingka::test {
namespace {

class FurnaceRulesTest : public GoodsTest {
protected:
    // Takes the furnace id from the record placed last, so uid must belong to a furnace of that
    // same kind, and at least one alchemy furnace must exist.
    MedicineFurnaceRecord& furnace(int uid) { return *run().findMedicineFurnace(run().medicineFurnaceRecords().back().furnaceId, uid); }
};

TEST_F(FurnaceRulesTest, FeedingTakesWholeItemsThatFit) {
    struct Case {
        int valueBefore;
        int held;  // of the herb of value 20
        int valueAfter;
        int heldAfter;  // 0: the card left the board
        bool done;
    };
    // The number fed is the smaller of what is held and the space divided by 20, rounded down. A
    // space of 70 takes three, raising 30 to 90, and the remaining 10 stays unfilled.
    const Case cases[] = {
        {90, 3, 90, 3, false},  // space 10 < one item: nothing goes in
        {30, 3, 90, 0, true},   // space 70, k 3: all of it
        {0, 8, 100, 3, true},   // space 100, k 5 of 8
    };
    for (const Case& c : cases) {
        const int uid = placeFurnace(9);
        furnace(uid).materialValue = c.valueBefore;
        give(22, c.held);
        const GoodsResult fed = run().feedFurnace(FurnaceKind::medicine, uid, 22);
        EXPECT_EQ(fed.done, c.done) << c.valueBefore;
        EXPECT_EQ(furnace(uid).materialValue, c.valueAfter) << c.valueBefore;
        EXPECT_EQ(run().materialCount(22), c.heldAfter) << c.valueBefore;
        EXPECT_EQ(stackSlot(22) >= 0, c.heldAfter > 0) << c.valueBefore;
        // Clears the case away, so the next one counts its herbs from zero. The herb is looked up
        // first because the second case uses up its whole stack.
        if (run().findMaterial(22)) run().sellMaterial(22, false);
        run().sellFurnace(FurnaceKind::medicine, uid);
    }
}

TEST_F(FurnaceRulesTest, AFullFurnaceOrTheWrongMaterialIsRefused) {
    const int uid = placeFurnace(9);
    furnace(uid).materialValue = 100;
    give(22, 2);
    const GoodsResult full = run().feedFurnace(FurnaceKind::medicine, uid, 22);
    ASSERT_TRUE(full.notice);
    EXPECT_EQ(full.notice->text, "材料已放满");
    EXPECT_EQ(run().materialCount(22), 2);

    furnace(uid).materialValue = 0;
    give(8, 2);  // forging material
    // The furnace is empty and the ore has a value, so neither space nor value can be the reason
    // for the refusal, only the kind of material.
    EXPECT_FALSE(run().feedFurnace(FurnaceKind::medicine, uid, 8).done);
    EXPECT_EQ(furnace(uid).materialValue, 0);
}

TEST_F(FurnaceRulesTest, AMaterialOfNoValueNeverDivides) {
    // A row the content checker would reject, as a damaged package might hold it.
    for (CommonCard& card : GameFiles::instance().commonCardList)
        if (card.id == 7) card.effect1 = 0;
    const int uid = placeFurnace(9);
    give(7, 3);
    // The number of items comes from dividing the space by the value of one, so a value of 0 must
    // be refused before that step, with nothing taken from the stack.
    EXPECT_FALSE(run().feedFurnace(FurnaceKind::medicine, uid, 7).done);
    EXPECT_EQ(run().materialCount(7), 3);
    EXPECT_EQ(furnace(uid).materialValue, 0);
}

TEST_F(FurnaceRulesTest, ThreeCyclesMakeThreeProductsAndStop) {
    const int uid = placeFurnace(9);  // condition 30
    // Each product uses up 30, so 90 is enough for exactly three.
    furnace(uid).materialValue = 90;
    EXPECT_EQ(run().startFurnaceIfReady(FurnaceKind::medicine, uid), FurnaceReadiness::started);
    int made = 0;
    for (int frame = 0; frame < 15 * 60; ++frame) {
        // A card view rebuilt on the way asks again; the cycle runs on as it was.
        if (frame == 200) {
            // Frame 200 lies about 3.3 seconds into the first five-second cycle. If asking again
            // restarted the cycle, the third product would come too late for the fifteen seconds.
            EXPECT_EQ(run().startFurnaceIfReady(FurnaceKind::medicine, uid), FurnaceReadiness::producing);
        }
        made += static_cast<int>(run().advanceFurnaces(1.0 / 60).size());
    }
    // Fifteen seconds of 1/60 s frames add up a hair short of 15.
    made += static_cast<int>(run().advanceFurnaces(1e-9).size());
    EXPECT_EQ(made, 3);
    EXPECT_EQ(furnace(uid).productNum, 3);
    EXPECT_EQ(furnace(uid).materialValue, 0);
    EXPECT_FALSE(run().anyFurnaceProducing());
    EXPECT_TRUE(run().advanceFurnaces(60).empty());
}

TEST_F(FurnaceRulesTest, AFullOutputStoreStopsProduction) {
    const int uid = placeFurnace(9);  // 5 products at most
    furnace(uid).materialValue = 100;
    furnace(uid).productNum = 4;
    ASSERT_EQ(run().startFurnaceIfReady(FurnaceKind::medicine, uid), FurnaceReadiness::started);
    // Thirty seconds would cover six cycles and the material three products, but the store has
    // room for one. The step ends there, and only that one product is charged: 100 - 30 = 70.
    EXPECT_EQ(run().advanceFurnaces(30).size(), 1u);
    EXPECT_EQ(furnace(uid).productNum, 5);
    EXPECT_EQ(furnace(uid).materialValue, 70);
    EXPECT_EQ(run().startFurnaceIfReady(FurnaceKind::medicine, uid), FurnaceReadiness::outputFull);
    give(22, 1);
    const GoodsResult fed = run().feedFurnace(FurnaceKind::medicine, uid, 22);
    // A full store stops production, not feeding: the herb of value 20 fits into the space of 30.
    // So a result can be done and carry a notice at the same time.
    EXPECT_TRUE(fed.done);
    ASSERT_TRUE(fed.notice);
    EXPECT_EQ(fed.notice->text, "产物已满，取出后生产");
}

TEST_F(FurnaceRulesTest, TakeOutHandsEveryProductToTheBoardAtOnce) {
    const int uid = placeFurnace(9);  // makes pill 11
    furnace(uid).productNum = 8;
    leaveEmpty(2);
    std::vector<int> products;
    const GoodsResult taken = run().takeFurnaceProducts(FurnaceKind::medicine, uid, products);
    EXPECT_TRUE(taken.done);
    // min(8, 5, 2 empty slots); the pills stack on one card.
    EXPECT_EQ(products, (std::vector<int>{11, 11}));
    EXPECT_EQ(furnace(uid).productNum, 6);
    // The limit counts one empty slot per product, even though both pills end up on one card.
    EXPECT_EQ(run().medicineCount(11), 2);
    EXPECT_GE(stackSlot(11), 0);

    leaveEmpty(0);
    const std::vector<std::string> full = cards();
    // Refused although a stack of pill 11 is on the board: with no empty slot nothing is taken
    // out, and the products stay in the furnace.
    const GoodsResult refused = run().takeFurnaceProducts(FurnaceKind::medicine, uid, products);
    ASSERT_TRUE(refused.notice);
    EXPECT_EQ(refused.notice->text, "卡池已满");
    EXPECT_EQ(furnace(uid).productNum, 6);
    EXPECT_EQ(cards(), full);

    furnace(uid).productNum = 0;
    // The board is still full here, so this notice shows that the missing products are reported
    // ahead of the missing slots.
    EXPECT_EQ(run().takeFurnaceProducts(FurnaceKind::medicine, uid, products).notice->text, "没有丹药");
}

TEST_F(FurnaceRulesTest, ProductsAreDrawnByWeight) {
    const int uid = placeFurnace(23);  // "11_1;21_3;"
    std::map<int, int> counts;
    for (int i = 0; i < 10000; ++i) {
        // One product per round makes one draw per round. The pills gather on two stacks, so the
        // board does not fill up over the rounds.
        furnace(uid).productNum = 1;
        std::vector<int> products;
        run().takeFurnaceProducts(FurnaceKind::medicine, uid, products);
        for (int p : products) ++counts[p];
    }
    EXPECT_EQ(counts[11] + counts[21], 10000);
    // Weights 1 and 3 give an expected ratio of 3, and the tolerance of 0.3 is more than four
    // standard deviations for 10000 draws.
    EXPECT_NEAR(static_cast<double>(counts[21]) / counts[11], 3.0, 0.3);
}

TEST_F(FurnaceRulesTest, SellingWaitsForTheProducts) {
    const int uid = placeFurnace(10);
    // Noted before the sale, since afterwards the card can no longer be found by its id.
    const int at = slotOf(10, uid);
    // Refers to the record inside the run's list, so it must not be used once the sale below has
    // removed that record.
    EquipmentFurnaceRecord& forge = run().equipmentFurnaceRecords().back();
    forge.productNum = 1;
    forge.materialValue = 60;
    const int before = player().mainCurrency;
    const GoodsResult refused = run().sellFurnace(FurnaceKind::equipment, uid);
    ASSERT_TRUE(refused.notice);
    EXPECT_EQ(refused.notice->text, "炼器炉中还有装备，无法出售");
    EXPECT_EQ(player().mainCurrency, before);
    forge.productNum = 0;
    // The material of value 60 is still inside: only finished products hold up a sale.
    EXPECT_TRUE(run().sellFurnace(FurnaceKind::equipment, uid).done);
    EXPECT_EQ(player().mainCurrency - before, 100);
    EXPECT_EQ(slot(at), "n");
    EXPECT_TRUE(run().equipmentFurnaceRecords().empty());
}

}  // namespace
}  // namespace lingka::test
