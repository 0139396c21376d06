/*
 * Binds the shared furnace card to type 50008 and the equipment kind.
 */
#include "ui/cards/PFSEqpmtFurnace.h"

namespace lingka::ui {

PFSEqpmtFurnace::PFSEqpmtFurnace(CardsPool& pool)
    : PFSFurnaceCard(pool, 50008, "PFSEqpmtFurnace", "熔炼值", FurnaceKind::eqpmt) {}

}  // namespace lingka::ui
