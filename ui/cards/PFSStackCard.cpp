/*
 * Feeds the count band from the virtual stackCount, so a subclass can count something other than
 * the material record while set-up, refresh and pulse stay the same.
 */
#include "ui/cards/PFSStackCard.h"

#include "core/RunData.h"

namespace lingka::ui {

PFSStackCard::PFSStackCard(CardsPool& pool, int type, std::string name, int popupIdx, CountPulse pulse)
    : PFSCommonCard(pool, type, true, std::move(name)), pulse_(pulse) {
    cPopupIdx = popupIdx;
}

void PFSStackCard::setStackData() {
    setCommonCard(commonCardId);
    showCount(stackCount());
}

void PFSStackCard::refresh() {
    showCount(stackCount());
    if (pulse_ == CountPulse::onRefresh) playCountPulse();
}

int PFSStackCard::stackCount() const { return RunData::instance().getSMaterialNumByCCId(commonCardId); }

}  // namespace lingka::ui
