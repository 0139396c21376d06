// The furnace popup, for both kinds: what the furnace holds and makes, the
// fill of its material value and the running cycle, taking the products out
// (all placed on the board at once by the rule, then shown here one by one,
// 0.3 s apart) and selling the furnace.
#pragma once

#include "ui/goods/GoodsPopup.h"

namespace lingka::engine {
class Button;
class Image;
}  // namespace lingka::engine

namespace lingka::ui {

class FurnacePopup final : public GoodsPopup {
public:
    FurnacePopup(engine::App& app, int ccId, int uniqueId);
    ~FurnacePopup() override;

    void onTakeProducts();
    void onSell();
    void onHideProducts();
    static constexpr double productInterval = 0.3;
    // Items shown in the product panel so far.
    int shownProducts() const { return shownProducts_; }

private:
    void refresh();
    void showProduct(int index, int ccId);
    engine::Routine productSequence(std::vector<int> products);

    const int ccId_;
    const int uniqueId_;
    const FurnaceKind kind_;
    engine::Text* txtProducts_ = nullptr;
    engine::Text* txtValue_ = nullptr;
    engine::Text* txtCycle_ = nullptr;
    engine::Image* valueFill_ = nullptr;
    engine::Image* cycleFill_ = nullptr;
    engine::Node* productPanel_ = nullptr;
    engine::Node* productItems_ = nullptr;
    engine::Button* btnHide_ = nullptr;
    int shownProducts_ = 0;
    bool closeLocked_ = false;
};

}  // namespace lingka::ui
