/*
 * Sends pointer, key and text events through UiRoot and checks which node receives them. Probes
 * write their events to a shared journal, so both the receivers and their order can be compared.
 * Several tests also call endFrame by hand, because closed screens and destroyed nodes stay in
 * memory until then.
 */
#include <gtest/gtest.h>

#include "engine/Button.h"
#include "engine/Panel.h"
#include "engine/Routines.h"
#include "engine/ScrollView.h"
#include "engine/Slider.h"
#include "engine/TextInput.h"
#include "engine/UiRoot.h"

namespace lingka::engine {
namespace {

// Records what reaches it; takes the press only when told to.
class Probe : public Node {
public:
    Probe(std::string n, bool takes, std::vector<std::string>* journal) : Node(std::move(n)), takes_(takes), journal_(journal) {
        // A probe must be marked as hit testable to be listed; the plain view node in the first
        // test is not marked and never appears in the results.
        setHitTestable(true);
    }
    bool onPointerDown(const PointerEvent&) override {
        journal_->push_back(name + ":down");
        return takes_;
    }
    void onClick(const PointerEvent&) override { journal_->push_back(name + ":click"); }
    void onPointerCancel() override { journal_->push_back(name + ":cancel"); }

private:
    bool takes_;
    std::vector<std::string>* journal_;
};

std::vector<std::string> names(const std::vector<Node*>& nodes) {
    std::vector<std::string> out;
    for (Node* n : nodes) out.push_back(n->name);
    return out;
}

struct Ui : ::testing::Test {
    Scheduler scheduler;
    UiRoot ui{scheduler};
    std::vector<std::string> journal;

