/*
 * A stack card that reads its count from RunData's medicine count for its card id.
 */
#include "ui/cards/MedicineCard.h"

#include "core/RunData.h"

namespace lingka::ui {

MedicineCard::MedicineCard(BoardView& pool) : StackCard(pool, 50009, "MedicineCard", 3, CountPulse::onRefresh) {}

int MedicineCard::stackCount() const { return RunData::instance().medicineCount(commonCardId); }

}  // namespace lingka::ui
