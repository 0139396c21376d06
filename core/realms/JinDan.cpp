// JinDan realm: five attributes, each with its own level from 0 to 300, raised
// one level at a time with its own material, or all at once by a video three
// times a day. An attribute's value is its column in the row of its level.
#include "core/data/GameFiles.h"
#include "core/RunData.h"
#include "core/Services.h"

namespace lingka {

namespace {

// One index selects an attribute's material, level, value and table column, so the count is taken
// from the material list.
constexpr int attrCount = static_cast<int>(RunData::jindanMaterialIds.size());

bool validAttr(int idx) { return idx >= 0 && idx < attrCount; }

// The order must match the positions updatePlayerAttrs reads from attrValues: 0 experience, 1
// attack, 2 defense, 3 health, 4 crit damage.
int columnOf(const ExtraLevelJinDan& row, int idx) {
    switch (idx) {
        case 0: return row.expSpeed;
        case 1: return row.attack;
        case 2: return row.defense;
        case 3: return row.health;
        case 4: return row.critDamage;
        default: return 0;
    }
}

// A record of another shape (an old or tampered save) gets its five places.
JinDanRecord& jindanRecord(RunData& run) {
    // Padding can reallocate the lists, so take references to their elements after this call.
    // Longer lists are not cut.
    JinDanRecord& jd = run.playerData.jindanData;
    if (jd.levels.size() < static_cast<std::size_t>(attrCount)) jd.levels.resize(attrCount, 0);
    if (jd.attrValues.size() < static_cast<std::size_t>(attrCount)) jd.attrValues.resize(attrCount, 0);
    return jd;
}

// Lets const readers cope with a short list without padding it: a missing place counts as level 0.
int levelOf(const JinDanRecord& jd, int idx) {
    return validAttr(idx) && static_cast<std::size_t>(idx) < jd.levels.size() ? jd.levels[static_cast<std::size_t>(idx)]
                                                                                : 0;
}

}  // namespace

void RunData::initJinDanAttrs() {
    auto& jd = playerData.jindanData;
    // Appends instead of assigning, so it expects empty lists; existing entries would stay in
    // front of the zeros.
    jd.levels.insert(jd.levels.end(), 5, 0);
    jd.attrValues.insert(jd.attrValues.end(), 5, 0);
}

const ExtraLevelJinDan* RunData::jindanRow(int lv) {
    // Level 0 has no row, which is why callers treat null as "no gain".
    if (lv <= 0 || lv > jindanMaxLevel) return nullptr;
    for (const auto& row : GameFiles::instance().extraJinDan)
        if (row.level == lv) return &row;
    return nullptr;
}

void RunData::setJinDanAttrValue(int idx, int lv) {
    if (!validAttr(idx)) return;
    const ExtraLevelJinDan* row = jindanRow(lv);
    // The value is replaced, not added to, because a row holds the whole gain of its level. Totals
    // are left to the caller, so the video can set several values and rebuild once.
    jindanRecord(*this).attrValues[static_cast<std::size_t>(idx)] = row ? columnOf(*row, idx) : 0;
}

int RunData::jindanMaterialHeld(int idx) const {
    if (!validAttr(idx)) return 0;
    return materialCount(jindanMaterialIds[static_cast<std::size_t>(idx)]);
}

bool RunData::isJinDanAttrBelowMax(int idx) const {
    return validAttr(idx) && levelOf(playerData.jindanData, idx) < jindanMaxLevel;
}

bool RunData::canUpgradeJinDanAttr(int idx) const {
    if (!isJinDanAttrBelowMax(idx)) return false;
    // The price stands in the row of the level to be reached: going from 4 to 5 costs the
    // upgradeExp of row 5.
    const ExtraLevelJinDan* next = jindanRow(levelOf(playerData.jindanData, idx) + 1);
    return next && jindanMaterialHeld(idx) >= next->upgradeExp;
}

// True means the material stack was used up, not that the upgrade succeeded; a refusal and a
// success with material left both return false.
bool RunData::upgradeJinDanAttr(int idx) {
    if (!canUpgradeJinDanAttr(idx)) return false;
    JinDanRecord& jd = jindanRecord(*this);
    // This reference survives the later setJinDanAttrValue call, since the lists already have
    // their full length and are not resized again.
    int& level = jd.levels[static_cast<std::size_t>(idx)];
    level = std::max(level, 0) + 1;
    // The check above found this row and enough material, so the pointer is not null and the
    // remainder cannot be negative.
    const int cost = jindanRow(level)->upgradeExp;
    const int ccId = jindanMaterialIds[static_cast<std::size_t>(idx)];
    const int left = materialCount(ccId) - cost;
    // The count is set in place: a stack kept in the ring stays there.
    addOrSetMaterial(ccId, static_cast<int>(commonCardType::extra_level_exp), left, true);
    setJinDanAttrValue(idx, level);
    updatePlayerAttrs();
    announce(board().materialCountChanged(ccId, left <= 0));
    return left <= 0;
}

void RunData::jindanVideoUpgrade() {
    JinDanRecord& jd = jindanRecord(*this);
    for (int i = 0; i < attrCount; ++i) {
        int& level = jd.levels[static_cast<std::size_t>(i)];
        // An attribute at its maximum is skipped without holding back the others.
        if (level >= jindanMaxLevel) continue;
        // A negative saved level counts as 0, so it rises to 1.
        level = std::max(level, 0) + 1;
        setJinDanAttrValue(i, level);
    }
    updatePlayerAttrs();
}

int RunData::jindanAttrLevel(int idx) const { return levelOf(playerData.jindanData, idx); }

int RunData::jindanAttrValue(int idx) const {
    const auto& values = playerData.jindanData.attrValues;
    return validAttr(idx) && static_cast<std::size_t>(idx) < values.size() ? values[static_cast<std::size_t>(idx)] : 0;
}

Outcome RunData::jindanVideoRefusal() const { return jindanVideosUsedUp() ? refused("当日已达到3次") : Outcome{}; }

RealmOutcome RunData::jindanVideoReward() {
    // The refusal is tested again when the reward is due, before either counter moves.
    if (const Outcome why = jindanVideoRefusal(); !why.done) return {why, {}};
    countPaidVideo();
    countJinDanVideo();
    jindanVideoUpgrade();
    return {};
}

}  // namespace lingka