    // All probes of a test write to the same journal. Rects are relative to the parent, so a
    // child's place on screen includes its parents' offsets.
    Probe& probe(Node& parent, std::string n, Rect r, bool takes = true) {
        auto& p = parent.add<Probe>(std::move(n), takes, &journal);
        p.setRect(r);
        return p;
    }
    // Press and release at one point, so it can never become a drag.
    void tap(Vec2 p) {
        ui.pointerDown(p, 0);
        ui.pointerUp(p, 0);
    }
};

TEST_F(Ui, HitTestListsTopmostFirstAndSkipsHiddenAndClippedNodes) {
    auto& s = ui.push<Screen>("main");
    auto& back = probe(s, "back", {0, 0, 1080, 1920});
    auto& card = probe(back, "card", {100, 100, 200, 200});
    // Relative to the card at 100, the badge covers 250 to 350 on screen while the card ends at
    // 300. So 280 hits both, and 320 hits only the badge and the back.
    probe(card, "badge", {150, 150, 100, 100});  // sticks out of the card
    auto& hidden = probe(s, "hidden", {0, 0, 1080, 1920});
    hidden.setVisible(false);
    auto& view = s.add<Node>("view");
    view.setRect({500, 500, 100, 100});
    view.setClipsChildren(true);
    // Would reach from 500 to 800 on screen, but the view clips it at 600.
    probe(view, "clipped", {0, 0, 300, 300});

    EXPECT_EQ(names(ui.hitsAt({120, 120})), (std::vector<std::string>{"card", "back"}));
    EXPECT_EQ(names(ui.hitsAt({280, 280})), (std::vector<std::string>{"badge", "card", "back"}));
    EXPECT_EQ(names(ui.hitsAt({320, 320})), (std::vector<std::string>{"badge", "back"}));
    EXPECT_EQ(names(ui.hitsAt({550, 550})), (std::vector<std::string>{"clipped", "back"}));
    // Outside its clipping parent a child is not hit even where it is drawn.
    EXPECT_EQ(names(ui.hitsAt({650, 650})), (std::vector<std::string>{"back"}));
}

TEST_F(Ui, HitTestFollowsScaleAndSiblingOrder) {
    auto& s = ui.push<Screen>("main");
    auto& a = probe(s, "a", {0, 0, 400, 400});
    probe(s, "b", {200, 200, 400, 400});
    EXPECT_EQ(names(ui.hitsAt({300, 300})), (std::vector<std::string>{"b", "a"}));
    // Moves a behind b in the child order; later siblings lie on top, so a is now listed first.
    a.setSiblingIndex(1);
    EXPECT_EQ(names(ui.hitsAt({300, 300})), (std::vector<std::string>{"a", "b"}));
    // Scaled to half about its centre, b covers 300..500 only.
    auto& b = *s.find("b");
    // With the pivot in the middle, the box is centred on 400 and still covers 200 to 600 before
    // scaling.
    b.setAnchoring({{0, 0}, {0, 0}, {0.5f, 0.5f}, {400, 400}, {400, 400}});
    b.setScale(0.5f);
    EXPECT_EQ(names(ui.hitsAt({250, 250})), (std::vector<std::string>{"a"}));
    EXPECT_EQ(names(ui.hitsAt({350, 350})), (std::vector<std::string>{"a", "b"}));
}

TEST_F(Ui, PressStopsAtTheFirstNodeThatTakesIt) {
    auto& s = ui.push<Screen>("main");
    probe(s, "under", {0, 0, 500, 500});
    probe(s, "label", {0, 0, 500, 500}, false);
    tap({10, 10});
    // The label is on top and is asked first, but declines. The node below takes the press, and it
    // alone gets the click.
    EXPECT_EQ(journal, (std::vector<std::string>{"label:down", "under:down", "under:click"}));
}

TEST_F(Ui, ModalPopupKeepsInputFromTheScreensBelow) {
    auto& s = ui.push<Screen>("main");
    probe(s, "button", {0, 0, 500, 500});
    auto& popup = ui.push<Popup>("popup");
    tap({10, 10});
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(names(ui.hitsAt({10, 10})), (std::vector<std::string>{"popup"}));
    // A non-modal overlay above lets the press through.
    popup.close();
    // The closed popup leaves the stack only here.
    ui.endFrame();
    auto& overlay = ui.push<Screen>("warnings");
    overlay.setLayer(100);
    tap({10, 10});
    EXPECT_EQ(journal, (std::vector<std::string>{"button:down", "button:click"}));
}

TEST_F(Ui, APopupClosedFromItsOwnButtonGoesAtTheEndOfTheFrame) {
    ui.push<Screen>("main");
    auto& popup = ui.push<Popup>("popup");
    auto& close = popup.add<Button>("关闭");
    close.setRect({100, 100, 200, 100});
    int clicks = 0;
    // The handler belongs to a button inside the popup it closes. Removing the popup at once would
    // destroy the function while it is still running.
    close.clicked = [&] {
        ++clicks;
        popup.close();
    };
    tap({150, 150});
    EXPECT_EQ(clicks, 1);
    ASSERT_EQ(ui.screens().size(), 2u);  // still there until the frame ends
    // A closed popup no longer counts as the top screen, even while it is still in the list.
    EXPECT_EQ(ui.top()->name, "main");
    ui.endFrame();
    EXPECT_EQ(ui.screens().size(), 1u);
}

TEST_F(Ui, BackKeyGoesToTheTopmostScreenThatTakesIt) {
    auto& s = ui.push<Screen>("main");
    // The main screen does not take the back key, so the caller learns that nobody did.
    EXPECT_FALSE(ui.back());
    ui.push<Popup>("popup");
    EXPECT_TRUE(ui.back());  // a popup closes itself
    ui.endFrame();
    EXPECT_EQ(ui.top(), &s);
}

TEST_F(Ui, DragPastTheThresholdGoesToTheScrollViewAndCancelsTheButton) {
    auto& s = ui.push<Screen>("main");
    auto& list = s.add<ScrollView>(false, true);
    list.setRect({0, 0, 500, 500});
    list.setContentSize({500, 2000});
    probe(list.content(), "row", {0, 0, 500, 100});

    ui.pointerDown({50, 50}, 0);
    // Five units are still a press; the 30 units of the next move are a drag, which cancels the
    // row's press, so no click follows the release.
    ui.pointerMove({50, 45}, 0.01);  // within the threshold: still a press
    EXPECT_EQ(journal, (std::vector<std::string>{"row:down"}));
    ui.pointerMove({50, 20}, 0.02);
    ui.pointerUp({50, 20}, 0.03);
    EXPECT_EQ(journal, (std::vector<std::string>{"row:down", "row:cancel"}));
    // The scroll is counted from the press point: 50 - 20 = 30, with nothing lost to the
    // threshold.
    EXPECT_FLOAT_EQ(list.scroll().y, 30);
    // A sideways drag is not the vertical list's.
    ui.pointerDown({50, 50}, 1);
    ui.pointerMove({150, 52}, 1.01);
    ui.pointerUp({150, 52}, 1.02);
    EXPECT_FLOAT_EQ(list.scroll().y, 30);
}

TEST_F(Ui, SliderMovesOnlyWhenDragged) {
    auto& s = ui.push<Screen>("main");
    auto& slider = s.add<Slider>(0.7f);
    slider.setRect({0, 0, 1056, 80});  // travel 1000 with the 56 handle
    int released = 0;
    slider.onReleased = [&](float) { ++released; };
    // A tap on the track neither moves the handle nor reports a release.
    tap({100, 40});
    EXPECT_FLOAT_EQ(slider.value(), 0.7f);
    EXPECT_EQ(released, 0);
    // At 0.7 the handle's centre is at 28 + 0.7 * 1000 = 728, so this press lands on the handle.
    // Dragging on to -200 stops at 0, and the release is reported once, not once per move.
    ui.pointerDown({728, 40}, 0);
    ui.pointerMove({500, 40}, 0.1);
    ui.pointerMove({-200, 40}, 0.2);
    ui.pointerUp({-200, 40}, 0.3);
    EXPECT_FLOAT_EQ(slider.value(), 0.0f);
    EXPECT_EQ(released, 1);
}

TEST_F(Ui, NodesDestroyedFromTheirOwnHandlerStayUntilTheFrameEnds) {
    auto& s = ui.push<Screen>("main");
    auto& b = s.add<Button>("卖出");
    b.setRect({0, 0, 100, 100});
    // Watches the node without owning it, so the test can tell when it is gone; the reference b
    // must not be used after endFrame.
    NodeRef ref = b.ref();
    b.clicked = [&b] { b.destroyLater(); };
    tap({50, 50});
    EXPECT_TRUE(ref);
    EXPECT_TRUE(ui.hitsAt({50, 50}).empty());  // already out of the hit test
    ui.endFrame();
    EXPECT_FALSE(ref);
}

TEST_F(Ui, TextFieldKeepsPlainShortText) {
    auto& s = ui.push<Screen>("main");
    auto& field = s.add<TextInput>("请输入兑换码");
    field.setRect({0, 0, 600, 100});
    field.maxLength = 6;
    bool keyboard = false;
    ui.onTextEntry = [&](bool on) { keyboard = on; };
    tap({10, 10});
    ASSERT_EQ(ui.focused(), &field);
    EXPECT_TRUE(keyboard);
    // The line feed and the control character are dropped, while markup signs stay as ordinary
    // text.
    ui.textInput("灵卡\n\x01<i>");
    EXPECT_EQ(field.value(), "灵卡<i>");
    ui.textInput("abcdef");
    // The limit counts characters, not bytes: five are held, so only the a of abcdef fits under 6.
    EXPECT_EQ(field.value(), "灵卡<i>a");
    ui.textBackspace();
    ui.textBackspace();
    ui.textBackspace();
    ui.textBackspace();
    EXPECT_EQ(field.value(), "灵卡");
    // One backspace removes the whole character, three bytes in UTF-8, so no broken sequence is
    // left behind.
    ui.textBackspace();
    EXPECT_EQ(field.value(), "灵");
    ui.textInput("\xE7\x81");  // a broken sequence
    // Each of the two stray bytes becomes its own replacement character, U+FFFD, and the value
    // stays valid UTF-8.
    EXPECT_EQ(field.value(), "灵\xEF\xBF\xBD\xEF\xBF\xBD");
    tap({900, 900});  // pressing elsewhere ends the entry
    EXPECT_EQ(ui.focused(), nullptr);
    EXPECT_FALSE(keyboard);
}

TEST_F(Ui, ChangesMarkTheTreeDirtyAndDrawingClearsIt) {
    auto& s = ui.push<Screen>("main");
    auto& p = s.add<Panel>(kWhite);
    // Clears the mark left by building the screen, so that the checks below see only later
    // changes.
    s.takeDirty();
    EXPECT_FALSE(s.isDirty());
    p.setColor(kWhite);  // no change, nothing to draw
    EXPECT_FALSE(s.isDirty());
    p.setOpacity(0.5f);
    // The change was made on the child, but the mark is read on the screen that holds it.
    EXPECT_TRUE(s.isDirty());
}

}  // namespace
}  // namespace lingka::engine
