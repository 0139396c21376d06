// Shops: the open floors and their stored records, the market's display,
// reshuffle and purchases. The market popup only shows what these decide.
#include <algorithm>

#include "core/EventManager.h"
#include "core/RandomDraws.h"
#include "core/data/GameFiles.h"
#include "core/RunData.h"
#include "core/Services.h"

namespace lingka {

namespace {
constexpr std::string_view noStonesText = "灵石不足";
}

// Rebuilds the open list from the table and the player's level, and gives each open floor a stored
// record. It can be called again after any level change, since initShop leaves existing records
// alone.
void RunData::updateOpenShops() {
    openShops.clear();
    for (const auto& shop : GameFiles::instance().shopDataList) {
        if (playerData.mainLevel >= shop.conditionLv) {
            openShops.push_back(shop);
            initShop(shop.id);
        }
    }
    openShopCount = static_cast<int>(openShops.size());
}

void RunData::initShop(int sId) {
    // An existing record keeps its display and its once-only purchases; a second one would shadow
    // nothing but break the position rule in latestShop.
    if (findShop(sId)) return;
    ShopRecord shop;
    shop.shopId = sId;
    for (const auto& item : GameFiles::instance().shopItemList) {
        if (item.shopId != sId) continue;
        // A new floor shows its first goods in table order, up to shopShowNum. Shuffling happens
        // only in refreshShop.
        if (shop.showItems.size() >= static_cast<std::size_t>(shopShowNum)) break;
        shop.showItems.push_back(item.ccId);
    }
    shopRecords().push_back(std::move(shop));
}

ShopRecord* RunData::latestShop() {
    // Stored shops are kept in the order they opened, so shop n is at n - 1.
    const std::size_t open = openShops.size();
    if (open == 0 || open > shopRecords().size()) return nullptr;
    return &shopRecords()[open - 1];
}

// Points into the loaded table, or is null when no row has this id.
const ShopData* RunData::shopRow(int sId) {
    const auto& shops = GameFiles::instance().shopDataList;
    auto it = std::find_if(shops.begin(), shops.end(), [sId](const ShopData& s) { return s.id == sId; });
    return it == shops.end() ? nullptr : &*it;
}

std::vector<ShopItem> RunData::shopGoods(int sId) {
    std::vector<ShopItem> goods;
    for (const auto& item : GameFiles::instance().shopItemList)
        if (item.shopId == sId) goods.push_back(item);
    return goods;
}

const ShopItem* RunData::shopGoodsRow(int shopId, int ccId) {
    const auto& goods = GameFiles::instance().shopItemList;
    auto it = std::find_if(goods.begin(), goods.end(),
                           [shopId, ccId](const ShopItem& g) { return g.shopId == shopId && g.ccId == ccId; });
    return it == goods.end() ? nullptr : &*it;
}

// Points into the stored list. Don't keep it across initShop, which appends to that list.
ShopRecord* RunData::findShop(int sId) {
    auto& shops = shopRecords();
    auto it = std::find_if(shops.begin(), shops.end(), [sId](const ShopRecord& s) { return s.shopId == sId; });
    return it == shops.end() ? nullptr : &*it;
}

void RunData::setShownGoods(int sId, const std::vector<int>& ccIds) {
    ShopRecord* shop = findShop(sId);
    if (!shop) return;
    // Only the front of the list is kept: if shopShowNum were 6, ten ids would leave the first six
    // on display.
    const std::size_t shown = std::min(ccIds.size(), static_cast<std::size_t>(shopShowNum));
    shop->showItems.assign(ccIds.begin(), ccIds.begin() + static_cast<std::ptrdiff_t>(shown));
}

bool RunData::isOnceOnly(int sId, int ccId) {
    const ShopItem* item = shopGoodsRow(sId, ccId);
    return item && item->repurchase == 0;
}

// Adds each id once, so repeated calls don't grow the record. Without a stored floor nothing is
// noted.
void RunData::recordOnceOnlyPurchase(int sId, int ccId) {
    ShopRecord* shop = findShop(sId);
    if (!shop) return;
    if (std::find(shop->repurchaseRecords.begin(), shop->repurchaseRecords.end(), ccId) == shop->repurchaseRecords.end())
        shop->repurchaseRecords.push_back(ccId);
}

bool RunData::isOnceOnlyBought(int sId, int ccId) {
    ShopRecord* shop = findShop(sId);
    // A recorded id counts only while the table still marks the good as once-only.
    if (!shop || !isOnceOnly(sId, ccId)) return false;
    const auto& bought = shop->repurchaseRecords;
    return std::find(bought.begin(), bought.end(), ccId) != bought.end();
}

// Gives 0 when no floor is open, and otherwise never goes above highestShownShop, even if the
// player's level has opened more.
int RunData::shopToShow() {
    const ShopRecord* latest = latestShop();
    if (!latest) return 0;
    return std::min(latest->shopId, highestShownShop);
}

namespace {

// The market stays on shownId and says why.
ShopStep stayOn(int shownId, std::string why) {
    ShopStep step = refused<ShopStep>(std::move(why));
    step.shopId = shownId;
    return step;
}

}  // namespace

ShopStep RunData::getPrevShop(int shownId) const {
    if (openShopCount >= 2 && shownId > 1) return {{}, shownId - 1};
    return stayOn(shownId, "没有上一层");
}

ShopStep RunData::getNextShop(int shownId) const {
    // Two reasons to stay, tested in this order. With 5 floors open and highestShownShop 3, floor
    // 2 leads to 3, and floor 3 reports that more is in development. With only 3 open, floor 3
    // fails here and the level is blamed.
    if (!(openShopCount > 1 && shownId < openShopCount && highestShownShop >= shownId)) return stayOn(shownId, "境界不足");
    if (shownId >= highestShownShop) return stayOn(shownId, "开发中，稍后开放");
    return {{}, shownId + 1};
}

// Checks the floor and the money before taking anything, so a refusal changes nothing. The fee is
// then paid and the display redrawn.
Outcome RunData::refreshShop(int sId) {
    const ShopData* shop = shopRow(sId);
    if (!shop || !findShop(sId)) {
        logError("坊市刷新失败，找不到第" + std::to_string(sId) + "层");
        return refused("坊市尚未开放");
    }
    if (!canAfford(shop->refreshCost)) return refused(std::string(noStonesText));
    updateCurrency(shop->refreshCost, false);
    EventManager::instance().callUpdateHUDCurrency();
    std::vector<int> ccIds;
    for (const ShopItem& item : shopGoods(sId)) ccIds.push_back(item.ccId);
    // All goods of the floor are shuffled, including once-only ones already bought; setShownGoods
    // keeps the front.
    RandomDraws::shuffle(ccIds);
    setShownGoods(sId, ccIds);
    return {};
}

ShopPurchase RunData::getShopPurchase(int sId, int ccId, bool bulk) {
    ShopPurchase purchase;
    const ShopItem* item = shopGoodsRow(sId, ccId);
    if (!item) return purchase;
    purchase.ccId = ccId;
    // A single purchase gives item->number cards for one price, while a bulk one gives purchaseNum
    // at the price each. At price 50, number 1 and purchaseNum 10, that is 1 for 50 or 10 for 500.
    purchase.count = bulk ? item->purchaseNum : item->number;
    // Multiplied in 64 bits and then capped: 1,000,000 × 3,000 is 3,000,000,000, which becomes
    // 2,147,483,647 and doesn't wrap to a negative cost.
    const std::int64_t cost = static_cast<std::int64_t>(item->price) * (bulk ? item->purchaseNum : 1);
    purchase.cost = static_cast<int>(std::min<std::int64_t>(cost, std::numeric_limits<int>::max()));
    purchase.onceOnly = item->repurchase == 0;
    purchase.valid = purchase.count > 0;
    return purchase;
}

// Every refusal comes before the first change, so a failed purchase leaves stones, records and
// board as they were. Keep new checks above recordOnceOnlyPurchase.
Outcome RunData::buyShopItem(int sId, int ccId, bool bulk) {
    // A floor not yet open has no record to keep its once-only purchases in.
    if (!findShop(sId)) return refused("坊市尚未开放");
    const ShopPurchase purchase = getShopPurchase(sId, ccId, bulk);
    if (!purchase.valid) {
        logError("坊市第" + std::to_string(sId) + "层没有可买的货物: " + std::to_string(ccId));
        return refused("没有这件货物");
    }
    // Whatever the buttons show: once bought, a once-only good stays sold out.
    if (purchase.onceOnly && isOnceOnlyBought(sId, ccId)) return refused("已购买");
    // Room for the whole count is needed before paying, as the cards are handed over last.
    if (!board().canPlace(ccId, purchase.count)) return refused(std::string(cardPoolFullText));
    if (!canAfford(purchase.cost)) return refused(std::string(noStonesText));
    if (purchase.onceOnly) recordOnceOnlyPurchase(sId, ccId);
    updateCurrency(purchase.cost, false);
    auto& events = EventManager::instance();
    events.callUpdateHUDCurrency();
    announce(board().receiveBought(ccId, purchase.count));
    return {};
}

}  // namespace lingka
