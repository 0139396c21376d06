// The run state's own small rules: names, the game clock, volumes, card-type
// values, the lottery and a new game on a table without its first level.
#include "RunDataFixture.h"
#include "core/TextFormat.h"

namespace lingka::test {
namespace {

using NewGameTest = RunDataTest;

// Two random numbers index two lists, the first part of the name and then the last. The result is
// returned and also stored in the player's record.
TEST_F(NewGameTest, RandomNameJoinsOneEntryOfEachList) {
    struct Case {
        int first;
        int last;
        const char* name;
    };
    for (const Case c : {Case{41, 0, "澹台忘忧"}, Case{0, 0, "风忘忧"}, Case{77, 107, "全真谷雨"}}) {
        random.push({c.first, c.last});
        EXPECT_EQ(run().getRandomName(), c.name);
        EXPECT_EQ(player().playerName, c.name);
    }
}

TEST_F(NewGameTest, GameClockVolumesAndCardTypeValues) {
    startNewPlayer();
    EXPECT_EQ(run().playerGameSeconds(), 0);
    // Game time is counted from the new player's start, and 720 seconds of it make one year in the
    // calendar text.
    clock.advance(720);
    EXPECT_EQ(run().playerGameSeconds(), 720);
    EXPECT_EQ(TextFormat::gameCalendarText(run().playerGameSeconds()), "1年0月0日");

    run().setMusicVolume(0.25f);
    run().setSoundsVolume(1.0f);
    EXPECT_EQ(player().bgmVolume, 0.25f);
    EXPECT_EQ(player().soundsVolume, 1.0f);

    EXPECT_EQ(RunData::cardTypeValueAt(0), 50000);
    EXPECT_EQ(RunData::cardTypeValueAt(14), static_cast<int>(RunData::commonCardType::gift_card));
    EXPECT_EQ(RunData::menuNames[static_cast<int>(RunData::menuType::videoShop) - 70000], "天道商店");
}

// The number drawn goes to the first index whose running sum is greater than it. With 0, 5, 5 the
// sums are 0, 5, 10: 4 gives index 1 and 5 gives index 2, and a weight of 0 is not picked. Empty
// or all-zero weights give 0, so a caller has to check that an entry 0 exists.
TEST_F(NewGameTest, LotteryPicksByRunningSum) {
    struct Case {
        std::vector<int> weights;
        int draw;
        int index;
    };
    const Case cases[] = {
        {{0, 5, 5}, 0, 1}, {{0, 5, 5}, 4, 1}, {{0, 5, 5}, 5, 2}, {{0, 5, 5}, 9, 2},
        {{0, 0, 0}, 0, 0}, {{}, 0, 0},        {{7}, 6, 0},
    };
    for (const Case& c : cases) {
        random.push(c.draw);
        EXPECT_EQ(RunData::weightedPick(c.weights), c.index) << "draw " << c.draw;
    }
}

TEST_F(NewGameTest, MissingFirstLevelRowIsLoggedNotFatal) {
    // The table has its header lines but no rows, so level 1 cannot be found.
    texts.set("Texts/player_level_data", headerLines(18));
    startNewPlayer();
    EXPECT_TRUE(log.contains(LogLevel::Error, "找不到等级数据: 1"));
    EXPECT_EQ(player().mainLevel, 1);
    EXPECT_EQ(player().maxEnergy, 200);
    // The error does not stop the start: the board is still laid out and the player stays usable
    // at level 1.
    EXPECT_EQ(run().boardEntries().size(), 72u);
    EXPECT_FALSE(run().playerUpgrade());
    run().refreshDailyRecords();
    EXPECT_EQ(player().currentEnergy, 200);
}

}  // namespace
}  // namespace lingka::test
