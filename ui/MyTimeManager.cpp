/*
 * Measures the pause after a rewarded video from one stored timestamp and a supplied clock.
 * Callers reach it through a single registered instance, or a fallback that never registers
 * itself.
 */
#include "ui/MyTimeManager.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <sstream>

#include "core/Services.h"

namespace lingka::ui {

namespace {
MyTimeManager* current = nullptr;

double steadySeconds() {
    static const auto start = std::chrono::steady_clock::now();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}
}  // namespace

MyTimeManager& MyTimeManager::Instance() {
    if (current) return *current;
    static MyTimeManager standIn(StandIn{}, steadySeconds);
    return standIn;
}

MyTimeManager::MyTimeManager(std::function<double()> realNow) : realNow_(std::move(realNow)) {
    // The first manager with a usable clock registers; later ones do not replace it.
    if (!current && realNow_) current = this;
}

MyTimeManager::~MyTimeManager() {
    // An inert manager must not unregister the active one.
    if (current == this) current = nullptr;
}

bool MyTimeManager::active() const { return current == this; }

bool MyTimeManager::IsInAdCooldown() const {
    // Strictly less, so at exactly 8 seconds the pause is over.
    return lastAdWatchTime_ && realNow_() - *lastAdWatchTime_ < GLOBAL_AD_COOLDOWN;
}

double MyTimeManager::RemainingCooldownTime() const {
    if (!lastAdWatchTime_) return 0;
    // Recorded at 10.0 and read at 12.34, 5.66 is left, shown as 5.7.
    const double left = std::max(0.0, *lastAdWatchTime_ + GLOBAL_AD_COOLDOWN - realNow_());
    // nearbyint rounds halves to even in the default rounding mode.
    return std::nearbyint(left * 10) / 10;
}

void MyTimeManager::RecordAdWatch() {
    lastAdWatchTime_ = realNow_();
    std::ostringstream line;
    line << "记录广告观看时间: " << *lastAdWatchTime_;
    logInfo(line.str());
}

}  // namespace lingka::ui
