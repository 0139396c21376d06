/*
 * Binds the shared furnace card to type 50007 and the medicine kind.
 */
#include "ui/cards/PFSMedicineFurnace.h"

namespace lingka::ui {

PFSMedicineFurnace::PFSMedicineFurnace(CardsPool& pool)
    : PFSFurnaceCard(pool, 50007, "PFSMedicineFurnace", "药力值", FurnaceKind::medicine) {}

}  // namespace lingka::ui
