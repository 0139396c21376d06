// A piece of equipment: its name, its picture and the slot it is worn in.
// Each piece is an instance with a unique id and its own rolled attributes.
#pragma once

#include "ui/cards/CatalogueCard.h"

namespace lingka::ui {

class EquipmentCard final : public CatalogueCard {
public:
    explicit EquipmentCard(BoardView& pool);
    void setUp(int uniqueId) override { setEquipmentData(uniqueId); }
    void setEquipmentData(int uniqueId);
};

}  // namespace lingka::ui
