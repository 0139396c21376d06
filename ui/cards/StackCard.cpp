/*
 * Fills a stack card and keeps its count current; set-up only shows the number, while refresh also
 * pulses it for the kinds built with onRefresh.
 */
#include "ui/cards/StackCard.h"

#include "core/RunData.h"

namespace lingka::ui {

StackCard::StackCard(BoardView& pool, int type, std::string name, int popupIdx, CountPulse pulse)
    : CatalogueCard(pool, type, true, std::move(name)), pulse_(pulse) {
    popupIndex = popupIdx;
}

void StackCard::setStackData() {
    setCommonCard(commonCardId);
    showCount(stackCount());
}

void StackCard::refresh() {
    showCount(stackCount());
    if (pulse_ == CountPulse::onRefresh) playCountPulse();
}

int StackCard::stackCount() const { return RunData::instance().materialCount(commonCardId); }

}  // namespace lingka::ui
