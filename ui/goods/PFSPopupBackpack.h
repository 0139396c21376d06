// The storage ring (menu popup 1): the alchemy and forging materials put
// away, with their counts. Holding an item for a second takes its stack out
// onto the board; a ring around the item empties while it is held.
#pragma once

#include "core/EventManager.h"
#include "ui/goods/PFSGoodsPopup.h"

namespace lingka::engine {
class ScrollView;
}

namespace lingka::ui {

class PFSPopupBackpack final : public PFSGoodsPopup {
public:
    explicit PFSPopupBackpack(engine::App& app);

    static constexpr double holdSeconds = 1.0;
    static std::string titleText();
    // The items listed, in the ring's order.
    int itemCount() const { return static_cast<int>(items_.size()); }
    // The hold on the item of ccId reached a second: the stack comes out.
    void zGetout(int ccId);

private:
    void rebuild();
    void OnUpdateBackpackHUD();

    engine::ScrollView* list_ = nullptr;
    engine::Text* txtEmpty_ = nullptr;
    std::vector<engine::Node*> items_;
    Subscription backpackSub_;
};

}  // namespace lingka::ui
