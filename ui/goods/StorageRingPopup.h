// The storage ring (menu popup 1): the alchemy and forging materials put
// away, with their counts. Holding an item for a second takes its stack out
// onto the board; a ring around the item empties while it is held.
#pragma once

#include "core/EventManager.h"
#include "ui/goods/GoodsPopup.h"

namespace lingka::engine {
class ScrollView;
}

namespace lingka::ui {

class StorageRingPopup final : public GoodsPopup {
public:
    explicit StorageRingPopup(engine::App& app);

    static constexpr double holdSeconds = 1.0;
    static std::string titleText();
    // The items listed, in the ring's order.
    int itemCount() const { return static_cast<int>(items_.size()); }
    // The hold on the item of ccId reached a second: the stack comes out.
    void onTakeOut(int ccId);

private:
    void rebuild();
    void OnUpdateStorageRing();

    engine::ScrollView* list_ = nullptr;
    engine::Text* txtEmpty_ = nullptr;
    std::vector<engine::Node*> items_;
    Subscription storageRingSub_;
};

}  // namespace lingka::ui
