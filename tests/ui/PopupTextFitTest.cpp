// Every goods popup, for every card of the catalogue it shows, keeps its
// texts inside their boxes: a wrapped text no taller than its box, a
// one-line text no wider. The catalogue's longest names and descriptions are
// what a player can reach, so they are what is tried.
#include <limits>
#include <string>

#include "ShellFixture.h"
#include "engine/Text.h"
#include "ui/shell/PopupHost.h"
#include "ui/goods/GoodsPopups.h"

namespace lingka::ui::test {
namespace {

class PopupTextFitTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        startGame();
        registerGoodsPopups();
    }
    // The texts of `node` and below that spill out of their own box.
    void spills(engine::Node& node, std::vector<std::string>& out) {
        if (!node.visible()) return;
        if (auto* text = dynamic_cast<engine::Text*>(&node); text && !text->plain().empty()) {
            const engine::TextLayout& l = text->layout(app->fonts());
            const engine::Vec2 box = text->size();
            if (l.height > box.y + 1 || l.width > box.x + 1)
                out.push_back(text->name + " \"" + text->plain() + "\" " + std::to_string(l.width) + "x" +
                              std::to_string(l.height) + " in " + std::to_string(box.x) + "x" + std::to_string(box.y));
        }
        for (const auto& child : node.children()) spills(*child, out);
    }
    void expectNoSpill() {
        app->step();
        engine::Node* popup = main().popups().currentPopup();
        ASSERT_NE(popup, nullptr);
        std::vector<std::string> out;
        spills(*popup, out);
        for (const auto& s : out) ADD_FAILURE() << popup->name << ": " << s;
    }
};

TEST_F(PopupTextFitTest, TheCardPopupOfEveryCard) {
    int shown = 0;
    for (const CommonCard& card : GameFiles::instance().commonCardList) {
        if (card.cardType == 1 || card.cardType == 13) continue;
        SCOPED_TRACE(card.name);
        main().popups().showCardPopup(0, card.id, 0, 0);
        expectNoSpill();
        ++shown;
    }
    EXPECT_GT(shown, 100);
}

// The menus and the realms at both ends of the game: level 1 with nothing,
// and the top level with the largest stones, experience and realm records.
TEST_F(PopupTextFitTest, TheMenusAndRealmsAtBothEnds) {
    RunData& run = RunData::instance();
    for (const bool top : {false, true}) {
        SCOPED_TRACE(top ? "top" : "start");
        if (top) {
            PlayerRecord& p = player();
            p.mainLevel = static_cast<int>(GameFiles::instance().playerLevelDataList.size());
            run.applyLevelRow(p.mainLevel);
            p.currentExp = std::numeric_limits<int>::max();
            p.mainCurrency = std::numeric_limits<int>::max();
            p.currentEnergy = 99999;
            p.daojiData.level = static_cast<int>(GameFiles::instance().extraDaoJi.size());
            p.yuanyingData.level = static_cast<int>(GameFiles::instance().extraYuanYing.size());
            p.huashenData.expValue = 2.1e9;
            p.huashenData.attack = p.huashenData.defense = 99999;
            p.huashenData.health = 999999;
            p.lianqiData.expValue = std::numeric_limits<int>::max();
            p.lianqiData.health = 999999;
            run.setDaoJiAttrs();
        }
        for (int menu : {70000, 70001, 70002, 70004}) {
            SCOPED_TRACE(menu);
            EventManager::instance().callPressedMenu(menu);
            expectNoSpill();
        }
        for (int realm = 1; realm <= 7; ++realm) {
            SCOPED_TRACE(realm);
            EventManager::instance().callShowCardPopup(7 + realm, 10 + realm, 3, realm);
            expectNoSpill();
        }
    }
}

}  // namespace
}  // namespace lingka::ui::test
