/*
 * A stack card whose drop goes to FurnaceCard::feedWith whatever the drop action, and that answer
 * is returned unchanged.
 */
#include "ui/cards/EquipmentMaterialCard.h"

#include "ui/cards/FurnaceCard.h"

namespace lingka::ui {

EquipmentMaterialCard::EquipmentMaterialCard(BoardView& pool) : StackCard(pool, 50006, "EquipmentMaterialCard", 0, CountPulse::onRefresh) {}

bool EquipmentMaterialCard::feedCard(CatalogueCard& target, DropAction) { return FurnaceCard::feedWith(target, *this); }

}  // namespace lingka::ui
