// The market (坊市): one floor at a time, twelve goods tiles, the previous
// and next floor, the reshuffle, the player's stones, and the goods panel
// with the single or bulk purchase. It opens on the highest open floor
// (at most the tenth). Every decision is RunData's; the popup shows it.
#pragma once

#include <vector>

#include "core/EventManager.h"
#include "engine/Routines.h"
#include "ui/kit/PopupFrame.h"

namespace lingka::engine {
class App;
class Button;
class Text;
}  // namespace lingka::engine

namespace lingka::ui {

class ItemIcon;
class MarketTile;

class MarketPopup final : public PopupFrame {
public:
    static constexpr engine::Vec2 frameSize{960, 1520};

    explicit MarketPopup(engine::App& app);
    static void registerPopup();

    int shownShopId() const { return shopId_; }
    bool descShown() const;

    void onPreviousFloor();
    void onNextFloor();
    void onReshuffle();
    void onBuyOne();
    void onBuyBulk();
    void onCloseGoodsPanel();
    void OnShowGoodsDetail(int ccId, int number, int price, int rowIdx, int purchaseNum);

private:
    void showShop(int shopId);
    void buildRows();
    void buildDescPanel();
    void buy(bool bulk);
    void updateStones();

    engine::App& app_;
    int shopId_ = 0;
    engine::Text* floorText_;
    engine::Text* stonesText_;
    engine::Text* emptyText_;
    engine::Button* refreshBtn_;
    engine::Node* grid_;
    std::vector<MarketTile*> rows_;

    // The goods panel.
    engine::Node* desc_;
    ItemIcon* descIcon_;
    engine::Text* descName_;
    engine::Text* descText_;
    engine::Text* descCount_;
    engine::Text* descPrice_;
    engine::Node* singlePart_;
    engine::Button* buyOneBtn_;
    engine::Node* bulkPart_;
    engine::Text* bulkUnit_;
    engine::Text* bulkNum_;
    engine::Text* bulkCost_;
    engine::Button* buyMoreBtn_;
    int descCcId_ = 0;
    int descRowIdx_ = -1;

    std::vector<Subscription> subs_;
    engine::RoutineGroup descPop_;
};

}  // namespace lingka::ui
