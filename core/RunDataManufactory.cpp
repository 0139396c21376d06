// Workshops: the three records, activation when the card first reaches the
// board, the harvest reckoned from the clock, and the upgrades.
#include <algorithm>

#include "core/EventManager.h"
#include "core/ProgressData.h"
#include "core/RunData.h"
#include "core/Services.h"

namespace lingka {

// A workshop starts at level 1 but inactive, and makes nothing until activeManufactory starts its
// clock.
void RunData::initManufactoryByType(int mType) {
    StorageManufactory workshop;
    workshop.type = mType;
    workshop.isActive = 0;
    workshop.cntLevel = 1;
    sManufactoryList().push_back(workshop);
}

// Stamps active workshops only. The harvest is reckoned from harvestTime, so this stamp does not
// change what is pending.
void RunData::updateSManufactoryOfflineTime() {
    const std::int64_t now = services().clock->now();
    for (auto& workshop : sManufactoryList())
        if (workshop.isActive == 1) workshop.offlineTime = now;
}

StorageManufactory* RunData::getSManufactoryByType(int mType) {
    auto& list = sManufactoryList();
    auto it = std::find_if(list.begin(), list.end(), [mType](const StorageManufactory& w) { return w.type == mType; });
    return it == list.end() ? nullptr : &*it;
}

const ManufactoryItem* RunData::getManufactoryByLevel(int mType, int mLv) {
    const auto& rows = ProgressData::instance().manufactoryItemList;
    auto it = std::find_if(rows.begin(), rows.end(),
                           [mType, mLv](const ManufactoryItem& r) { return r.type == mType && r.level == mLv; });
    return it == rows.end() ? nullptr : &*it;
}

bool RunData::checkManufactoryActive(int mType) {
    const StorageManufactory* workshop = getSManufactoryByType(mType);
    return workshop && workshop->isActive == 1;
}

// Starts the harvest clock once. The early return matters: a repeated call would move harvestTime
// to now and discard what had built up.
void RunData::activeManufactory(int mType) {
    StorageManufactory* workshop = getSManufactoryByType(mType);
    if (!workshop || workshop->isActive == 1) return;
    const std::int64_t now = services().clock->now();
    workshop->isActive = 1;
    workshop->activeTime = now;
    workshop->harvestTime = now;
}

// Raises the level without checking cost or maximum; upgradeManufactoryWithCost does both before
// calling it.
void RunData::upgradeManufactory(int mType) {
    if (StorageManufactory* workshop = getSManufactoryByType(mType)) workshop->cntLevel = addSaturating(workshop->cntLevel, 1);
}

// Returns finished production cycles, not items. The time since the last harvest is capped at
// manufactoryLimitTime, and the division drops an unfinished cycle: with a cycle of 60 seconds,
// 150 seconds would count as 2.
int RunData::getSManufactoryOfflineReward(std::int64_t nowTime, int mType) {
    const StorageManufactory* workshop = getSManufactoryByType(mType);
    if (!workshop || workshop->isActive != 1) return 0;
    // A clock set behind the last harvest has made nothing yet.
    const std::int64_t counted = std::clamp<std::int64_t>(nowTime - workshop->harvestTime, 0, manufactoryLimitTime);
    return static_cast<int>(counted / manufactoryCD);
}

void RunData::updateSManufactoryHTByType(int mType) {
    if (StorageManufactory* workshop = getSManufactoryByType(mType)) workshop->harvestTime = services().clock->now();
}

// A missing workshop or a type outside the list also counts as being at the maximum.
// upgradeManufactoryWithCost relies on this: once past the check it uses the workshop without
// testing for null.
bool RunData::checkManufactoryMaxLevel(int mType) {
    const StorageManufactory* workshop = getSManufactoryByType(mType);
    if (!workshop || mType < 1 || mType > static_cast<int>(mfMaxLevelList.size())) return true;
    return workshop->cntLevel >= mfMaxLevelList[static_cast<std::size_t>(mType - 1)];
}

// Turns cycles into items at the current level's amount: 2 cycles of 3 give 6. A level raised
// before harvesting therefore applies to the whole waiting time. The product is formed in 64 bits
// and capped to fit an int; a negative amount counts as 0.
int RunData::getManufactoryPending(int mType) {
    const StorageManufactory* workshop = getSManufactoryByType(mType);
    const ManufactoryItem* row = workshop ? getManufactoryByLevel(mType, workshop->cntLevel) : nullptr;
    if (!row) return 0;
    const std::int64_t cycles = getSManufactoryOfflineReward(services().clock->now(), mType);
    return static_cast<int>(std::min<std::int64_t>(cycles * std::max(0, row->amount), std::numeric_limits<int>::max()));
}

Outcome RunData::harvestManufactory(int mType) {
    const StorageManufactory* workshop = getSManufactoryByType(mType);
    const ManufactoryItem* row = workshop ? getManufactoryByLevel(mType, workshop->cntLevel) : nullptr;
    if (!row) {
        logError("找不到工坊: 类型" + std::to_string(mType));
        return refused("当前没有资源");
    }
    // Reckoned before the clock is reset below; afterwards it would come out as 0.
    const int pending = getManufactoryPending(mType);
    if (pending <= 0) return refused("当前没有资源");
    // Nothing is given up: on a full board the harvest waits, its clock kept.
    if (!board().canPlace(row->productId, pending)) return refused(std::string(cardPoolFullText));
    // Restarts from now, so the seconds of an unfinished cycle are not carried over to the next
    // harvest.
    updateSManufactoryHTByType(mType);
    announce(board().receiveFound(row->productId, pending));
    return {};
}

// At the maximum level this returns the same empty outcome as a successful upgrade, but charges
// nothing. Otherwise everything is checked before anything is paid.
Outcome RunData::upgradeManufactoryWithCost(int mType) {
    if (checkManufactoryMaxLevel(mType)) return {};
    const StorageManufactory* workshop = getSManufactoryByType(mType);
    const ManufactoryItem* row = getManufactoryByLevel(mType, workshop->cntLevel);
    // The current level's row holds the price of leaving it. The next level's row must exist too,
    // or the player would pay for a level without production data.
    if (!row || !getManufactoryByLevel(mType, workshop->cntLevel + 1)) {
        logError("工坊升级失败，找不到类型" + std::to_string(mType) + "的等级" + std::to_string(workshop->cntLevel + 1));
        return refused("材料不足");
    }
    // A level may cost currency alone: the material counts only when both its id and its amount
    // are positive.
    const bool needsMaterial = row->upgradeMaterial > 0 && row->materialNum > 0;
    const int held = needsMaterial ? getSMaterialNumByCCId(row->upgradeMaterial) : 0;
    // Currency and material are tested together, so one is never spent while the other is short.
    // It also keeps the remainder below from going negative.
    if (!checkCurrencyEnough(row->upgradeCost) || (needsMaterial && held < row->materialNum))
        return refused("材料不足");
    auto& events = EventManager::instance();
    updateCurrency(row->upgradeCost, false);
    if (needsMaterial) {
        const int left = held - row->materialNum;
        updateSMaterialById(row->upgradeMaterial, getCCTValueByCCId(row->upgradeMaterial), left, true);
        announce(board().materialCountChanged(row->upgradeMaterial, left <= 0));
    }
    upgradeManufactory(mType);
    events.callUpdateHUDCurrency();
    return {};
}

}  // namespace lingka
