#include "ui/cards/PFSCurrencyCard.h"

#include "core/RunData.h"

namespace lingka::ui {

PFSCurrencyCard::PFSCurrencyCard(CardsPool& pool) : PFSCommonCard(pool, 50001, true, "PFSCurrencyCard") {
    cPopupIdx = 0;
}

void PFSCurrencyCard::setCurrencyData() {
    setCommonCard(commonCardId);
    showCount(RunData::instance().getSMaterialNumByCCId(commonCardId));
}

void PFSCurrencyCard::refresh() {
    showCount(RunData::instance().getSMaterialNumByCCId(commonCardId));
    playCountPulse();
}

}  // namespace lingka::ui
