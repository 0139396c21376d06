// The common-material popup, for spirit stones, common and forging
// materials and realm experience: what the stack is, how many are held and
// what one sells for, with selling all of it or all but one.
#pragma once

#include "ui/goods/GoodsPopup.h"

namespace lingka::ui {

class MaterialPopup final : public GoodsPopup {
public:
    MaterialPopup(engine::App& app, int ccId);

    void onSellAll();
    void onSellAllButOne();

private:
    void refreshCount();
    const int ccId_;
    engine::Text* txtHeld_ = nullptr;
};

}  // namespace lingka::ui
