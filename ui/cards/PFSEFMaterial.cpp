/*
 * A stacking card of type 50006. Its drops ignore the action and go to feedWith, which checks the
 * target itself.
 */
#include "ui/cards/PFSEFMaterial.h"

#include "ui/cards/PFSFurnaceCard.h"

namespace lingka::ui {

PFSEFMaterial::PFSEFMaterial(CardsPool& pool) : PFSStackCard(pool, 50006, "PFSEFMaterial", 0, CountPulse::onRefresh) {}

bool PFSEFMaterial::feedCard(PFSCommonCard& target, DropAction) { return PFSFurnaceCard::feedWith(target, *this); }

}  // namespace lingka::ui
