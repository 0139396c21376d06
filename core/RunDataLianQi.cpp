// LianQi realm. For now only the tier weights that every start rebuilds; the
// draws and the popup's rules join them here.
#include "core/ProgressData.h"
#include "core/RunData.h"

namespace lingka {

namespace {

// The weight of the first row of a tier, in file order; 0 when the tier has none.
int tierWeight(int tier) {
    for (const auto& row : ProgressData::instance().extraLianQi)
        if (row.tier == tier) return row.weight;
    return 0;
}

}  // namespace

void RunData::initLianQiNormalWeights() {
    lianqiNormalWeights.clear();
    for (int tier = 1; tier <= 6; ++tier) lianqiNormalWeights.push_back(tierWeight(tier));
}

void RunData::initLianQiADWeights() {
    // The video draw only reaches tiers 3 to 6, with the same weights.
    lianqiADWeights.clear();
    for (int tier = 3; tier <= 6; ++tier) lianqiADWeights.push_back(tierWeight(tier));
}

}  // namespace lingka
