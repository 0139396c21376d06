// The game's scrolling lists rest with whole rows at either end: scrolled to
// the top or to the bottom, no cut edge of a row (a sliver of its frame or of
// its last line) shows at the viewport's edge.
#include <string>
#include <vector>

#include "ShellFixture.h"
#include "engine/ScrollView.h"
#include "ui/rewards/VideoShopPopup.h"
#include "ui/shell/PopupHost.h"
#include "ui/goods/GoodsPopups.h"

namespace lingka::ui::test {
namespace {

class ScrollListTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        startGame();
    }
    engine::ScrollView& openList(int menu, std::string_view name) {
        EventManager::instance().callPressedMenu(menu);
        app->step();
        engine::Node* popup = main().popups().currentPopup();
        if (!popup) throw std::runtime_error("menu " + std::to_string(menu) + " opened nothing");
        auto* list = dynamic_cast<engine::ScrollView*>(popup->find(name));
        if (!list) throw std::runtime_error("no list " + std::string(name));
        return *list;
    }
    // Every row is wholly in the viewport or wholly out of it, at both ends.
    static void expectWholeRowsAtEnds(engine::ScrollView& list) {
        const float viewH = list.size().y;
        ASSERT_GT(list.maxScroll().y, 0) << "the list does not scroll";
        for (float scroll : {0.0f, list.maxScroll().y}) {
            list.setScroll({0, scroll});
            for (const auto& row : list.content().children()) {
                if (!row->visible()) continue;
                const float top = row->localRect().y - list.scroll().y;
                const float bottom = top + row->size().y;
                const bool inside = top >= 0 && bottom <= viewH;
                const bool outside = bottom <= 0 || top >= viewH;
                EXPECT_TRUE(inside || outside)
                    << row->name << " at " << top << ".." << bottom << " in a viewport of " << viewH << ", scrolled "
                    << scroll;
            }
        }
    }
};

TEST_F(ScrollListTest, TheVideoShopCountList) {
    VideoShopPopup::registerPopup();
    expectWholeRowsAtEnds(openList(70004, "adcSR"));
}

TEST_F(ScrollListTest, AFullStorageRing) {
    registerGoodsPopups();
    player().ringItemCount = RunData::ringCapacity;
    for (int i = 0; i < RunData::ringCapacity; ++i) {
        MaterialRecord m;
        m.location = 1;  // in the ring
        m.ccId = 110 + i;
        m.typeValue = 50005;
        m.quantity = 9999;
        player().materialRecords.push_back(m);
    }
    expectWholeRowsAtEnds(openList(70001, "list"));
}

}  // namespace
}  // namespace lingka::ui::test
