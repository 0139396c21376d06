// One attribute of a piece of equipment: its name and its value, plain or
// compared with the piece worn in the same slot ("30(+5)" in green, "30(-10)"
// in red). Rows of the player screen's equipment panel and of the equipment
// popup; the texts are the rules' (RunData::equipmentAttrText).
#pragma once

#include "core/RunData.h"
#include "engine/Node.h"

namespace lingka::engine {
class Text;
}

namespace lingka::ui {

class EquipmentAttrView final : public engine::Node {
public:
    explicit EquipmentAttrView(engine::Vec2 size, std::string name = "EquipmentAttrView");

    // aIdx: attribute id 1 to 10; above 4 a chance in thousandths.
    void setAttrData(int aIdx, int aValue);
    // aValue of a piece against wValue of the worn one.
    void compareAttrData(int aIdx, int aValue, int wValue);
    // A row the rules made: a lost row (only the worn piece gives it) is dimmed.
    void setRow(const EquipmentAttrRow& row);

    engine::Text& txtName() { return *txtName_; }
    engine::Text& txtValue() { return *txtValue_; }

private:
    void show(int aIdx, const std::string& value, std::int64_t diff, bool lost);

    engine::Text* txtName_;
    engine::Text* txtValue_;
};

}  // namespace lingka::ui
