// DaoJi realm: a levelled realm fed with realm-experience stacks, or raised a
// level by a video three times a day. The gains are those of the current
// level's row, not a sum over levels.
#include "core/data/GameFiles.h"
#include "core/RunData.h"
#include "core/Services.h"

namespace lingka {

namespace {

const std::vector<ExtraLevelDaoJi>& daojiRows() { return GameFiles::instance().extraDaoJi; }

const ExtraLevelDaoJi* daojiRowOfLevel(int level) {
    for (const auto& row : daojiRows())
        if (row.level == level) return &row;
    return nullptr;
}

// The rows are in level order from 1, so the top level is their number.
int daojiTopLevel() { return static_cast<int>(daojiRows().size()); }

}  // namespace

void RunData::setDaoJiAttrs() {
    daojiLevelRow = ExtraLevelDaoJi{};  // level 0: a blank row, never a table row
    const int level = playerData.daojiData.level;
    if (level <= 0) return;
    if (const ExtraLevelDaoJi* row = daojiRowOfLevel(level)) {
        daojiLevelRow = *row;
        return;
    }
    logError("找不到道基等级数据: " + std::to_string(level));
}

const ExtraLevelDaoJi* RunData::daojiRow() const {
    const int level = playerData.daojiData.level;
    return level > 0 ? daojiRowOfLevel(level) : nullptr;
}

const ExtraLevelDaoJi* RunData::daojiNextRow() const {
    const int level = playerData.daojiData.level;
    if (level >= daojiTopLevel()) return nullptr;
    return daojiRowOfLevel(level + 1);
}

bool RunData::upgradeDaoJi() {
    if (!daojiNextRow()) return false;
    ++playerData.daojiData.level;
    setDaoJiAttrs();
    updatePlayerAttrs();
    return true;
}

void RunData::updateDaoJiExp(std::int64_t exp) {
    DaoJiRecord& dj = playerData.daojiData;
    if (exp > 0) dj.currentExp = addSaturating(dj.currentExp, exp);
    // The row at list position L is the price of rising from level L to L + 1.
    while (dj.level >= 0 && dj.level < daojiTopLevel()) {
        const int cost = daojiRows()[static_cast<std::size_t>(dj.level)].upgradeExp;
        if (dj.currentExp < cost || !upgradeDaoJi()) break;
        dj.currentExp -= cost;
    }
}

std::int64_t RunData::feedDaoJi(int ccId) {
    const MaterialRecord* stack = findMaterial(ccId);
    const CommonCard* card = getCommonCardById(ccId);
    if (!stack || !card) return 0;
    const std::int64_t exp = static_cast<std::int64_t>(stack->quantity) * card->effect1;
    deleteMaterial(ccId);
    updateDaoJiExp(exp);
    announce(board().materialCountChanged(ccId, true));
    return exp;
}

Outcome RunData::daojiVideoRefusal() const {
    if (daojiVideosUsedUp()) return refused("当日已采集3次");
    // No video for a level that cannot be given.
    if (!daojiNextRow()) return refused("已满级");
    return {};
}

RealmOutcome RunData::daojiVideoReward() {
    if (const Outcome why = daojiVideoRefusal(); !why.done) return {why, {}};
    countPaidVideo();
    countDaoJiVideo();
    upgradeDaoJi();
    return {};
}

}  // namespace lingka
