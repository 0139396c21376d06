#include "ui/cards/PFSMFMaterial.h"

namespace lingka::ui {

PFSMFMaterial::PFSMFMaterial(CardsPool& pool) : PFSStackCard(pool, 50005, "PFSMFMaterial", 3, CountPulse::onRefresh) {}

}  // namespace lingka::ui
