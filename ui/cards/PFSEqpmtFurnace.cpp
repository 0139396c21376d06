#include "ui/cards/PFSEqpmtFurnace.h"

#include "core/RunData.h"
#include "engine/Panel.h"
#include "engine/Text.h"
#include "ui/Theme.h"
#include "ui/cards/CardLayout.h"

namespace lingka::ui {

using namespace cardlayout;

PFSEqpmtFurnace::PFSEqpmtFurnace(CardsPool& pool) : PFSCommonCard(pool, 50008, false, "PFSEqpmtFurnace") {
    cPopupIdx = 2;
    const engine::Rect strip = onFace({iconWell.x, iconWell.bottom() - 24, iconWell.w, 24});
    madeBack_ = &add<engine::Panel>(engine::Color{0x1E, 0x1A, 0x17, 150}, "madeBack");
    madeBack_->setRect(strip);
    txtMade_ = &add<engine::Text>("", 18, "txtMade");
    txtMade_->setRect(strip);
    txtMade_->setAlign(engine::HAlign::Center, engine::VAlign::Middle);
    txtMade_->setWrap(false);
    txtMade_->setColor(theme::textOnDark);
}

void PFSEqpmtFurnace::setEqpmtFurnaceData(int uniqueId) {
    cUID = uniqueId;
    setCommonCard(commonCardId);
    refresh();
}

void PFSEqpmtFurnace::refresh() {
    const int modelId = cntCCard ? cntCCard->subId : 0;
    const StorageEqpmtFurnace* furnace = RunData::instance().getSEFurnaceByIds(modelId, cUID);
    const auto* model = RunData::getEqpmtFurnaceById(modelId);
    // Without its record the card shows its name only and stays idle.
    madeBack_->setVisible(furnace != nullptr);
    txtMade_->setVisible(furnace != nullptr);
    if (!furnace) {
        showBand("");
        return;
    }
    txtMade_->setText("已生产:" + std::to_string(furnace->productNum) + "个");
    showBand("熔炼值:" + std::to_string(furnace->materialValue) + "/" + std::to_string(model ? model->condition : 0));
}

}  // namespace lingka::ui
