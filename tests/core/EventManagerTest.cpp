/*
 * Checks how the event hub delivers a raise to its subscribers. A subscribe call returns a
 * Subscription that keeps the handler registered until it is reset or goes out of scope, and each
 * call function runs the handlers in the order they were added. Most cases record the calls in a
 * vector or counter and compare it after the raise. The harder ones change subscriptions or the
 * payload while a raise is running. Every test starts with a newly reset hub, so handlers can't
 * leak from one to the next.
 */
#include <gtest/gtest.h>

#include <optional>

#include "core/EventManager.h"

namespace lingka {
namespace {

class Events : public ::testing::Test {
protected:
    void TearDown() override { EventManager::resetInstance(); }
    // GoogleTest builds a new fixture object for each test, so this initializer resets the hub
    // every time before the reference is taken.
    EventManager& em = freshHub();
    static EventManager& freshHub() {
        EventManager::resetInstance();
        return EventManager::instance();
    }
};

TEST_F(Events, RaiseCallsHandlersInOrderWithThePayload) {
    std::vector<std::string> calls;
    auto a = em.showWarningPopup.subscribe([&](const std::string& msg, bool warn) { calls.push_back("a:" + msg + (warn ? "!" : "")); });
    auto b = em.showWarningPopup.subscribe([&](const std::string& msg, bool) { calls.push_back("b:" + msg); });
    em.callShowWarningPopup("灵力不足", true);
    EXPECT_EQ(calls, (std::vector<std::string>{"a:灵力不足!", "b:灵力不足"}));

    em.callUpdateHUDEnergy();  // no handler: nothing happens
    int picks = 0;
    // Each argument gets its own decimal digit, 3*100 + 4*10 + 1 = 341, so swapped arguments would
    // change the sum.
    auto s = em.showRewardDetail.subscribe([&](int type, int idx, int stat) { picks += type * 100 + idx * 10 + stat; });
    em.callShowRewardDetail(3, 4, 1);
    EXPECT_EQ(picks, 341);
}

TEST_F(Events, AddedTwiceRunsTwiceAndRemovingOneLeavesOne) {
    int runs = 0;
    auto handler = [&] { ++runs; };
    auto first = em.startMainGame.subscribe(handler);
    auto second = em.startMainGame.subscribe(handler);
    em.callStartMainGame();
    EXPECT_EQ(runs, 2);
    first.reset();
    em.callStartMainGame();
    EXPECT_EQ(runs, 3);
    EXPECT_EQ(em.startMainGame.handlerCount(), 1u);
    {
        // Moving hands the registration over without adding a second one. The source is left
        // inactive, so its own destruction at the end of the test has nothing to remove.
        Subscription moved = std::move(second);
        EXPECT_FALSE(second.active());
    }  // leaving the scope unsubscribes
    em.callStartMainGame();
    EXPECT_EQ(runs, 3);
}

TEST_F(Events, ChangesDuringARaiseTakeEffectAsDocumented) {
    std::vector<std::string> calls;
    Subscription later;
    Subscription added;
    auto first = em.updateBookLevel.subscribe([&](int) {
        calls.push_back("first");
        later.reset();  // removed before its turn in this raise
        // The new handler waits for the next raise. The check for active() keeps the second raise
        // from subscribing it again.
        if (!added.active()) added = em.updateBookLevel.subscribe([&](int) { calls.push_back("added"); });
    });
    Subscription self;
    self = em.updateBookLevel.subscribe([&](int) {
        calls.push_back("self");
        self.reset();  // a handler may remove itself while it runs
    });
    later = em.updateBookLevel.subscribe([&](int) { calls.push_back("later"); });

    em.callUpdateBookLevel(0);
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "self"}));
    calls.clear();
    em.callUpdateBookLevel(0);
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "added"}));
}

TEST_F(Events, NestedRaiseCompletesFirst) {
    std::vector<std::string> calls;
    auto outer1 = em.playerLevelUpgrade.subscribe([&] {
        calls.push_back("outer1");
        em.callUpdateHUDExp();
    });
    auto outer2 = em.playerLevelUpgrade.subscribe([&] { calls.push_back("outer2"); });
    auto inner = em.updateHUDExp.subscribe([&] { calls.push_back("inner"); });
    em.callPlayerLevelUpgrade();
    EXPECT_EQ(calls, (std::vector<std::string>{"outer1", "inner", "outer2"}));
}

TEST_F(Events, EveryMapViewHearsBattleOverAndOnlyItsOwnReacts) {
    std::vector<int> reacted;
    std::vector<Subscription> views;
    // ecId is captured by value because the loop variable is gone by the time the event is raised.
    for (int ecId : {1, 2, 3})
        views.push_back(em.battleOver.subscribe([&, ecId](int id, bool win) {
            if (id == ecId && win) reacted.push_back(ecId);
        }));
    em.callBattleOver(2, true);
    EXPECT_EQ(reacted, std::vector<int>{2});
}

TEST_F(Events, PayloadIsCopiedBeforeHandlersRun) {
    std::vector<EquipmentRecord> shown(1);
    shown[0].uniqueId = 17;
    std::optional<int> seen;
    // The first handler destroys the very element that was passed by reference. Without a copy
    // made before the handlers run, the second one would read freed memory.
    auto board = em.showEquipmentPopup.subscribe([&](const EquipmentRecord&) { shown.clear(); });
    auto screen = em.showEquipmentPopup.subscribe([&](const EquipmentRecord& e) { seen = e.uniqueId; });
    em.callShowEquipmentPopup(shown[0]);
    EXPECT_EQ(seen, 17);

    std::vector<BoardChange> changes(1);
    changes[0].fly = FlyCard{101, 3, 5, {1, 2, 3, 4}};
    std::optional<CardRect> from;
    auto clear = em.boardChanged.subscribe([&](const BoardChange&) { changes.clear(); });
    auto view = em.boardChanged.subscribe([&](const BoardChange& c) { from = c.fly->from; });
    em.callBoardChanged(changes[0]);
    EXPECT_EQ(from, (CardRect{1, 2, 3, 4}));
}

TEST_F(Events, SubscriptionOutlivingTheHubIsHarmless) {
    auto sub = em.updateHUDCurrency.subscribe([] {});
    // The hub goes first and the subscription after it, the reverse of the usual order. The reset
    // must cope with a hub that is gone, and the count is read from a newly fetched instance
    // instead of em.
    EventManager::resetInstance();
    sub.reset();
    EXPECT_EQ(EventManager::instance().updateHUDCurrency.handlerCount(), 0u);
}

}  // namespace
}  // namespace lingka
