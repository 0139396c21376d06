// The board screen seen from inside: the views follow the entries slot by
// slot, events that name a slot off the board change nothing, a stack
// refreshes in place (with its pulse), spare views come back only in a
// later frame, a card lifted while its slot is taken over is let go safely,
// the hover look follows the look-up, and the fly card moves as specified.
#include <cmath>

#include "ShellFixture.h"
#include "engine/ScrollView.h"
#include "engine/Text.h"
#include "ui/board/BoardView.h"
#include "ui/board/FlyingCard.h"
#include "ui/board/FlyingCardLayer.h"
#include "ui/cards/CommonMaterialCard.h"
#include "ui/cards/EmptyCard.h"
#include "ui/cards/MapCard.h"
#include "ui/cards/InertCard.h"
#include "ui/cards/MedicineMaterialCard.h"
#include "ui/cards/ManufactoryCard.h"
#include "ui/cards/MenuCard.h"

namespace lingka::ui::test {
namespace {

// Both materials come in through receiveBought, so one test can compare a kind that pulses with
// one that does not.
constexpr int herb = 110;  // 青灵草, an alchemy material (its count pulses)
constexpr int fang = 20;   // 灰狼牙, a common material (no pulse)

class BoardViewTest : public ShellTest {
protected:
    // The board is looked up through the main screen at each call. A main screen with another
    // pool, or none, throws and fails the test here instead of passing a null pointer on.
    BoardView& board() {
        auto* pool = dynamic_cast<BoardView*>(main().cardsPool());
        if (!pool) throw std::runtime_error("no board");
        return *pool;
    }
    RunData& run() { return RunData::instance(); }
    EventManager& events() { return EventManager::instance(); }

    // A missing child, or one that is not a text, gives a string such as "<no txtCount>", so the
    // comparison fails with the name in its message and nothing is dereferenced.
    static std::string textOf(engine::Node& view, const char* name) {
        auto* text = dynamic_cast<engine::Text*>(view.find(name));
        return text ? text->plain() : "<no " + std::string(name) + ">";
    }
    // -1 is no real font size, so a missing text fails both the "larger than 22" and the "equal to
    // 22" checks.
    static int fontOf(engine::Node& view, const char* name) {
        auto* text = dynamic_cast<engine::Text*>(view.find(name));
        return text ? text->fontSize() : -1;
    }

    // Every view shows its own slot, and the slot's kind of entry.
    void expectViewsMatchEntries() {
        // The counts must agree first, as the loop asks for a view and an entry at each slot. A
        // failed ASSERT leaves only this helper, not the test that called it.
        ASSERT_EQ(board().slotCount(), static_cast<int>(run().boardEntries().size()));
        for (int slot = 0; slot < board().slotCount(); ++slot) {
            CardView* view = board().cardAt(slot);
            ASSERT_NE(view, nullptr) << slot;
            EXPECT_EQ(view->boardSlot, slot);
            const CardEntry entry = run().slotEntry(slot);
            EXPECT_EQ(view->isEmptyCard, entry.isEmpty()) << slot << " " << entry.text;
            // Views that are not catalogue cards are compared by slot number and emptiness alone.
            if (auto* card = dynamic_cast<CatalogueCard*>(view)) {
                EXPECT_EQ(card->typeValue, entry.typeValue) << slot;
                EXPECT_EQ(card->commonCardId, entry.ccId) << slot;
            }
        }
    }

