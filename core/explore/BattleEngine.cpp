/*
 * Fights a battle between one player and one monster, both held as Combatant values, and records
 * each blow as a log entry. A caller either alternates strike and decideIfOver or lets skip run
 * the rest; both routes end in hitWith, which makes the random draws and changes health. A blow
 * only marks a side dead. The result is fixed by decideIfOver, which must therefore run between
 * strikes. Afterwards logEntry turns stored entries into report items, and FormatLogText turns
 * those into display text.
 */
#include "core/explore/BattleEngine.h"

#include <cmath>
#include <limits>

#include "core/RandomDraws.h"
#include "core/RunData.h"

namespace lingka {

namespace {

constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();

// subSaturating is the run state's (RunData.h), shared with the saved time stamps.

std::int64_t mulSaturating(std::int64_t a, std::int64_t b) {
    // Only factors that are both nonzero can overflow, so differing signs mean the true product
    // lies below the range.
    std::int64_t out = 0;
    if (__builtin_mul_overflow(a, b, &out)) return (a < 0) != (b < 0) ? kMin : kMax;
    return out;
}

int toReported(std::int64_t v) {
    if (v > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    if (v < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    return static_cast<int>(v);
}

}  // namespace

// The player enters with the health left in the record, whereas fromMonster starts at full health.
Combatant Combatant::fromPlayer(const PlayerRecord& p) {
    Combatant c;
    c.name = p.playerName;
    c.maxHealth = p.finalHealth;
    c.currentHealth = p.currentHealth;
    c.attack = p.finalAttack;
    c.defense = p.finalDefense;
    c.dodge = p.finalDodge;
    c.accurate = p.finalAccurate;
    c.crit = p.finalCrit;
    c.critDamage = p.finalCritDamage;
    c.doubleHit = p.finalDoubleHitChance;
    c.reflect = p.finalReflectChance;
    return c;
}

Combatant Combatant::fromMonster(const NPCData& n) {
    Combatant c;
    c.name = n.name;
    c.maxHealth = n.health;
    c.currentHealth = n.health;
    c.attack = n.attack;
    c.defense = n.defense;
    c.dodge = n.dodge;
    c.accurate = n.accurate;
    c.crit = n.crit;
    c.critDamage = n.critDamage;
    c.doubleHit = n.doubleHit;
    c.reflect = n.reflect;
    return c;
}

std::string FormatLogText(const ReportLogItem& e) {
    const std::string d = "<color=red>" + std::to_string(e.damage) + "</color>";
    switch (e.logType) {
        case ReportLogType::PlayerWin: return "<color=green>战斗胜利！</color>";
        case ReportLogType::PlayerLose: return "<color=red>战斗失败！</color>";
        case ReportLogType::Dodge: return e.target + "闪避了" + e.attacker + "的攻击";
        case ReportLogType::NormalAttack: return e.attacker + "对" + e.target + "造成" + d + "点伤害";
        case ReportLogType::CriticalHit: return e.attacker + "对" + e.target + "打出暴击！造成" + d + "点伤害";
        case ReportLogType::DoubleHit: return e.attacker + "对" + e.target + "打出连击！造成" + d + "点伤害";
        case ReportLogType::Reflect: return e.attacker + "受到" + e.target + "的反伤，损失" + d + "点生命值";
    }
    return "未知战斗事件";
}

// The side name is taken from monster_, since the parameter has already been moved from; monster_
// must stay declared before monsterSide_.
BattleEngine::BattleEngine(Combatant player, Combatant monster)
    : player_(std::move(player)), monster_(std::move(monster)), monsterSide_(monsterSideName(monster_.name)) {}

std::int64_t BattleEngine::roundHalfEven(float value) {
    // nearbyint rounds halves to the even neighbour in the default mode.
    const float r = std::nearbyint(value);
    // The negated comparison also catches NaN. The limit lies just under 2^63, because casting a
    // float outside the 64-bit range is undefined.
    if (!(r < 9.2e18f)) return r > 0 ? kMax : (r < 0 ? kMin : 0);  // also NaN -> 0
    if (r < -9.2e18f) return kMin;
    return static_cast<std::int64_t>(r);
}

// A critDamage of 0 doubles the damage; 500 gives a factor of 2.5, so 5 damage becomes 12.5 and
// rounds to 12.
std::int64_t BattleEngine::critDamageOf(std::int64_t damage, int critDamage) {
    const float m = static_cast<float>(critDamage) / 1000.0f + 2.0f;
    return roundHalfEven(m * static_cast<float>(damage));
}

std::int64_t BattleEngine::reflectDamageOf(std::int64_t damage) {
    return roundHalfEven(RunData::reflectDamageShare * static_cast<float>(damage));
}

bool BattleEngine::chance(int permille) { return permille >= RandomDraws::intBetween(0, permillage); }

void BattleEngine::takeDamage(Combatant& c, std::int64_t damage) {
    c.currentHealth = subSaturating(c.currentHealth, damage);
    if (c.currentHealth <= 0) c.isDead = true;
}

void BattleEngine::hitWith(Combatant& a, Combatant& d, bool byPlayer) {
    // Accurate 50 against dodge 200 leaves 150 less than permillage. No number is drawn when the
    // hit is certain or impossible.
    const std::int64_t hit = std::int64_t{permillage} + a.accurate - d.dodge;
    const bool hits = hit >= permillage || (hit > 0 && hit >= RandomDraws::intBetween(0, permillage));
    if (!hits) {
        log_.push_back({byPlayer, ReportLogType::Dodge, 0});
        return;
    }
    // Attack 30 against defense 50 still deals 1.
    std::int64_t damage = std::max<std::int64_t>(1, subSaturating(a.attack, d.defense));
    ReportLogType type = ReportLogType::NormalAttack;
    if (chance(a.crit)) {
        damage = critDamageOf(damage, a.critDamage);
        type = ReportLogType::CriticalHit;
    }
    // Doubling applies after the critical and replaces its log type: 10 damage, raised to 25 by a
    // critical, is logged as one DoubleHit of 50.
    if (chance(a.doubleHit)) {
        damage = mulSaturating(damage, 2);
        type = ReportLogType::DoubleHit;
    }
    takeDamage(d, damage);
    log_.push_back({byPlayer, type, damage});
    // A defender felled by this blow can still reflect, so both sides may die at once.
    if (chance(d.reflect)) {
        const std::int64_t reflected = reflectDamageOf(damage);
        takeDamage(a, reflected);
        log_.push_back({byPlayer, ReportLogType::Reflect, reflected});
    }
}

void BattleEngine::strike(bool byPlayer) {
    if (decided_) return;
    if (byPlayer)
        hitWith(player_, monster_, true);
    else
        hitWith(monster_, player_, false);
}

bool BattleEngine::decideIfOver() {
    if (decided_) return true;
    // The player is tested first, so a double death counts as a loss.
    if (player_.isDead)
        playerWin_ = false;
    else if (monster_.isDead)
        playerWin_ = true;
    else
        return false;
    decided_ = true;
    log_.push_back({true, playerWin_ ? ReportLogType::PlayerWin : ReportLogType::PlayerLose, 0});
    return true;
}

// With isPlayerTurn true, the monster opens each pair. Deaths are checked only between pairs, and
// a battle already over gets no further blows.
void BattleEngine::skip(bool isPlayerTurn) {
    for (int pair = 0; !decideIfOver(); ++pair) {
        if (pair >= skipPairLimit) {
            // Nobody can finish the other: the player gives up the fight.
            skipCapped_ = true;
            // Neither side is dead here; the flag alone forces the loss, and currentHealth keeps
            // its value.
            player_.isDead = true;
            decideIfOver();
            return;
        }
        // Within a pair the second striker strikes even when the first strike felled it.
        hitWith(isPlayerTurn ? monster_ : player_, isPlayerTurn ? player_ : monster_, !isPlayerTurn);
        hitWith(isPlayerTurn ? player_ : monster_, isPlayerTurn ? monster_ : player_, isPlayerTurn);
    }
}

ReportLogItem BattleEngine::logEntry(std::size_t i) const {
    const Entry& e = log_.at(i);
    if (e.type == ReportLogType::PlayerWin || e.type == ReportLogType::PlayerLose)
        return {"系统", "战斗结果", e.type, 0};
    const std::string player = playerSideName;
    // A Reflect entry keeps the striker as attacker, although the striker is the one losing
    // health.
    return {e.byPlayer ? player : monsterSide_, e.byPlayer ? monsterSide_ : player, e.type, toReported(e.damage)};
}

}  // namespace lingka
