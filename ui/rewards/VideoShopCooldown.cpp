/*
 * Keeps one time stamp, that of the last paid shop video, and works out the pause from it and the
 * clock at each question, so nothing has to tick.
 */
#include "ui/rewards/VideoShopCooldown.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <sstream>

#include "core/Services.h"

namespace lingka::ui {

namespace {
VideoShopCooldown* current = nullptr;

double steadySeconds() {
    static const auto start = std::chrono::steady_clock::now();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}
}  // namespace

VideoShopCooldown& VideoShopCooldown::Instance() {
    if (current) return *current;
    // Has its own time stamp: a video recorded here does not count for a manager made later.
    static VideoShopCooldown standIn(StandIn{}, steadySeconds);
    return standIn;
}

VideoShopCooldown::VideoShopCooldown(std::function<double()> realNow) : realNow_(std::move(realNow)) {
    // An empty clock function also keeps the manager from becoming the active one.
    if (!current && realNow_) current = this;
}

VideoShopCooldown::~VideoShopCooldown() {
    if (current == this) current = nullptr;
}

bool VideoShopCooldown::active() const { return current == this; }

bool VideoShopCooldown::isCoolingDown() const {
    // With a video recorded at 100, 107.9 still cools down and 108 no longer does.
    return lastPaidVideoTime_ && realNow_() - *lastPaidVideoTime_ < cooldownSeconds;
}

double VideoShopCooldown::remainingSeconds() const {
    if (!lastPaidVideoTime_) return 0;
    // 3.14 s left gives 3.1. Below 0.05 s this reads 0 while isCoolingDown is still true, so ask
    // that method before starting a video.
    const double left = std::max(0.0, *lastPaidVideoTime_ + cooldownSeconds - realNow_());
    // nearbyint rounds halves to even in the default rounding mode.
    return std::nearbyint(left * 10) / 10;
}

void VideoShopCooldown::recordPaidVideo() {
    lastPaidVideoTime_ = realNow_();
    std::ostringstream line;
    line << "记录广告观看时间: " << *lastPaidVideoTime_;
    logInfo(line.str());
}

}  // namespace lingka::ui
