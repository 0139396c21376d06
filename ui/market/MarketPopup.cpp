/*
 * Runs the market popup: one shop floor at a time as a grid of tiles, with a detail panel laid
 * over it for buying. showShop() sets shopId_ and redraws everything that depends on it, while the
 * handlers ask RunData to do the work, show its refusal as a warning, or refresh the view on
 * success. A goods-detail event fills the panel and stores descCcId_ and descRowIdx_, which buy()
 * later reads together with shopId_. Stones are redrawn after the popup's own actions and on the
 * HUD currency event.
 */
#include "ui/market/MarketPopup.h"

#include "core/RunData.h"
#include "core/Services.h"
#include "engine/App.h"
#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/Panel.h"
#include "engine/Text.h"
#include "ui/shell/AudioManager.h"
#include "ui/kit/ItemIcon.h"
#include "ui/market/MarketTile.h"
#include "ui/shell/PopupHost.h"
#include "ui/kit/Theme.h"
#include "ui/cards/CardLayout.h"

namespace lingka::ui {

using namespace engine;

namespace {
constexpr int columns = 3;
constexpr float gridTop = 116;
// Shares what three tiles leave of the 848 width between the two gaps, so the last column ends
// exactly at the grid's right edge.
constexpr float gapX = (848 - columns * MarketTile::tileSize.x) / (columns - 1);
constexpr float gapY = 22;
constexpr Vec2 descSize{760, 750};

// Returns void, which lets a void handler refuse and leave in one statement: return warn(...).
void warn(const std::string& text) { EventManager::instance().callShowWarningPopup(text, true); }
}  // namespace

void MarketPopup::registerPopup() {
    // Registers a factory, not a popup: the object is made when the host calls the lambda, with
    // the App passed in then.
    PopupHost::registerMenuPopup(2, [](App& app) { return std::make_unique<MarketPopup>(app); });
}

MarketPopup::MarketPopup(App& app) : PopupFrame("坊市", frameSize, 20, "MarketPopup"), app_(app) {
    Node& b = body();
    auto& prev = b.add<Button>("上一层", theme::fontButton, "zClickPrevBtn");
    theme::styleSecondary(prev);
    prev.setRect({0, 4, 220, 92});
    onClickWithSound(prev, [this] { onPreviousFloor(); });
    floorText_ = &addLabel(b, "", {230, 0, 388, 100}, theme::fontBody, theme::textTitle, HAlign::Center);
    floorText_->setWrap(false);
    auto& next = b.add<Button>("下一层", theme::fontButton, "zClickNextBtn");
    theme::styleSecondary(next);
    next.setRect({628, 4, 220, 92});
    onClickWithSound(next, [this] { onNextFloor(); });

    grid_ = &b.add<Node>("shopItems");
    grid_->setRect({0, gridTop, 848, 4 * MarketTile::tileSize.y + 3 * gapY});
    emptyText_ = &addLabel(*grid_, "这一层暂无货物", {0, 0, 848, 400}, theme::fontBody, theme::inkSoft, HAlign::Center);
    emptyText_->setVisible(false);

    // Repeats the grid's height, four tile lines and three gaps, plus 36 of space. Change both
    // together, or the stones and refresh button will overlap the goods.
    const float bottom = gridTop + 4 * MarketTile::tileSize.y + 3 * gapY + 36;
    auto& coin = b.add<Image>(theme::img::currency, "stonesIcon");
    coin.setRect({0, bottom + 8, 80, 80});
    coin.setPreserveAspect(true);
    stonesText_ = &addLabel(b, "", {88, bottom, 340, 96}, theme::fontSmall, theme::textBody);
    stonesText_->setWrap(false);
    refreshBtn_ = &b.add<Button>("", 38, "zRefreshShop");
    theme::stylePrimary(*refreshBtn_);
    refreshBtn_->setRect({440, bottom, 408, 96});
    onClickWithSound(*refreshBtn_, [this] { onReshuffle(); });

    // Has to come after the grid, so that the panel lies over it, and before showShop(), which
    // hides the panel through desc_.
    buildDescPanel();

    auto& ev = EventManager::instance();
    // The callbacks capture this, so their subscriptions are kept with the popup in subs_.
    subs_.push_back(ev.showGoodsDetail.subscribe([this](int ccId, int number, int price, int rowIdx, int purchaseNum) {
        OnShowGoodsDetail(ccId, number, price, rowIdx, purchaseNum);
    }));
    subs_.push_back(ev.updateHUDCurrency.subscribe([this] { updateStones(); }));

    showShop(RunData::instance().shopToShow());
}

void MarketPopup::buildDescPanel() {
    desc_ = &body().add<Panel>(Color{0, 0, 0, 110}, "shopItemDesc");
    // Reaches 20 past the body on all sides and swallows presses. The floor and refresh buttons
    // below thus can't change shopId_ or the goods while a detail is open, and buy() can rely on
    // the stored ids.
    desc_->fillParent(-20, -20, -20, -20);
    desc_->setSwallowsPointer(true);
    auto& panel = desc_->add<Image>(theme::img::popupFrame, "descPanel");
    panel.pinAt({0.5f, 0.5f}, {0, 0}, descSize);
    panel.setSlices(theme::popupFrameSlices);
    panel.setSwallowsPointer(true);

    descIcon_ = &panel.add<ItemIcon>(app_);
    descIcon_->setRect({60, 70, 180, 180});
    descName_ = &addLabel(panel, "", {270, 70, 430, 70}, theme::fontTitle, theme::textTitle);
    descName_->setWrap(false);
    descCount_ = &addLabel(panel, "", {270, 146, 430, 50}, theme::fontSmall, theme::textBody);
    descPrice_ = &addLabel(panel, "", {270, 200, 430, 50}, theme::fontBody, theme::goldDark);
    descPrice_->setWrap(false);
    auto& rule = panel.add<Image>(theme::img::divider, "divider");
    rule.setRect({80, 276, 600, 24});
    descText_ = &addLabel(panel, "", {60, 310, 640, 180}, theme::fontSmall, theme::textBody, HAlign::Left, VAlign::Top);

    // This part and bulkPart take the same rectangle, with their buy buttons in the same spot;
    // OnShowGoodsDetail() makes one of them visible and hides the other.
    singlePart_ = &panel.add<Node>("singlePart");
    singlePart_->setRect({0, 500, descSize.x, 230});
    buyOneBtn_ = &singlePart_->add<Button>("购买", theme::fontButton, "zBuyOne");
    theme::stylePrimary(*buyOneBtn_);
    buyOneBtn_->setRect({400, 100, 300, 110});
    onClickWithSound(*buyOneBtn_, [this] { onBuyOne(); });

    bulkPart_ = &panel.add<Node>("bulkPart");
    bulkPart_->setRect({0, 500, descSize.x, 230});
    bulkUnit_ = &addLabel(*bulkPart_, "", {60, 0, 300, 50}, theme::fontSmall, theme::textBody);
    bulkNum_ = &addLabel(*bulkPart_, "", {60, 50, 300, 50}, theme::fontSmall, theme::textBody);
    bulkCost_ = &addLabel(*bulkPart_, "", {380, 20, 320, 70}, theme::fontBody, theme::goldDark, HAlign::Right);
    bulkCost_->setWrap(false);
    buyMoreBtn_ = &bulkPart_->add<Button>("批量购买", theme::fontButton, "zBuyMore");
    theme::stylePrimary(*buyMoreBtn_);
    buyMoreBtn_->setRect({400, 100, 300, 110});
    onClickWithSound(*buyMoreBtn_, [this] { onBuyBulk(); });

    // A child of the panel and not of either part, so it stays available in both modes and for
    // goods already bought. Its top at 600 matches the buy buttons, at 100 inside parts that start
    // at 500.
    auto& close = panel.add<Button>("关闭", theme::fontButton, "zCloseDesc");
    theme::styleSecondary(close);
    close.setRect({60, 600, 300, 110});
    onClickWithSound(close, [this] { onCloseGoodsPanel(); });

    desc_->setVisible(false);
}

bool MarketPopup::descShown() const { return desc_->visible(); }

// Stores the id first because buildRows() reads it. An id without a table row still gives a usable
// popup: fallback texts, and a disabled refresh button since no cost is known. The detail is
// closed as it described goods of the previous floor.
void MarketPopup::showShop(int shopId) {
    shopId_ = shopId;
    const ShopData* shop = RunData::shopRow(shopId);
    setTitle(shop ? shop->name : "坊市");
    floorText_->setText(shop ? "第" + std::to_string(shopId) + "层" : "坊市未开放");
    refreshBtn_->label().setText(shop ? "刷新(" + std::to_string(shop->refreshCost) + "灵石)" : "刷新");
    refreshBtn_->setEnabled(shop != nullptr);
    onCloseGoodsPanel();
    buildRows();
    updateStones();
}

void MarketPopup::buildRows() {
    for (MarketTile* row : rows_) row->destroyLater();
    rows_.clear();
    const ShopRecord* stored = RunData::instance().findShop(shopId_);
    std::size_t shown = 0;
    if (stored) {
        // i walks the stored list while shown counts the tiles placed, so skipped goods leave no
        // hole. If the second of five entries is dropped, entries 0, 2, 3 and 4 fill cells 0 to 3.
        // The limit applies to tiles shown, not entries read.
        for (std::size_t i = 0; i < stored->showItems.size() && shown < static_cast<std::size_t>(RunData::shopShowNum); ++i) {
            const int ccId = stored->showItems[i];
            // Goods dropped from the tables since the save are not shown.
            if (!RunData::shopGoodsRow(shopId_, ccId)) continue;
            auto& row = grid_->add<MarketTile>(app_);
            const auto col = static_cast<float>(shown % columns);
            const auto line = static_cast<float>(shown / columns);
            row.setPos({col * (MarketTile::tileSize.x + gapX), line * (MarketTile::tileSize.y + gapY)});
            // Passes the index in the stored list, not the cell, so a tile keeps the position its
            // goods have in the record even after skipped entries.
            row.setShopItemData(shopId_, ccId, static_cast<int>(i));
            rows_.push_back(&row);
            ++shown;
        }
    }
    // Covers three cases alike: no record for this floor, an empty list, and a list whose goods
    // were all skipped.
    emptyText_->setVisible(rows_.empty());
}

void MarketPopup::updateStones() { stonesText_->setText("灵石:" + std::to_string(RunData::instance().stonesHeld())); }

void MarketPopup::onPreviousFloor() {
    const ShopStep step = RunData::instance().getPrevShop(shopId_);
    // The dereference relies on refusal() holding a text whenever done is false. The popup stays
    // on its present floor in that case.
    if (!step.done) return warn(*step.refusal());
    showShop(step.shopId);
}

void MarketPopup::onNextFloor() {
    const ShopStep step = RunData::instance().getNextShop(shopId_);
    if (!step.done) return warn(*step.refusal());
    showShop(step.shopId);
}

void MarketPopup::onReshuffle() {
    // A refusal returns before anything is redrawn, so the goods and an open detail stay as they
    // were. On success the tiles are rebuilt from the new stock and the stones show what is left
    // after the cost.
    if (const std::optional<std::string> refused = RunData::instance().refreshShop(shopId_).refusal()) return warn(*refused);
    onCloseGoodsPanel();
    buildRows();
    updateStones();
    EventManager::instance().callShowWarningPopup("货物已刷新", false);
}

void MarketPopup::OnShowGoodsDetail(int ccId, int number, int price, int rowIdx, int purchaseNum) {
    // Remembered for buy(), which gets nothing but the single or bulk choice from the buttons.
    descCcId_ = ccId;
    descRowIdx_ = rowIdx;
    const CommonCard* card = RunData::getCommonCardById(ccId);
    descIcon_->setCard(ccId);
    cardlayout::setFittedText(*descName_, card ? card->name : "未知货物", theme::fontTitle, 430);
    descText_->setText(card ? card->desc : "");
    const bool bought = RunData::instance().isOnceOnlyBought(shopId_, ccId);
    descPrice_->setText(bought ? "已购买" : std::to_string(price) + "灵石");
    descPrice_->setColor(bought ? theme::cinnabar : theme::goldDark);
    descCount_->setText("数量:" + std::to_string(number));
    // The count in the event picks the mode: 0 shows the single purchase, 10 the bulk one with
    // "购买10个".
    const bool bulk = purchaseNum > 0;
    singlePart_->setVisible(!bulk);
    bulkPart_->setVisible(bulk);
    // A good sold out offers no purchase, whichever kind it had.
    buyOneBtn_->setVisible(!bought);
    buyMoreBtn_->setVisible(!bought);
    if (bulk) {
        // The total comes from the shop's purchase data instead of price times count here, so the
        // label follows the same source as buy()'s message.
        const ShopPurchase purchase = RunData::getShopPurchase(shopId_, ccId, true);
        bulkUnit_->setText("单价:" + std::to_string(price) + "灵石");
        bulkNum_->setText("购买" + std::to_string(purchaseNum) + "个");
        bulkCost_->setText(std::to_string(purchase.cost) + "灵石");
    }
    desc_->setVisible(true);
    // Stops a pop still running from an earlier detail; otherwise two tweens would set the same
    // scale.
    descPop_.cancelAll();
    // The tween runs on the app's scheduler after this call returns, so it holds a reference it
    // can test instead of a raw pointer. Scale goes from 0.86 at e = 0 to 1 at e = 1; OutBack
    // overshoots on the way, so e = 1.1 gives about 1.014.
    NodeRef target = desc_->find("descPanel")->ref();
    descPop_.add(app_.scheduler().tween(TimeKind::Real, theme::popupInSeconds, Ease::OutBack, [target](float e) {
        if (Node* n = target.get()) n->setScale(theme::popupInScale + (1 - theme::popupInScale) * e);
    }));
}

void MarketPopup::onBuyOne() { buy(false); }
void MarketPopup::onBuyBulk() { buy(true); }

void MarketPopup::buy(bool bulk) {
    RunData& run = RunData::instance();
    // On a refusal the panel stays open with its ids intact, so the player can try again or close
    // it.
    if (const std::optional<std::string> refused = run.buyShopItem(shopId_, descCcId_, bulk).refusal()) return warn(*refused);
    // Both the list position and the id must match, so if the same goods appear twice, this marks
    // the tile the detail was opened from.
    for (MarketTile* row : rows_)
        if (row->rowIdx() == descRowIdx_ && row->ccId() == descCcId_) row->setBought(run.isOnceOnlyBought(shopId_, descCcId_));
    onCloseGoodsPanel();
    updateStones();
    // Reading descCcId_ after the panel was closed works because closing hides the panel and
    // leaves the stored ids alone.
    const ShopPurchase purchase = RunData::getShopPurchase(shopId_, descCcId_, bulk);
    EventManager::instance().callShowWarningPopup(
        "购得" + MarketTile::goodsName(RunData::cardNameOf(descCcId_), purchase.count), false);
}

// Hides without destroying: the panel's nodes are built once and refilled for the next goods.
// Calling it while already hidden is harmless, as showShop() does on first use.
void MarketPopup::onCloseGoodsPanel() { desc_->setVisible(false); }

}  // namespace lingka::ui
