// An alchemy furnace: its name, how many pills it has made and how much
// material value it holds ("药力值:{0}/{1}" of what one pill takes). Fed
// alchemy materials by drag, it makes pills on its own.
#pragma once

#include "ui/cards/FurnaceCard.h"

namespace lingka::ui {

class MedicineFurnaceCard final : public FurnaceCard {
public:
    explicit MedicineFurnaceCard(BoardView& pool);
    void setUp(int uniqueId) override { setMedicineFurnaceData(uniqueId); }
    void setMedicineFurnaceData(int uniqueId) { setFurnaceData(uniqueId); }
};

}  // namespace lingka::ui
