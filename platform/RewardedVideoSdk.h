// The rewarded-video advertising service. Its callbacks may come from another
// thread; the game's video manager moves them to the main thread. Here are the
// calls the manager makes and a fake that does nothing.
#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <string>

namespace lingka::platform {

// What the SDK reports about the one placement. Any member may be empty.
struct RewardedVideoListener {
    std::function<void()> loaded;
    std::function<void(const std::string& error)> loadFailed;
    std::function<void()> videoStart;
    std::function<void()> videoEnd;
    std::function<void(const std::string& error)> playFailed;
    std::function<void()> clicked;
    std::function<void()> reward;
    std::function<void(bool rewarded)> closed;
};

class RewardedVideoSdk {
public:
    virtual ~RewardedVideoSdk() = default;
    virtual void init(const std::string& appId, const std::string& appKey, bool debugLog) = 0;
    virtual void setListener(RewardedVideoListener listener) = 0;
    virtual void startAutoLoad(const std::string& placementId) = 0;
    virtual bool isReady(const std::string& placementId) const = 0;
    virtual void show(const std::string& placementId) = 0;
};

// Never ready, never calls back. The driver's `ads OUTCOME` queues outcomes
// here; the video issue decides what each one makes the fake report.
class FakeRewardedVideoSdk final : public RewardedVideoSdk {
public:
    void init(const std::string&, const std::string&, bool) override { initialised_ = true; }
    void setListener(RewardedVideoListener listener) override { listener_ = std::move(listener); }
    void startAutoLoad(const std::string&) override {}
    bool isReady(const std::string&) const override { return false; }
    void show(const std::string&) override {}

    bool initialised() const { return initialised_; }
    void queueOutcome(std::string outcome) { outcomes_.push_back(std::move(outcome)); }
    std::optional<std::string> takeOutcome();

private:
    bool initialised_ = false;
    RewardedVideoListener listener_;
    std::deque<std::string> outcomes_;
};

}  // namespace lingka::platform
