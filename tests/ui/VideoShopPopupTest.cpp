// The video shop popup on the running game: a video's answer grants even
// when the popup was closed meanwhile, the labels follow the pause and the
// bonus, an offer without its row never shows a video, and the detail panel
// offers a get button only for what is not claimed.
#include "ShellFixture.h"
#include "engine/Button.h"
#include "engine/Text.h"
#include "platform/RewardedVideoSdk.h"
#include "ui/rewards/VideoShopPopup.h"
#include "ui/shell/PopupHost.h"
#include "ui/rewards/RewardedVideoManager.h"

namespace lingka::ui::test {
namespace {

class VideoShopPopupTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        startGame();
        VideoShopPopup::registerPopup();
    }
    PopupHost& host() { return main().popups(); }
    VideoShopPopup* shop() { return dynamic_cast<VideoShopPopup*>(host().currentPopup()); }
    VideoShopPopup& open() {
        EventManager::instance().callPressedMenu(70004);
        app->step();
        if (!shop()) throw std::runtime_error("the video shop did not open");
        return *shop();
    }
    engine::Button* button(const std::string& name) {
        return dynamic_cast<engine::Button*>(shop() ? shop()->find(name) : nullptr);
    }
};

TEST_F(VideoShopPopupTest, AVideoPaysEvenWhenItsPopupWasClosedMeanwhile) {
    player().maxEnergy = 500;
    player().currentEnergy = 100;
    open().onEnergyVideo();
    app->step();
    ASSERT_TRUE(RewardedVideoManager::Instance().pending());
    host().onClose();
    wait(4);
    EXPECT_FALSE(RewardedVideoManager::Instance().pending());
    EXPECT_EQ(player().currentEnergy, 130);
    EXPECT_EQ(player().videosToday[1], 1);
    EXPECT_EQ(player().videosWatched, 1);
    // The pause started all the same: a new popup opens counting down.
    VideoShopPopup& again = open();
    again.onStonesVideo();
    EXPECT_EQ(player().videosToday[2], 0);
    EXPECT_EQ(again.countLabel(2).text().find('/'), std::string::npos);
    wait(8);
    EXPECT_EQ(again.countLabel(2).text(), "0/3");
    EXPECT_EQ(again.countLabel(0).text(), "(0/8)");
}

TEST_F(VideoShopPopupTest, TheBonusLabelEndsTheBonusWithinASecondOfItsExpiry) {
    RunData& run = RunData::instance();
    run.setVideoBonus(true);
    player().videoBonusEnd = app->manualClock()->now() + 2;
    VideoShopPopup& popup = open();
    EXPECT_EQ(popup.bonusLabel().text(), "双倍修炼剩余时间(00:00:02)");
    wait(3.1);
    EXPECT_EQ(popup.bonusLabel().text(), "双倍修炼剩余时间(无加成)");
    EXPECT_EQ(player().videoBonusOn, 0);
    EXPECT_EQ(run.expMultiplier, 1);
}

TEST_F(VideoShopPopupTest, AnOfferWithoutItsRowIsDisabledAndShowsNoVideo) {
    auto& rows = GameFiles::instance().videoShopItemList;
    std::erase_if(rows, [](const VideoShopItem& r) { return r.type == 7; });
    VideoShopPopup& popup = open();
    engine::Button* forging = button("zADOffer4");
    ASSERT_TRUE(forging);
    EXPECT_FALSE(forging->enabled());
    popup.onEquipmentMaterialVideo();
    EXPECT_FALSE(RewardedVideoManager::Instance().pending());
    EXPECT_EQ(player().videosToday[4], 0);
    EXPECT_TRUE(button("zADOffer3")->enabled());
}

TEST_F(VideoShopPopupTest, TheDetailPanelOffersToClaimOnlyWhatIsNotClaimed) {
    std::vector<std::string> warnings;
    Subscription seen = EventManager::instance().showWarningPopup.subscribe(
        [&](const std::string& text, bool) { warnings.push_back(text); });
    player().videosWatched = 1;
    VideoShopPopup& popup = open();
    popup.onVideoCountTab();
    EventManager::instance().callShowRewardDetail(1, 0, 0);
    ASSERT_TRUE(popup.detailShown());
    engine::Button* get = button("zRewardGetBtn");
    ASSERT_TRUE(get && get->visible());
    popup.onClaimReward();
    EXPECT_EQ(player().videoCountRewardsClaimed[0], 1);
    EXPECT_FALSE(get->visible());
    // Shown again from a stale row: the record decides, and a second claim is refused in the rule.
    EventManager::instance().callShowRewardDetail(1, 0, 0);
    EXPECT_FALSE(get->visible());
    popup.onClaimReward();
    EXPECT_EQ(warnings, (std::vector<std::string>{"领取成功", "已领取"}));
    EXPECT_EQ(player().videoCountRewardsClaimed[0], 1);
    // Rows that do not exist open nothing.
    popup.onCloseRewardDetail();
    EventManager::instance().callShowRewardDetail(1, 999, 0);
    EventManager::instance().callShowRewardDetail(0, -1, 0);
    EventManager::instance().callShowRewardDetail(7, 0, 0);
    EXPECT_FALSE(popup.detailShown());
}

}  // namespace
}  // namespace lingka::ui::test
