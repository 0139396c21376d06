#include "ui/cards/PFSMedicineFurnace.h"

#include "core/RunData.h"

namespace lingka::ui {

PFSMedicineFurnace::PFSMedicineFurnace(CardsPool& pool)
    : PFSFurnaceCard(pool, 50007, "PFSMedicineFurnace", "药力值") {}

std::optional<PFSFurnaceCard::FurnaceState> PFSMedicineFurnace::furnaceState() const {
    const int modelId = furnaceModelId();
    return stateOf(RunData::instance().getSMFurnaceByIds(modelId, cUID), RunData::getMedicineFurnaceById(modelId));
}

}  // namespace lingka::ui
