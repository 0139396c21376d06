// Workshops. For now the new player's three records and the stamp of the save
// step; activation, harvest and upgrades join them here.
#include "core/RunData.h"
#include "core/Services.h"

namespace lingka {

void RunData::initManufactoryByType(int mType) {
    StorageManufactory workshop;
    workshop.type = mType;
    workshop.isActive = 0;
    workshop.cntLevel = 1;
    sManufactoryList().push_back(workshop);
}

void RunData::updateSManufactoryOfflineTime() {
    const std::int64_t now = services().clock->now();
    for (auto& workshop : sManufactoryList())
        if (workshop.isActive == 1) workshop.offlineTime = now;
}

}  // namespace lingka
