// YuanYing: levels paid in pills, the rolls' limits and prices, the roll
// itself (the battle rewards' roll) and the full-board rule before paying.
#include "RealmFixture.h"

namespace lingka::test {

namespace {

class YuanYingTest : public RealmTest {
protected:
    // Reference point for gainedSince(), which reports what was added after this snapshot.
    std::map<int, int> before;  // the holdings at the start

    // The base setup goes first, so the snapshot already includes whatever that setup leaves with
    // the player.
    void SetUp() override {
        RealmTest::SetUp();
        before = holdings();
    }
    YuanYingRecord& yy() { return player().yuanyingData; }
    void givePills(int n) { run().addOrSetMedicine(11, n, true); }
};

// Both kinds of roll and the bare check give the same refusal at level 0, and the 100 energy stays
// whole although it would pay for a roll.
TEST_F(YuanYingTest, LevelZeroRollsNothing) {
    player().currentEnergy = 100;
    EXPECT_EQ(run().yuanyingNormalRoll().refusal(), "先升级");
    EXPECT_EQ(run().yuanyingRollRefusal(true).refusal(), "先升级");
    EXPECT_EQ(run().yuanyingVideoRoll().refusal(), "先升级");
    EXPECT_EQ(player().currentEnergy, 100);
    EXPECT_EQ(run().yuanyingRow(), nullptr);
}

TEST_F(YuanYingTest, ALevelIsPaidWithAllThePillsItAsks) {
    yy().level = 2;
    putInSlot(20, "c-50009-11-11");
    givePills(4);
    EXPECT_EQ(run().upgradeYuanYing().refusal(), "材料不足");
    EXPECT_EQ(yy().level, 2);
    givePills(5);
    ASSERT_TRUE(run().upgradeYuanYing().done);
    EXPECT_EQ(yy().level, 3);
    EXPECT_EQ(run().medicineCount(11), 0);
    // The board is told of the new pill count by hand here; with the count at 0, the pill card in
    // slot 20 gives way to "n", an empty slot.
    run().board().pillCountChanged(11, true);
    EXPECT_EQ(slot(20), "n");
    EXPECT_EQ(run().upgradeYuanYing().refusal(), "已满级");
}

// 19 is one short of the price. Three rolls then take 100 to 40, and the fourth is refused by the
// daily limit although 40 would still pay for two.
TEST_F(YuanYingTest, ThreeEnergyRollsADayForTwentyEach) {
    yy().level = 1;
    player().currentEnergy = 19;
    EXPECT_EQ(run().yuanyingNormalRoll().refusal(), "灵力不足");
    player().currentEnergy = 100;
    for (int k = 0; k < 3; ++k) ASSERT_TRUE(run().yuanyingNormalRoll().done);
    EXPECT_EQ(player().currentEnergy, 40);
    EXPECT_EQ(run().yuanyingNormalRoll().refusal(), "已达到当日次数上限");
    EXPECT_EQ(player().currentEnergy, 40);
    EXPECT_EQ(yy().normalRecord, 3);
}

TEST_F(YuanYingTest, ARollHandsEverythingItDroppedToTheBoardAtOnce) {
    yy().level = 1;  // 100 of item 4 always; item 7 at weight 0
    random.push({100, 0, 1});  // item 4's count; item 7: the draw 0 meets weight 0, its count 1
    const YuanYingRoll roll = run().yuanyingVideoRoll();
    ASSERT_TRUE(roll.done);
    EXPECT_EQ(roll.drops, (std::vector<Goods>{{4, 100}, {7, 1}}));
    EXPECT_EQ(gainedSince(before), (std::vector<std::string>{"4*100", "7*1"}));
    EXPECT_EQ(yy().videoRecord, 1);
    EXPECT_EQ(player().videosWatched, 1);

    // A miss draws no count for item 7, so two queued numbers are enough here where the hit above
    // needed three.
    random.push({100, 1});  // item 7's draw 1 misses
    EXPECT_EQ(run().yuanyingVideoRoll().drops, (std::vector<Goods>{{4, 100}}));
}

TEST_F(YuanYingTest, AFullBoardRefusesARollBeforeAnythingIsPaid) {
    yy().level = 1;
    player().currentEnergy = 100;
    fillBoard();
    // Taken again because fillBoard() changes the holdings; the first snapshot would show the
    // filling as a gain.
    before = holdings();
    EXPECT_EQ(run().yuanyingNormalRoll().refusal(), "卡池已满");
    EXPECT_EQ(run().yuanyingRollRefusal(true).refusal(), "卡池已满");
    EXPECT_EQ(player().currentEnergy, 100);
    EXPECT_EQ(yy().normalRecord, 0);
    EXPECT_TRUE(gainedSince(before).empty());
}

// A level with no row must fail before energy is taken, and asking for the next row must give null
// as well.
TEST_F(YuanYingTest, AMissingLevelRowIsNeverRead) {
    yy().level = 7;  // past the table
    player().currentEnergy = 100;
    EXPECT_FALSE(run().yuanyingNormalRoll().done);
    EXPECT_EQ(player().currentEnergy, 100);
    EXPECT_EQ(run().yuanyingNextRow(), nullptr);
}

}  // namespace

}  // namespace lingka::test
