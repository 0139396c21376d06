// Experience, levels and the final attributes.
#include <charconv>
#include <cmath>
#include <cstdio>
#include <initializer_list>

#include "core/data/GameFiles.h"
#include "core/RunData.h"
#include "core/Services.h"

namespace lingka {

namespace {

// The saved attributes are 32-bit ints and their sums wrap like them
// (defined here, unlike a signed overflow).
int sum32(std::initializer_list<int> terms) {
    // Unsigned arithmetic wraps modulo 2^32, so 2147483647 + 1 comes back as -2147483648.
    std::uint32_t s = 0;
    for (int t : terms) s += static_cast<std::uint32_t>(t);
    return static_cast<int>(s);
}

// Turns whole percent points into the tenths of a percent that the chance attributes are kept in:
// a law value of 3 adds 30, which the tips print as 3.0%.
int times10(int v) { return static_cast<int>(10u * static_cast<std::uint32_t>(v)); }

// A list the rules index by position; a short list (an unset record) reads 0.
int at(const std::vector<int>& list, std::size_t i) { return i < list.size() ? list[i] : 0; }

// (a + b + 100) / 100 in single precision.
float multiplier(int a, int b) { return static_cast<float>(sum32({a, b, 100})) / 100.0f; }

// The float product, widened, rounded half to even, narrowed to 32 bits.
int roundProduct(float m, int sum) {
    // The sum becomes a float before the multiplication, so above 16777216 its lowest digits can
    // already be lost here.
    const float product = m * static_cast<float>(sum);
    // Under the default rounding mode a tie goes to the even neighbour: 1.5 × 3 = 4.5 gives 4, 1.5
    // × 5 = 7.5 gives 8.
    const double rounded = std::nearbyint(static_cast<double>(product));
    // Both limits are tested before the cast, because converting a double outside the int range is
    // undefined behaviour.
    if (!(rounded > std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
    if (!(rounded < std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
    return static_cast<int>(rounded);
}

// A float in its shortest form that reads back the same: 3 -> "3", 0.5 -> "0.5".
std::string shortest(float v) {
    // 32 characters hold the shortest form of any float, so the error code is not consulted.
    // to_chars writes no terminator; the length comes from r.ptr.
    char buf[32];
    const auto r = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, r.ptr);
}

// A float with one decimal: 12.5 -> "12.5", 3 -> "3.0".
std::string oneDecimal(float v) {
    // The largest float has 39 digits before the point; with sign, point, decimal and terminator
    // that makes 43 characters, so 48 suffice.
    char buf[48];
    const int n = std::snprintf(buf, sizeof buf, "%.1f", static_cast<double>(v));
    return std::string(buf, n > 0 ? static_cast<std::size_t>(n) : 0);
}

}  // namespace

// Returns a pointer into the shared table, not a copy, or null when no row has that level; callers
// must test it.
const PlayerLevelData* RunData::levelRow(int lv) {
    for (const auto& row : GameFiles::instance().playerLevelDataList)
        if (row.level == lv) return &row;
    return nullptr;
}

// Reads the row of playerData.mainLevel, so the level has to be set before the call. Replaces the
// level's own share of each attribute and the energy maximum; the final attributes stay stale
// until updatePlayerAttrs runs. Without a row nothing is changed.
bool RunData::applyLevelRow(int /*lv*/) {
    const PlayerLevelData* row = levelRow(playerData.mainLevel);
    if (!row) {
        logError("找不到等级数据: " + std::to_string(playerData.mainLevel));
        return false;
    }
    PlayerRecord& p = playerData;
    p.maxEnergy = row->energyLimit;
    p.levelTitle = row->title;
    p.levelStage = row->stage;
    p.upgradeExp = row->upgradeExp;
    p.expValue = row->expEfficiency;
    p.levelAttack = row->attack;
    p.levelDefense = row->defense;
    p.levelHealth = row->health;
    p.levelDodge = row->dodge;
    p.levelAccurate = row->accurate;
    p.levelCrit = row->crit;
    p.levelCritDamage = row->critDamage;
    p.levelDoubleHitChance = row->doubleHit;
    p.levelReflectChance = row->reflect;
    return true;
}

// Raises the player one level. Experience is not compared with the price here, so the caller must
// have established that currentExp covers upgradeExp. False means no level was gained, either at
// the cap or for want of a row.
bool RunData::playerUpgrade() {
    PlayerRecord& p = playerData;
    if (p.mainLevel >= maxMainLevel) {
        p.mainLevel = maxMainLevel;
        return false;
    }
    // Both rows are looked up before anything changes, so a short table
    // refuses the breakthrough instead of leaving a half-raised player.
    const PlayerLevelData* oldRow = levelRow(p.mainLevel);
    const PlayerLevelData* newRow = levelRow(p.mainLevel + 1);
    if (!oldRow || !newRow) {
        logError("突破失败，找不到等级数据: " + std::to_string(oldRow ? p.mainLevel + 1 : p.mainLevel));
        return false;
    }

    // upgradeExp still holds the old level's price at this point; applyLevelRow overwrites it with
    // the next one, so the subtraction has to come first.
    p.currentExp -= p.upgradeExp;
    p.mainLevel += 1;
    applyLevelRow();

    // The reward is that of the level being left, the cap that of the level reached. With a new
    // maximum of 120 and a reward of 30, energy 80 becomes 110, 100 becomes 120, and 150 stays
    // 150.
    const int before = p.currentEnergy;
    const int raised = addSaturating(before, oldRow->energyUpgradeReward);
    // Capped at the new maximum, but a reward never takes energy away.
    p.currentEnergy = raised >= p.maxEnergy ? std::max(p.maxEnergy, before) : raised;

    // The totals must be rebuilt before the refill below, or health would be filled to the old
    // level's maximum.
    updatePlayerAttrs();
    p.currentHealth = p.finalHealth;
    unlockBookSlots();
    updateOpenShops();
    // The realm card of the new level (and any that waited) comes now, or is named as waiting.
    announce(board().grantDueRealmCards());
    return true;
}

void RunData::playerGainExp() {
    // The product is formed in double, so a gain of 2000000000 doubled does not overflow an int.
    playerData.currentExp =
        addSaturating(playerData.currentExp, static_cast<double>(playerData.finalExpValue) * static_cast<double>(expMultiplier));
}

CultivationTick RunData::tickCultivation() {
    playerGainExp();
    CultivationTick tick;
    if (isHealthBelowFull()) {
        restoreHealth();
        tick.healthRestored = true;
    }
    return tick;
}

// Rebuilds the final attributes from their sources instead of adjusting them, so repeated calls do
// not accumulate. Call it after changing a source. The DaoJi share comes from the cached
// daojiLevelRow, which setDaoJiAttrs must have refreshed first. Current health is left alone, even
// if the new maximum is lower.
void RunData::updatePlayerAttrs() {
    PlayerRecord& p = playerData;
    const auto& LX = p.lianxuData.values;
    const auto& HT = p.hetiData.values;
    const auto& JD = p.jindanData.attrValues;
    const ExtraLevelDaoJi& DJ = daojiLevelRow;
    const LianQiRecord& LQ = p.lianqiData;
    const HuaShenRecord& HS = p.huashenData;

    // Law values are percentages that add up before they multiply: 10 from LianXu and 5 from HeTi
    // give 115 / 100 = 1.15, turning a sum of 200 into 230.
    const float mExp = multiplier(at(LX, 2), at(HT, 2));
    const float mAtk = multiplier(at(LX, 0), at(HT, 0));
    const float mDef = multiplier(at(LX, 1), at(HT, 1));

    p.finalExpValue = roundProduct(mExp, sum32({p.expValue, p.bookExpValue, DJ.expBonus, at(JD, 0)}));
    p.finalAttack = roundProduct(mAtk, sum32({p.levelAttack, p.equipmentAttack, p.bookAttack, p.medicineAttack, LQ.attack,
                                              DJ.attack, at(JD, 1), HS.attack}));
    p.finalDefense = roundProduct(mDef, sum32({p.levelDefense, p.equipmentDefense, p.bookDefense, p.medicineDefense,
                                               LQ.defense, DJ.defense, at(JD, 2), HS.defense}));
    // Health has no multiplier of its own; it shares the one for defense.
    p.finalHealth = roundProduct(mDef, sum32({p.levelHealth, p.equipmentHealth, p.bookHealth, p.medicineHealth, LQ.health,
                                              DJ.health, at(JD, 3), HS.health}));
    p.finalAccurate =
        sum32({p.levelAccurate, p.equipmentAccurate, p.bookAccurate, p.medicineAccurate, LQ.accurate, DJ.accurate});
    p.finalDodge = sum32({p.levelDodge, p.equipmentDodge, p.bookDodge, p.medicineDodge, LQ.dodge, DJ.dodge,
                          times10(at(HT, 6))});
    p.finalCrit = sum32({p.levelCrit, p.equipmentCrit, p.bookCrit, p.medicineCrit, LQ.crit});
    // The JinDan value goes in as it stands, while the law points are first scaled to tenths. No
    // multiplier applies from finalAccurate downwards.
    p.finalCritDamage = sum32({p.levelCritDamage, p.equipmentCritDamage, p.bookCritDamage, p.medicineCritDamage,
                               LQ.critDamage, at(JD, 4), times10(sum32({at(LX, 3), at(HT, 3)}))});
    p.finalDoubleHitChance = sum32({p.levelDoubleHitChance, p.equipmentDoubleHitChance, p.bookDoubleHitChance,
                                    p.medicineDoubleHitChance, LQ.doubleHit, times10(at(HT, 5))});
    p.finalReflectChance = sum32({p.levelReflectChance, p.equipmentReflectChance, p.bookReflectChance,
                                  p.medicineReflectChance, LQ.reflect, times10(at(HT, 7))});
}

void RunData::restoreHealth() {
    PlayerRecord& p = playerData;
    // One percent of the maximum, with the fraction cut off: 1250 restores 12 per call.
    const int r = static_cast<int>(static_cast<float>(p.finalHealth) * 0.01f);
    // Added in 64 bits and capped before narrowing, so health near the int limit cannot overflow.
    p.currentHealth = static_cast<int>(
        std::min<std::int64_t>(static_cast<std::int64_t>(p.currentHealth) + r, p.finalHealth));
}

// Needed where a rebuild has lowered finalHealth, since updatePlayerAttrs does not touch
// currentHealth.
void RunData::clampHealth() {
    if (playerData.currentHealth > playerData.finalHealth) playerData.currentHealth = playerData.finalHealth;
}

// Meant for after the level has risen: it compares the row of the present level with the one
// below. The totals include every source, but the bracketed gains are raw row differences without
// multipliers. Empty if either row is missing.
std::vector<std::string> RunData::getPlayerUpgradeTips() const {
    const PlayerRecord& p = playerData;
    const PlayerLevelData* now = levelRow(p.mainLevel);
    const PlayerLevelData* before = levelRow(p.mainLevel - 1);
    if (!now || !before) return {};

    auto plain = [](int final, int diff) { return std::to_string(final) + "(+" + std::to_string(diff) + ")"; };
    // Inputs are tenths of a percent: 125 with a gain of 5 reads "12.5%(+0.5%)". Without a gain
    // the bracket is dropped.
    auto chance = [](int final, int diff) {
        const std::string f = oneDecimal(static_cast<float>(final) / 10.0f);
        if (diff > 0) return f + "%(+" + shortest(static_cast<float>(diff) / 10.0f) + "%)";
        return f + "%";
    };
    // The first entry also carries the interval: 120 with a gain of 20 every 0.5 seconds reads
    // "120(+20)/0.5秒".
    return {
        std::to_string(p.finalExpValue) + "(+" + std::to_string(now->expEfficiency - before->expEfficiency) + ")/" +
            shortest(p.expInterval) + "秒",
        plain(p.finalAttack, now->attack - before->attack),
        plain(p.finalDefense, now->defense - before->defense),
        plain(p.finalHealth, now->health - before->health),
        chance(p.finalDodge, now->dodge - before->dodge),
        chance(p.finalAccurate, now->accurate - before->accurate),
        chance(p.finalCrit, now->crit - before->crit),
        chance(p.finalCritDamage, now->critDamage - before->critDamage),
        chance(p.finalDoubleHitChance, now->doubleHit - before->doubleHit),
        chance(p.finalReflectChance, now->reflect - before->reflect),
    };
}

}  // namespace lingka
