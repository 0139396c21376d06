// Alchemy and forging furnaces: the instance records behind the furnace
// cards. For now creating, finding and removing them; feeding, production
// and the take-out join them here.
#include "core/InstanceRecords.h"
#include "core/MyUtils.h"
#include "core/RunData.h"

namespace lingka {

int RunData::addSMFurnaceById(int ccId) {
    StorageMedicineFurnace furnace;
    // The model id is the key by which withFurnace later finds the table row.
    furnace.mfId = getCommonCardSubId(ccId);
    return addInstance(sMFurnaceList(), furnace, ccId, MyUtils::instance().getMFurnaceUID(playerData));
}

int RunData::addSEFurnaceById(int ccId) {
    StorageEqpmtFurnace furnace;
    furnace.efId = getCommonCardSubId(ccId);
    return addInstance(sEFurnaceList(), furnace, ccId, MyUtils::instance().getEFurnaceUID(playerData));
}

StorageMedicineFurnace* RunData::getSMFurnaceByIds(int mfId, int uiId) {
    return findInstance(sMFurnaceList(), &StorageMedicineFurnace::mfId, mfId, uiId);
}

StorageEqpmtFurnace* RunData::getSEFurnaceByIds(int efId, int uiId) {
    return findInstance(sEFurnaceList(), &StorageEqpmtFurnace::efId, efId, uiId);
}

void RunData::deleteSMFurnaceByIds(int mfId, int uiId) {
    removeInstance(sMFurnaceList(), &StorageMedicineFurnace::mfId, mfId, uiId, &MyUtils::recycleMFUID);
}

void RunData::deleteSEFurnaceByIds(int efId, int uiId) {
    removeInstance(sEFurnaceList(), &StorageEqpmtFurnace::efId, efId, uiId, &MyUtils::recycleEFUID);
}

}  // namespace lingka
