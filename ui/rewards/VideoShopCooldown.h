// The pause the rewarded-video shop keeps between its videos: after a shop
// video paid out, none of the shop's offers can start another for eight
// seconds of real time. Realm videos neither start nor observe it. The pause
// lives in memory only and ends with the application.
//
//     if (VideoShopCooldown::Instance().isCoolingDown()) warn("广告冷却中");
//
// Instance() is never null: the game makes the manager of the run over its
// real-time clock; before that (or in a test without one) it is a stand-in
// over the process's steady clock. A second manager made while one is active
// stays inert.
#pragma once

#include <functional>
#include <optional>

namespace lingka::ui {

class VideoShopCooldown {
public:
    static constexpr double cooldownSeconds = 8.0;  // seconds

    static VideoShopCooldown& Instance();

    // realNow: seconds of real time since the application started.
    explicit VideoShopCooldown(std::function<double()> realNow);
    ~VideoShopCooldown();
    VideoShopCooldown(const VideoShopCooldown&) = delete;
    VideoShopCooldown& operator=(const VideoShopCooldown&) = delete;

    bool active() const;

    bool isCoolingDown() const;
    // Seconds left, rounded to tenths (halves to the even tenth); 0 when none.
    double remainingSeconds() const;
    // A shop video paid out now.
    void recordPaidVideo();
    void reset() { lastPaidVideoTime_.reset(); }
    std::optional<double> lastPaidVideoTime() const { return lastPaidVideoTime_; }

private:
    struct StandIn {};
    VideoShopCooldown(StandIn, std::function<double()> realNow) : realNow_(std::move(realNow)) {}

    std::function<double()> realNow_;
    std::optional<double> lastPaidVideoTime_;
};

}  // namespace lingka::ui
