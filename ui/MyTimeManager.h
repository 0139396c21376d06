// The pause the rewarded-video shop keeps between its videos: after a shop
// video paid out, none of the shop's offers can start another for eight
// seconds of real time. Realm videos neither start nor observe it. The pause
// lives in memory only and ends with the application.
//
//     if (MyTimeManager::Instance().IsInAdCooldown()) warn("广告冷却中");
//
// Instance() is never null: the game makes the manager of the run over its
// real-time clock; before that (or in a test without one) it is a stand-in
// over the process's steady clock. A second manager made while one is active
// stays inert.
#pragma once

#include <functional>
#include <optional>

namespace lingka::ui {

class MyTimeManager {
public:
    static constexpr double GLOBAL_AD_COOLDOWN = 8.0;  // seconds

    static MyTimeManager& Instance();

    // realNow: seconds of real time since the application started.
    explicit MyTimeManager(std::function<double()> realNow);
    ~MyTimeManager();
    MyTimeManager(const MyTimeManager&) = delete;
    MyTimeManager& operator=(const MyTimeManager&) = delete;

    bool active() const;

    bool IsInAdCooldown() const;
    // Seconds left, rounded to tenths (halves to the even tenth); 0 when none.
    double RemainingCooldownTime() const;
    // A shop video paid out now.
    void RecordAdWatch();
    void ResetAdCooldown() { lastAdWatchTime_.reset(); }
    std::optional<double> lastAdWatchTime() const { return lastAdWatchTime_; }

private:
    struct StandIn {};
    MyTimeManager(StandIn, std::function<double()> realNow) : realNow_(std::move(realNow)) {}

    std::function<double()> realNow_;
    std::optional<double> lastAdWatchTime_;
};

}  // namespace lingka::ui
