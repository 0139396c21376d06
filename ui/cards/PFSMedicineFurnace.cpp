#include "ui/cards/PFSMedicineFurnace.h"

#include "core/RunData.h"
#include "engine/Panel.h"
#include "engine/Text.h"
#include "ui/Theme.h"
#include "ui/cards/CardLayout.h"

namespace lingka::ui {

using namespace cardlayout;

PFSMedicineFurnace::PFSMedicineFurnace(CardsPool& pool) : PFSCommonCard(pool, 50007, false, "PFSMedicineFurnace") {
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

void PFSMedicineFurnace::setMedicineFurnaceData(int uniqueId) {
    cUID = uniqueId;
    setCommonCard(commonCardId);
    refresh();
}

void PFSMedicineFurnace::refresh() {
    const int modelId = cntCCard ? cntCCard->subId : 0;
    const StorageMedicineFurnace* furnace = RunData::instance().getSMFurnaceByIds(modelId, cUID);
    const auto* model = RunData::getMedicineFurnaceById(modelId);
    // Without its record the card shows its name only and stays idle.
    madeBack_->setVisible(furnace != nullptr);
    txtMade_->setVisible(furnace != nullptr);
    if (!furnace) {
        showBand("");
        return;
    }
    txtMade_->setText("已生产:" + std::to_string(furnace->productNum) + "个");
    showBand("药力值:" + std::to_string(furnace->materialValue) + "/" + std::to_string(model ? model->condition : 0));
}

}  // namespace lingka::ui
