/*
 * Shows one stack of materials and sells from it. The constructor lays out the head, description
 * and two buttons once, and refreshCount() reads the held number from RunData again when it may
 * have changed. Selling all closes the popup, while selling all but one keeps it open with the new
 * count.
 */
#include "ui/goods/MaterialPopup.h"

#include "engine/App.h"
#include "engine/Text.h"
#include "ui/kit/Theme.h"
#include "ui/cards/CardLayout.h"

namespace lingka::ui {

MaterialPopup::MaterialPopup(engine::App& app, int ccId)
    : GoodsPopup(app, RunData::cardNameOf(ccId), 760, "MaterialPopup"), ccId_(ccId) {
    // An unknown id falls back to an empty card, so the fields below can be read without a check.
    const CommonCard card = RunData::getCommonCardById(ccId) ? *RunData::getCommonCardById(ccId) : CommonCard{};
    const std::string icon = card.cardType == 2 ? theme::img::currency : cardlayout::iconPath(app.assets(), card);
    const auto lines = addHead(card, icon, 2);
    txtHeld_ = lines[0];
    lines[1]->setText("每个售价" + std::to_string(card.sellPrice) + "灵石");
    lines[1]->setColor(theme::goldDark);
    addDivider(226);
    addDesc(card.desc, 256, 240);
    addButton("全部出售", false, [this] { onSellAll(); });
    addButton("保留一张出售", true, [this] { onSellAllButOne(); });
    refreshCount();
}

void MaterialPopup::refreshCount() {
    txtHeld_->setText("当前拥有" + std::to_string(RunData::instance().materialCount(ccId_)) + "张");
}

void MaterialPopup::onSellAll() {
    if (report(RunData::instance().sellMaterial(ccId_, false))) closeSelf();
}

void MaterialPopup::onSellAllButOne() {
    report(RunData::instance().sellMaterial(ccId_, true));
    refreshCount();
}

}  // namespace lingka::ui
