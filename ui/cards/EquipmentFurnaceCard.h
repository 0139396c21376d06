// A forging furnace: its name, how many pieces it has made and how much
// material value it holds ("熔炼值:{0}/{1}" of what one piece takes). Fed
// forging materials by drag, it forges equipment on its own.
#pragma once

#include "ui/cards/FurnaceCard.h"

namespace lingka::ui {

class EquipmentFurnaceCard final : public FurnaceCard {
public:
    explicit EquipmentFurnaceCard(BoardView& pool);
    void setUp(int uniqueId) override { setEquipmentFurnaceData(uniqueId); }
    void setEquipmentFurnaceData(int uniqueId) { setFurnaceData(uniqueId); }
};

}  // namespace lingka::ui
