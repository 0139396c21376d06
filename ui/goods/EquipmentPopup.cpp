/*
 * Lays out one piece of equipment, with its price, slot, attribute rows and description, and
 * passes the wear and sell buttons on to RunData. The constructor reads the record once and
 * nothing redraws it later: an action that goes through closes the popup, and a refused one leaves
 * it open as it was. heightFor() and the constructor stack and cap the rows with the same
 * constants, so their sums must change together.
 */
#include "ui/goods/EquipmentPopup.h"

#include "engine/App.h"
#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/Panel.h"
#include "engine/Text.h"
#include "ui/shell/AudioManager.h"
#include "ui/player/EquipmentAttrView.h"
#include "ui/kit/Theme.h"
#include "ui/cards/CardLayout.h"

namespace lingka::ui {

using namespace engine;

namespace {
constexpr float firstRowY = 300;
constexpr float rowH = 68;
constexpr int maxRows = 10;
constexpr float descH = 130;

// Tall enough for the piece's rows, its description and the buttons.
float heightFor(int ccId, int uniqueId) {
    RunData& run = RunData::instance();
    const EquipmentRecord* piece = run.findEquipment(ccId, uniqueId);
    const std::size_t rows = piece ? std::min<std::size_t>(run.equipmentAttrRows(*piece).size(), maxRows) : 0;
    // With 3 rows this is 152 + 300 + 204 + 24 + 130 + 24 + 112 = 946. Rows past maxRows add no
    // height, as the constructor doesn't draw them either.
    return 152 + firstRowY + rowH * static_cast<float>(rows) + 24 + descH + 24 + GoodsPopup::buttonH;
}

}  // namespace

EquipmentPopup::EquipmentPopup(App& app, int ccId, int uniqueId)
    : GoodsPopup(app, RunData::cardNameOf(ccId), heightFor(ccId, uniqueId), "EquipmentPopup"),
      ccId_(ccId),
      uniqueId_(uniqueId) {
    RunData& run = RunData::instance();
    const CommonCard card = run.getCommonCardById(ccId) ? *run.getCommonCardById(ccId) : CommonCard{};
    const EquipmentRecord* piece = run.findEquipment(ccId, uniqueId);
    const auto head = addHead(card, cardlayout::iconPath(app.assets(), card), 2);
    head[0]->setText(card.sellPrice > 0 ? std::to_string(card.sellPrice) + "灵石" : "无法出售");
    head[0]->setColor(card.sellPrice > 0 ? theme::goldDark : theme::inkSoft);
    // A missing record gives slot 0, which skips the worn lookup and leaves the slot text empty
    // and the list without rows.
    const int slot = piece ? piece->type : 0;
    const EquipmentRecord* worn = slot > 0 ? run.wornEquipment(slot) : nullptr;
    // Compared by address, so a piece that is itself the worn one doesn't count as replacing
    // anything.
    const bool replaces = worn && piece && worn != piece;
    // Slots count from 1 and the name array from 0, hence the range test before the index.
    std::string where = slot >= 1 && slot <= 6 ? std::string(RunData::equipmentSlotNames[static_cast<std::size_t>(slot - 1)]) : "";
    if (replaces) where += "  已穿戴: " + RunData::cardNameOf(worn->ccId);
    head[1]->setText(where);
    addDivider(226);

    auto& heading = addText(replaces ? "属性(与已穿戴比较)" : "属性", {0, 244, bodyWidth, 48}, theme::fontSmall,
                            theme::textTitle, "txtAttrsTitle");
    heading.setWrap(false);
    const std::vector<EquipmentAttrRow> rows = piece ? run.equipmentAttrRows(*piece) : std::vector<EquipmentAttrRow>{};
    for (std::size_t i = 0; i < rows.size() && i < maxRows; ++i) {
        const EquipmentAttrRow& row = rows[i];
        const float y = firstRowY + rowH * static_cast<float>(i);
        auto& back = body().add<Panel>(i % 2 == 0 ? Color{0x3E, 0x9C, 0x7F, 30} : Color{0, 0, 0, 0}, "attrBack");
        back.setRect({0, y, bodyWidth, rowH});
        auto& item = body().add<EquipmentAttrView>(Vec2{bodyWidth, rowH}, "EquipmentAttrView" + std::to_string(i));
        item.setPos({0, y});
        item.setRow(row);
    }
    const float descY = firstRowY + rowH * static_cast<float>(std::min<std::size_t>(rows.size(), maxRows)) + 24;
    addDesc(card.desc, descY, descH);

    Button& sell = addButton("出售", false, [this] { onSell(); });
    sell.setEnabled(card.sellPrice > 0);
    addButton(replaces ? "替换" : "穿戴", true, [this] { onWear(); });
}

void EquipmentPopup::onWear() {
    // A refusal has been shown by report() by then, and the popup stays open for another try.
    if (report(RunData::instance().wearEquipment(ccId_, uniqueId_))) closeSelf();
}

void EquipmentPopup::onSell() {
    if (report(RunData::instance().sellEquipment(ccId_, uniqueId_))) closeSelf();
}

}  // namespace lingka::ui
