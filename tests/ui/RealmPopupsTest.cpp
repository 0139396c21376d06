// The realm popups on a headless game: the reveal's steps and its timing
// with the buttons and the host's close button inert, and the texts the rows
// show at the edges (level 0, the top, chances in tenths of a percent).
#include "ShellFixture.h"
#include "engine/Button.h"
#include "engine/Text.h"
#include "engine/Utf8.h"
#include "ui/shell/PopupHost.h"
#include "ui/realms/DaoJiPopup.h"
#include "ui/realms/HuaShenPopup.h"
#include "ui/realms/JinDanPopup.h"
#include "ui/realms/LawRealmPopup.h"
#include "ui/realms/LianQiPopup.h"
#include "ui/realms/YuanYingPopup.h"
#include "ui/realms/RevealText.h"

namespace lingka::ui::test {
namespace {

// Checks how a realm popup reveals a draw's result and what its rows read at the edges. The first
// tests call utf16Length and revealSteps directly, with no game running. The others start the
// game, write levels, currency and records straight into the player's data, and then open the
// popup through the same event a card uses or call its static text functions. The record has to be
// written before the opening whose texts are checked, and a popup reference should not be used
// after the next opening.
TEST(RevealTextSteps, LengthsCountUtf16Units) {
    // A character of four UTF-8 bytes takes two UTF-16 units, the other characters here one. Tags
    // count in full: 11 for the opening tag, 1 for the character and 8 for the closing tag make
    // 20.
    const std::vector<std::pair<std::string, int>> cases{
        {"", 0}, {"abc", 3}, {"修为", 2}, {"\xF0\x9D\x84\x9E", 2}, {"<color=red>灵</color>", 20}};
    for (const auto& [text, units] : cases) EXPECT_EQ(utf16Length(text), units) << text;
}

TEST(RevealTextSteps, TagsAppearWholeAndNoCharacterIsCut) {
    const std::string markup = "修<color=yellow>15</color>点\xF0\x9D\x84\x9E";
    const std::vector<RevealStep> steps = revealSteps(markup);
    // One step for each code point, those inside tags included: 1 + 14 + 2 + 8 + 1 + 1 = 27 steps.
    ASSERT_EQ(steps.size(), engine::countCodePoints(markup));
    std::vector<std::string> shown;
    for (const RevealStep& s : steps) {
        const std::string prefix = markup.substr(0, s.shownBytes);
        // Steps inside a tag repeat the prefix before it until the closing bracket arrives, so
        // repeats are dropped and the 27 steps leave 7 different prefixes.
        if (shown.empty() || shown.back() != prefix) shown.push_back(prefix);
        EXPECT_EQ(engine::sanitizeUtf8(prefix), prefix);  // whole code points only
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"修", "修<color=yellow>", "修<color=yellow>1", "修<color=yellow>15",
                                               "修<color=yellow>15</color>", "修<color=yellow>15</color>点", markup}));
    // The last character is one code point and so one step, but it counts as two UTF-16 units.
    EXPECT_EQ(steps.back().units, 2);
}

TEST(RevealTextSteps, AnUnclosedBracketHidesTheRestUntilTheEnd) {
    // With no closing bracket the prefix stays at the 3 bytes of the first character, so even the
    // last step does not stand for the whole markup.
    const std::vector<RevealStep> steps = revealSteps("灵<气");
    EXPECT_EQ(steps.back().shownBytes, std::string("灵").size());
}

class RealmPopupsTest : public ShellTest {
protected:
    void SetUp() override {
        // Clears what an earlier test may have left. It has to come before startGame, which
        // registers the game's own popups; clearing later would leave open() with nothing to show.
        PopupHost::clearRegistry();
        ShellTest::SetUp();
        startGame();
    }
    void TearDown() override {
        PopupHost::clearRegistry();
        ShellTest::TearDown();
    }
    PopupHost& host() { return main().popups(); }
    // Opens realm realm's popup as its card (catalogue 11 + realm - 1) does.
    template <class Popup>
    Popup& open(int realm) {
        // For realm 4 this asks for popup index 11, card 14, slot 3 and unique id 4.
        EventManager::instance().callShowCardPopup(7 + realm, 10 + realm, 3, realm);
        auto* popup = dynamic_cast<Popup*>(host().currentPopup());
        // Thrown because the ASSERT macros work only in functions returning void; the exception
        // fails the test before a null popup can be used.
        if (!popup) throw std::runtime_error("no realm popup");
        return *popup;
    }
    template <class T>
    T& child(engine::Node& popup, std::string_view name) {
        // A node of that name but of another type also gives null and is reported as missing.
        auto* node = dynamic_cast<T*>(popup.find(name));
        if (!node) throw std::runtime_error("no node " + std::string(name));
        return *node;
    }
};

