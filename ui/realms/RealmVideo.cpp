/*
 * Puts two checks in front of a rewarded video and runs a callback after a full viewing. The level
 * variant builds on that gate, adding the reward rule, its warning and the redraw of the popup.
 */
#include "ui/realms/RealmVideo.h"

#include "engine/Node.h"
#include "ui/rewards/RewardedVideoManager.h"
#include "ui/realms/RealmKit.h"

namespace lingka::ui {

void playRealmVideo(const Outcome& refusal, std::function<void()> onWatched) {
    if (!refusal.done) {
        realmkit::warn(*refusal.refusal());
        return;
    }
    RewardedVideoManager& ads = RewardedVideoManager::Instance();
    if (!ads.isVideoReady()) {
        realmkit::warn("广告未就绪，请稍后再试");
        return;
    }
    ads.showRewardedVideo([onWatched = std::move(onWatched)](bool watched) {
        if (watched && onWatched) onWatched();
    });
}

void playRealmLevelVideo(engine::Node& popup, const Outcome& refusal, std::function<RealmOutcome()> reward,
                         std::function<void(engine::Node&)> refresh) {
    // The popup may be closed during the clip, so a NodeRef is kept. The reward and its notices
    // run either way; only the redraw is dropped.
    engine::NodeRef self = popup.ref();
    playRealmVideo(refusal, [self, reward = std::move(reward), refresh = std::move(refresh)] {
        const RealmOutcome outcome = reward();
        if (!outcome.done) {
            realmkit::warn(*outcome.refusal());
            return;
        }
        realmkit::attrsChanged();
        if (engine::Node* node = self.get()) refresh(*node);
    });
}

}  // namespace lingka::ui
