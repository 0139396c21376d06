// The popup host: menu values to popups, card popups by card type, the
// notice for a card with no popup, the close button and its event.
#include "ShellFixture.h"
#include "engine/Button.h"
#include "engine/Text.h"
#include "ui/shell/PopupHost.h"
#include "ui/kit/PopupFrame.h"

namespace lingka::ui::test {
namespace {

// Drives the popup host of a started game through EventManager calls and reads back which popup it
// shows. A menu value leads to a registry index and a card to its card type; the factory
// registered there builds the popup, and a test that wants its own factory registers it before
// firing the event. The registry is reached through static functions and is not tied to one host,
// so TearDown empties it. An opening can be checked right after the call, while the end of a
// replaced popup is checked after an app step.
class PopupHostTest : public ShellTest {
protected:
    // The game's own popups, registered at start; a test that puts another in
    // place of one has it cleared afterwards.
    void SetUp() override {
        ShellTest::SetUp();
        startGame();
    }
    void TearDown() override {
        // Factories registered by the tests hold references to locals such as made and seen, which
        // are gone by now; clearing first keeps the base teardown from reaching them.
        PopupHost::clearRegistry();
        ShellTest::TearDown();
    }
    PopupHost& host() { return main().popups(); }
    std::string shownTitle() {
        // The cast gives null both for no popup and for a popup that is not a PopupFrame, so an
        // empty title does not tell which it was.
        auto* frame = dynamic_cast<PopupFrame*>(host().currentPopup());
        return frame ? frame->title() : "";
    }
    std::string shownName() { return host().currentPopup() ? host().currentPopup()->name : ""; }
    // The host's own behaviour on a plain frame in place of menu popup index.
    void registerPlainMenuPopup(int index) {
        // index is the registry index, not the menu value: 2 answers to 70002, but 3 to 70004.
        PopupHost::registerMenuPopup(index, [](engine::App&) { return std::make_unique<PopupFrame>("plain"); });
    }
    // The first catalogue card of that card type.
    static const CommonCard* cardOfType(int cardType) {
        // The pointer leads into the catalogue's own list and lasts as long as that list is left
        // unchanged. Null means no card of the type, so callers assert on it before use.
        for (const CommonCard& c : GameFiles::instance().commonCardList)
            if (c.cardType == cardType) return &c;
        return nullptr;
    }
};

TEST_F(PopupHostTest, MenuValuesOpenTheirPopups) {
    struct Case {
        int menuValue, index;
        const char* popup;
    };
    // The index is not simply the value less 70000: 70004 gives 3, while 70003 and the unknown
    // 12345 both fall back to index 0.
    for (const Case& c : {Case{70000, 0, "MapCollectionPopup"}, Case{70001, 1, "StorageRingPopup"}, Case{70002, 2, "MarketPopup"},
                          Case{70004, 3, "VideoShopPopup"}, Case{70003, 0, "MapCollectionPopup"}, Case{12345, 0, "MapCollectionPopup"}}) {
        EventManager::instance().callPressedMenu(c.menuValue);
        EXPECT_TRUE(host().showing()) << c.menuValue;
        EXPECT_EQ(host().shownMenu, c.index) << c.menuValue;
        EXPECT_EQ(shownName(), c.popup) << c.menuValue;
        host().onClose();
        app->step();
        EXPECT_FALSE(host().showing());
    }
}

TEST_F(PopupHostTest, ARegisteredPopupIsMadeFreshAtEveryOpening) {
    int made = 0;
    PopupHost::registerMenuPopup(2, [&made](engine::App&) {
        ++made;
        return std::make_unique<PopupFrame>("坊市一层");
    });
    EventManager::instance().callPressedMenu(70002);
    EXPECT_EQ(shownTitle(), "坊市一层");
    // This reference does not keep the node alive and tests false once the node is destroyed, so
    // the first popup can be asked about after it is gone.
    engine::NodeRef first = host().currentPopup()->ref();
    // Pressed again with the first popup still open: the host swaps it for a new one, which brings
    // made to 2.
    EventManager::instance().callPressedMenu(70002);
    app->step();
    EXPECT_EQ(made, 2);
    EXPECT_FALSE(first);  // the old one is gone
}

TEST_F(PopupHostTest, ACardPopupIsChosenByTheCardTypeOfItsCard) {
    const auto& cards = GameFiles::instance().commonCardList;
    ASSERT_FALSE(cards.empty());
    const CommonCard& card = cards.front();
    CardPopupRequest seen;
    // The request is copied because the factory gets it by reference, while the checks read it
    // after the call has returned.
    PopupHost::registerCardPopup(card.cardType, [&seen](engine::App&, const CardPopupRequest& r) {
        seen = r;
        return std::make_unique<PopupFrame>("registered");
    });
    // Popup index, slot and unique id get different numbers, 3, 17 and 42, so that two swapped
    // fields would show.
    EventManager::instance().callShowCardPopup(3, card.id, 17, 42);
    EXPECT_EQ(shownTitle(), "registered");
    EXPECT_EQ(seen.popupIndex, 3);
    EXPECT_EQ(seen.ccId, card.id);
    EXPECT_EQ(seen.boardSlot, 17);
    EXPECT_EQ(seen.uiId, 42);
    EXPECT_EQ(host().shownCardPopup, 3);
}

TEST_F(PopupHostTest, EveryCardTypeOpensItsOwnPopup) {
    // Type 1 is left out, as map cards have no popup. Types may share one: 2, 3, 7 and 14 all give
    // MaterialPopup. The popup index passed below stays 0, so it cannot be what chooses.
    const std::vector<std::pair<int, std::string>> cases{
        {2, "MaterialPopup"},  {3, "MaterialPopup"},    {4, "BookPopup"},   {5, "BlueprintPopup"},
        {6, "MedicinePopup"},  {7, "MaterialPopup"},    {8, "FurnacePopup"}, {9, "FurnacePopup"},
        {10, "MedicinePopup"}, {11, "EquipmentPopup"},      {12, "ManufactoryPopup"},
        {13, "LianQiPopup"},   {14, "MaterialPopup"},   {15, "GiftCardPopup"},
    };
    for (const auto& [cardType, popup] : cases) {
        const CommonCard* card = cardOfType(cardType);
        ASSERT_NE(card, nullptr) << "card type " << cardType;
        // uiId 1: the first unique id, or LianQi for a realm card.
        EventManager::instance().callShowCardPopup(0, card->id, 3, 1);
        EXPECT_TRUE(host().showing()) << "card type " << cardType;
        EXPECT_EQ(shownName(), popup) << "card type " << cardType;
        host().onClose();
        app->step();
    }
    EXPECT_EQ(logCount("没有该类型的卡"), 0);
}

TEST_F(PopupHostTest, ACardWithNoPopupOfItsTypeSaysItIsGone) {
    // A catalogue id the tables do not know (a damaged save), a map card, a realm the game does not have.
    const CommonCard* map = cardOfType(1);
    ASSERT_NE(map, nullptr);
    const CommonCard* realm = cardOfType(13);
    ASSERT_NE(realm, nullptr);
    // Three ways to the same notice: an id with no card, a card of type 1, and a realm card, whose
    // unique id names the realm, with 99.
    for (const auto& [ccId, uiId] : {std::pair{987654, 0}, std::pair{map->id, 1}, std::pair{realm->id, 99}}) {
        EventManager::instance().callShowCardPopup(0, ccId, 3, uiId);
        EXPECT_TRUE(host().showing()) << ccId;
        EXPECT_EQ(shownTitle(), "灵卡") << ccId;
        auto* line = dynamic_cast<engine::Text*>(host().currentPopup()->find("cardGoneText"));
        ASSERT_NE(line, nullptr) << ccId;
        EXPECT_EQ(line->text(), "这张卡已不在卡池中");
        host().onClose();
        app->step();
    }
    // One line for each of the three openings; the count runs over the whole loop.
    EXPECT_EQ(logCount("没有该类型的卡"), 3);
}

TEST_F(PopupHostTest, WhileAPopupShowsNothingBelowTakesAPress) {
    registerPlainMenuPopup(2);
    EventManager::instance().callPressedMenu(70002);
    wait(0.3);
    // The front of the hit list is the node that takes the press, so the backdrop must come first
    // at points spread over the screen.
    for (engine::Vec2 p : {engine::Vec2{540, 1800}, engine::Vec2{100, 400}, engine::Vec2{1000, 1000}}) {
        const auto hits = app->ui().hitsAt(p);
        ASSERT_FALSE(hits.empty());
        EXPECT_EQ(hits.front()->name, "backdrop") << p.x << "," << p.y;
    }
    host().onClose();
    app->step();
    // One of the points from the loop: something is still hit there, but no longer the backdrop.
    const auto hits = app->ui().hitsAt({100, 400});
    ASSERT_FALSE(hits.empty());
    EXPECT_NE(hits.front()->name, "backdrop");
}

TEST_F(PopupHostTest, ClosingThroughTheEventHidesTheHost) {
    EventManager::instance().callPressedMenu(70001);
    // No step follows before the check, so the event has to hide the host within the call.
    EventManager::instance().callCloseCardPopup();
    EXPECT_FALSE(host().visible());
}

TEST_F(PopupHostTest, TheCloseButtonCanBeSwitchedOffAndThenTheBackKeyWaits) {
    registerPlainMenuPopup(3);
    EventManager::instance().callPressedMenu(70004);
    wait(0.3);
    // The back key obeys the close button's state: the same key press that does nothing here
    // closes the popup once the button is enabled again.
    EventManager::instance().callToggleCloseButton(false);
    EXPECT_FALSE(host().closeButton().enabled());
    app->backKey();
    app->step();
    EXPECT_TRUE(host().showing());
    EventManager::instance().callToggleCloseButton(true);
    app->backKey();
    app->step();
    EXPECT_FALSE(host().showing());
}

TEST_F(PopupHostTest, TheAttributeTipShowsTheGainsOfABreakthrough) {
    EventManager::instance().callShowAttrsTipPopup("at_playerupgrade");
    EXPECT_TRUE(host().showing());
    // Level 1 has no level below it: the plain values show.
    EXPECT_EQ(shownTitle(), "突破成功");
    wait(0.3);
    app->drawIfDirty(true);
    bool attack = false;
    // Whole texts are compared, so the attack value must stand in a text of its own, without a
    // label around it.
    for (const auto& t : app->visibleTexts()) attack |= t == std::to_string(player().finalAttack);
    EXPECT_TRUE(attack);
}

TEST_F(PopupHostTest, AFactoryThatMakesNothingLeavesTheHostClosed) {
    // A factory may return null; the host then stays closed and logs the failure once.
    PopupHost::registerMenuPopup(1, [](engine::App&) { return std::unique_ptr<engine::Node>(); });
    EventManager::instance().callPressedMenu(70001);
    EXPECT_FALSE(host().showing());
    EXPECT_EQ(logCount("弹窗创建失败"), 1);
    // So does a menu popup left unregistered.
    PopupHost::clearRegistry();
    // Index 2 has no factory now and ends like the null popup above, taking the count from 1 to 2.
    EventManager::instance().callPressedMenu(70002);
    EXPECT_FALSE(host().showing());
    EXPECT_EQ(logCount("弹窗创建失败"), 2);
}

}  // namespace
}  // namespace lingka::ui::test
