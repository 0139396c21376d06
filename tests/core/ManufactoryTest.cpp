// Workshops: activation, the harvest reckoned from the clock, the full
// board, and upgrades with their stones and materials.
#include "BoardFixture.h"

namespace lingka::test {
namespace {

class ManufactoryTest : public BoardTest {
protected:
    void SetUp() override {
        RunDataTest::SetUp();
        fillBoardTables(texts);
        // Type 1 makes currency (3), 5 a cycle at level 1 and 5 more each level;
        // an upgrade costs 1000 stones and 2 iron (4). Level 13 is the top.
        std::vector<std::string> rows;
        for (int level = 1; level <= 13; ++level)
            rows.push_back(std::to_string(level) + ",灵脉" + std::to_string(level) + ",1," + std::to_string(level) + ",3," +
                           std::to_string(5 * level) + (level < 13 ? ",1000,4,2" : ",0,,"));
        texts.set("Texts/manufactory_item", tableText(9, rows));
        startNewPlayer();
    }

    ManufactoryRecord& workshop() { return *run().findManufactory(1); }
};

TEST_F(ManufactoryTest, ANewPlayerHasThreeIdleWorkshopsThatStartOnce) {
    ASSERT_EQ(run().manufactoryRecords().size(), 3u);
    for (int type = 1; type <= 3; ++type) EXPECT_FALSE(run().isManufactoryActive(type));
    run().activateManufactory(1);
    EXPECT_TRUE(run().isManufactoryActive(1));
    EXPECT_EQ(workshop().harvestTime, kStart);
    EXPECT_EQ(workshop().activeTime, kStart);
    // A second set-up of its card later starts nothing over.
    clock.advance(500);
    run().activateManufactory(1);
    EXPECT_EQ(workshop().harvestTime, kStart);
    EXPECT_EQ(run().findManufactory(9), nullptr);
    EXPECT_FALSE(run().isManufactoryActive(9));
}

TEST_F(ManufactoryTest, CyclesCountFromTheLastHarvestForTwelveHoursAtMost) {
    run().activateManufactory(1);
    const std::pair<std::int64_t, int> cases[] = {
        {0, 0}, {119, 0}, {120, 1}, {1000, 8}, {12 * 3600, 360}, {20 * 3600, 360}, {-3600, 0}};
    for (const auto& [seconds, cycles] : cases)
        EXPECT_EQ(run().manufactoryCyclesReady(kStart + seconds, 1), cycles) << seconds;
    EXPECT_EQ(run().manufactoryCyclesReady(kStart + 3600, 2), 0);  // not working yet
}

TEST_F(ManufactoryTest, AHarvestGivesTheReadyItemsAndRestartsTheClock) {
    run().activateManufactory(1);
    EXPECT_EQ(run().harvestManufactory(1).refusal(), "当前没有资源");
    clock.advance(1000);
    EXPECT_EQ(run().getManufactoryPending(1), 40);
    ASSERT_FALSE(run().harvestManufactory(1).refusal());
    EXPECT_EQ(run().materialCount(3), 40);
    EXPECT_EQ(workshop().harvestTime, kStart + 1000);  // the 40 s beyond the last cycle are gone
    EXPECT_EQ(run().getManufactoryPending(1), 0);
}

TEST_F(ManufactoryTest, AFullBoardStacksOntoTheProductOrKeepsTheHarvestWaiting) {
    run().activateManufactory(1);
    fillBoard();
    clock.advance(240);
    EXPECT_EQ(run().harvestManufactory(1).refusal(), "卡池已满");
    EXPECT_EQ(workshop().harvestTime, kStart);
    EXPECT_EQ(run().materialCount(3), 0);
    EXPECT_EQ(run().getManufactoryPending(1), 10);
    // With the product's card on the board, the harvest stacks onto it.
    cards().back() = "c-50001-3-3";
    run().addOrSetMaterial(3, 50001, 7, true);
    ASSERT_FALSE(run().harvestManufactory(1).refusal());
    EXPECT_EQ(run().materialCount(3), 17);
    EXPECT_EQ(workshop().harvestTime, kStart + 240);
}

TEST_F(ManufactoryTest, AnUpgradeSpendsStonesAndMaterial) {
    run().activateManufactory(1);
    player().mainCurrency = 999;
    run().board().receiveFound(4, 2);
    EXPECT_EQ(run().upgradeManufactoryWithCost(1).refusal(), "材料不足");  // one stone short
    player().mainCurrency = 1000;
    run().addOrSetMaterial(4, 50002, 1, true);
    EXPECT_EQ(run().upgradeManufactoryWithCost(1).refusal(), "材料不足");  // one iron short
    EXPECT_EQ(workshop().level, 1);
    EXPECT_EQ(player().mainCurrency, 1000);

    run().addOrSetMaterial(4, 50002, 2, true);
    const int ironSlot = run().slotOfCard(4, true, 0);
    ASSERT_GE(ironSlot, 0);
    ASSERT_FALSE(run().upgradeManufactoryWithCost(1).refusal());
    EXPECT_EQ(workshop().level, 2);
    EXPECT_EQ(player().mainCurrency, 0);
    // The last of the iron went: its card leaves the board.
    EXPECT_EQ(run().findMaterial(4), nullptr);
    EXPECT_EQ(slot(ironSlot), "n");
    // Ready cycles count at the new level's amount.
    clock.advance(240);
    EXPECT_EQ(run().getManufactoryPending(1), 20);
}

TEST_F(ManufactoryTest, TheTopLevelDoesNotUpgrade) {
    workshop().level = 13;
    player().mainCurrency = 100000;
    run().board().receiveFound(4, 10);
    EXPECT_TRUE(run().isManufactoryAtMaxLevel(1));
    EXPECT_FALSE(run().upgradeManufactoryWithCost(1).refusal());
    EXPECT_EQ(workshop().level, 13);
    EXPECT_EQ(player().mainCurrency, 100000);
    EXPECT_EQ(run().materialCount(4), 10);
    // A workshop whose rows are missing from the table is refused, not upgraded.
    EXPECT_EQ(run().upgradeManufactoryWithCost(2).refusal(), "材料不足");
    EXPECT_EQ(run().findManufactory(2)->level, 1);
    EXPECT_TRUE(log.contains(LogLevel::Error, "工坊升级失败"));
}

}  // namespace
}  // namespace lingka::test