    void step(int frames = 1) {
        for (int i = 0; i < frames; ++i) app->step();
    }
    // Leaves the pointer down at the target, so the caller decides what happens in mid-drag and
    // must send pointerUp itself. The slot has to be on the board, because the result of
    // revealSlot is dereferenced unchecked.
    void lift(int slot, engine::Vec2 to) {
        const engine::Vec2 from = *board().revealSlot(slot);
        app->ui().pointerDown(from, 0);
        step();
        // Ten moves with a frame after each make a real drag: move 3 stands at 30% of the way,
        // move 10 at the target. A single jump would give the frames in between nothing to react
        // to.
        for (int i = 1; i <= 10; ++i) {
            app->ui().pointerMove(from + (to - from) * (static_cast<float>(i) / 10), 0);
            step();
        }
    }
};

TEST_F(BoardViewTest, ANewBoardShowsItsEntriesSlotBySlot) {
    startGame();
    ASSERT_EQ(board().slotCount(), 72);
    expectViewsMatchEntries();
    // Later tests build on this opening order: market in slot 0, character in 1, map in 2, which
    // leaves slot 3 as the first free one for a bought stack.
    auto* market = dynamic_cast<MenuCard*>(board().cardAt(0));
    ASSERT_NE(market, nullptr);
    EXPECT_EQ(market->menuType, 70002);
    auto* character = dynamic_cast<MenuCard*>(board().cardAt(1));
    ASSERT_NE(character, nullptr);
    EXPECT_EQ(textOf(*character, "txtTitle"), player().playerName);
    auto* map = dynamic_cast<MapCard*>(board().cardAt(2));
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(map->mapId, 1);
    EXPECT_EQ(textOf(*map, "txtCount"), "0%");
    // Six rows filled column by column: slot 6 starts the second column.
    const auto s0 = *board().slotScreenRect(0), s1 = *board().slotScreenRect(1), s6 = *board().slotScreenRect(6);
    EXPECT_FLOAT_EQ(s1.x, s0.x);
    EXPECT_GT(s1.y, s0.y);
    EXPECT_FLOAT_EQ(s6.y, s0.y);
    EXPECT_GT(s6.x, s0.x);
}

TEST_F(BoardViewTest, RulesNamingASlotOffTheBoardChangeNothing) {
    startGame();
    // This has to be a copy. boardEntries gives access to the live list, and a reference would
    // compare that list with itself at the end.
    const std::vector<std::string> before = run().boardEntries();
    // Keeping the pointer shows later that the view in slot 0 was left standing and not replaced
    // by an equal one.
    const CardView* first = board().cardAt(0);
    // With 72 slots the last is 71, so these are one below the range, one past it and one far
    // outside.
    for (int slot : {-1, 72, 100000}) {
        announce(run().board().clear(slot));
        announce(run().board().replaceBlueprint(slot, 200));
        announce(run().board().putTakenOffInSlot(slot, EquipmentRecord{}));
        run().removeGiftCard(slot);
        // Slot 0 is a good partner, so the refusal can only come from the other slot.
        EXPECT_FALSE(board().swapSlots(slot, 0));
        step();
    }
    EXPECT_EQ(run().boardEntries(), before);
    EXPECT_EQ(board().cardAt(0), first);
    expectViewsMatchEntries();
}

TEST_F(BoardViewTest, AStackRefreshesInPlaceAndOnlyThePulsingKindsPulse) {
    startGame();
    announce(run().board().receiveBought(herb, 3));
    announce(run().board().receiveBought(fang, 2));
    step();
    // The herb was bought first and takes slot 3, the first free one; the fang follows in slot 4.
    auto* herbCard = dynamic_cast<MedicineMaterialCard*>(board().cardAt(3));
    auto* fangCard = dynamic_cast<CommonMaterialCard*>(board().cardAt(4));
    ASSERT_NE(herbCard, nullptr);
    ASSERT_NE(fangCard, nullptr);
    EXPECT_EQ(textOf(*herbCard, "txtCount"), "数量:3");

    announce(run().board().receiveBought(herb, 2));
    announce(run().board().receiveBought(fang, 5));
    // No frame has run since the purchases, so the same view must already show the new sums, 3 + 2
    // = 5 and 2 + 5 = 7, when announce returns.
    EXPECT_EQ(board().cardAt(3), herbCard) << "the stack's card is refreshed, not made again";
    EXPECT_EQ(textOf(*herbCard, "txtCount"), "数量:5");
    EXPECT_EQ(textOf(*fangCard, "txtCount"), "数量:7");
    // A quarter into the first swell of the pulse the herb's count is larger; the fang's is not.
    app->runFor(0.125);
    // 22 is the resting size. In mid-swell only "larger" is checked, as the exact size depends on
    // where the frame falls.
    EXPECT_GT(fontOf(*herbCard, "txtCount"), 22);
    EXPECT_EQ(fontOf(*fangCard, "txtCount"), 22);
    // Long enough for the pulse to end, after which the count must be back at exactly its resting
    // size.
    app->runFor(1.5);
    EXPECT_EQ(fontOf(*herbCard, "txtCount"), 22);
    expectViewsMatchEntries();
}

TEST_F(BoardViewTest, ASpareViewReturnsOnlyInALaterFrame) {
    startGame();
    announce(run().board().receiveBought(fang, 1));
    CardView* card = board().cardAt(3);
    // Gone and back within one frame: a new view, as the old one's handler may still run.
    announce(run().board().materialCountChanged(fang, true));
    // No step runs between the removal and this purchase, which is what keeps the old view from
    // being handed out again.
    announce(run().board().receiveBought(fang, 1));
    CardView* again = board().cardAt(3);
    EXPECT_NE(again, card);
    // Starts a later frame. After the next removal and step both views are spare, so either may
    // come back and the check below accepts both.
    step();
    announce(run().board().materialCountChanged(fang, true));
    step();
    announce(run().board().receiveBought(fang, 1));
    EXPECT_TRUE(board().cardAt(3) == again || board().cardAt(3) == card) << "a spare of the kind is used again";
    expectViewsMatchEntries();
}

TEST_F(BoardViewTest, ALiftedCardWhoseSlotIsTakenOverIsLetGoSafely) {
    startGame();
    announce(run().board().receiveBought(fang, 4));
    step();
    const engine::Vec2 away = board().slotScreenRect(9)->center();
    lift(3, away);
    // Asked for after the lift: while it is being dragged the card still counts as the view of
    // slot 3.
    auto* lifted = dynamic_cast<DraggableCard*>(board().cardAt(3));
    ASSERT_NE(lifted, nullptr);
    EXPECT_TRUE(lifted->dragging());
    // Used up elsewhere while in the hand: the slot empties at once.
    announce(run().board().materialCountChanged(fang, true));
    // "n" is the entry of an empty slot. It is checked before the finger goes up, so the slot must
    // not wait for the drop.
    EXPECT_EQ(run().boardEntries()[3], "n");
    app->ui().pointerUp(away, 0);
    step(30);
    EXPECT_EQ(run().boardEntries()[3], "n");
    // The drop over slot 9 must not bring back a stack that is already used up.
    EXPECT_EQ(run().boardEntries()[9], "n");
    expectViewsMatchEntries();
    // The placeholder went back: a new drag still works.
    announce(run().board().receiveBought(fang, 4));
    // The new stack lands in slot 3 again, as that is once more the first free slot.
    lift(3, away);
    app->ui().pointerUp(away, 0);
    step(30);
    // The entry names the material, 20, but not the four pieces bought, so moving a stack moves no
    // count with it.
    EXPECT_EQ(run().boardEntries()[9], "c-50002-20-20");
    EXPECT_EQ(run().boardEntries()[3], "n");
    expectViewsMatchEntries();
}

TEST_F(BoardViewTest, TheCardUnderALiftedCardLightsUpAndGoesBackWhenLeft) {
    startGame();
    const engine::Vec2 overShop = board().slotScreenRect(0)->center();
    lift(2, overShop);
    step(8);  // past the look-up interval
    CardView* shop = board().cardAt(0);
    EXPECT_TRUE(shop->hovered());
    EXPECT_GT(shop->scale(), 1.0f);
    const engine::Vec2 overEmpty = board().slotScreenRect(8)->center();
    app->ui().pointerMove(overEmpty, 0);
    step(8);
    // This second move comes after the wait, so a look-up held back by the interval is certainly
    // due by now. One unit off the centre is still inside slot 8.
    app->ui().pointerMove(overEmpty + engine::Vec2{1, 1}, 0);
    step();
    EXPECT_FALSE(shop->hovered());
    EXPECT_FLOAT_EQ(shop->scale(), 1.0f);
    EXPECT_TRUE(board().cardAt(8)->hovered());
    app->ui().pointerUp(overEmpty, 0);
    step(30);
    // Slot 2 is empty after the drop, and whichever view stands there now must not have kept the
    // hover look.
    EXPECT_FALSE(board().cardAt(2)->hovered());
    EXPECT_EQ(run().boardEntries()[8], "c-50000-1-1");
    EXPECT_EQ(run().boardEntries()[2], "n");
    expectViewsMatchEntries();
}

TEST_F(BoardViewTest, ALiftedCardNearTheRightEdgeScrollsTheBoard) {
    startGame();
    const engine::Rect view = board().scrollView().worldRect();
    // 60 units inside the right edge and level with slot 2, so the drag asks for sideways
    // scrolling only.
    const engine::Vec2 edge{view.right() - 60, board().slotScreenRect(2)->center().y};
    lift(2, edge);
    // Read after the lift, because the frames of the drag itself may already have scrolled the
    // board.
    const float before = board().scrollView().scroll().x;
    app->runFor(0.5);
    EXPECT_GT(board().scrollView().scroll().x, before + 100);
    app->runFor(3);
    // Holding on at the edge must stop exactly at the end of the content, not run past it.
    EXPECT_FLOAT_EQ(board().scrollView().scroll().x, board().scrollView().maxScroll().x);
    // Let go there, the map lands in the last column, under the finger.
    const engine::Vec2 now = edge;
    // The finger has not moved but the board beneath it has, so the same point is sent again and
    // given time for a new look-up before the drop.
    app->ui().pointerMove(now, 0);
    step(8);
    app->ui().pointerUp(now, 0);
    step(30);
    EXPECT_EQ(run().boardEntries()[2], "n");
    int landed = -1;
    for (int slot = 0; slot < 72; ++slot)
        if (run().boardEntries()[static_cast<std::size_t>(slot)] == "c-50000-1-1") landed = slot;
    // Twelve columns of six rows put the last column at slots 66 to 71. Finding the map nowhere
    // leaves -1, which fails here too.
    EXPECT_GE(landed, 11 * RunData::boardRows);
    expectViewsMatchEntries();
}

TEST_F(BoardViewTest, TheFlyCardRisesThenFliesAndLands) {
    startGame();
    FlyingCardLayer& fly = board().flyCards();
    const engine::Rect from{100, 1000, 170, 220};
    const engine::Rect to{700, 400, 170, 220};
    ASSERT_TRUE(fly.launch(fang, 3, from, to, 1.0f));
    // The layer's children include cards that are not flying. Only one launch has been made, so
    // the visible FlyingCard is that one.
    FlyingCard* card = nullptr;
    for (const auto& child : fly.children())
        if (auto* c = dynamic_cast<FlyingCard*>(child.get()); c && c->visible()) card = c;
    ASSERT_NE(card, nullptr);
    const engine::Vec2 s = fly.toLocal(from.center());
    const engine::Vec2 e = fly.toLocal(to.center());
    EXPECT_FLOAT_EQ(card->pos().x, s.x);
    // Smaller y is higher up: the card first appears riseOffset above the centre of its start, not
    // on it.
    EXPECT_NEAR(card->pos().y, s.y - FlyingCard::riseOffset, 0.01);
    app->runFor(0.3);  // half the rise: 1 - (1 - 0.5)^3 of its height
    // 1 - 0.5^3 = 0.875, and 40 + 120 x 0.875 = 145 units above the start. The tolerance of 3
    // allows for the frame the clock stops on.
    EXPECT_NEAR(card->pos().y, s.y - 40 - 120 * (1 - std::pow(0.5, 3)), 3.0);
    app->runFor(0.3);
    EXPECT_NEAR(card->pos().y, s.y - 160, 0.5);
    app->runFor(0.35);
    EXPECT_FALSE(card->visible());
    // Compared exactly, so the last frame has to put the card on the target and not merely close
    // to it.
    EXPECT_EQ(card->pos(), e);
    EXPECT_EQ(fly.cardsInFlight(), 0);
    // With all five in the air, a sixth is not shown.
    for (int i = 0; i < FlyingCardLayer::poolSize; ++i) EXPECT_TRUE(fly.launch(fang, 1, from, to, 1.0f));
    // No frame runs between the launches, so none of the five can land and free a card for this
    // one.
    EXPECT_FALSE(fly.launch(fang, 1, from, to, 1.0f));
}

TEST_F(BoardViewTest, ThePlayersNameReachesTheirCardWhereverItStands) {
    startGame();
    // The character moves from slot 1 to the empty slot 10, so an update tied to its opening slot
    // would miss it.
    board().swapSlots(1, 10);
    step();
    ASSERT_EQ(run().boardEntries()[10], "m-70003");
    player().playerName = "云中鹤";
    events().callChangePlayerName();
    EXPECT_EQ(textOf(*board().cardAt(10), "txtTitle"), "云中鹤");
}

TEST_F(BoardViewTest, ABreakthroughThatTheRulesRefuseRaisesNothing) {
    startGame();
    auto* character = dynamic_cast<MenuCard*>(board().cardAt(1));
    ASSERT_NE(character, nullptr);
    character->onCultivate();  // cultivation starts
    // The second press below tests the breakthrough only if cultivation is already running.
    ASSERT_TRUE(run().isAutoCultivating());
    int tips = 0;
    // The handler holds tips by reference. The subscription is declared after the counter, so it
    // is destroyed first.
    Subscription sub = events().showAttrsTipPopup.subscribe([&](const std::string&) { ++tips; });
    player().mainLevel = RunData::maxMainLevel;  // no breakthrough beyond the top
    character->onCultivate();
    EXPECT_EQ(tips, 0);
    EXPECT_EQ(player().mainLevel, RunData::maxMainLevel);
    EXPECT_GE(logCount("突破未成功"), 1);
}

TEST_F(BoardViewTest, AnUnreadableEntryIsAnInertCardThatOnlyMoves) {
    startGame();
    // This entry has the form of a material but an id the catalogue lacks; the next has no known
    // form at all. Both are written straight into the list, which tells no view, hence the
    // rebuildAll.
    run().boardEntries()[5] = "c-50002-99999-99999";
    run().boardEntries()[6] = "nonsense";
    board().rebuildAll();
    EXPECT_NE(dynamic_cast<InertCard*>(board().cardAt(5)), nullptr);
    EXPECT_NE(dynamic_cast<InertCard*>(board().cardAt(6)), nullptr);
    const engine::Vec2 target = board().slotScreenRect(9)->center();
    lift(5, target);
    app->ui().pointerUp(target, 0);
    step(30);
    // The text moves unaltered, so an entry that cannot be read is not lost by being dragged.
    EXPECT_EQ(run().boardEntries()[9], "c-50002-99999-99999");
    EXPECT_EQ(run().boardEntries()[5], "n");
    expectViewsMatchEntries();
}

TEST(CardTexts, ProgressAndCountdownLines) {
    MapRecord map;
    // Progress counts in thousandths: 125 gives 12.5%, while 300 gives 30% with no ".0" behind it.
    map.progress = 125;
    EXPECT_EQ(MapCard::progressText(map), "12.5%");
    map.progress = 300;
    EXPECT_EQ(MapCard::progressText(map), "30%");
    map.progress = 0;
    EXPECT_EQ(MapCard::progressText(map), "0%");
    map.isComplete = 1;
    map.progress = 1000;
    EXPECT_EQ(MapCard::progressText(map), "挑战Boss");
    EXPECT_FLOAT_EQ(MapCard::progressFill(map), 1.0f);
    // isComplete is still set, so a beaten boss has to be looked at before the completed map.
    map.finishBoss = 1;
    EXPECT_EQ(MapCard::progressText(map), "探索完成");
    // 120 s is 2 minutes and 0 seconds, and the zero is written out. Below 60 the minutes are left
    // out.
    EXPECT_EQ(ManufactoryCard::countdownText(120), "2分0秒");
    EXPECT_EQ(ManufactoryCard::countdownText(61), "1分1秒");
    EXPECT_EQ(ManufactoryCard::countdownText(59), "59秒");
    EXPECT_EQ(ManufactoryCard::countdownText(1), "1秒");
}

}  // namespace
}  // namespace lingka::ui::test
