#include "ui/realms/RealmVideo.h"

#include "ui/realms/RealmKit.h"

namespace lingka::ui {

void playRealmVideo(const std::string& refusal, std::function<void()> onWatched) {
    if (!refusal.empty()) {
        realmkit::warn(refusal);
        return;
    }
    // No video player in the game yet: none is ever ready.
    (void)onWatched;
    realmkit::warn("广告未就绪，请稍后再试");
}

}  // namespace lingka::ui
