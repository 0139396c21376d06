// The duel itself: every strike scripted through the draws it takes (hit
// when the hit chance is between 0 and 1000, then crit, double hit and the
// defender's reflect, each against a draw in [0, 1000]).
#include <gtest/gtest.h>

#include <limits>

#include "core/explore/BattleEngine.h"
#include "core/Services.h"

namespace lingka::test {
namespace {

// A check passes when the draw is at most the chance, so a chance of 0 is still met by a draw of
// 0. Switching a check off therefore takes -1.
constexpr int kNever = -1;  // a chance no draw in [0, 1000] meets
constexpr int kFail = 1000;  // a draw that fails every chance below 1000
constexpr int kPass = 0;     // a draw that every chance from 0 on meets

// Builds a side at full health whose strikes land and do nothing special, so a test sets only the
// values it is about. The crit, double hit and reflect checks still take their draws when the
// chance is kNever; only their outcome is fixed.
Combatant fighter(std::string name, std::int64_t health, std::int64_t attack, std::int64_t defense) {
    Combatant c;
    c.name = std::move(name);
    c.maxHealth = c.currentHealth = health;
    c.attack = attack;
    c.defense = defense;
    c.accurate = 1000;  // always hits, without a draw
    c.crit = c.doubleHit = c.reflect = kNever;
    return c;
}

// Strikes take their draws from random through the installed services. scope comes last because it
// holds pointers to random and log: it is built after them and destroyed before them. Tests that
// strike without pushing draws use chances that every draw in range settles the same way, so the
// seed does not affect them.
class BattleEngineTest : public ::testing::Test {
protected:
    ScriptedRandom random{7};
    MemoryLog log;
    ScopedServices scope{Services{nullptr, &random, &log, nullptr, {}}};
};

// Damage is attack minus defense, but at least 1. A crit multiplies it by 2 plus critDamage/1000,
// a double hit doubles the result, and the reflection is 5% of the final damage. With attack 12,
// defense 5 and critDamage 500 that is 7 x 2.5 = 17.5, logged as 18.
TEST_F(BattleEngineTest, OneStrikeDealsItsDamage) {
    struct Case {
        const char* what;
        std::int64_t attack, defense;
        int crit, critDamage, doubleHit, reflect;
        // All three are needed in every row, since a landed strike draws for each check whether or
        // not the earlier ones passed.
        std::vector<int> draws;  // crit, double hit, reflect
        ReportLogType type;
        int damage;
        // A reflection that rounds to 0 still writes an entry, so 0 cannot stand for "none".
        int reflected;  // -1: no reflect entry
    };
    // Halves round to the even neighbour: 17.5 and 12.5 go to 18 and 12, and 1.5 goes to 2. When
    // crit and double hit both pass, as in 10 x 2 x 2 = 40, the single entry carries the type
    // DoubleHit.
    const Case cases[] = {
        {"plain hit", 17, 5, 0, 0, 0, 0, {kFail, kFail, kFail}, ReportLogType::NormalAttack, 12, -1},
        {"defense above attack", 10, 50, 0, 0, 0, 0, {kFail, kFail, kFail}, ReportLogType::NormalAttack, 1, -1},
        {"crit 2.5 x 7 = 17.5 goes to 18", 12, 5, 0, 500, 0, 0, {kPass, kFail, kFail}, ReportLogType::CriticalHit, 18, -1},
        {"crit 2.5 x 5 = 12.5 goes to 12", 10, 5, 0, 500, 0, 0, {kPass, kFail, kFail}, ReportLogType::CriticalHit, 12, -1},
        {"crit and double hit on 10", 15, 5, 0, 0, 0, 0, {kPass, kPass, kFail}, ReportLogType::DoubleHit, 40, -1},
        {"double hit alone", 15, 5, 0, 0, 0, 0, {kFail, kPass, kFail}, ReportLogType::DoubleHit, 20, -1},
        {"chance 0 met by a draw of 0", 15, 5, 0, 0, 0, 0, {0, 1, 1}, ReportLogType::CriticalHit, 20, -1},
        {"reflect 9 x 0.05 = 0.45 -> 0", 14, 5, 0, 0, 0, 0, {kFail, kFail, kPass}, ReportLogType::NormalAttack, 9, 0},
        {"reflect 30 x 0.05 = 1.5 -> 2", 35, 5, 0, 0, 0, 0, {kFail, kFail, kPass}, ReportLogType::NormalAttack, 30, 2},
        {"chance 1000 met by the top draw", 35, 5, 1000, 0, 0, 0, {1000, kFail, kFail}, ReportLogType::CriticalHit, 60, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Combatant player = fighter("甲", 100, c.attack, 0);
        player.crit = c.crit;
        player.critDamage = c.critDamage;
        player.doubleHit = c.doubleHit;
        Combatant monster = fighter("狼", 500, 0, c.defense);
        monster.reflect = c.reflect;
        for (int d : c.draws) random.push(d);
        BattleEngine battle(player, monster);
        battle.strike(true);
        // A draw left over would mean the strike skipped a check, and it would also shift the
        // draws of the next row, as random is shared by the whole loop.
        EXPECT_EQ(random.pending(), 0u);
        EXPECT_EQ(battle.monster().currentHealth, 500 - c.damage);
        ASSERT_EQ(battle.logCount(), c.reflected < 0 ? 1u : 2u);
        EXPECT_EQ(battle.logEntry(0), (ReportLogItem{BattleEngine::playerSideName, "<i>狼</i>", c.type, c.damage}));
        if (c.reflected >= 0) {
            // The reflect entry keeps the striker as attacker, although here the striker is the
            // one losing health.
            EXPECT_EQ(battle.logEntry(1),
                      (ReportLogItem{BattleEngine::playerSideName, "<i>狼</i>", ReportLogType::Reflect, c.reflected}));
            EXPECT_EQ(battle.player().currentHealth, 100 - c.reflected);
        }
    }
}

// The hit chance is a = 1000 + accurate - dodge. For 300 against 500 that is 800, which a draw of
// 800 meets and 801 does not. At 0 and at 2000 the result is fixed and no hit draw is taken.
TEST_F(BattleEngineTest, TheHitCheckComparesAccuracyWithDodge) {
    struct Case {
        int accurate, dodge;
        // A miss ends the strike, so no crit, double hit or reflect draws follow it and those rows
        // script none.
        std::vector<int> draws;  // the hit draw when one is taken, then crit, double, reflect
        bool hits;
    };
    const Case cases[] = {
        {0, 1000, {}, false},                       // a = 0: a miss without a draw
        {1000, 0, {kFail, kFail, kFail}, true},     // a = 2000: a hit without a draw
        {300, 500, {800, kFail, kFail, kFail}, true},  // a = 800 meets 800
        {300, 500, {801}, false},
    };
    for (const Case& c : cases) {
        Combatant player = fighter("甲", 100, 20, 0);
        player.accurate = c.accurate;
        Combatant monster = fighter("狼", 100, 0, 0);
        monster.dodge = c.dodge;
        for (int d : c.draws) random.push(d);
        BattleEngine battle(player, monster);
        battle.strike(true);
        EXPECT_EQ(random.pending(), 0u) << c.accurate << " vs " << c.dodge;
        EXPECT_EQ(battle.logEntry(0).logType == ReportLogType::Dodge, !c.hits);
        // A hit deals 20 - 0 = 20, leaving 80; a dodged strike costs no health.
        EXPECT_EQ(battle.monster().currentHealth, c.hits ? 80 : 100);
    }
}

// strike(false) swaps the roles: the monster's double hit and the player's reflect count. The
// damage is (45 - 5) x 2 = 80, leaving the player 20, and 5% of 80 sends 4 back, leaving the
// monster 96. Both chances are 0 and are met by draws of 0.
TEST_F(BattleEngineTest, TheMonstersStrikeUsesItsChancesAndThePlayersReflect) {
    Combatant player = fighter("甲", 100, 0, 5);
    player.reflect = 0;
    Combatant monster = fighter("狼", 100, 45, 0);
    monster.doubleHit = 0;
    random.push({kFail, kPass, kPass});  // crit no, double yes, the player reflects
    BattleEngine battle(player, monster);
    battle.strike(false);
    EXPECT_EQ(battle.player().currentHealth, 20);
    EXPECT_EQ(battle.monster().currentHealth, 96);
    EXPECT_EQ(battle.logEntry(0), (ReportLogItem{"<i>狼</i>", BattleEngine::playerSideName, ReportLogType::DoubleHit, 80}));
    EXPECT_EQ(battle.logEntry(1), (ReportLogItem{"<i>狼</i>", BattleEngine::playerSideName, ReportLogType::Reflect, 4}));
}

// A dead monster still reflects: the blow of 40 takes it from 30 to -10, and the reflected 2 takes
// the player from 1 to -1. With both dead the result is a defeat, because the player's death is
// checked before the monster's.
TEST_F(BattleEngineTest, TheEndCheckLooksAtThePlayerFirst) {
    // The player's last blow kills the monster, the reflection kills the player.
    Combatant player = fighter("甲", 1, 40, 0);
    Combatant monster = fighter("狼", 30, 0, 0);
    monster.reflect = 1000;
    random.push({kFail, kFail, kPass});
    BattleEngine battle(player, monster);
    battle.strike(true);
    EXPECT_TRUE(battle.player().isDead);
    EXPECT_TRUE(battle.monster().isDead);
    EXPECT_TRUE(battle.decideIfOver());
    EXPECT_FALSE(battle.playerWin());
    EXPECT_EQ(battle.logEntry(battle.logCount() - 1), (ReportLogItem{"系统", "战斗结果", ReportLogType::PlayerLose, 0}));

    // Nothing changes the decided battle: neither a late strike nor another end check.
    const std::size_t lines = battle.logCount();
    // No draws are scripted for these calls; once the battle is decided, a strike by either side
    // leaves log and health alone.
    battle.strike(false);
    battle.strike(true);
    EXPECT_TRUE(battle.decideIfOver());
    EXPECT_EQ(battle.logCount(), lines);
    // Health is not clamped at 0, so the overkill stays visible: 1 - 2 = -1.
    EXPECT_EQ(battle.player().currentHealth, -1);
}

TEST_F(BattleEngineTest, AnUndecidedEndCheckChangesNothing) {
    BattleEngine battle(fighter("甲", 10, 1, 0), fighter("狼", 10, 1, 0));
    EXPECT_FALSE(battle.decideIfOver());
    EXPECT_FALSE(battle.decided());
    EXPECT_EQ(battle.logCount(), 0u);
}

// skip() plays strikes in pairs and looks for an end only after both. That is why the side felled
// by the opening blow still answers, and the log holds three entries: two strikes and the result.
// Both sides being dead then counts as a defeat.
TEST_F(BattleEngineTest, SkipPairsAreOpenedByTheSideThatDidNotStrikeLast) {
    for (bool playerLungedLast : {true, false}) {
        // Each side fells the other with one blow.
        BattleEngine battle(fighter("甲", 10, 10, 0), fighter("狼", 10, 10, 0));
        battle.skip(playerLungedLast);
        ASSERT_EQ(battle.logCount(), 3u);
        const std::string opener = playerLungedLast ? "<i>狼</i>" : BattleEngine::playerSideName;
        EXPECT_EQ(battle.logEntry(0).attacker, opener);
        EXPECT_NE(battle.logEntry(1).attacker, opener);  // the felled side still strikes back
        EXPECT_TRUE(battle.player().isDead);
        EXPECT_TRUE(battle.monster().isDead);
        EXPECT_FALSE(battle.playerWin());
        EXPECT_EQ(battle.logEntry(2).logType, ReportLogType::PlayerLose);
    }
}

// After nine pairs the monster has 95 - 90 = 5 left and falls in the tenth, while the player is
// down to 100 - 10 x 5 = 50. Ten pairs give 20 strike entries, and the result is the 21st, at
// index 20.
TEST_F(BattleEngineTest, ASkipResolvesTheWholeFight) {
    BattleEngine battle(fighter("甲", 100, 13, 3), fighter("狼", 95, 8, 3));
    battle.skip(false);
    // The player deals 10 a pair, the monster 5: ten pairs.
    EXPECT_TRUE(battle.decided());
    EXPECT_TRUE(battle.playerWin());
    EXPECT_EQ(battle.player().currentHealth, 50);
    EXPECT_EQ(battle.logCount(), 21u);
    EXPECT_EQ(battle.logEntry(20), (ReportLogItem{"系统", "战斗结果", ReportLogType::PlayerWin, 0}));
    EXPECT_FALSE(battle.skipCapped());
}

// Accuracy 0 against dodge 1000 gives a hit chance of 0 on both sides, so no strike can land.
// skip() stops at skipPairLimit pairs and decides against the player; the log has two dodges a
// pair and one closing entry.
TEST_F(BattleEngineTest, ASkipThatFindsNoEndIsCappedAsADefeat) {
    Combatant player = fighter("甲", 100, 10, 0);
    Combatant monster = fighter("狼", 100, 10, 0);
    player.accurate = monster.accurate = 0;
    player.dodge = monster.dodge = 1000;
    BattleEngine battle(player, monster);
    battle.skip(true);
    EXPECT_TRUE(battle.skipCapped());
    EXPECT_TRUE(battle.decided());
    EXPECT_FALSE(battle.playerWin());
    EXPECT_EQ(battle.logCount(), 2u * BattleEngine::skipPairLimit + 1);
    EXPECT_EQ(battle.logEntry(0).logType, ReportLogType::Dodge);
}

// Attack minus defense is already about 2^32 here, and the crit factor is over two million, so the
// damage has to be worked out in 64 bits. Health takes the full amount, while the int in the log
// entry is held at its maximum.
TEST_F(BattleEngineTest, HugeValuesSaturateInsteadOfWrapping) {
    constexpr int kIntMax = std::numeric_limits<int>::max();
    Combatant player = fighter("甲", kIntMax, kIntMax, 0);
    player.crit = player.doubleHit = 1000;
    player.critDamage = kIntMax;
    Combatant monster = fighter("狼", kIntMax, kIntMax, std::numeric_limits<int>::min());
    monster.reflect = 1000;
    BattleEngine battle(player, monster);
    battle.strike(true);
    // Well past the 32-bit range and still a loss of health, reported at the 32-bit top.
    EXPECT_LT(battle.monster().currentHealth, -std::int64_t{kIntMax} * 1000);
    EXPECT_EQ(battle.logEntry(0).damage, kIntMax);
    EXPECT_EQ(battle.logEntry(1).damage, kIntMax);
    // The reflection, 5% of that damage, is far above the player's health too, so both sides are
    // dead and the check below ends in a defeat.
    EXPECT_LT(battle.player().currentHealth, 0);
    EXPECT_TRUE(battle.decideIfOver());
    EXPECT_FALSE(battle.playerWin());

    // A skip between two such sides ends at once.
    BattleEngine again(player, monster);
    again.skip(false);
    EXPECT_TRUE(again.decided());
}

// Each stat has its own value, so two fields exchanged in the copy would show. Current health
// differs from the maximum because a player enters a battle with what is left, whereas a monster
// starts full.
TEST_F(BattleEngineTest, CombatantsComeFromTheRecordAndTheMonsterRow) {
    PlayerRecord p;
    p.playerName = "李逍遥";
    p.finalHealth = 300;
    p.currentHealth = 37;
    p.finalAttack = 20;
    p.finalDefense = 8;
    p.finalDodge = 11;
    p.finalAccurate = 12;
    p.finalCrit = 13;
    p.finalCritDamage = 14;
    p.finalDoubleHitChance = 15;
    p.finalReflectChance = 16;
    const Combatant me = Combatant::fromPlayer(p);
    EXPECT_EQ(me.maxHealth, 300);
    EXPECT_EQ(me.currentHealth, 37);  // the health left from earlier battles
    EXPECT_EQ((std::vector<std::int64_t>{me.attack, me.defense, me.dodge, me.accurate, me.crit, me.critDamage,
                                         me.doubleHit, me.reflect}),
              (std::vector<std::int64_t>{20, 8, 11, 12, 13, 14, 15, 16}));

    // The row is filled by position: 46 becomes both the maximum and the current health, 18 the
    // dodge.
    const NPCData wolf{11, "野狗", "monster_wild_dog", 24, 4, 46, 18, 8, 30, 0, 10, 0, ""};
    const Combatant dog = Combatant::fromMonster(wolf);
    // The combatant keeps the bare name; the italic tags in the log entries are added by
    // BattleEngine.
    EXPECT_EQ(dog.name, "野狗");
    EXPECT_EQ(dog.currentHealth, 46);
    EXPECT_EQ(dog.maxHealth, 46);
    EXPECT_EQ(dog.dodge, 18);
}

// The entries use the same side names the engine logs, so the texts also fix how the colour and
// italic tags end up inside a sentence.
TEST(BattleReportText, EachEntryReadsAsTheGameWritesIt) {
    const std::string me = BattleEngine::playerSideName;
    const std::string wolf = BattleEngine::monsterSideName("Wolf");
    struct Case {
        ReportLogItem entry;
        const char* text;
    };
    // The dodge text puts the receiver first, because that side did the dodging. The reflect text
    // has the attacker suffer the loss, matching how strike() logs it. The result texts use
    // neither names nor damage, and a type outside the known ones gives a fallback text.
    const Case cases[] = {
        {{me, wolf, ReportLogType::Dodge, 0}, "<i>Wolf</i>闪避了<color=yellow>你</color>的攻击"},
        {{me, wolf, ReportLogType::NormalAttack, 12},
         "<color=yellow>你</color>对<i>Wolf</i>造成<color=red>12</color>点伤害"},
        {{wolf, me, ReportLogType::CriticalHit, 18},
         "<i>Wolf</i>对<color=yellow>你</color>打出暴击！造成<color=red>18</color>点伤害"},
        {{me, wolf, ReportLogType::DoubleHit, 40},
         "<color=yellow>你</color>对<i>Wolf</i>打出连击！造成<color=red>40</color>点伤害"},
        {{me, wolf, ReportLogType::Reflect, 0},
         "<color=yellow>你</color>受到<i>Wolf</i>的反伤，损失<color=red>0</color>点生命值"},
        {{"系统", "战斗结果", ReportLogType::PlayerWin, 0}, "<color=green>战斗胜利！</color>"},
        {{"系统", "战斗结果", ReportLogType::PlayerLose, 0}, "<color=red>战斗失败！</color>"},
        {{me, wolf, static_cast<ReportLogType>(9), 0}, "未知战斗事件"},
    };
    for (const Case& c : cases) EXPECT_EQ(FormatLogText(c.entry), c.text);
}

}  // namespace
}  // namespace lingka::test
