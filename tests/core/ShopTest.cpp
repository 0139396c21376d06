// The market's rules: floors opening with the level, the floor shown and its
// neighbours, reshuffles, and purchases with their once-only records.
#include <algorithm>

#include "BoardFixture.h"

namespace lingka::test {
namespace {

// Every card of the board fixture that a shop may sell.
const std::vector<int> kGoods{3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 16, 17, 19};

class ShopTest : public BoardTest {
protected:
    void SetUp() override {
        RunDataTest::SetUp();
        fillBoardTables(texts);
        // Floors 1 to 12 open at levels 1, 3, 4 ... 13; floor 1 sells all 14 goods,
        // floor 2 three goods (fewer than a display), the others one each.
        std::vector<std::string> shops{"1,凡尘集市,1,300,14"};
        for (int id = 2; id <= 12; ++id)
            shops.push_back(std::to_string(id) + ",第" + std::to_string(id) + "层," + std::to_string(id + 1) + ",500,1");
        texts.set("Texts/shop_data", tableText(5, shops));
        // id,shopId,sIdx,ccId,number,price,repurchase,purchaseNum
        std::vector<std::string> goods;
        int row = 1;
        for (int ccId : kGoods) {
            const bool onceOnly = ccId == 5 || ccId == 12;  // the book and the sword
            const bool bulk = ccId == 4;                    // iron: 10 at 100 each
            goods.push_back(std::to_string(row++) + ",1,0," + std::to_string(ccId) + ",1," + (bulk ? "100" : "50") + "," +
                            (onceOnly ? "0" : "1") + "," + (bulk ? "10" : "0"));
        }
        goods.push_back(std::to_string(row++) + ",2,0,4,5,100,1,0");
        goods.push_back(std::to_string(row++) + ",2,0,7,1,100,1,0");
        goods.push_back(std::to_string(row++) + ",2,0,8,1,100,1,0");
        for (int id = 3; id <= 12; ++id) goods.push_back(std::to_string(row++) + "," + std::to_string(id) + ",0,4,1,10,1,0");
        texts.set("Texts/shop_item", tableText(8, goods));
        startNewPlayer();
        player().mainCurrency = 100000;
        before = holdings();
    }

    std::map<int, int> before;  // the holdings at the start
    std::vector<std::string> arrived() { return gainedSince(before); }

