#include "ui/realms/RealmVideo.h"

#include "ui/TakuADManager.h"
#include "ui/realms/RealmKit.h"

namespace lingka::ui {

void playRealmVideo(const std::string& refusal, std::function<void()> onWatched) {
    if (!refusal.empty()) {
        realmkit::warn(refusal);
        return;
    }
    TakuADManager& ads = TakuADManager::Instance();
    if (!ads.IsRewardedVideoReady()) {
        realmkit::warn("广告未就绪，请稍后再试");
        return;
    }
    ads.showRewardedVideo([onWatched = std::move(onWatched)](bool watched) {
        if (watched && onWatched) onWatched();
    });
}

}  // namespace lingka::ui
