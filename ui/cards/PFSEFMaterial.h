// A forging material: one stack, its count with a pulse when it changes; let
// go over a forging furnace it feeds it, over the storage ring it is put away.
#pragma once

#include "ui/cards/PFSCommonCard.h"

namespace lingka::ui {

class PFSEFMaterial final : public PFSCommonCard {
public:
    explicit PFSEFMaterial(CardsPool& pool);
    void setUp(int) override { setEFMaterialData(); }
    void setEFMaterialData();
    // The count again, with its pulse.
    void refresh() override;
};

}  // namespace lingka::ui
