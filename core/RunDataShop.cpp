// Shops. For now the open shops and their stored records; the market's
// display, reshuffle and purchase rules join them here.
#include "core/ProgressData.h"
#include "core/RunData.h"

namespace lingka {

// Rebuilds the open floors from the shop table by main level: a floor with a conditionLv of 10
// opens at level 10, not at 9. Each open floor also gets a stored record if it has none, and
// shopNum is then brought in line for getPrevShop and getNextShop.
void RunData::updateAccessShopList() {
    accessShopList.clear();
    for (const auto& shop : ProgressData::instance().shopDataList) {
        if (playerData.mainLevel >= shop.conditionLv) {
            accessShopList.push_back(shop);
            initSShopById(shop.id);
        }
    }
    shopNum = static_cast<int>(accessShopList.size());
}

void RunData::initSShopById(int sId) {
    for (const auto& stored : sShopList())
        if (stored.shopId == sId) return;
    StorageShop shop;
    shop.shopId = sId;
    for (const auto& item : ProgressData::instance().shopItemList) {
        if (item.shopId != sId) continue;
        if (shop.showItems.size() >= static_cast<std::size_t>(shopShowNum)) break;
        shop.showItems.push_back(item.ccId);
    }
    sShopList().push_back(std::move(shop));
}

StorageShop* RunData::latestSShop() {
    // Stored shops are kept in the order they opened, so shop n is at n - 1.
    const std::size_t open = accessShopList.size();
    // With no open floor, or fewer records than open floors, the index below would fall outside
    // the list.
    if (open == 0 || open > sShopList().size()) return nullptr;
    return &sShopList()[open - 1];
}

std::vector<int>* RunData::cntSShopRPR() {
    for (auto& stored : sShopList())
        if (stored.shopId == cntSShopRPRId) return &stored.repurchaseRecords;
    return nullptr;
}

}  // namespace lingka