    const std::vector<int>& shown(int sId) { return run().findShop(sId)->showItems; }
};

TEST_F(ShopTest, ALevelUpOpensAFloorWithItsFirstTwelveGoods) {
    EXPECT_EQ(run().openShopCount, 1);
    EXPECT_EQ(run().shopToShow(), 1);
    EXPECT_EQ(shown(1), std::vector<int>(kGoods.begin(), kGoods.begin() + 12));
    EXPECT_EQ(run().findShop(2), nullptr);

    player().currentExp = player().upgradeExp;
    ASSERT_TRUE(run().playerUpgrade());  // level 2: nothing new
    EXPECT_EQ(run().openShopCount, 1);
    player().currentExp = player().upgradeExp;
    ASSERT_TRUE(run().playerUpgrade());  // level 3 opens floor 2
    EXPECT_EQ(run().openShopCount, 2);
    EXPECT_EQ(run().shopToShow(), 2);
    // A floor with fewer goods than a display shows what it has.
    EXPECT_EQ(shown(2), (std::vector<int>{4, 7, 8}));
}

TEST_F(ShopTest, TheFloorShownAndItsNeighbours) {
    struct Case {
        int level;
        int shownId;
        int prev;  // 0: stays, with the warning
        std::optional<std::string> prevWarning;
        int next;
        std::optional<std::string> nextWarning;
    };
    const Case cases[] = {
        {1, 1, 0, "没有上一层", 0, "境界不足"},           // one floor open
        {4, 3, 2, std::nullopt, 0, "境界不足"},           // the highest open floor
        {13, 10, 9, std::nullopt, 0, "开发中，稍后开放"},  // 12 open: floor 10 at most
    };
    for (const Case& c : cases) {
        player().mainLevel = c.level;
        run().updateOpenShops();
        EXPECT_EQ(run().shopToShow(), c.shownId) << c.level;
        const ShopStep prev = run().getPrevShop(c.shownId);
        EXPECT_EQ(prev.shopId, c.prev ? c.prev : c.shownId) << c.level;
        EXPECT_EQ(prev.refusal(), c.prevWarning) << c.level;
        const ShopStep next = run().getNextShop(c.shownId);
        EXPECT_EQ(next.shopId, c.next ? c.next : c.shownId) << c.level;
        EXPECT_EQ(next.refusal(), c.nextWarning) << c.level;
    }
    // From a lower floor, next goes up.
    EXPECT_EQ(run().getNextShop(9).shopId, 10);
    EXPECT_TRUE(run().getNextShop(9).done);
}

TEST_F(ShopTest, NoOpenFloorAndUnknownIdsAreHarmless) {
    player().mainLevel = 0;
    run().updateOpenShops();
    EXPECT_EQ(run().openShopCount, 0);
    EXPECT_EQ(run().latestShop(), nullptr);
    EXPECT_EQ(run().shopToShow(), 0);
    EXPECT_EQ(run().getNextShop(0).refusal(), "境界不足");
    EXPECT_EQ(run().getPrevShop(0).refusal(), "没有上一层");
    EXPECT_TRUE(run().refreshShop(99).refusal().has_value());
    EXPECT_EQ(run().buyShopItem(1, 999, false).refusal(), "没有这件货物");
    EXPECT_EQ(run().buyShopItem(99, 4, false).refusal(), "坊市尚未开放");
    EXPECT_EQ(run().buyShopItem(1, 3, true).refusal(), "没有这件货物");  // no bulk purchase offered
    EXPECT_EQ(run().buyShopItem(2, 4, false).refusal(), "坊市尚未开放");  // floor 2 opens at level 3
    EXPECT_EQ(player().mainCurrency, 100000);
}

TEST_F(ShopTest, AReshufflePaysAndShowsTheFirstTwelveOfAllGoodsShuffled) {
    // Fisher-Yates over 14: draws for n = 14 ... 2, each an index below n.
    for (int n = 14; n >= 2; --n) random.push(0);
    ASSERT_FALSE(run().refreshShop(1).refusal());
    EXPECT_EQ(player().mainCurrency, 100000 - 300);
    // Each draw of 0 moves the element at 0 to the end: the list turns by one.
    std::vector<int> expected(kGoods.begin() + 1, kGoods.end());
    expected.push_back(kGoods.front());
    EXPECT_EQ(shown(1), std::vector<int>(expected.begin(), expected.begin() + 12));

    // Exactly the price left: it works and leaves 0; then it is refused.
    player().mainCurrency = 300;
    ASSERT_FALSE(run().refreshShop(1).refusal());
    EXPECT_EQ(player().mainCurrency, 0);
    const std::vector<int> before = shown(1);
    EXPECT_EQ(run().refreshShop(1).refusal(), "灵石不足");
    EXPECT_EQ(shown(1), before);
}

TEST_F(ShopTest, AOnceOnlyGoodStaysBoughtThroughReshuffles) {
    ASSERT_FALSE(run().buyShopItem(1, 12, false).refusal());
    EXPECT_TRUE(run().isOnceOnlyBought(1, 12));
    EXPECT_EQ(run().findShop(1)->repurchaseRecords, std::vector<int>{12});
    // Reshuffled away (the sword is not among the first 12) and back.
    run().setShownGoods(1, {3, 4, 5});
    run().setShownGoods(1, kGoods);
    EXPECT_TRUE(run().isOnceOnlyBought(1, 12));
    const int stones = player().mainCurrency;
    EXPECT_EQ(run().buyShopItem(1, 12, false).refusal(), "已购买");
    EXPECT_EQ(player().mainCurrency, stones);
    EXPECT_EQ(arrived(), std::vector<std::string>{"12*1"});
    // A repeatable good sells again and again, each time its number.
    for (int i = 0; i < 3; ++i) ASSERT_FALSE(run().buyShopItem(1, 11, false).refusal());
    EXPECT_EQ(run().medicineCount(11), 3);
    EXPECT_FALSE(run().isOnceOnlyBought(1, 11));
}

TEST_F(ShopTest, ABulkPurchaseCostsItsCountAtTheUnitPrice) {
    const ShopPurchase bulk = RunData::getShopPurchase(1, 4, true);
    EXPECT_EQ(bulk.count, 10);
    EXPECT_EQ(bulk.cost, 1000);
    player().mainCurrency = 1000;
    ASSERT_FALSE(run().buyShopItem(1, 4, true).refusal());
    EXPECT_EQ(player().mainCurrency, 0);
    EXPECT_EQ(arrived(), std::vector<std::string>{"4*10"});
    EXPECT_EQ(run().materialCount(4), 10);
    // Floor 2 sells 5 iron for 100 a purchase.
    player().mainLevel = 3;
    run().updateOpenShops();
    player().mainCurrency = 100;
    ASSERT_FALSE(run().buyShopItem(2, 4, false).refusal());
    EXPECT_EQ(run().materialCount(4), 15);
}

TEST_F(ShopTest, AFullBoardRefusesBeforeAnythingIsPaid) {
    fillBoard();
    before = holdings();
    // A once-only good is not recorded, nothing is paid, nothing arrives.
    EXPECT_EQ(run().buyShopItem(1, 12, false).refusal(), "卡池已满");
    EXPECT_EQ(run().buyShopItem(1, 4, true).refusal(), "卡池已满");
    EXPECT_FALSE(run().isOnceOnlyBought(1, 12));
    EXPECT_EQ(player().mainCurrency, 100000);
    EXPECT_TRUE(arrived().empty());
    // Without the stones, nothing either.
    cards().back() = "n";
    player().mainCurrency = 49;
    EXPECT_EQ(run().buyShopItem(1, 12, false).refusal(), "灵石不足");
    EXPECT_FALSE(run().isOnceOnlyBought(1, 12));
    EXPECT_EQ(player().mainCurrency, 49);
}

TEST_F(ShopTest, TheDisplayKeepsAtMostTwelveAndTheRecordsSurviveASave) {
    run().setShownGoods(1, kGoods);
    EXPECT_EQ(shown(1).size(), 12u);
    ASSERT_FALSE(run().buyShopItem(1, 5, false).refusal());
    ASSERT_TRUE(GameFiles::instance().saveGame(player()));
    const PlayerRecord saved = savedRecord();
    ASSERT_FALSE(saved.shopRecords.empty());
    EXPECT_EQ(saved.shopRecords[0].repurchaseRecords, std::vector<int>{5});
    EXPECT_EQ(saved.shopRecords[0].showItems, shown(1));
}

}  // namespace
}  // namespace lingka::test
