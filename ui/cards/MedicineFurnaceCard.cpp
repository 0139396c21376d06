/*
 * Sets up the shared furnace card for medicine with its label.
 */
#include "ui/cards/MedicineFurnaceCard.h"

namespace lingka::ui {

MedicineFurnaceCard::MedicineFurnaceCard(BoardView& pool)
    : FurnaceCard(pool, 50007, "MedicineFurnaceCard", "药力值", FurnaceKind::medicine) {}

}  // namespace lingka::ui
