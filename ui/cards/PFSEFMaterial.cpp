#include "ui/cards/PFSEFMaterial.h"

namespace lingka::ui {

PFSEFMaterial::PFSEFMaterial(CardsPool& pool) : PFSStackCard(pool, 50006, "PFSEFMaterial", 0, CountPulse::onRefresh) {}

}  // namespace lingka::ui
