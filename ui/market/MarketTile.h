// One goods tile of the market: the icon in its frame, the name (with the
// count when a purchase gives more than one) and the price, or "已购买" once
// a once-only good is bought. A tap raises showGoodsDetail for the goods panel.
#pragma once

#include "engine/Button.h"

namespace lingka::engine {
class App;
class Text;
}  // namespace lingka::engine

namespace lingka::ui {

class ItemIcon;

class MarketTile final : public engine::Button {
public:
    static constexpr engine::Vec2 tileSize{264, 260};

    explicit MarketTile(engine::App& app);
    void setShopItemData(int shopId, int ccId, int rowIdx);
    // Shows the price, or the bought label instead.
    void setBought(bool bought);
    bool bought() const { return bought_; }
    int ccId() const { return ccId_; }
    int rowIdx() const { return rowIdx_; }
    // "破境丹" for one, "5个破境丹" for more.
    static std::string goodsName(const std::string& cardName, int number);

    void onShowGoods();

private:
    ItemIcon* icon_;
    engine::Text* name_;
    engine::Text* price_;
    engine::Text* boughtLabel_;
    int shopId_ = 0;
    int ccId_ = 0;
    int rowIdx_ = 0;
    bool bought_ = false;
};

}  // namespace lingka::ui
