// The player screen: its rows show the final attributes as the player reads
// them, a piece's rows compare with the worn one, a worn piece is taken off
// from its slot (refused on a full board, the piece still worn), and every
// text stays on its line at the largest values a save can hold.
#include <climits>

#include "ShellFixture.h"
#include "engine/Text.h"
#include "ui/player/EquipmentAttrView.h"
#include "ui/player/PlayerScreen.h"
#include "ui/kit/Theme.h"

namespace lingka::ui::test {
namespace {

constexpr int kSword = 320;  // 青锋剑, a weapon

// Each test calls startGame() itself, and wornSword() needs that done first, since it buys and
// wears through RunData. The subscription is made before the game starts, so warnings raised
// during startup would land in the list too.
class PlayerScreenTest : public ShellTest {
protected:
    PlayerScreen& screen() {
        // Walks the open screens and throws when none is a PlayerScreen, so a test stops with a
        // message instead of using a null pointer.
        for (engine::Screen* s : app->ui().screens())
            if (auto* p = dynamic_cast<PlayerScreen*>(s)) return *p;
        throw std::runtime_error("no player screen");
    }
    void show() {
        EventManager::instance().callShowPlayerView(true);
        wait(0.4);
    }
    // A sword on the board, worn; its unique id.
    int wornSword() {
        RunData& run = RunData::instance();
        run.board().receiveBought(kSword, 1);
        // Read right after the purchase, while the last record is still the sword just bought.
        const int uid = run.equipmentRecords().back().uniqueId;
        // The call inside the check does the wearing; the check cannot be dropped without leaving
        // the sword unworn.
        EXPECT_TRUE(run.wearEquipment(kSword, uid).done);
        return uid;
    }
    std::vector<std::string> warnings;
    // Declared after warnings, so it is destroyed before the list its handler writes to.
    Subscription seen;
    void SetUp() override {
        ShellTest::SetUp();
        seen = EventManager::instance().showWarningPopup.subscribe(
            [this](const std::string& text, const bool&) { warnings.push_back(text); });
    }
};

TEST_F(PlayerScreenTest, RowsShowTheFinalValues) {
    startGame();
    player().finalCrit = 125;
    player().finalDodge = 0;
    player().currentHealth = 80;
    player().finalHealth = 120;
    player().finalAttack = 30;
    show();
    PlayerScreen& s = screen();
    // Chances are held in tenths of a percent: 125 reads as 12.5%. The row keeps its one decimal
    // at zero, hence 0.0% below.
    EXPECT_EQ(s.attrItem(6).txtAttrValue().text(), "12.5%");
    EXPECT_EQ(s.attrItem(4).txtAttrValue().text(), "0.0%");
    EXPECT_EQ(s.attrItem(3).txtAttrValue().text(), "80/120");
    EXPECT_EQ(s.attrItem(1).txtAttrValue().text(), "30");
    EXPECT_EQ(s.attrItem(0).txtAttrValue().text(), std::to_string(player().finalExpValue) + "/3秒");
    // A change while shown reaches the rows through the hub.
    player().finalAttack = 31;
    // The id in the event is the row's index: 1 is attack, the same number attrItem() takes.
    EventManager::instance().callUpdatePlayerAttrById(1);
    EXPECT_EQ(s.attrItem(1).txtAttrValue().text(), "31");
}

TEST_F(PlayerScreenTest, APieceRowIsPlainOrComparedWithTheWornOne) {
    startGame();
    struct Case {
        int aIdx, value;
        // Empty means there is no worn piece to compare with, and the loop then calls setAttrData
        // instead of compareAttrData.
        std::optional<int> worn;
        const char *name, *shown;
        engine::Color color;
    };
    // The bracket holds the new value minus the worn one: 30 against 25 gives +5 in green, 30
    // against 40 gives -10 in red, and equal values drop the bracket and keep the body colour.
    // Percent attributes scale both numbers, so 30 against 20 is 3% and +1%, without a decimal
    // when it would be zero. These indices run one above the screen's rows: attack is 2 here and
    // row 1 there, crit 7 here and row 6 there.
    const Case cases[] = {
        {7, 125, std::nullopt, "暴击", "12.5%", theme::textBody},
        {2, 30, 25, "攻击", "30(+5)", theme::textGreen},
        {2, 30, 40, "攻击", "30(-10)", theme::cinnabar},
        {2, 30, 30, "攻击", "30", theme::textBody},
        {8, 30, 20, "爆伤", "3%(+1%)", theme::textGreen},
    };
    for (const Case& c : cases) {
        // A new view for every case, so no text or colour is left over from the case before.
        EquipmentAttrView item({640, 64});
        if (c.worn) item.compareAttrData(c.aIdx, c.value, *c.worn);
        else item.setAttrData(c.aIdx, c.value);
        EXPECT_EQ(item.txtName().text(), c.name);
        EXPECT_EQ(item.txtValue().text(), c.shown) << c.shown;
        EXPECT_EQ(item.txtValue().color(), c.color) << c.shown;
    }
}

TEST_F(PlayerScreenTest, TakingTheWeaponOffPutsItsCardOnTheBoard) {
    startGame();
    const int uid = wornSword();
    // Taken while the sword is worn, so the later comparison shows that its attack is gone from
    // the final value.
    const int attack = player().finalAttack;
    EventManager::instance().callShowPlayerView(true);
    // The event is raised directly because show() would wait 0.4 s and let the pop-in finish.
    wait(0.05);
    PlayerScreen& s = screen();
    ASSERT_TRUE(s.equipmentSlot(0).isWearing());
    EXPECT_FALSE(s.equipmentSlot(0).txtSlot().visible());
    EXPECT_EQ(s.equipmentSlot(0).txtName().text(), RunData::cardNameOf(kSword));

    // Tapped while the screen still pops in: both end at full size.
    s.equipmentSlot(0).onShowPiece();
    ASSERT_TRUE(s.equipmentPopupShown());
    wait(0.4);
    // The comparison is exact, so both animations have to land on 1 and not merely come near it.
    for (const char* name : {"playerFrame", "panelEqpmt"}) {
        ASSERT_NE(s.find(name), nullptr) << name;
        EXPECT_EQ(s.find(name)->scale(), 1.0f) << name;
        EXPECT_EQ(s.find(name)->opacity(), 1.0f) << name;
    }
    s.onTakeOff();
    EXPECT_FALSE(s.equipmentPopupShown());
    // The record outlives the taking off: only its worn flag changes, and the lookup by card and
    // unique id still finds it.
    EXPECT_EQ(RunData::instance().findEquipment(kSword, uid)->isWearing, 0);
    // Zero is a slot like the others, so the check is for a result that is not negative.
    EXPECT_GE(RunData::instance().slotOfCard(kSword, false, uid), 0);
    EXPECT_LT(player().finalAttack, attack);
    EXPECT_FALSE(s.equipmentSlot(0).isWearing());
    EXPECT_TRUE(s.equipmentSlot(0).txtSlot().visible());
    EXPECT_EQ(s.equipmentSlot(0).txtSlot().text(), "武器");
    EXPECT_EQ(s.attrItem(1).txtAttrValue().text(), std::to_string(player().finalAttack));
}

TEST_F(PlayerScreenTest, OnAFullBoardThePieceStaysWorn) {
    startGame();
    const int uid = wornSword();
    RunData& run = RunData::instance();
    // Every free slot taken by a sword of its own.
    for (int guard = 0; run.hasEmptySlot() && guard < 1000; ++guard) run.board().receiveBought(kSword, 1);
    ASSERT_FALSE(run.hasEmptySlot());
    const int attack = player().finalAttack;
    // Copied once the board is full, so the comparison after the refusal catches a card added,
    // lost or moved.
    const std::vector<std::string> board = run.boardEntries();
    show();
    PlayerScreen& s = screen();
    s.equipmentSlot(0).onShowPiece();
    // Filling the board and opening the panel may have warned already; only what onTakeOff() says
    // is compared.
    warnings.clear();
    s.onTakeOff();
    EXPECT_EQ(warnings, std::vector<std::string>{"卡池已满"});
    EXPECT_EQ(run.findEquipment(kSword, uid)->isWearing, 1);
    EXPECT_EQ(player().finalAttack, attack);
    EXPECT_EQ(run.boardEntries(), board);
    EXPECT_TRUE(s.equipmentPopupShown());
    EXPECT_TRUE(s.equipmentSlot(0).isWearing());
    // The back key closes the panel first, then the screen.
    app->backKey();
    EXPECT_FALSE(s.equipmentPopupShown());
    EXPECT_TRUE(s.shown());
    app->backKey();
    EXPECT_FALSE(s.shown());
}

TEST_F(PlayerScreenTest, EveryTextFitsAtTheLargestValues) {
    startGame();
    wornSword();
    // Written straight into the player after the sword is put on, because wearing a piece changes
    // the final attributes and would disturb the values set here.
    for (int* v : {&player().finalExpValue, &player().finalAttack, &player().finalDefense, &player().finalHealth,
                   &player().currentHealth, &player().finalDodge, &player().finalAccurate, &player().finalCrit,
                   &player().finalCritDamage, &player().finalDoubleHitChance, &player().finalReflectChance})
        *v = INT_MAX;
    player().mainLevel = 100;
    // The last record is the worn sword, so the equipment panel opened below shows these values.
    for (int& v : RunData::instance().equipmentRecords().back().attrValues) v = INT_MAX;
    show();
    screen().equipmentSlot(0).onShowPiece();
    wait(0.4);
    app->drawIfDirty(true);
    int checked = 0;
    // A std::function because the lambda calls itself for the children. A hidden node ends the
    // walk for its whole subtree, so texts the player cannot see are not measured.
    std::function<void(engine::Node&)> visit = [&](engine::Node& n) {
        if (!n.shownInTree()) return;
        if (auto* t = dynamic_cast<engine::Text*>(&n); t && !t->plain().empty()) {
            const auto& layout = t->layout(app->fonts());
            // One unit of slack for rounding; a text that wrapped instead of overflowing is caught
            // by the line count below.
            EXPECT_LE(layout.width, t->size().x + 1) << t->plain();
            EXPECT_EQ(layout.lines.size(), 1u) << t->plain();
            ++checked;
        }
        for (const auto& child : n.children()) visit(*child);
    };
    visit(screen());
    // Without this floor a walk that found no texts would pass.
    EXPECT_GT(checked, 30);
    // Shows that the extreme health values were still in place when the texts were measured.
    EXPECT_EQ(screen().attrItem(3).txtAttrValue().text(), "2147483647/2147483647");
}

}  // namespace
}  // namespace lingka::ui::test
