/*
 * Shows one attribute as a name on the left and a value on the right. The three public setters
 * differ only in where the value text and the difference come from; all of them end in show, which
 * sets both texts and both colours, so nothing from an earlier row remains.
 */
#include "ui/player/EquipmentAttrView.h"

#include "engine/Text.h"
#include "ui/kit/Theme.h"

namespace lingka::ui {

using namespace engine;

namespace {
// Ids count from 1, so id 1 reads entry 0; an id outside the table gives an empty name.
std::string attrName(int aIdx) {
    return aIdx >= 1 && aIdx <= static_cast<int>(RunData::commonAttrs.size())
               ? std::string(RunData::commonAttrs[static_cast<std::size_t>(aIdx - 1)])
               : std::string();
}
}  // namespace

EquipmentAttrView::EquipmentAttrView(Vec2 size, std::string n) : Node(std::move(n)) {
    setSize(size);
    txtName_ = &add<Text>("", theme::fontBody, "txtName");
    txtName_->setRect({28, 0, 200, size.y});
    txtName_->setAlign(HAlign::Left, VAlign::Middle);
    txtName_->setWrap(false);
    txtValue_ = &add<Text>("", theme::fontBody, "txtValue");
    txtValue_->setRect({228, 0, size.x - 256, size.y});
    txtValue_->setAlign(HAlign::Right, VAlign::Middle);
    txtValue_->setWrap(false);
    // A huge rolled value stays on its line.
    txtValue_->setShrinkToFit(theme::fontSmall - 10);
}

void EquipmentAttrView::setAttrData(int aIdx, int aValue) {
    show(aIdx, RunData::equipmentAttrText(aIdx, aValue, std::nullopt), 0, false);
}

// The subtraction is done in 64 bits, as two ints of opposite sign could overflow. 30 against 25
// gives 5, and only the sign matters for the colour.
void EquipmentAttrView::compareAttrData(int aIdx, int aValue, int wValue) {
    show(aIdx, RunData::equipmentAttrText(aIdx, aValue, wValue), static_cast<std::int64_t>(aValue) - wValue, false);
}

void EquipmentAttrView::setRow(const EquipmentAttrRow& row) { show(row.type, row.value, row.diff, row.lost); }

// The two colours are independent: lost dims only the name, while the sign of diff colours the
// value, with 0 giving the ordinary body colour.
void EquipmentAttrView::show(int aIdx, const std::string& value, std::int64_t diff, bool lost) {
    txtName_->setText(attrName(aIdx));
    txtName_->setColor(lost ? theme::inkSoft : theme::textTitle);
    txtValue_->setText(value);
    txtValue_->setColor(diff > 0 ? theme::textGreen : diff < 0 ? theme::cinnabar : theme::textBody);
}

}  // namespace lingka::ui
