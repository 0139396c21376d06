#include "ui/cards/PFSEqpmtFurnace.h"

#include "core/RunData.h"

namespace lingka::ui {

PFSEqpmtFurnace::PFSEqpmtFurnace(CardsPool& pool) : PFSFurnaceCard(pool, 50008, "PFSEqpmtFurnace", "熔炼值") {}

std::optional<PFSFurnaceCard::FurnaceState> PFSEqpmtFurnace::furnaceState() const {
    const int modelId = furnaceModelId();
    return stateOf(RunData::instance().getSEFurnaceByIds(modelId, cUID), RunData::getEqpmtFurnaceById(modelId));
}

}  // namespace lingka::ui
