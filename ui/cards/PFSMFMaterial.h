// An alchemy material: one stack, its count with a pulse when it changes; let
// go over an alchemy furnace it feeds it, over the storage ring it is put
// away.
#pragma once

#include "ui/cards/PFSStackCard.h"

namespace lingka::ui {

class PFSMFMaterial final : public PFSStackCard {
public:
    explicit PFSMFMaterial(CardsPool& pool);
    void setUp(int) override { setMFMaterialData(); }
    void setMFMaterialData() { setStackData(); }

protected:
    bool feedCard(PFSCommonCard& target, DropAction action) override;
};

}  // namespace lingka::ui
