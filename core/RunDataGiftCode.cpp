// Gift codes. For now the redeemed-state records; the code checks join them here.
#include "core/ProgressData.h"
#include "core/RunData.h"

namespace lingka {

void RunData::initGiftCodeRewards() {
    // A table that gained codes since the save gets 0s for the new ones.
    auto& records = playerData.giftCodeRewards;
    const std::size_t rows = ProgressData::instance().giftCodeRewards.size();
    if (records.size() < rows) records.resize(rows, 0);
}

}  // namespace lingka