TEST_F(RealmPopupsTest, ADrawIsRevealedOverFourSecondsWithEverythingInert) {
    // Enough for the first draw of the day; the cost line then asks 2000 for the second.
    player().mainCurrency = 1000;
    auto& popup = open<LianQiPopup>(1);
    auto& normal = child<engine::Button>(popup, "normalBtn");
    auto& video = child<engine::Button>(popup, "adBtn");
    auto& result = child<engine::Text>(popup, "txtResult");
    EXPECT_EQ(result.text(), "采气结果");

    popup.onNormalDraw();
    app->step();
    ASSERT_EQ(player().lianqiData.normalRecord, 1);
    EXPECT_TRUE(popup.revealing());
    // One button was pressed, but both are switched off and relabelled, so no second draw can
    // start during the reveal.
    for (engine::Button* b : {&normal, &video}) {
        EXPECT_FALSE(b->enabled());
        EXPECT_EQ(b->label().text(), "采气中");
    }
    EXPECT_FALSE(host().closeButton().enabled());
    EXPECT_TRUE(host().onBack());  // the back key is taken, and closes nothing
    // Just short of half the four seconds: part of the text is out and is kept to compare with the
    // full one.
    wait(1.9);
    const std::string half = result.plain();
    EXPECT_FALSE(half.empty());
    EXPECT_TRUE(host().showing());

    // 1.9 + 2.2 = 4.1 seconds, just past the end of the reveal.
    wait(2.2);
    EXPECT_FALSE(popup.revealing());
    EXPECT_GT(result.plain().size(), half.size());
    // rfind from position 0 can match only at the start, so this asks whether the full text begins
    // with the half.
    EXPECT_EQ(result.plain().rfind(half, 0), 0u);  // it only grew
    EXPECT_TRUE(normal.enabled());
    EXPECT_EQ(normal.label().text(), "开始采气");
    EXPECT_EQ(video.label().text(), "采气");
    EXPECT_TRUE(host().closeButton().enabled());
    EXPECT_EQ(child<engine::Text>(popup, "txtNormalCost").text(), "消耗2000灵石");
}

TEST_F(RealmPopupsTest, ARefusedDrawRevealsNothing) {
    auto& popup = open<LianQiPopup>(1);
    // The player has been given no stones here, so the draw is turned down before the buttons or
    // the result text change.
    popup.onNormalDraw();
    app->step();
    EXPECT_FALSE(popup.revealing());
    EXPECT_TRUE(host().closeButton().enabled());
    EXPECT_EQ(child<engine::Text>(popup, "txtResult").text(), "采气结果");
    EXPECT_EQ(logCount("灵石不足"), 0);  // a warning, not a log line
}

TEST_F(RealmPopupsTest, LianQiRowsShowChancesInTenthsOfAPercent) {
    // Chances are stored in tenths of a percent, so 15 reads 1.5%, while health is shown as it is.
    // An index with no row gives an empty text.
    player().lianqiData.crit = 15;
    player().lianqiData.health = 120;
    EXPECT_EQ(LianQiPopup::attrText(6), "暴击:1.5%");
    EXPECT_EQ(LianQiPopup::attrText(3), "生命:120");
    EXPECT_EQ(LianQiPopup::attrText(10), "");
    // After 8 draws the cost line gives way to the day's count.
    player().lianqiData.normalRecord = 8;
    auto& popup = open<LianQiPopup>(1);
    EXPECT_EQ(child<engine::Text>(popup, "txtNormalCost").text(), "当日已采气8次");
}

TEST_F(RealmPopupsTest, YuanYingRewardsPanelLeavesTheTitleRibbonWhole) {
    auto& popup = open<YuanYingPopup>(4);
    const engine::Node* ribbon = popup.find("ribbon");
    const engine::Node* rewards = popup.find("rewardsPopup");
    ASSERT_TRUE(ribbon && rewards);
    // Sibling indices can be compared only under one parent; the higher one is drawn later and so
    // lies on top.
    ASSERT_EQ(ribbon->parent(), rewards->parent());
    EXPECT_GT(ribbon->siblingIndex(), rewards->siblingIndex());
}

TEST_F(RealmPopupsTest, YuanYingProductsFitTheirBoxAtEveryLevel) {
    RunData& run = RunData::instance();
    const auto levels = static_cast<int>(GameFiles::instance().extraYuanYing.size());
    ASSERT_GT(levels, 0);
    for (int level = 1; level <= levels; ++level) {
        // The new level reaches the products text through a fresh opening, so the popup is opened
        // again for each level.
        run.playerData.yuanyingData.level = level;
        auto& popup = open<YuanYingPopup>(4);
        auto& products = child<engine::Text>(popup, "txtProducts");
        // An empty text would pass the height check without proving anything.
        ASSERT_FALSE(products.plain().empty());
        EXPECT_LE(products.layout(app->fonts()).height, products.size().y) << "level " << level;
    }
}

