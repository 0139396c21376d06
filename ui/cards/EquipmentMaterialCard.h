// A forging material: one stack, its count with a pulse when it changes; let
// go over a forging furnace it feeds it, over the storage ring it is put away.
#pragma once

#include "ui/cards/StackCard.h"

namespace lingka::ui {

class EquipmentMaterialCard final : public StackCard {
public:
    explicit EquipmentMaterialCard(BoardView& pool);
    void setUp(int) override { setEquipmentMaterialData(); }
    void setEquipmentMaterialData() { setStackData(); }

protected:
    bool feedCard(CatalogueCard& target, DropAction action) override;
};

}  // namespace lingka::ui
