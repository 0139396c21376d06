// Energy, spirit stones, the progress earned while the game was closed and
// the daily refresh of the counters.
#include <algorithm>

#include "core/EventManager.h"
#include "core/TextFormat.h"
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
        playerData.currentEnergy = cappedGain(playerData.currentEnergy, n, playerData.maxEnergy);
    else
        playerData.currentEnergy = addSaturating(playerData.currentEnergy, -static_cast<std::int64_t>(n));
}

std::string RunData::energyText() const {
    return "灵力:" + std::to_string(playerData.currentEnergy) + "/" + std::to_string(playerData.maxEnergy);
}

void RunData::updateCurrency(int price, bool isObtain) {
    const std::int64_t delta = (price < 0 || isObtain) ? price : -static_cast<std::int64_t>(price);
    playerData.mainCurrency = addSaturating(playerData.mainCurrency, delta);
    playerData.lastUpdateTimestamp = services().clock->now();
}

std::int64_t RunData::secondsAway() const { return subSaturating(services().clock->now(), playerData.offlineTime); }

double RunData::addOfflineExp() {
    PlayerRecord& p = playerData;
    const std::int64_t now = services().clock->now();
    const std::int64_t away = secondsAway();
    // A clock set back earns nothing; every branch stops at the 12-hour cap.
    const std::int64_t c = std::clamp<std::int64_t>(away, 0, offlineTimeLimit);
    const std::int64_t ev = p.finalExpValue;

    expMultiplier = p.videoBonusOn == 1 ? 2 : 1;
    double gain = 0;
    if (p.videoBonusOn == 1 && subSaturating(p.videoBonusEnd, now) > 0) {
        gain = static_cast<double>(c * ev * 2 / 3);
    } else if (p.videoBonusOn == 1) {
        // The bonus ended while away: doubled up to its end, normal after,
        // the doubled seconds counted first against the cap.
        const std::int64_t bonusSeconds = std::clamp<std::int64_t>(subSaturating(p.videoBonusEnd, p.offlineTime), 0, c);
        const std::int64_t normalSeconds = c - bonusSeconds;
        setVideoBonus(false);
        gain = static_cast<double>(bonusSeconds * ev * 2 / 3) + static_cast<double>(normalSeconds * ev / 3);
    } else {
        gain = static_cast<double>(c * ev / 3);
    }
    if (gain < 0) gain = 0;
    p.currentExp = addSaturating(p.currentExp, gain);
    return gain;
}

int RunData::addOfflineEnergy() {
    const float m = static_cast<float>(std::min<std::int64_t>(secondsAway(), offlineTimeLimit));
    if (m < energyInterval) return 0;
    const int r = static_cast<int>(m / energyInterval);
    playerData.currentEnergy = cappedGain(playerData.currentEnergy, r, playerData.maxEnergy);
    return r;
}

OfflineReport RunData::settleOfflineRewards() {
    OfflineReport report;
    report.seconds = std::max<std::int64_t>(secondsAway(), 0);
    report.capped = report.seconds > offlineTimeLimit;
    report.exp = addOfflineExp();
    const int energyBefore = playerData.currentEnergy;
    report.energy = addOfflineEnergy();
    report.energyRestored = std::max(playerData.currentEnergy - energyBefore, 0);
    // Paid up to now: a start after a crash does not pay the same absence again.
    playerData.offlineTime = services().clock->now();

    report.text = "本次离线" + TextFormat::durationText(report.seconds) + "\r\n期间累计获得" +
                  TextFormat::largeNumberText(report.exp) + "修为";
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
    if (isEnergyFull()) {
        logInfo("满体力，不会增加");
        return false;
    }
    updateEnergy(1, true);
    return true;
}

bool RunData::isNewDay() const {
    const Clock& clock = *services().clock;
    return clock.today() > clock.localDate(playerData.lastDailyRefresh);
}

void RunData::refreshDailyRecords() {
    PlayerRecord& p = playerData;
    if (const PlayerLevelData* row = levelRow(p.mainLevel))
        p.currentEnergy = addSaturating(p.currentEnergy, row->energyDailyReward);  // may pass the maximum
    else
        logError("每日刷新找不到等级数据: " + std::to_string(p.mainLevel));

    std::fill(p.videosToday.begin(), p.videosToday.end(), 0);
    p.lianqiData.normalRecord = 0;
    p.lianqiData.videoRecord = 0;
    p.daojiData.videoRecord = 0;
    p.jindanData.videoRecord = 0;
    p.yuanyingData.normalRecord = 0;
    p.yuanyingData.videoRecord = 0;
    p.huashenData.normalRecord = 0;
    p.huashenData.videoRecord = 0;
    p.lianxuData.normalRecord = 1;  // LianXu and HeTi count their ordinary draws from 1
    p.lianxuData.videoRecord = 0;
    p.hetiData.normalRecord = 1;
    p.hetiData.videoRecord = 0;
    p.lastDailyRefresh = services().clock->now();
}

bool RunData::refreshIfNewDay() {
    const std::int64_t now = services().clock->now();
    if (playerData.lastDailyRefresh > now) {
        logWarning("每日刷新时间在未来，改为现在: " + std::to_string(playerData.lastDailyRefresh));
        playerData.lastDailyRefresh = now;
        return false;
    }
    if (!isNewDay()) return false;
    refreshDailyRecords();
    EventManager::instance().callUpdateHUDEnergy();
    return true;
}

}  // namespace lingka
