/*
 * A stacking card of type 50005. Its drops ignore the action and go to feedWith, which checks the
 * target itself.
 */
#include "ui/cards/PFSMFMaterial.h"

#include "ui/cards/PFSFurnaceCard.h"

namespace lingka::ui {

PFSMFMaterial::PFSMFMaterial(CardsPool& pool) : PFSStackCard(pool, 50005, "PFSMFMaterial", 3, CountPulse::onRefresh) {}

bool PFSMFMaterial::feedCard(PFSCommonCard& target, DropAction) { return PFSFurnaceCard::feedWith(target, *this); }

}  // namespace lingka::ui