TEST_F(RealmPopupsTest, DaoJiAtLevelZeroAndAtTheTop) {
    auto& popup = open<DaoJiPopup>(2);
    EXPECT_EQ(child<engine::Text>(popup, "txtLevel").text(), "无");
    for (int i = 0; i < 6; ++i) EXPECT_EQ(DaoJiPopup::attrValueText(i), "0");
    EXPECT_EQ(child<engine::Text>(popup, "txtDaoJiExp").text(), "当前成长:0/150");

    RunData& run = RunData::instance();
    // Levels count from 1, so the size of the table is the top level; level 0 has no row and shows
    // zeros.
    run.playerData.daojiData.level = static_cast<int>(GameFiles::instance().extraDaoJi.size());
    run.setDaoJiAttrs();
    auto& top = open<DaoJiPopup>(2);
    EXPECT_EQ(child<engine::Text>(top, "txtDaoJiExp").text(), "已满级");
    // The video record staying at 0 shows that the refused upgrade was not counted.
    top.onVideoUpgrade();  // refused before any video
    EXPECT_EQ(run.playerData.daojiData.videoRecord, 0);
}

TEST_F(RealmPopupsTest, DaoJiChancesShowOneDecimal) {
    // Level 1 reads the first row, so the value is changed there in the loaded table itself: 25
    // tenths read +2.5%.
    GameFiles::instance().extraDaoJi.front().dodge = 25;
    RunData::instance().playerData.daojiData.level = 1;
    EXPECT_EQ(DaoJiPopup::attrValueText(4), "+2.5%");
}

TEST_F(RealmPopupsTest, JinDanRowsAtTheTopAndCritDamageInTenths) {
    RunData& run = RunData::instance();
    run.playerData.jindanData.levels[4] = 300;
    run.setJinDanAttrValue(4, 300);
    // Written last, so that the expected text rests on this 35 alone and not on what level 300
    // would give.
    run.playerData.jindanData.attrValues[4] = 35;
    EXPECT_EQ(JinDanPopup::attrValueText(4), "+3.5%爆伤");
    auto& popup = open<JinDanPopup>(3);
    // The rows use the same child names, so the texts are looked up from the row and not from the
    // popup.
    auto& row = child<engine::Node>(popup, "JinDanAttrItem4");
    EXPECT_EQ(child<engine::Text>(row, "txtUpgradeNum").text(), "已满级");
    EXPECT_FALSE(child<engine::Text>(row, "txtMaterialNum").visible());
    EXPECT_FALSE(child<engine::Button>(row, "zUpgradeBtn").enabled());
    auto& first = child<engine::Node>(popup, "JinDanAttrItem0");
    EXPECT_EQ(child<engine::Text>(first, "txtAttrLevel").text(), "癸水丹 0级");
    EXPECT_EQ(child<engine::Text>(first, "txtMaterialNum").text(), "(拥有0个)");
}

TEST_F(RealmPopupsTest, LawRowsAndHuaShenRowsReadTheRecord) {
    PlayerRecord& p = player();
    p.hetiData.levels[5] = 2;
    p.hetiData.values[5] = 2;
    p.hetiData.exps[5] = 17;
    p.lianxuData.levels[4] = 1;
    p.lianxuData.exps[4] = 3;
    // true reads hetiData and false lianxuData. Here the value is in whole percent, 2 giving +2%,
    // unlike the tenths of the other realms.
    const auto time = LawRealmPopup::rowTexts(true, 5);
    EXPECT_EQ(time.name, "时间(2级)");
    EXPECT_EQ(time.value, "连击+2%");
    EXPECT_EQ(time.exp, "17/30");
    const auto earth = LawRealmPopup::rowTexts(false, 4);
    EXPECT_EQ(earth.name, "土(1级)");
    EXPECT_EQ(earth.value, "暂无加成");
    EXPECT_EQ(earth.exp, "3/10");
    p.huashenData.expValue = 123456;
    // 123456 / 10000 = 12.3456, shown with two decimals.
    EXPECT_EQ(HuaShenPopup::attrText(0), "修为:12.35万");

    p.mainCurrency = 0;
    auto& lianxu = open<LawRealmPopup>(6);
    EXPECT_EQ(child<engine::Text>(lianxu, "txtNormalCost").text(), "消耗5W灵石");
    lianxu.onNormalDraw();
    EXPECT_FALSE(lianxu.revealing());
    // Two draws already made put the price at 20W; the other law realm, with none made, asked 5W.
    p.hetiData.normalRecord = 2;
    auto& heti = open<LawRealmPopup>(7);
    EXPECT_EQ(child<engine::Text>(heti, "txtNormalCost").text(), "消耗20W灵石");
}

}  // namespace
}  // namespace lingka::ui::test
