/*
 * A stack card that offers itself to the card it is dropped on through FurnaceCard::feedWith,
 * ignoring the drop action.
 */
#include "ui/cards/MedicineMaterialCard.h"

#include "ui/cards/FurnaceCard.h"

namespace lingka::ui {

MedicineMaterialCard::MedicineMaterialCard(BoardView& pool) : StackCard(pool, 50005, "MedicineMaterialCard", 3, CountPulse::onRefresh) {}

bool MedicineMaterialCard::feedCard(CatalogueCard& target, DropAction) { return FurnaceCard::feedWith(target, *this); }

}  // namespace lingka::ui
