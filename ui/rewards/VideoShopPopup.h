// The popup of the menu card 天道商店 (menu popup 3), three tabs:
//  - the video shop: five offers paid by a rewarded video (three hours of
//    doubled cultivation, energy, spirit stones, an alchemy and a forging
//    material), each with its count of today; after a paid video none can
//    start for eight seconds and the counts show the countdown instead;
//  - the sign-in calendar, one reward a day;
//  - the video-count rewards, one-time prizes for the videos watched in all.
// A reward tapped on either list opens the detail panel with its get button.
// Every grant is a RunData rule done in one step; a video's answer grants
// even when this popup was closed meanwhile.
#pragma once

#include <array>
#include <vector>

#include "core/EventManager.h"
#include "engine/Routines.h"
#include "ui/kit/PopupFrame.h"

namespace lingka::engine {
class App;
class Button;
class Image;
class ScrollView;
class Text;
}  // namespace lingka::engine

namespace lingka::ui {

class ItemIcon;
class VideoCountRewardItem;
class SignInDayItem;

class VideoShopPopup final : public PopupFrame {
public:
    static constexpr engine::Vec2 frameSize{960, 1520};
    static constexpr int menuIndex = 3;

    explicit VideoShopPopup(engine::App& app);
    ~VideoShopPopup() override;
    static void registerPopup();

    // ---- Tabs ----
    void onVideoShopTab() { tabEffects(0); }
    void onSignInTab();
    void onVideoCountTab();
    int shownTab() const { return tab_; }

    // ---- Offers (0 bonus, 1 energy, 2 stones, 3 alchemy, 4 forging) ----
    void onExpBonusVideo() { onVideoOffer(0); }
    void onEnergyVideo() { onVideoOffer(1); }
    void onStonesVideo() { onVideoOffer(2); }
    void onMedicineMaterialVideo() { onVideoOffer(3); }
    void onEquipmentMaterialVideo() { onVideoOffer(4); }
    void onVideoOffer(int idx);

    // ---- Reward detail ----
    void OnShowRewardDetail(int rType, int rIdx, int claimed);
    void onCloseRewardDetail();
    void onClaimReward();
    bool detailShown() const;

    // What the labels show now (tests).
    const engine::Text& countLabel(int idx) const { return *offers_[static_cast<std::size_t>(idx)].count; }
    const engine::Text& bonusLabel() const { return *txtExpDesc_; }

private:
    struct OfferRow {
        engine::Text* title = nullptr;
        engine::Text* caption = nullptr;  // what the count is: today's videos, or the pause
        engine::Text* count = nullptr;
        engine::Button* button = nullptr;
    };

    void buildShopTab(engine::Node& tab);
    void buildSignTab(engine::Node& tab);
    void buildCountTab(engine::Node& tab);
    void buildDetailPanel();
    OfferRow& addOfferRow(engine::Node& tab, int idx, float y, const std::string& iconPath, int ccId);
    void tabEffects(int idx);
    // A paid shop video, for the popup's part: the pause's countdown and the labels.
    void afterPaidVideo();
    void updateButtonsText();
    void updateBonusLabel();
    void refreshSignRows();
    void refreshCountRows();
    engine::Routine cooldownCountdown();

    engine::App& app_;
    int playerStage_ = 0;
    int tab_ = -1;
    std::array<engine::Button*, 3> tabButtons_{};
    std::array<engine::Node*, 3> tabContents_{};

    // Shop tab.
    std::array<OfferRow, 5> offers_{};
    engine::Text* txtExpDesc_ = nullptr;

    // Sign-in and count tabs.
    engine::ScrollView* signInList_ = nullptr;
    std::vector<SignInDayItem*> signItems_;
    engine::ScrollView* countRewardList_ = nullptr;
    std::vector<VideoCountRewardItem*> countRewardItems_;
    engine::Text* txtVideosWatched_ = nullptr;

    // Detail panel.
    engine::Node* rewardDetail_ = nullptr;
    ItemIcon* itemIcon_ = nullptr;
    engine::Text* txtItemName_ = nullptr;
    engine::Text* txtItemNum_ = nullptr;
    engine::Text* txtItemDesc_ = nullptr;
    engine::Text* txtItemHint_ = nullptr;
    engine::Button* rewardGetBtn_ = nullptr;
    int rewardType_ = 0;  // 0 sign-in, 1 video count
    int rewardIdx_ = 0;

    engine::RoutineGroup routines_;
    engine::RoutineHandle countdown_;
    std::vector<Subscription> subs_;
};

}  // namespace lingka::ui
