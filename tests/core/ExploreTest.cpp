// Maps: the tap with its refusals, drop or battle, progress and the boss,
// the next map, the map collection, and the confirm of a battle with its
// reward roll. No board view is listening: the rules place the goods.
#include <algorithm>
#include <functional>

#include "BoardFixture.h"

namespace lingka::test {
namespace {

// On the board fixture: monsters 1 (ordinary, drops iron 4) and 2 (the boss,
// drops a pill 11 for sure); map 3 fights nobody (a content fault).
void fillExploreTables(MemoryTextResources& texts) {
    // id,name,icon,attack,defense,health,dodge,accurate,crit,critDamage,doubleHit,reflect,dropItems
    texts.set("Texts/npc_data", tableText(13, {
                                                  "1,野狗,monster_wild_dog,24,4,46,18,8,30,0,10,0,4_2-2_10000;3_5-6_0;",
                                                  "2,狼王,monster_wolf_king,30,4,92,18,8,30,0,10,0,11_1-1_10000;",
                                              }));
    // The tests show what the numbers do: 300 is the progress one ordinary win adds, 500 the
    // battle chance; then come the ordinary monsters, the boss and the drops. Map 3 leaves its
    // monster list empty, which is what gets its tap refused. The last column leads to the menu
    // card a boss win grants: map 1 gives m-70000, map 45 gives m-70004.
    texts.set("Texts/explore_card", tableText(8, {
                                                     "1,云梦泽,300,500,1;,2,4_1-3_100;,maps",
                                                     "2,青木林,300,500,1;,2,4_1-3_100;, Backpack ",
                                                     "3,落霞谷,300,500,,2,4_1-3_100;,",
                                                     "45,终焉之地,300,500,1;,2,4_1-3_100;,adshop",
                                                 }));
}

class ExploreTest : public BoardTest {
protected:
    // The tables have to be filled before startNewPlayer, so that the run begins with the explore
    // rows in place and map 1 on its record.
    void SetUp() override {
        RunDataTest::SetUp();
        fillBoardTables(texts);
        fillExploreTables(texts);
        startNewPlayer();
    }

    // Hands out the run's own record, so the tests arrange a state by assigning through it. It is
    // looked up afresh on each call, because rules that grant maps add to the same list.
    MapRecord& map(int ecId) {
        MapRecord* m = run().findMap(ecId);
        EXPECT_NE(m, nullptr);
        return *m;
    }
    std::string progressOf(int ecId) { return RunData::mapProgressText(map(ecId)); }

