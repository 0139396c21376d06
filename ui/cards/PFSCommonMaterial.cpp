/*
 * Sets up the stacking card of type 50002, with no count pulse.
 */
#include "ui/cards/PFSCommonMaterial.h"

namespace lingka::ui {

PFSCommonMaterial::PFSCommonMaterial(CardsPool& pool)
    : PFSStackCard(pool, 50002, "PFSCommonMaterial", 0, CountPulse::none) {}

}  // namespace lingka::ui
