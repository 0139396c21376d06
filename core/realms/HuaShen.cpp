// HuaShen realm: a daily insight, paid with energy (twice a day) or a video
// (three times a day), that advances a count and grants, for good, the gains
// of the table row of the new count. From the 300th insight on, row 300 again.
#include <algorithm>

#include "core/TextFormat.h"
#include "core/data/GameFiles.h"
#include "core/RunData.h"
#include "core/Services.h"

namespace lingka {

namespace {

constexpr int huashenMaxCount = 300;

const ExtraLevelHuaShen* huashenRowOfCount(int count) {
    for (const auto& row : GameFiles::instance().extraHuaShen)
        if (row.level == count) return &row;
    return nullptr;
}

// The count the next insight reaches.
int nextHuaShenCount(const HuaShenRecord& hs) { return std::clamp(hs.count + 1, 1, huashenMaxCount); }

}  // namespace

void RunData::upgradeHuaShenLevel() { playerData.huashenData.count = nextHuaShenCount(playerData.huashenData); }

const ExtraLevelHuaShen* RunData::huashenRow() const { return huashenRowOfCount(playerData.huashenData.count); }

void RunData::upgradeHuaShen() {
    const ExtraLevelHuaShen* row = huashenRow();
    if (!row) return;
    HuaShenRecord& hs = playerData.huashenData;
    playerData.currentExp = addSaturating(playerData.currentExp, static_cast<double>(row->expReward));
    hs.expValue = addSaturating(hs.expValue, static_cast<double>(row->expReward));
    hs.attack = addSaturating(hs.attack, row->attack);
    hs.defense = addSaturating(hs.defense, row->defense);
    hs.health = addSaturating(hs.health, row->health);
    updatePlayerAttrs();
}

std::string RunData::huashenResultText(const ExtraLevelHuaShen& row) {
    return "以自身修为为引静心感悟天地大道神妙，一路修行的点点滴滴浮现心头，万千道法在心头浮现，获得了修为<color=yellow>" +
           TextFormat::largeNumberText(row.expReward) + "</color>，自身攻击提高了<color=yellow>" +
           std::to_string(row.attack) + "</color>点，防御提高了<color=yellow>" + std::to_string(row.defense) +
           "</color>点，生命提高了<color=yellow>" + std::to_string(row.health) + "</color>点。";
}

namespace {

// One insight granted: the count, the gains, the text. The row was looked up first.
RealmOutcome grantInsight(RunData& run) {
    run.upgradeHuaShenLevel();
    const ExtraLevelHuaShen* row = run.huashenRow();
    run.upgradeHuaShen();
    return {{}, RunData::huashenResultText(*row)};
}

// A count without its row (the content checker keeps that from shipping) refuses before anything is paid.
bool nextInsightHasRow(const RunData& run) {
    if (huashenRowOfCount(nextHuaShenCount(run.playerData.huashenData))) return true;
    logError("找不到化神感悟数据: " + std::to_string(nextHuaShenCount(run.playerData.huashenData)));
    return false;
}

}  // namespace

RealmOutcome RunData::huashenNormalInsight() {
    if (huashenInsightsUsedUp()) return refused<RealmOutcome>("已达到当日次数上限");
    if (!hasEnergyFor(huashenCost)) return refused<RealmOutcome>("灵力不足");
    if (!nextInsightHasRow(*this)) return refused<RealmOutcome>("感悟失败，请稍后再试");
    updateEnergy(huashenCost, false);
    countHuaShenInsight();
    return grantInsight(*this);
}

Outcome RunData::huashenVideoRefusal() const { return huashenVideosUsedUp() ? refused("已达到当日次数上限") : Outcome{}; }

RealmOutcome RunData::huashenVideoReward() {
    if (const Outcome why = huashenVideoRefusal(); !why.done) return {why, {}};
    if (!nextInsightHasRow(*this)) return refused<RealmOutcome>("感悟失败，请稍后再试");
    countPaidVideo();
    countHuaShenVideo();
    return grantInsight(*this);
}

}  // namespace lingka
