// The popup host: menu values to popups, card popups by card type, the
// templates of popups not built yet, the close button and its event.
#include "ShellFixture.h"
#include "engine/Button.h"
#include "engine/Text.h"
#include "ui/PopupContainer.h"
#include "ui/PopupFrame.h"

namespace lingka::ui::test {
namespace {

class PopupContainerTest : public ShellTest {
protected:
    // The host's own behaviour, on its templates: the popups the game registers at start are cleared.
    void SetUp() override {
        ShellTest::SetUp();
        startGame();
        // Has to follow startGame(), which fills the registry; cleared any earlier, the game's own
        // popups would come back.
        PopupContainer::clearRegistry();
    }
    void TearDown() override {
        // The registry is static and outlives the test, while some factories below capture local
        // variables by reference. Clearing it keeps a later test from calling a factory whose
        // variables are gone.
        PopupContainer::clearRegistry();
        ShellTest::TearDown();
    }
    PopupContainer& host() { return main().popups(); }
    std::string shownTitle() {
        // With no popup, or one that is not a PopupFrame, the cast gives null and the title reads
        // as empty.
        auto* frame = dynamic_cast<PopupFrame*>(host().cntPopup());
        return frame ? frame->title() : "";
    }
};

TEST_F(PopupContainerTest, MenuValuesOpenTheirPopups) {
    struct Case {
        int menuValue, index;
        const char* title;
    };
    // The index is not the menu value less 70000: 70004 opens index 3, while 70003 and the unknown
    // 12345 both fall back to index 0.
    for (const Case& c : {Case{70000, 0, "坤舆万图集"}, Case{70001, 1, "储物戒指"}, Case{70002, 2, "坊市"},
                          Case{70004, 3, "天道商店"}, Case{70003, 0, "坤舆万图集"}, Case{12345, 0, "坤舆万图集"}}) {
        EventManager::instance().callPressedMenu(c.menuValue);
        EXPECT_TRUE(host().showing()) << c.menuValue;
        EXPECT_EQ(host().cntMenuId, c.index) << c.menuValue;
        EXPECT_EQ(shownTitle(), c.title) << c.menuValue;
        host().zCloseBtn();
        app->step();
        EXPECT_FALSE(host().showing());
    }
    // The registry is empty, so each of the six openings above used a template and logged once.
    EXPECT_EQ(logCount("菜单弹窗尚未接入"), 6);
}

TEST_F(PopupContainerTest, ARegisteredPopupIsMadeFreshAtEveryOpening) {
    int made = 0;
    // Factories are registered under the popup's index, not the menu value: 70002 leads to index
    // 2.
    PopupContainer::registerMenuPopup(2, [&made](engine::App&) {
        ++made;
        return std::make_unique<PopupFrame>("坊市一层");
    });
    EventManager::instance().callPressedMenu(70002);
    EXPECT_EQ(shownTitle(), "坊市一层");
    // A NodeRef tests false once its node is destroyed, where a plain pointer would be left
    // dangling.
    engine::NodeRef first = host().cntPopup()->ref();
    EventManager::instance().callPressedMenu(70002);
    app->step();
    EXPECT_EQ(made, 2);
    EXPECT_FALSE(first);  // the old one is gone
}

TEST_F(PopupContainerTest, ACardPopupIsChosenByTheCardTypeOfItsCard) {
    const auto& cards = ProgressData::instance().commonCardList;
    ASSERT_FALSE(cards.empty());
    const CommonCard& card = cards.front();
    CardPopupRequest seen;
    // The key is the card's type, not its id; the event carries only the id, so the host has to
    // look the card up to find this factory.
    PopupContainer::registerCardPopup(card.cardType, [&seen](engine::App&, const CardPopupRequest& r) {
        seen = r;
        return std::make_unique<PopupFrame>("registered");
    });
    // Four different numbers, so two arguments passed on in the wrong order would show in the
    // checks below.
    EventManager::instance().callShowCommonCardPopup(3, card.id, 17, 42);
    EXPECT_EQ(shownTitle(), "registered");
    EXPECT_EQ(seen.ccpIdx, 3);
    EXPECT_EQ(seen.ccId, card.id);
    EXPECT_EQ(seen.cpIdx, 17);
    EXPECT_EQ(seen.uiId, 42);
    EXPECT_EQ(host().cntCCPIdx, 3);
}

TEST_F(PopupContainerTest, ACardWithoutItsPopupGetsTheTemplateWithItsName) {
    const CommonCard& card = ProgressData::instance().commonCardList.front();
    EventManager::instance().callShowCommonCardPopup(1, card.id, 0, 0);
    EXPECT_EQ(shownTitle(), card.name);
    EXPECT_EQ(logCount("卡牌弹窗尚未接入"), 1);
    // No card has this id, so a different message is logged and the host stays open rather than
    // closing.
    EventManager::instance().callShowCommonCardPopup(1, 987654, 0, 0);
    EXPECT_EQ(logCount("没有该类型的卡"), 1);
    EXPECT_TRUE(host().showing());
}

TEST_F(PopupContainerTest, WhileAPopupShowsNothingBelowTakesAPress) {
    EventManager::instance().callPressedMenu(70002);
    wait(0.3);
    // Points low, left and right on the screen; at each the first hit has to be the backdrop,
    // ahead of whatever lies beneath it.
    for (engine::Vec2 p : {engine::Vec2{540, 1800}, engine::Vec2{100, 400}, engine::Vec2{1000, 1000}}) {
        const auto hits = app->ui().hitsAt(p);
        ASSERT_FALSE(hits.empty());
        EXPECT_EQ(hits.front()->name, "backdrop") << p.x << "," << p.y;
    }
    host().zCloseBtn();
    app->step();
    // One of the same points again: with the popup closed, the backdrop must no longer take the
    // press.
    const auto hits = app->ui().hitsAt({100, 400});
    ASSERT_FALSE(hits.empty());
    EXPECT_NE(hits.front()->name, "backdrop");
}

TEST_F(PopupContainerTest, ClosingThroughTheEventHidesTheHost) {
    EventManager::instance().callPressedMenu(70001);
    EventManager::instance().callCloseCommonCardPopup();
    // Checked without a step in between: the host hides within the event call itself.
    EXPECT_FALSE(host().visible());
}

TEST_F(PopupContainerTest, TheCloseButtonCanBeSwitchedOffAndThenTheBackKeyWaits) {
    EventManager::instance().callPressedMenu(70004);
    wait(0.3);
    // The switch governs the back key as well as the button, so while it is off the popup survives
    // a back key and a step.
    EventManager::instance().callToggleCloseBtn(false);
    EXPECT_FALSE(host().closeButton().enabled());
    app->backKey();
    app->step();
    EXPECT_TRUE(host().showing());
    EventManager::instance().callToggleCloseBtn(true);
    app->backKey();
    app->step();
    EXPECT_FALSE(host().showing());
}

TEST_F(PopupContainerTest, TheAttributeTipShowsTheGainsOfABreakthrough) {
    EventManager::instance().callShowAttrsTipPopup("at_playerupgrade");
    EXPECT_TRUE(host().showing());
    // Level 1 has no level below it: the plain values show.
    EXPECT_EQ(shownTitle(), "突破成功");
    wait(0.3);
    app->drawIfDirty(true);
    bool attack = false;
    // The whole text has to equal the attack value, so a value with a gain written after it would
    // not match.
    for (const auto& t : app->visibleTexts()) attack |= t == std::to_string(player().finalAttack);
    EXPECT_TRUE(attack);
}

TEST_F(PopupContainerTest, AFactoryThatMakesNothingLeavesTheHostClosed) {
    // The factory returns a null pointer: the host must log it once and stay closed instead of
    // showing an empty popup.
    PopupContainer::registerMenuPopup(1, [](engine::App&) { return std::unique_ptr<engine::Node>(); });
    EventManager::instance().callPressedMenu(70001);
    EXPECT_FALSE(host().showing());
    EXPECT_EQ(logCount("弹窗创建失败"), 1);
}

}  // namespace
}  // namespace lingka::ui::test
