/*
 * Sets up the shared furnace card for equipment with its label.
 */
#include "ui/cards/EquipmentFurnaceCard.h"

namespace lingka::ui {

EquipmentFurnaceCard::EquipmentFurnaceCard(BoardView& pool)
    : FurnaceCard(pool, 50008, "EquipmentFurnaceCard", "熔炼值", FurnaceKind::equipment) {}

}  // namespace lingka::ui
