/*
 * Sets up the stacking card of type 50001, whose count pulses on refresh.
 */
#include "ui/cards/PFSCurrencyCard.h"

namespace lingka::ui {

PFSCurrencyCard::PFSCurrencyCard(CardsPool& pool)
    : PFSStackCard(pool, 50001, "PFSCurrencyCard", 0, CountPulse::onRefresh) {}

}  // namespace lingka::ui
