// Rewarded-video counters and the doubled-cultivation bonus. For now the bonus
// switch and the count-reward records; the shop offers join them here.
#include <algorithm>

#include "core/ProgressData.h"
#include "core/RunData.h"
#include "core/Services.h"

namespace lingka {

void RunData::toggleADStat(bool isOn) {
    PlayerGameData& p = playerData;
    if (isOn) {
        const std::int64_t now = services().clock->now();
        p.adStat = 1;
        adExpBonus = 2;
        // A video watched while the bonus runs extends it.
        if (p.adStartTime <= 0) {
            p.adStartTime = now;
            p.adExpiredTime = now + adEffectTime;
        } else {
            p.adExpiredTime = addSaturating(p.adExpiredTime, adEffectTime);
        }
    } else {
        p.adStat = 0;
        adExpBonus = 1;
        p.adStartTime = 0;
        p.adExpiredTime = 0;
    }
}

std::int64_t RunData::getADExpRemainingTime() const {
    return subSaturating(playerData.adExpiredTime, services().clock->now());
}

void RunData::initADCountRewards() {
    auto& records = playerData.adCountRecords;
    const std::size_t rows = ProgressData::instance().adCountRewards.size();
    if (records.size() < rows) records.resize(rows, 0);
}

}  // namespace lingka
