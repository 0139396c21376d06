// Energy, spirit stones, the progress earned while the game was closed and
// the daily refresh of the counters.
#include <algorithm>

#include "core/EventManager.h"
#include "core/MyUtils.h"
#include "core/RunData.h"
#include "core/Services.h"

namespace lingka {

namespace {

// A gain capped at the maximum that never takes away what is already above it
// (the daily refresh may leave energy over the maximum).
int cappedGain(int current, std::int64_t gain, int maximum) {
    const int raised = addSaturating(current, gain);
    return raised >= maximum ? std::max(maximum, current) : raised;
}

}  // namespace

void RunData::updateEnergy(int n, bool isObtain) {
    if (isObtain)
        playerData.cntEnergy = cappedGain(playerData.cntEnergy, n, playerData.maxEnergy);
    else
        playerData.cntEnergy = addSaturating(playerData.cntEnergy, -static_cast<std::int64_t>(n));
}

std::string RunData::getPlayerEnergy() const {
    return "灵力:" + std::to_string(playerData.cntEnergy) + "/" + std::to_string(playerData.maxEnergy);
}

void RunData::updateCurrency(int price, bool isObtain) {
    const std::int64_t delta = (price < 0 || isObtain) ? price : -static_cast<std::int64_t>(price);
    playerData.mainCurrency = addSaturating(playerData.mainCurrency, delta);
    playerData.lastUpdateTimestamp = services().clock->now();
}

std::int64_t RunData::getOfflineTime() const { return subSaturating(services().clock->now(), playerData.offlineTime); }

double RunData::playerOfflineExp() {
    PlayerGameData& p = playerData;
    const std::int64_t now = services().clock->now();
    const std::int64_t away = getOfflineTime();
    // A clock set back earns nothing; every branch stops at the 12-hour cap.
    const std::int64_t c = std::clamp<std::int64_t>(away, 0, offlineTimeLimit);
    const std::int64_t ev = p.finalExpValue;

    adExpBonus = p.adStat == 1 ? 2 : 1;
    double gain = 0;
    if (p.adStat == 1 && subSaturating(p.adExpiredTime, now) > 0) {
        gain = static_cast<double>(c * ev * 2 / 3);
    } else if (p.adStat == 1) {
        // The bonus ended while away: doubled up to its end, normal after,
        // the doubled seconds counted first against the cap.
        const std::int64_t bonusSeconds = std::clamp<std::int64_t>(subSaturating(p.adExpiredTime, p.offlineTime), 0, c);
        const std::int64_t normalSeconds = c - bonusSeconds;
        toggleADStat(false);
        gain = static_cast<double>(bonusSeconds * ev * 2 / 3) + static_cast<double>(normalSeconds * ev / 3);
    } else {
        gain = static_cast<double>(c * ev / 3);
    }
    if (gain < 0) gain = 0;
    p.cntExp = addSaturating(p.cntExp, gain);
    return gain;
}

int RunData::playerOfflineEnergy() {
    const float m = static_cast<float>(std::min<std::int64_t>(getOfflineTime(), offlineTimeLimit));
    if (m < energyInterval) return 0;
    const int r = static_cast<int>(m / energyInterval);
    playerData.cntEnergy = cappedGain(playerData.cntEnergy, r, playerData.maxEnergy);
    return r;
}

OfflineReport RunData::settleOfflineRewards() {
    OfflineReport report;
    report.seconds = std::max<std::int64_t>(getOfflineTime(), 0);
    report.capped = report.seconds > offlineTimeLimit;
    report.exp = playerOfflineExp();
    const int energyBefore = playerData.cntEnergy;
    report.energy = playerOfflineEnergy();
    report.energyRestored = std::max(playerData.cntEnergy - energyBefore, 0);
    // Paid up to now: a start after a crash does not pay the same absence again.
    playerData.offlineTime = services().clock->now();

    report.text = "本次离线" + MyUtils::formatSecondsToDate(report.seconds) + "\r\n期间累计获得" +
                  MyUtils::FormatExperience(report.exp) + "修为";
    if (report.energyRestored > 0)
        report.text += "\r\n恢复" + std::to_string(report.energyRestored) + "灵力";
    else if (report.energy > 0)
        report.text += "\r\n灵力已满";
    if (report.capped) report.text += "\r\n离线收益最多计" + std::to_string(offlineTimeLimit / 3600) + "小时";
    auto& events = EventManager::instance();
    events.callUpdateHUDExp();
    if (report.energyRestored > 0) events.callUpdateHUDEnergy();
    return report;
}

bool RunData::tickEnergy() {
    if (checkEnergyIsFull()) {
        logInfo("满体力，不会增加");
        return false;
    }
    updateEnergy(1, true);
    return true;
}

bool RunData::checkIsNewDay() const {
    const Clock& clock = *services().clock;
    return clock.today() > clock.localDate(playerData.adLastFreshTime);
}

void RunData::refreshDailyRecords() {
    PlayerGameData& p = playerData;
    if (const PlayerLevelData* row = getPlayerLevelDataByLv(p.mainLevel))
        p.cntEnergy = addSaturating(p.cntEnergy, row->energyDailyReward);  // may pass the maximum
    else
        logError("每日刷新找不到等级数据: " + std::to_string(p.mainLevel));

    std::fill(p.adRecords.begin(), p.adRecords.end(), 0);
    p.lianqiData.normalRecord = 0;
    p.lianqiData.ADRecord = 0;
    p.daojiData.ADRecord = 0;
    p.jindanData.ADRecord = 0;
    p.yuanyinData.normalRecord = 0;
    p.yuanyinData.ADRecord = 0;
    p.huashenData.normalRecord = 0;
    p.huashenData.ADRecord = 0;
    p.lianxuData.normalRecord = 1;  // LianXu and HeTi count their ordinary draws from 1
    p.lianxuData.ADRecord = 0;
    p.hetiData.normalRecord = 1;
    p.hetiData.ADRecord = 0;
    p.adLastFreshTime = services().clock->now();
}

bool RunData::checkDailyRefresh() {
    const std::int64_t now = services().clock->now();
    if (playerData.adLastFreshTime > now) {
        logWarning("每日刷新时间在未来，改为现在: " + std::to_string(playerData.adLastFreshTime));
        playerData.adLastFreshTime = now;
        return false;
    }
    if (!checkIsNewDay()) return false;
    refreshDailyRecords();
    EventManager::instance().callUpdateHUDEnergy();
    return true;
}

}  // namespace lingka
