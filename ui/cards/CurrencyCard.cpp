/*
 * Sets up a stack card of type 50001 that pulses on refresh.
 */
#include "ui/cards/CurrencyCard.h"

namespace lingka::ui {

CurrencyCard::CurrencyCard(BoardView& pool)
    : StackCard(pool, 50001, "CurrencyCard", 0, CountPulse::onRefresh) {}

}  // namespace lingka::ui
