// A forging material: one stack, its count with a pulse when it changes; let
// go over a forging furnace it feeds it, over the storage ring it is put away.
#pragma once

#include "ui/cards/PFSStackCard.h"

namespace lingka::ui {

class PFSEFMaterial final : public PFSStackCard {
public:
    explicit PFSEFMaterial(CardsPool& pool);
    void setUp(int) override { setEFMaterialData(); }
    void setEFMaterialData() { setStackData(); }

protected:
    bool feedCard(PFSCommonCard& target, DropAction action) override;
};

}  // namespace lingka::ui
