// The common-material popup, for spirit stones, common and forging
// materials and realm experience: what the stack is, how many are held and
// what one sells for, with selling all of it or all but one.
#pragma once

#include "ui/goods/PFSGoodsPopup.h"

namespace lingka::ui {

class PFSPopupMaterial final : public PFSGoodsPopup {
public:
    PFSPopupMaterial(engine::App& app, int ccId);

    void zSellAll();
    void zSellKeepOne();

private:
    void refreshCount();
    const int ccId_;
    engine::Text* txtHeld_ = nullptr;
};

}  // namespace lingka::ui
