// LianQi realm: the tier weights every start rebuilds, the paid ordinary draw
// (eight a day at a steeply rising price) and the video draw from the better
// tiers (five a day). Each draw adds one outcome row's gains for good.
#include <algorithm>
#include <charconv>

#include "core/RandomDraws.h"
#include "core/data/GameFiles.h"
#include "core/RunData.h"
#include "core/Services.h"

namespace lingka {

namespace {

// The weight of the first row of a tier, in file order; 0 when the tier has none.
int tierWeight(int tier) {
    for (const auto& row : GameFiles::instance().extraLianQi)
        if (row.tier == tier) return row.weight;
    return 0;
}

// A tier drawn by its weights, then one of its rows at random; null when the
// tier has no row (the content checker keeps that from shipping).
const ExtraLevelLianQi* pickLianQiRow(const std::vector<int>& weights, int firstTier) {
    const int tier = RunData::weightedPick(weights) + firstTier;
    std::vector<const ExtraLevelLianQi*> rows;
    for (const auto& row : GameFiles::instance().extraLianQi)
        if (row.tier == tier) rows.push_back(&row);
    if (rows.empty()) {
        logError("炼气档位没有结果: " + std::to_string(tier));
        return nullptr;
    }
    return rows[static_cast<std::size_t>(RandomDraws::intBetween(0, static_cast<int>(rows.size()) - 1))];
}

}  // namespace

void RunData::initLianQiNormalWeights() {
    lianqiNormalWeights.clear();
    for (int tier = 1; tier <= 6; ++tier) lianqiNormalWeights.push_back(tierWeight(tier));
}

void RunData::initLianQiVideoWeights() {
    // The video draw only reaches tiers 3 to 6, with the same weights.
    lianqiVideoWeights.clear();
    for (int tier = 3; tier <= 6; ++tier) lianqiVideoWeights.push_back(tierWeight(tier));
}

int RunData::lianqiDrawPrice() const {
    const int last = static_cast<int>(lianqiCosts.size()) - 1;
    return lianqiCosts[static_cast<std::size_t>(std::clamp(playerData.lianqiData.normalRecord, 0, last))];
}

bool RunData::payLianQiDraw() {
    const int cost = lianqiDrawPrice();
    if (!canAfford(cost)) return false;
    updateCurrency(cost, false);
    return true;
}

void RunData::addLianQiGain(int type, const ExtraLevelLianQi& row) {
    LianQiRecord& lq = playerData.lianqiData;
    auto add = [](int& field, int gain) { field = addSaturating(field, gain); };
    switch (type) {
        case 1:
            add(lq.expValue, row.exp);
            playerData.currentExp = addSaturating(playerData.currentExp, static_cast<double>(row.exp));
            break;
        case 2: add(lq.attack, row.attack); break;
        case 3: add(lq.defense, row.defense); break;
        case 4: add(lq.health, row.health); break;
        case 5: add(lq.dodge, row.dodge); break;
        case 6: add(lq.accurate, row.accurate); break;
        case 7: add(lq.crit, row.crit); break;
        case 8: add(lq.critDamage, row.critDamage); break;
        case 9: add(lq.doubleHit, row.doubleHit); break;
        case 10: add(lq.reflect, row.reflect); break;
        default: break;
    }
}

namespace {

// The row's gains, type by type in the order listed ("1_2": experience, then
// attack); a part that is not a number does nothing.
void applyLianQiRow(RunData& run, const ExtraLevelLianQi& row) {
    std::string_view rest = row.attrEffect;
    while (!rest.empty()) {
        const std::size_t cut = rest.find('_');
        const std::string_view part = rest.substr(0, cut);
        int type = 0;
        if (std::from_chars(part.data(), part.data() + part.size(), type).ec == std::errc{})
            run.addLianQiGain(type, row);
        if (cut == std::string_view::npos) break;
        rest.remove_prefix(cut + 1);
    }
    run.updatePlayerAttrs();
}

}  // namespace

RealmOutcome RunData::lianqiNormalDraw() {
    if (lianqiDrawsUsedUp()) return refused<RealmOutcome>("当日已采气8次");
    if (!canAfford(lianqiDrawPrice())) return refused<RealmOutcome>("灵石不足");
    const ExtraLevelLianQi* row = pickLianQiRow(lianqiNormalWeights, 1);
    if (!row) return refused<RealmOutcome>("采气失败，请稍后再试");
    payLianQiDraw();
    countLianQiDraw();
    applyLianQiRow(*this, *row);
    return {{}, row->desc};
}

Outcome RunData::lianqiVideoRefusal() const { return lianqiVideosUsedUp() ? refused("已广告采集5次") : Outcome{}; }

RealmOutcome RunData::lianqiVideoReward() {
    if (const Outcome why = lianqiVideoRefusal(); !why.done) return {why, {}};
    const ExtraLevelLianQi* row = pickLianQiRow(lianqiVideoWeights, 3);
    if (!row) return refused<RealmOutcome>("采气失败，请稍后再试");
    countPaidVideo();
    countLianQiVideo();
    applyLianQiRow(*this, *row);
    return {{}, row->desc};
}

}  // namespace lingka
