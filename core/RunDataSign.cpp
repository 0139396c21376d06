// Sign-in calendar. For now the new player's records; the claim rules join them here.
#include "core/ProgressData.h"
#include "core/RunData.h"

namespace lingka {

void RunData::initSignRecords() {
    auto& records = playerData.signRecords;
    if (records.empty()) records.assign(ProgressData::instance().signRewards.size(), 0);
}

}  // namespace lingka
