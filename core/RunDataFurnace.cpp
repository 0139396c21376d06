// Alchemy and forging furnaces: the instance records behind the furnace
// cards. For now creating, finding and removing them; feeding, production
// and the take-out join them here.
#include <algorithm>

#include "core/MyUtils.h"
#include "core/RunData.h"

namespace lingka {

int RunData::addSMFurnaceById(int ccId) {
    StorageMedicineFurnace furnace;
    furnace.bpId = inCardPoolFlag;
    furnace.ccId = ccId;
    furnace.mfId = getCommonCardSubId(ccId);
    furnace.uniqueId = MyUtils::instance().getMFurnaceUID(playerData);
    sMFurnaceList().push_back(furnace);
    return furnace.uniqueId;
}

int RunData::addSEFurnaceById(int ccId) {
    StorageEqpmtFurnace furnace;
    furnace.bpId = inCardPoolFlag;
    furnace.ccId = ccId;
    furnace.efId = getCommonCardSubId(ccId);
    furnace.uniqueId = MyUtils::instance().getEFurnaceUID(playerData);
    sEFurnaceList().push_back(furnace);
    return furnace.uniqueId;
}

StorageMedicineFurnace* RunData::getSMFurnaceByIds(int mfId, int uiId) {
    for (auto& furnace : sMFurnaceList())
        if (furnace.mfId == mfId && furnace.uniqueId == uiId) return &furnace;
    return nullptr;
}

StorageEqpmtFurnace* RunData::getSEFurnaceByIds(int efId, int uiId) {
    for (auto& furnace : sEFurnaceList())
        if (furnace.efId == efId && furnace.uniqueId == uiId) return &furnace;
    return nullptr;
}

void RunData::deleteSMFurnaceByIds(int mfId, int uiId) {
    auto& list = sMFurnaceList();
    const auto it = std::find_if(list.begin(), list.end(),
                                 [&](const auto& f) { return f.mfId == mfId && f.uniqueId == uiId; });
    if (it == list.end()) return;
    MyUtils::instance().recycleMFUID(it->uniqueId);
    list.erase(it);
}

void RunData::deleteSEFurnaceByIds(int efId, int uiId) {
    auto& list = sEFurnaceList();
    const auto it = std::find_if(list.begin(), list.end(),
                                 [&](const auto& f) { return f.efId == efId && f.uniqueId == uiId; });
    if (it == list.end()) return;
    MyUtils::instance().recycleEFUID(it->uniqueId);
    list.erase(it);
}

}  // namespace lingka
