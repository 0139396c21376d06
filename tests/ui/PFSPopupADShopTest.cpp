// The video shop popup on the running game: a video's answer grants even
// when the popup was closed meanwhile, the labels follow the pause and the
// bonus, an offer without its row never shows a video, and the detail panel
// offers a get button only for what is not claimed.
#include "ShellFixture.h"
#include "engine/Button.h"
#include "engine/Text.h"
#include "platform/RewardedVideoSdk.h"
#include "ui/PFSPopupADShop.h"
#include "ui/PopupContainer.h"
#include "ui/TakuADManager.h"

namespace lingka::ui::test {
namespace {

class PFSPopupADShopTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        startGame();
        PFSPopupADShop::registerPopup();
    }
    PopupContainer& host() { return main().popups(); }
    PFSPopupADShop* shop() { return dynamic_cast<PFSPopupADShop*>(host().cntPopup()); }
    PFSPopupADShop& open() {
        EventManager::instance().callPressedMenu(70004);
        app->step();
        if (!shop()) throw std::runtime_error("the video shop did not open");
        return *shop();
    }
    engine::Button* button(const std::string& name) {
        return dynamic_cast<engine::Button*>(shop() ? shop()->find(name) : nullptr);
    }
};

TEST_F(PFSPopupADShopTest, AVideoPaysEvenWhenItsPopupWasClosedMeanwhile) {
    player().maxEnergy = 500;
    player().cntEnergy = 100;
    open().zADEnergy();
    app->step();
    ASSERT_TRUE(TakuADManager::Instance().pending());
    host().zCloseBtn();
    wait(4);
    EXPECT_FALSE(TakuADManager::Instance().pending());
    EXPECT_EQ(player().cntEnergy, 130);
    EXPECT_EQ(player().adRecords[1], 1);
    EXPECT_EQ(player().adCountTimes, 1);
    // The pause started all the same: a new popup opens counting down.
    PFSPopupADShop& again = open();
    again.zADCurrency();
    EXPECT_EQ(player().adRecords[2], 0);
    EXPECT_EQ(again.countLabel(2).text().find('/'), std::string::npos);
    wait(8);
    EXPECT_EQ(again.countLabel(2).text(), "0/3");
    EXPECT_EQ(again.countLabel(0).text(), "(0/8)");
}

TEST_F(PFSPopupADShopTest, TheBonusLabelEndsTheBonusWithinASecondOfItsExpiry) {
    RunData& run = RunData::instance();
    run.toggleADStat(true);
    player().adExpiredTime = app->manualClock()->now() + 2;
    PFSPopupADShop& popup = open();
    EXPECT_EQ(popup.bonusLabel().text(), "双倍修炼剩余时间(00:00:02)");
    wait(3.1);
    EXPECT_EQ(popup.bonusLabel().text(), "双倍修炼剩余时间(无加成)");
    EXPECT_EQ(player().adStat, 0);
    EXPECT_EQ(run.adExpBonus, 1);
}

TEST_F(PFSPopupADShopTest, AnOfferWithoutItsRowIsDisabledAndShowsNoVideo) {
    auto& rows = ProgressData::instance().adShopItemList;
    std::erase_if(rows, [](const ADShopItem& r) { return r.type == 7; });
    PFSPopupADShop& popup = open();
    engine::Button* forging = button("zADOffer4");
    ASSERT_TRUE(forging);
    EXPECT_FALSE(forging->enabled());
    popup.zADEMaterial();
    EXPECT_FALSE(TakuADManager::Instance().pending());
    EXPECT_EQ(player().adRecords[4], 0);
    EXPECT_TRUE(button("zADOffer3")->enabled());
}

TEST_F(PFSPopupADShopTest, TheDetailPanelOffersToClaimOnlyWhatIsNotClaimed) {
    std::vector<std::string> warnings;
    Subscription seen = EventManager::instance().showWarningPopup.subscribe(
        [&](const std::string& text, bool) { warnings.push_back(text); });
    player().adCountTimes = 1;
    PFSPopupADShop& popup = open();
    popup.zTabADCount();
    EventManager::instance().callPopupRewardDesc(1, 0, 0);
    ASSERT_TRUE(popup.detailShown());
    engine::Button* get = button("zRewardGetBtn");
    ASSERT_TRUE(get && get->visible());
    popup.zRewardGetBtn();
    EXPECT_EQ(player().adCountRecords[0], 1);
    EXPECT_FALSE(get->visible());
    // Shown again from a stale row: the record decides, and a second claim is refused in the rule.
    EventManager::instance().callPopupRewardDesc(1, 0, 0);
    EXPECT_FALSE(get->visible());
    popup.zRewardGetBtn();
    EXPECT_EQ(warnings, (std::vector<std::string>{"领取成功", "已领取"}));
    EXPECT_EQ(player().adCountRecords[0], 1);
    // Rows that do not exist open nothing.
    popup.zCloseRewardPopup();
    EventManager::instance().callPopupRewardDesc(1, 999, 0);
    EventManager::instance().callPopupRewardDesc(0, -1, 0);
    EventManager::instance().callPopupRewardDesc(7, 0, 0);
    EXPECT_FALSE(popup.detailShown());
}

}  // namespace
}  // namespace lingka::ui::test