    // A member, so that a subscription taken in a derived SetUp lasts as long as the test.
    // ExploreTest itself subscribes to nothing.
    std::vector<Subscription> subs;
};

TEST_F(ExploreTest, TheLotteryFollowsTheWeights) {
    const std::vector<int> weights{100, 100, 100, 20};
    struct Case {
        int draw;
        int index;
    };
    // The running sums are 100, 200, 300 and 320, and the pick is the first index whose sum lies
    // above the draw. So 99 still belongs to index 0, 100 opens index 1, and 300 to 319 are the
    // narrow last band.
    for (const Case& c : {Case{0, 0}, Case{99, 0}, Case{100, 1}, Case{299, 2}, Case{300, 3}, Case{319, 3}}) {
        random.push(c.draw);
        EXPECT_EQ(RunData::weightedPick(weights), c.index) << c.draw;
    }
    // With no weight to draw against the answer is still 0. For an empty list that is not a valid
    // index, so a caller has to rule out the empty list first.
    EXPECT_EQ(RunData::weightedPick({0, 0}), 0);
    EXPECT_EQ(RunData::weightedPick({}), 0);

    int last = 0;
    constexpr int kDraws = 32000;
    // The scripted draws are used up, so these are the fixture's own. The comparison adds 0 or 1,
    // and the tolerance of 250 below is nearly six standard deviations.
    for (int i = 0; i < kDraws; ++i) last += RunData::weightedPick(weights) == 3;
    EXPECT_NEAR(last, kDraws * 20 / 320, 250);  // 2000 expected, sd about 43
}

TEST_F(ExploreTest, CountsExcludeTheTopOfTheirRange) {
    struct Case {
        const char* range;
        std::vector<int> draws;  // pushed; the draw is clamped into [min, max - 1]
        int count;
    };
    // With 1-3 the possible counts are 1 and 2, so a draw of 9 is clamped to 2 and a draw of 0 to
    // 1. Equal or reversed ends give the first number, and text without two numbers gives 0.
    const Case cases[] = {
        {"1-2", {9}, 1},  {"3-3", {}, 3},  {"1-3", {9}, 2}, {"1-3", {0}, 1},
        {"5-5", {}, 5},   {"4-1", {}, 4},  {"abc", {}, 0},  {"2-", {}, 0},
    };
    for (const Case& c : cases) {
        for (int d : c.draws) random.push(d);
        EXPECT_EQ(RunData::rollCount(c.range), c.count) << c.range;
        // Even 1-2, which can only give 1, uses up its draw. One left in the queue would be taken
        // by the next case and shift its result.
        EXPECT_EQ(random.pending(), 0u) << c.range;
    }
    for (int i = 0; i < 200; ++i) EXPECT_EQ(RunData::rollCount("1-2"), 1);
}

TEST_F(ExploreTest, ADrawAtOrBelowTheBattleChanceFights) {
    struct Case {
        int draw;
        bool fights;
    };
    // 500 and 501 stand on either side of map 1's battle chance: the comparison includes the
    // chance itself.
    for (const Case& c : {Case{0, true}, Case{500, true}, Case{501, false}, Case{999, false}}) {
        const int energy = player().currentEnergy;
        // The order of the pushes is the order in which a tap draws: the battle chance first, then
        // which monster or which drop, and for a drop its count. A rule that draws in another
        // order breaks these scripted tests.
        random.push(c.draw);
        random.push(0);                // the monster, or the drop
        if (!c.fights) random.push(0);  // the drop's count
        const ExploreTap tap = run().tapMap(1);
        EXPECT_EQ(player().currentEnergy, energy - 1);
        EXPECT_TRUE(c.fights ? tap.fought() : tap.dropped()) << c.draw;
        if (c.fights) {
            EXPECT_EQ(tap.monster.id, 1);
            EXPECT_FALSE(tap.isBoss);
        } else {
            // The drop is 4_1-3_100, so the scripted 0 is clamped up to the lowest count, 1.
            EXPECT_EQ(tap.drop, (Goods{4, 1}));
            EXPECT_FALSE(tap.dropIsPill);
        }
    }
    // Chance 0 still fights on a draw of 0.
    GameFiles::instance().exploreCardList[0].battleChance = 0;
    // Only the battle draw is scripted from here on. Map 1 has one monster and one drop, so the
    // later draws cannot change whether the tap fights.
    random.push(0);
    EXPECT_TRUE(run().tapMap(1).fought());
    random.push(1);
    EXPECT_TRUE(run().tapMap(1).dropped());
}

TEST_F(ExploreTest, BossReadyFightsTheBossAndAFinishedMapOnlyDrops) {
    // isComplete means that the boss is ready to be fought, not that the map is done. The finished
    // state is finishBoss, set further down.
    map(1).isComplete = 1;
    ExploreTap tap = run().tapMap(1);
    EXPECT_TRUE(tap.fought());
    EXPECT_TRUE(tap.isBoss);
    EXPECT_EQ(tap.monster.name, "狼王");

    map(1).finishBoss = 1;
    const int energy = player().currentEnergy;
    // Unscripted draws against a chance of 500 would bring some fights in fifty taps. Getting
    // drops alone shows that a finished map no longer fights, while each tap still costs one
    // energy.
    for (int i = 0; i < 50; ++i) EXPECT_TRUE(run().tapMap(1).dropped());
    EXPECT_EQ(player().currentEnergy, energy - 50);
}

TEST_F(ExploreTest, RefusedTapsSpendNothing) {
    struct Case {
        const char* what;
        int ecId;
        // Run inside the loop on a fresh player, because anything arranged while the table is
        // built would be wiped by the reset.
        std::function<void()> arrange;
        const char* warning;
    };
    const Case cases[] = {
        {"no energy", 1, [this] { player().currentEnergy = 0; }, "灵力不足"},
        {"a full board", 1, [this] { fillBoard(); }, "卡池已满，无法探索"},
        {"a map that fights nobody", 3, [this] { run().addMapRecord(3); }, "地图数据有误，无法探索"},
        {"a map without a row", 7, [this] { run().addMapRecord(7); }, "地图数据有误，无法探索"},
        {"a map without a record", 2, [] {}, "地图数据有误，无法探索"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        resetRunSingletons();
        startNewPlayer();
        // Set before arrange, so the first case can take it down to 0 while the others have enough
        // energy and must be refused for their own reason.
        player().currentEnergy = 5;
        c.arrange();
        // Read after arrange, so that the case without energy is compared with 0 and not with 5.
        const int energy = player().currentEnergy;
        const ExploreTap tap = run().tapMap(c.ecId);
        EXPECT_FALSE(tap.done);
        EXPECT_EQ(tap.refusal(), c.warning);
        EXPECT_EQ(player().currentEnergy, energy);
    }
}

TEST_F(ExploreTest, AFullBoardStillExploresWhenEverythingWouldStack) {
    // Iron (the map's drop and the monster's first drop) and currency (its second) on the board.
    run().board().receiveBought(4, 1);
    // The stacks must be on the board before fillBoard takes the remaining slots; afterwards there
    // would be no room for their cards.
    run().board().receiveBought(3, 1);
    fillBoard();
    const int energy = player().currentEnergy;
    // 999 is above the battle chance of 500, so the tap finds iron, and the zeros choose the first
    // drop and its lowest count.
    random.push({999, 0, 0});
    const ExploreTap tap = run().tapMap(1);
    ASSERT_TRUE(tap.dropped());
    EXPECT_EQ(player().currentEnergy, energy - 1);

    // The boss drops a pill that has no card on the board yet.
    map(1).isComplete = 1;
    // The iron stack does not help here: a ready boss is judged by its own drop, pill 11, which
    // would need a slot.
    EXPECT_FALSE(run().tapMap(1).done);
    run().board().receiveBought(11, 1);  // nowhere to go: lost, the board stays full
    EXPECT_FALSE(run().tapMap(1).done);
}

TEST_F(ExploreTest, ATapIsRefusedWhenWhatItCouldBringNeedsMoreSlotsThanAreFree) {
    // A find is one iron; monster 1 may drop iron and currency together; the
    // boss a pill and, for the first win, the next map.
    struct Case {
        const char* what;
        bool bossReady;
        bool nextMapOwned;
        int free;
        bool refused;
    };
    // Slots are counted for the worst outcome of a tap. Monster 1 may bring iron and currency,
    // which is two; the boss brings a pill and the next map, also two, or just the pill once map 2
    // is owned.
    const std::vector<Case> cases{
        {"a fight may need two", false, false, 1, true},
        {"two are enough", false, false, 2, false},
        {"the boss's pill and the next map", true, false, 1, true},
        {"both fit", true, false, 2, false},
        {"the next map is owned already", true, true, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        resetRunSingletons();
        startNewPlayer();
        if (c.bossReady) map(1).isComplete = 1, map(1).progress = 1000;
        if (c.nextMapOwned) {
            // The record makes map 2 owned, and putting it in the collection keeps its card from
            // taking a slot of its own.
            run().addMapRecord(2);
            run().putMapInCollection(2, true);
        }
        fillBoard();
        // Walks back from the last slot and empties as many gift cards as the case wants free.
        // Other entries, such as the map's own card, stay where they are. It relies on the board
        // holding at least that many gift cards.
        for (int k = static_cast<int>(cards().size()) - 1, left = c.free; left > 0; --k)
            if (cards()[static_cast<std::size_t>(k)] == "c-50014-17-17") cards()[static_cast<std::size_t>(k)] = "n", --left;
        const int energy = player().currentEnergy;
        // Without a boss this draw would lead to a single iron, which fits in one slot. The first
        // case is refused all the same, so the check looks at what a tap could bring, before the
        // outcome is known.
        random.push({999, 0, 0});
        const ExploreTap tap = run().tapMap(1);
        EXPECT_EQ(!tap.done, c.refused);
        if (c.refused) {
            EXPECT_EQ(tap.refusal(), "卡池已满，无法探索");
            EXPECT_EQ(player().currentEnergy, energy);
        }
    }
}

TEST_F(ExploreTest, WinsFillTheMapAndADefeatSendsItBack) {
    EXPECT_EQ(progressOf(1), "0%");
    for (int win = 1; win <= 4; ++win) {
        // The arguments are the map, whether it was the boss, and whether the player won. The
        // result is true for the first boss win alone, so even the ordinary win that fills the map
        // returns false.
        EXPECT_FALSE(run().applyBattleToMap(1, false, true));
        if (win == 1) {
            EXPECT_EQ(progressOf(1), "30%");
        }
    }
    EXPECT_EQ(map(1).progress, 1000);  // capped from 1200
    EXPECT_EQ(map(1).isComplete, 1);
    EXPECT_EQ(progressOf(1), "挑战Boss");

    // isComplete has to be cleared as well, because while it is set the text shows the boss
    // challenge in place of the percentage.
    map(1).isComplete = 0;
    map(1).progress = 900;
    EXPECT_EQ(progressOf(1), "90%");
    run().applyBattleToMap(1, false, false);
    EXPECT_EQ(map(1).progress, 0);
    EXPECT_EQ(progressOf(1), "0%");

    // Progress counts in tenths of a percent, so 125 reads as 12.5% and 1000 is full.
    map(1).progress = 125;
    EXPECT_EQ(progressOf(1), "12.5%");
    map(1).isComplete = 1;
    map(1).progress = 1000;
    // Losing to the boss takes back the readiness as well as the progress, so the player must fill
    // the map again before the next attempt.
    run().applyBattleToMap(1, true, false);  // the boss wins
    EXPECT_EQ(map(1).isComplete, 0);
    EXPECT_EQ(map(1).progress, 0);
    EXPECT_EQ(map(1).finishBoss, 0);

    map(1).isComplete = 1;
    EXPECT_TRUE(run().applyBattleToMap(1, true, true));
    // finishBoss is already set by the call above, so this one reports false.
    EXPECT_FALSE(run().applyBattleToMap(1, true, true));  // only the first boss win finishes it
    EXPECT_EQ(progressOf(1), "探索完成");
}

TEST_F(ExploreTest, OneMapsResultLeavesTheOtherAlone) {
    run().board().grantNextMap(1);
    map(2).progress = 600;
    // The defeat comes before the win, so map 1 ends on exactly one win's 300 while map 2 keeps
    // the 600 it was given.
    run().applyBattleToMap(1, false, false);
    run().applyBattleToMap(1, false, true);
    EXPECT_EQ(map(2).progress, 600);
    EXPECT_EQ(map(1).progress, 300);
}

TEST_F(ExploreTest, ConfirmStoresTheHealthLeft) {
    const NPCData wolf = *RunData::monsterRow(1);
    run().confirmBattle(1, wolf, false, true, 37);
    EXPECT_EQ(player().currentHealth, 37);
    // Health below zero is stored as 1, so a lost battle leaves the player alive. The same defeat
    // also wipes the 300 progress from the win before it.
    run().confirmBattle(1, wolf, false, false, -20);
    EXPECT_EQ(player().currentHealth, 1);
    EXPECT_EQ(map(1).progress, 0);
}

TEST_F(ExploreTest, AWonBattlesDropsAreRolledAndOnTheBoardAtOnce) {
    const NPCData wolf = *RunData::monsterRow(1);
    // Iron at chance 10000 with the fixed count 2-2 takes no draw, so the first one in the queue
    // already belongs to the currency. A draw equal to the chance succeeds, which is why even
    // chance 0 can drop.
    random.push(0);  // currency at chance 0 meets a draw of 0
    random.push(9);  // its count, clamped to 5
    const BattleSettlement settled = run().confirmBattle(1, wolf, false, true, 40);
    EXPECT_EQ(settled.drops, (std::vector<Goods>{{4, 2}, {3, 5}}));
    EXPECT_EQ(run().materialCount(4), 2);
    EXPECT_EQ(run().materialCount(3), 5);
    EXPECT_GE(run().slotOfCard(4, true, 0), 0);
    EXPECT_EQ(map(1).progress, 300);
    EXPECT_FALSE(settled.bossBeaten);

    // A chance below 10000 fails on a higher draw; a defeat rolls nothing.
    random.push(1);
    EXPECT_EQ(run().rollDrops("4_2-2_10000;3_5-6_0;"), (std::vector<Goods>{{4, 2}}));
    // One above the chance of 9999, so the drop fails and no count is rolled for it.
    random.push(10000);
    EXPECT_EQ(run().rollDrops("3_1-1_9999;"), std::vector<Goods>{});
    EXPECT_TRUE(run().confirmBattle(1, wolf, false, false, 5).drops.empty());
    EXPECT_TRUE(run().rollDrops("").empty());
}

TEST_F(ExploreTest, ABossWinGrantsTheNextMapAndTheMenuCardOnce) {
    const NPCData boss = *RunData::monsterRow(2);
    map(1).isComplete = 1;
    map(1).progress = 1000;
    const BattleSettlement settled = run().confirmBattle(1, boss, true, true, 50);
    EXPECT_TRUE(settled.bossBeaten);
    EXPECT_EQ(settled.drops, (std::vector<Goods>{{11, 1}}));
    EXPECT_EQ(map(1).finishBoss, 1);
    EXPECT_GE(run().slotOfEntry("c-50000-2-2"), 0);
    EXPECT_GE(run().slotOfMenuCard(70000), 0);
    EXPECT_EQ(run().medicineCount(11), 1);

    // The repair granting the map again, or the card raising it again, adds nothing.
    run().board().grantNextMap(1);
    EXPECT_EQ(std::count_if(run().mapRecords().begin(), run().mapRecords().end(),
                            [](const MapRecord& m) { return m.ecId == 2; }),
              1);
    // The record, the map card and the menu card are counted separately, since each of them could
    // be doubled without the others.
    EXPECT_EQ(std::count(cards().begin(), cards().end(), "c-50000-2-2"), 1);
    EXPECT_EQ(std::count(cards().begin(), cards().end(), "m-70000"), 1);
}

TEST_F(ExploreTest, TheLastMapGrantsNoNextOne) {
    run().addMapRecord(45);
    putInSlot(3, "c-50000-20-45");
    map(45).isComplete = 1;
    // Taken after map 45's own record was added, so an unchanged size means the win granted no
    // further map.
    const std::size_t maps = run().mapRecords().size();
    EXPECT_TRUE(run().confirmBattle(45, *RunData::monsterRow(2), true, true, 50).bossBeaten);
    EXPECT_EQ(run().mapRecords().size(), maps);
    EXPECT_GE(run().slotOfMenuCard(70004), 0);  // its menu card still comes
}

TEST_F(ExploreTest, ABossWinOnAFullBoardPutsTheMapAwayAndOwesTheMenuCard) {
    fillBoard();
    map(1).isComplete = 1;
    run().confirmBattle(1, *RunData::monsterRow(2), true, true, 50);
    // Location 1 is the map collection. The new map goes there when no slot is free, so the boss
    // win does not lose it.
    EXPECT_EQ(map(2).location, 1);
    EXPECT_EQ(run().mapsInCollection().size(), 1u);
    EXPECT_LT(run().slotOfMenuCard(70000), 0);
    // The menu card comes as soon as a slot frees.
    run().board().clear(10);
    // The owed menu card is placed by the time clear returns; no further call is needed.
    EXPECT_GE(run().slotOfMenuCard(70000), 0);
}

TEST_F(ExploreTest, AMapPutAwayKeepsItsProgress) {
    map(1).progress = 600;
    ASSERT_EQ(slot(2), "c-50000-1-1");
    run().board().putAway(2);
    EXPECT_EQ(slot(2), "n");
    EXPECT_EQ(run().mapsInCollection().size(), 1u);
    EXPECT_EQ(run().mapsInCollection()[0].progress, 600);
    EXPECT_TRUE(run().board().takeOutMap(1).done);
    EXPECT_EQ(map(1).location, RunData::onBoardLocation);
    EXPECT_EQ(map(1).progress, 600);
    EXPECT_TRUE(run().mapsInCollection().empty());
}

TEST_F(ExploreTest, TheRepairTestWantsExactly36UnlockedMaps) {
    auto& maps = run().mapRecords();
    maps.clear();
    for (int id = 1; id <= 36; ++id) {
        MapRecord m;
        m.ecId = id;
        m.isComplete = 1;
        maps.push_back(m);
    }
    EXPECT_TRUE(run().mapsNeedRepair());
    // One map whose boss is not unlocked is enough to say no, although there are still 36 records.
    maps[20].isComplete = 0;
    EXPECT_FALSE(run().mapsNeedRepair());
    maps[20].isComplete = 1;
    // The flag is restored first, so that only the count differs: 37 records, all unlocked, are
    // not a case for repair.
    maps.push_back(maps.back());
    EXPECT_FALSE(run().mapsNeedRepair());
}

// The repair on a catalogue that knows map 37 (card 21).
class MapRepairTest : public ExploreTest {
protected:
    // Repeats the steps of ExploreTest::SetUp rather than calling it, because card 21 must be in
    // the catalogue before the player starts. Subscribing last keeps the board changes of the
    // start itself out of raised.
    void SetUp() override {
        RunDataTest::SetUp();
        fillBoardTables(texts);
        fillExploreTables(texts);
        std::vector<std::string> catalogue = boardCatalogueRows();
        catalogue.push_back("21,万象之门,1,37,1,map37,1,0,0,地图,,,");
        texts.set("Texts/common_card", tableText(13, catalogue));
        startNewPlayer();
        subs.push_back(EventManager::instance().boardChanged.subscribe([this](const BoardChange& c) { raised.push_back(c); }));
    }
    // A record stuck after map 36: 36 maps, every boss unlocked, all put away.
    void stuckAfterMap36() {
        auto& maps = run().mapRecords();
        maps.clear();
        for (int id = 1; id <= 36; ++id) {
            MapRecord m;
            m.location = 1;
            m.ecId = id;
            m.isComplete = 1;
            maps.push_back(m);
        }
        // The records now say that the maps are put away, so their cards must leave the board too;
        // otherwise record and board would disagree.
        for (auto& entry : cards())
            if (entry.rfind("c-50000-", 0) == 0) entry = "n";
    }
    std::vector<BoardChange> raised;
};

TEST_F(MapRepairTest, ARecordStuckAfterMap36GetsMap37OnTheBoard) {
    stuckAfterMap36();
    const MapRepair repair = run().repairMaps();
    EXPECT_EQ(repair.grantedMap, 37);
    EXPECT_FALSE(repair.notice);
    ASSERT_EQ(repair.board.rebuilt.size(), 1u);
    EXPECT_EQ(slot(repair.board.rebuilt[0]), "c-50000-21-37");
    EXPECT_EQ(map(37).location, RunData::onBoardLocation);
    ASSERT_EQ(raised.size(), 1u);  // the board redraws that slot
    EXPECT_EQ(raised[0].rebuilt, repair.board.rebuilt);
    EXPECT_TRUE(log.contains(LogLevel::Normal, "修复地图: 补发第 37 张地图"));
    // Mended: a second repair finds nothing.
    EXPECT_EQ(run().repairMaps().notice, (BoardNotice{"没有问题，无需修复", false}));
}

// The repair must leave a healthy record untouched: same number of maps, same board, and no board
// change raised.
TEST_F(MapRepairTest, ARecordWithNothingToMendGetsItsNoticeOnly) {
    const std::size_t maps = run().mapRecords().size();
    const std::vector<std::string> board = cards();
    const MapRepair repair = run().repairMaps();
    EXPECT_EQ(repair.notice, (BoardNotice{"没有问题，无需修复", false}));
    EXPECT_EQ(repair.grantedMap, 0);
    EXPECT_EQ(run().mapRecords().size(), maps);
    EXPECT_EQ(cards(), board);
    EXPECT_TRUE(raised.empty());
}

TEST_F(ExploreTest, GoodsOfEveryKindFoundOnAMapTakeTheirOwnCard) {
    struct Case {
        int ccId;
        const char* entryPrefix;
    };
    // Book, blueprint, alchemy furnace, equipment, gift card.
    const std::size_t books = run().bookRecords().size();
    // The prefix stops before the last part of the entry, which is the unique id of the single
    // item and not fixed by the test.
    for (const Case& c : {Case{5, "c-50003-5-"}, Case{6, "c-50004-6-"}, Case{9, "c-50007-9-"},
                          Case{12, "c-50010-12-"}, Case{17, "c-50014-17-"}}) {
        const BoardChange change = run().board().receiveFound(c.ccId, 1, CardRect{});
        ASSERT_EQ(change.rebuilt.size(), 1u) << c.ccId;
        EXPECT_EQ(slot(change.rebuilt[0]).rfind(c.entryPrefix, 0), 0u) << slot(change.rebuilt[0]);
        // Goods with a card of their own must not be counted as a material stack as well.
        EXPECT_EQ(run().findMaterial(c.ccId), nullptr) << c.ccId;
    }
    EXPECT_EQ(run().bookRecords().size(), books + 1);
}

}  // namespace
}  // namespace lingka::test
