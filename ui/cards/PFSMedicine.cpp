/*
 * A stacking card of type 50009 that overrides stackCount to read its count from the medicine
 * records.
 */
#include "ui/cards/PFSMedicine.h"

#include "core/RunData.h"

namespace lingka::ui {

PFSMedicine::PFSMedicine(CardsPool& pool) : PFSStackCard(pool, 50009, "PFSMedicine", 3, CountPulse::onRefresh) {}

int PFSMedicine::stackCount() const { return RunData::instance().getSMedicineNumByCCId(commonCardId); }

}  // namespace lingka::ui
