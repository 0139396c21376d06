// The automatic duel between the player and a monster, without a screen.
// The battle screen decides when a strike lands (its lunges) and asks the
// engine what the strike does; a skip resolves the rest at once. Every
// chance is in thousandths and tested against RandomDraws::intBetween(0, 1000),
// so a test scripts every strike through the injected random source.
//
// Health and damage are 64-bit and saturate: no content value can wrap them.
// Once the outcome is fixed no strike changes health or the report.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/data/PlayerRecord.h"
#include "core/data/Tables.h"

namespace lingka {

// One side of a battle.
struct Combatant {
    std::string name;
    std::int64_t maxHealth = 0;
    std::int64_t currentHealth = 0;  // may go below 0
    std::int64_t attack = 0;
    std::int64_t defense = 0;
    int dodge = 0;
    int accurate = 0;
    int crit = 0;
    int critDamage = 0;
    int doubleHit = 0;
    int reflect = 0;
    bool isDead = false;

    // The player enters with the health left from earlier battles.
    static Combatant fromPlayer(const PlayerRecord& p);
    // A monster always starts at full health.
    static Combatant fromMonster(const NPCData& n);
};

enum class ReportLogType { Dodge = 0, NormalAttack, CriticalHit, DoubleHit, Reflect, PlayerWin, PlayerLose };

// One line of the battle report. For Reflect the attacker is the side that
// takes the reflected damage and the target the side that reflected it.
struct ReportLogItem {
    std::string attacker;
    std::string target;
    ReportLogType logType = ReportLogType::NormalAttack;
    int damage = 0;
    bool operator==(const ReportLogItem&) const = default;
};

// The report's text of an entry, in the game's rich-text tags.
std::string FormatLogText(const ReportLogItem& entry);

class BattleEngine {
public:
    static constexpr int permillage = 1000;
    // A skip that finds no end after this many strike pairs (neither side can
    // hurt the other for good) ends as a defeat.
    static constexpr int skipPairLimit = 100000;

    BattleEngine(Combatant player, Combatant monster);

    // The side names used in the report.
    static constexpr const char* playerSideName = "<color=yellow>你</color>";
    static std::string monsterSideName(const std::string& monsterName) { return "<i>" + monsterName + "</i>"; }

    // One strike of that side (the lunge reached its end point). Nothing
    // once the outcome is fixed.
    void strike(bool byPlayer);
    // The end check: the player is looked at first, so both dead is a
    // defeat. True when the battle has ended (now or before); the first time
    // it adds the result entry.
    bool decideIfOver();
    // The rest of the battle at once: strike pairs opened by the side that
    // did not strike last (isPlayerTurn: the player's lunge was the last),
    // the end check between pairs only.
    void skip(bool isPlayerTurn);

    bool decided() const { return decided_; }
    bool playerWin() const { return playerWin_; }
    // The skip hit skipPairLimit.
    bool skipCapped() const { return skipCapped_; }
    const Combatant& player() const { return player_; }
    const Combatant& monster() const { return monster_; }

    // The report so far, oldest first.
    std::size_t logCount() const { return log_.size(); }
    ReportLogItem logEntry(std::size_t i) const;

    // The rounding of crits and reflections: single precision, halves to even.
    static std::int64_t roundHalfEven(float value);
    // m x damage with m = critDamage / 1000 + 2.
    static std::int64_t critDamageOf(std::int64_t damage, int critDamage);
    // 0.05 x damage.
    static std::int64_t reflectDamageOf(std::int64_t damage);

private:
    struct Entry {
        bool byPlayer;  // the attacker is the player (for Reflect: the player takes it)
        ReportLogType type;
        std::int64_t damage;
    };
    void hitWith(Combatant& attacker, Combatant& defender, bool byPlayer);
    static bool chance(int permille);
    static void takeDamage(Combatant& c, std::int64_t damage);

    Combatant player_;
    Combatant monster_;
    std::string monsterSide_;
    std::vector<Entry> log_;
    bool decided_ = false;
    bool playerWin_ = false;
    bool skipCapped_ = false;
};

}  // namespace lingka
