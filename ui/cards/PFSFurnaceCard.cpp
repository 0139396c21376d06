/*
 * Draws a furnace's record as two texts: the number made on a strip over the icon, and the
 * material held on the band. The id is stored before refresh runs, because refresh asks the
 * subclass's furnaceState for the numbers.
 */
#include "ui/cards/PFSFurnaceCard.h"

#include "engine/Panel.h"
#include "engine/Text.h"
#include "ui/Theme.h"
#include "ui/cards/CardLayout.h"

namespace lingka::ui {

using namespace cardlayout;

PFSFurnaceCard::PFSFurnaceCard(CardsPool& pool, int type, std::string name, std::string valueLabel)
    : PFSCommonCard(pool, type, false, std::move(name)), valueLabel_(std::move(valueLabel)) {
    cPopupIdx = 2;
    // The strip covers the lowest 24 units of the icon well.
    const engine::Rect strip = onFace({iconWell.x, iconWell.bottom() - 24, iconWell.w, 24});
    madeBack_ = &add<engine::Panel>(engine::Color{0x1E, 0x1A, 0x17, 150}, "madeBack");
    madeBack_->setRect(strip);
    txtMade_ = &add<engine::Text>("", 18, "txtMade");
    txtMade_->setRect(strip);
    txtMade_->setAlign(engine::HAlign::Center, engine::VAlign::Middle);
    txtMade_->setWrap(false);
    txtMade_->setColor(theme::textOnDark);
}

void PFSFurnaceCard::setFurnaceData(int uniqueId) {
    cUID = uniqueId;
    setCommonCard(commonCardId);
    refresh();
}

void PFSFurnaceCard::refresh() {
    const std::optional<FurnaceState> furnace = furnaceState();
    // Without its record the card shows its name only and stays idle.
    madeBack_->setVisible(furnace.has_value());
    txtMade_->setVisible(furnace.has_value());
    if (!furnace) {
        showBand("");
        return;
    }
    txtMade_->setText("已生产:" + std::to_string(furnace->productNum) + "个");
    // With 30 held and 100 needed the band ends in 30/100; a furnace whose model is not found
    // shows 0 as the second number.
    showBand(valueLabel_ + ":" + std::to_string(furnace->materialValue) + "/" + std::to_string(furnace->condition));
}

}  // namespace lingka::ui
