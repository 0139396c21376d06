// A forging furnace: its name, how many pieces it has made and how much
// material value it holds ("熔炼值:{0}/{1}" of what one piece takes). Fed
// forging materials by drag, it forges equipment on its own.
#pragma once

#include "ui/cards/PFSFurnaceCard.h"

namespace lingka::ui {

class PFSEqpmtFurnace final : public PFSFurnaceCard {
public:
    explicit PFSEqpmtFurnace(CardsPool& pool);
    void setUp(int uniqueId) override { setEqpmtFurnaceData(uniqueId); }
    void setEqpmtFurnaceData(int uniqueId) { setFurnaceData(uniqueId); }
};

}  // namespace lingka::ui
