// YuanYing realm: a levelled source of goods. Levels are paid in pills; each
// level's drop list is rolled three times a day for 20 energy and three times
// by video, as a won battle's drops are (rollDrops), everything rolled
// placed on the board in the same step.
#include "core/data/GameFiles.h"
#include "core/RunData.h"
#include "core/Services.h"

namespace lingka {

namespace {

const ExtraLevelYuanYing* yuanyingRowOfLevel(int level) {
    for (const auto& row : GameFiles::instance().extraYuanYing)
        if (row.level == level) return &row;
    return nullptr;
}

// Everything the current level's list could drop, each at its most.
std::vector<Goods> mostARollGives(const ExtraLevelYuanYing& row) {
    std::vector<Goods> goods;
    for (const DropElement& d : RunData::parseDropList(row.drops)) goods.push_back({d.ccId, 1});
    return goods;
}

}  // namespace

const ExtraLevelYuanYing* RunData::yuanyingRow() const { return yuanyingRowOfLevel(playerData.yuanyingData.level); }

const ExtraLevelYuanYing* RunData::yuanyingNextRow() const {
    const int level = playerData.yuanyingData.level;
    if (level >= static_cast<int>(GameFiles::instance().extraYuanYing.size())) return nullptr;
    return yuanyingRowOfLevel(level + 1);
}

bool RunData::canPayYuanYingUpgrade() const {
    const ExtraLevelYuanYing* next = yuanyingNextRow();
    return next && medicineCount(next->upgradeMaterial) >= next->materialNum;
}

RealmOutcome RunData::upgradeYuanYing() {
    const ExtraLevelYuanYing* next = yuanyingNextRow();
    if (!next) return refused<RealmOutcome>("已满级");
    if (!canPayYuanYingUpgrade()) return refused<RealmOutcome>("材料不足");
    ++playerData.yuanyingData.level;
    const int pill = next->upgradeMaterial;
    const int left = medicineCount(pill) - next->materialNum;
    addOrSetMedicine(pill, left, true);
    announce(board().pillCountChanged(pill, left <= 0));
    return {};
}

Outcome RunData::yuanyingRollRefusal(bool isAD) const {
    if (hasNoYuanYingLevel()) return refused("先升级");
    if (isAD ? yuanyingVideosUsedUp() : yuanyingRollsUsedUp()) return refused("已达到当日次数上限");
    if (!isAD && !hasEnergyFor(yuanyingCost)) return refused("灵力不足");
    const ExtraLevelYuanYing* row = yuanyingRow();
    if (!row) {
        logError("找不到元婴等级数据: " + std::to_string(playerData.yuanyingData.level));
        return refused("寻宝失败，请稍后再试");
    }
    // Nothing paid for may be lost to a full board.
    if (!board().canPlaceAll(mostARollGives(*row))) return refused(std::string(cardPoolFullText));
    return {};
}

YuanYingRoll RunData::yuanyingNormalRoll() {
    if (const Outcome why = yuanyingRollRefusal(false); !why.done) return {why, {}};
    updateEnergy(yuanyingCost, false);
    countYuanYingRoll();
    std::vector<Goods> drops = rollDrops(yuanyingRow()->drops);
    announce(board().receiveGranted(drops));
    return {{}, std::move(drops)};
}

YuanYingRoll RunData::yuanyingVideoRoll() {
    if (const Outcome why = yuanyingRollRefusal(true); !why.done) return {why, {}};
    countPaidVideo();
    countYuanYingVideo();
    std::vector<Goods> drops = rollDrops(yuanyingRow()->drops);
    announce(board().receiveGranted(drops));
    return {{}, std::move(drops)};
}

}  // namespace lingka
