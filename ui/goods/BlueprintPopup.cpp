/*
 * Builds the blueprint popup in one pass: price and product at the top, the description, then a
 * row for each material with the amounts held and needed. Both buttons pass the card id and unique
 * id to RunData, and the popup closes only when report returns true. The rows are written once, so
 * they show the counts from the moment of opening.
 */
#include "ui/goods/BlueprintPopup.h"

#include "engine/App.h"
#include "engine/Image.h"
#include "engine/Panel.h"
#include "engine/Text.h"
#include "ui/kit/Theme.h"
#include "ui/cards/CardLayout.h"

namespace lingka::ui {

using namespace engine;

namespace {
constexpr float firstRowY = 420;
constexpr float rowH = 140;
}  // namespace

BlueprintPopup::BlueprintPopup(App& app, int ccId, int uniqueId)
    : GoodsPopup(app, RunData::cardNameOf(ccId), 1180, "BlueprintPopup"),
      ccId_(ccId),
      uniqueId_(uniqueId) {
    RunData& run = RunData::instance();
    // An unknown id gives a blank card, so the code below can read its fields without testing for
    // null.
    const CommonCard card = run.getCommonCardById(ccId) ? *run.getCommonCardById(ccId) : CommonCard{};
    const auto head = addHead(card, cardlayout::iconPath(app.assets(), card), 2);
    head[0]->setText(std::to_string(card.sellPrice) + "灵石");
    head[0]->setColor(theme::goldDark);
    const BlueprintRecipe* row = RunData::getBlueprintRecipe(card.subId);
    head[1]->setText("合成: " + (row ? RunData::cardNameOf(row->product) : std::string()));
    head[1]->setColor(theme::jadeDark);
    addDivider(226);
    addDesc(card.desc, 250, 140);

    // Without a recipe the list is empty and no rows appear, but both buttons are still added.
    const auto materials = row ? RunData::getBlueprintMaterials(*row) : std::vector<std::pair<int, int>>{};
    for (std::size_t i = 0; i < materials.size(); ++i) {
        const auto [id, needed] = materials[i];
        const int held = run.materialCount(id);
        // Rows start at 420 and step by 140, so the third sits at 700; the panel is 16 shorter
        // than the step, which leaves the gap between rows.
        const float y = firstRowY + rowH * static_cast<float>(i);
        auto& back = body().add<Panel>(Color{0x3E, 0x9C, 0x7F, 30}, "materialBack" + std::to_string(i));
        back.setRect({0, y, bodyWidth, rowH - 16});
        const CommonCard* material = RunData::getCommonCardById(id);
        auto& frameImg = body().add<Image>(theme::itemFrame(material ? material->cardType : 0), "materialFrame");
        frameImg.setRect({12, y + 6, 112, 112});
        auto& icon = frameImg.add<Image>(material ? cardlayout::iconPath(app.assets(), *material) : "", "icon");
        icon.fillParent(14, 14, 14, 14);
        icon.setPreserveAspect(true);
        // A material missing from the catalogue is shown by its id number, in the frame of type 0.
        const std::string name = material ? material->name : std::to_string(id);
        auto& line = addText("", {148, y + 10, bodyWidth - 160, 52}, theme::fontBody, theme::textTitle,
                             "material" + std::to_string(i));
        line.setWrap(false);
        cardlayout::setFittedText(line, name + "(拥有" + std::to_string(held) + "个)", theme::fontBody, bodyWidth - 160);
        line.setAlign(HAlign::Left, VAlign::Middle);
        // Holding exactly enough counts as enough: 3 of 3 is green, 2 of 3 is red.
        addText("需要:" + std::to_string(needed) + "个", {148, y + 66, bodyWidth - 160, 44}, theme::fontSmall,
                held >= needed ? theme::textGreen : theme::cinnabar, "needed" + std::to_string(i));
    }

    addButton("出售", false, [this] { onSell(); });
    addButton("合成", true, [this] { onComplete(); });
}

void BlueprintPopup::onComplete() {
    if (report(RunData::instance().completeBlueprint(ccId_, uniqueId_))) closeSelf();
}

void BlueprintPopup::onSell() {
    if (report(RunData::instance().sellBlueprint(ccId_, uniqueId_))) closeSelf();
}

}  // namespace lingka::ui
