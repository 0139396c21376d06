/*
 * Presents one stack of a material with its unit price and two ways to sell it. Both go through
 * RunData::sellSMaterial(), whose flag tells whether one is kept, and the held count is read from
 * RunData each time it is shown.
 */
#include "ui/goods/PFSPopupMaterial.h"

#include "engine/App.h"
#include "engine/Text.h"
#include "ui/Theme.h"
#include "ui/cards/CardLayout.h"

namespace lingka::ui {

PFSPopupMaterial::PFSPopupMaterial(engine::App& app, int ccId)
    : PFSGoodsPopup(app, RunData::getCommonCardNameById(ccId), 760, "PFSPopupMaterial"), ccId_(ccId) {
    const CommonCard card = RunData::getCommonCardById(ccId) ? *RunData::getCommonCardById(ccId) : CommonCard{};
    // Cards of type 2 use the shared currency picture in place of their own icon.
    const std::string icon = card.cardType == 2 ? theme::img::currency : cardlayout::iconPath(app.assets(), card);
    const auto lines = addHead(card, icon, 2);
    txtHeld_ = lines[0];
    lines[1]->setText("每个售价" + std::to_string(card.sellPrice) + "灵石");
    lines[1]->setColor(theme::goldDark);
    addDivider(226);
    addDesc(card.desc, 256, 240);
    addButton("全部出售", false, [this] { zSellAll(); });
    addButton("保留一张出售", true, [this] { zSellKeepOne(); });
    refreshCount();
}

void PFSPopupMaterial::refreshCount() {
    txtHeld_->setText("当前拥有" + std::to_string(RunData::instance().getSMaterialNumByCCId(ccId_)) + "张");
}

void PFSPopupMaterial::zSellAll() {
    if (report(RunData::instance().sellSMaterial(ccId_, false))) closeSelf();
}

// Unlike zSellAll(), this leaves the popup open and reads the count again whether or not the sale
// went through.
void PFSPopupMaterial::zSellKeepOne() {
    report(RunData::instance().sellSMaterial(ccId_, true));
    refreshCount();
}

}  // namespace lingka::ui
