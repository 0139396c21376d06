/*
 * Turns one shop row into a clickable tile and announces the good when it is tapped.
 * setShopItemData stores the shop, card and row ids and fills the labels; onShowGoods looks the
 * row up again from those ids, so the tile keeps no pointer to it. setBought switches between the
 * price and the bought label, which occupy the same rectangle.
 */
#include "ui/market/MarketTile.h"

#include "core/EventManager.h"
#include "core/RunData.h"
#include "engine/Text.h"
#include "ui/shell/AudioManager.h"
#include "ui/kit/ItemIcon.h"
#include "ui/kit/Theme.h"
#include "ui/cards/CardLayout.h"

namespace lingka::ui {

using namespace engine;

std::string MarketTile::goodsName(const std::string& cardName, int number) {
    return number == 1 ? cardName : std::to_string(number) + "个" + cardName;
}

MarketTile::MarketTile(App& app) : Button("", theme::fontSmall, "MarketTile") {
    theme::styleSecondary(*this);
    setSize(tileSize);
    icon_ = &add<ItemIcon>(app);
    icon_->setRect({(tileSize.x - 130) / 2, 18, 130, 130});
    icon_->setHitTestable(false);
    name_ = &addLabel(*this, "", {12, 156, tileSize.x - 24, 46}, theme::fontSmall, theme::textTitle, HAlign::Center);
    name_->setWrap(false);
    price_ = &addLabel(*this, "", {12, 204, tileSize.x - 24, 40}, 30, theme::goldDark, HAlign::Center);
    price_->setWrap(false);
    boughtLabel_ = &addLabel(*this, "已购买", {12, 204, tileSize.x - 24, 40}, 30, theme::cinnabar, HAlign::Center);
    boughtLabel_->setVisible(false);
    onClickWithSound(*this, [this] { onShowGoods(); });
}

// A missing shop row doesn't stop the fill: the name is shown as for a count of 1 and the price
// stays blank. Calling this again with other ids resets every label, including the bought state,
// so a tile can be reused.
void MarketTile::setShopItemData(int shopId, int ccId, int rowIdx) {
    shopId_ = shopId;
    ccId_ = ccId;
    rowIdx_ = rowIdx;
    icon_->setCard(ccId);
    const ShopItem* item = RunData::shopGoodsRow(shopId, ccId);
    std::string cardName = RunData::cardNameOf(ccId);
    if (cardName.empty()) cardName = "未知货物";
    cardlayout::setFittedText(*name_, goodsName(cardName, item ? item->number : 1), theme::fontSmall, tileSize.x - 24);
    price_->setText(item ? std::to_string(item->price) + "灵石" : "");
    setBought(RunData::instance().isOnceOnlyBought(shopId, ccId));
}

void MarketTile::setBought(bool bought) {
    bought_ = bought;
    price_->setVisible(!bought);
    boughtLabel_->setVisible(bought);
}

// The ids are looked up at tap time, so a tile whose row can't be found warns instead of
// dereferencing null.
void MarketTile::onShowGoods() {
    const ShopItem* item = RunData::shopGoodsRow(shopId_, ccId_);
    if (!item) {
        EventManager::instance().callShowWarningPopup("这件货物已下架", true);
        return;
    }
    EventManager::instance().callShowGoodsDetail(ccId_, item->number, item->price, rowIdx_, item->purchaseNum);
}

}  // namespace lingka::ui
