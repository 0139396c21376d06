/*
 * Sets up a stack card of type 50002 that does not pulse.
 */
#include "ui/cards/CommonMaterialCard.h"

namespace lingka::ui {

CommonMaterialCard::CommonMaterialCard(BoardView& pool)
    : StackCard(pool, 50002, "CommonMaterialCard", 0, CountPulse::none) {}

}  // namespace lingka::ui
