// The equipment popup: the piece's rolled attributes, compared by attribute
// type with the piece worn in its slot when there is one, wearing it (or
// replacing the worn piece, whose card takes this one's slot) and selling it.
#pragma once

#include "ui/goods/GoodsPopup.h"

namespace lingka::ui {

class EquipmentPopup final : public GoodsPopup {
public:
    EquipmentPopup(engine::App& app, int ccId, int uniqueId);

    void onWear();
    void onSell();

private:
    const int ccId_;
    const int uniqueId_;
};

}  // namespace lingka::ui
