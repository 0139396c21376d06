// The warning pool's exact motion: three items at 0, 50 and 100 below the
// first place, a fourth dropped, the rise of 300 + 50 for each other item
// showing, red warnings and black notices.
#include "ShellFixture.h"
#include "engine/Text.h"
#include "ui/shell/WarningPool.h"
#include "ui/kit/Theme.h"

namespace lingka::ui::test {
namespace {

class WarningPoolTest : public ShellTest {
protected:
    WarningPool* pool = nullptr;
    void SetUp() override {
        ShellTest::SetUp();
        startGame();
        for (engine::Screen* s : app->ui().screens())
            if (auto* p = dynamic_cast<WarningPool*>(s)) pool = p;
        ASSERT_NE(pool, nullptr);
    }
    float restY(int i) const { return WarningPool::firstRestY + 50.0f * static_cast<float>(i); }
    engine::Text& textOf(WarningItem& item) { return static_cast<engine::Text&>(*item.find("text")); }
};

TEST_F(WarningPoolTest, ThreeItemsArePooledHiddenInOrder) {
    ASSERT_EQ(pool->warningPool().size(), 3u);
    for (int i = 0; i < 3; ++i) {
        WarningItem& item = *pool->warningPool()[static_cast<std::size_t>(i)];
        EXPECT_EQ(item.name, "wItem" + std::to_string(i + 1));
        EXPECT_FLOAT_EQ(item.baseYPosition, 50.0f * static_cast<float>(i));
        EXPECT_FALSE(item.visible());
        EXPECT_FALSE(item.activeStat);
    }
    pool->initWarningPool();  // once only
    EXPECT_EQ(pool->warningPool().size(), 3u);
    EXPECT_EQ(pool->availableCount(), 3u);
}

TEST_F(WarningPoolTest, ThreeStackAFourthIsDroppedAndTheFirstRisesFourHundred) {
    auto& e = EventManager::instance();
    e.callShowWarningPopup("灵力不足", true);
    e.callShowWarningPopup("卡池已满", true);
    e.callShowWarningPopup("《青木诀》已学完", false);
    ASSERT_EQ(pool->activeItems().size(), 3u);
    for (int i = 0; i < 3; ++i) EXPECT_FLOAT_EQ(pool->activeItems()[static_cast<std::size_t>(i)]->pos().y, restY(i));
    EXPECT_FALSE(pool->showWarning("第四条", true));
    EXPECT_EQ(app->ui().takeWarnings(), (std::vector<std::string>{"灵力不足", "卡池已满", "《青木诀》已学完"}));

    WarningItem& first = *pool->warningPool()[0];
    EXPECT_EQ(textOf(first).color(), theme::warningRed);
    EXPECT_EQ(textOf(*pool->warningPool()[2]).color(), theme::noticeBlack);
    wait(0.95);
    EXPECT_FLOAT_EQ(first.pos().y, restY(0));  // still for 1 s
    EXPECT_FLOAT_EQ(first.opacity(), 1);
    // Halfway through the fade: the ease-out has covered (2 - 0.5) 0.5 = 75 % of 400.
    wait(0.05 + 0.3);
    EXPECT_NEAR(first.pos().y, restY(0) - 400 * 0.75f, 12);
    EXPECT_NEAR(first.opacity(), 0.5f, 0.05f);
    wait(0.4);
    EXPECT_FALSE(first.visible());
    EXPECT_TRUE(pool->activeItems().empty());
    EXPECT_EQ(pool->availableCount(), 3u);
    EXPECT_TRUE(pool->showWarning("又一条", false));
}

TEST_F(WarningPoolTest, ALoneMessageRisesThreeHundred) {
    pool->showWarning("灵石不足", true);
    WarningItem& item = *pool->activeItems().front();
    wait(1.0 + 0.6 - 1.0 / 60);
    EXPECT_NEAR(item.pos().y, restY(0) - 300, 2);
}

TEST_F(WarningPoolTest, TheNextMessageTakesTheItemFreedFirst) {
    pool->showWarning("一", true);
    wait(0.5);
    pool->showWarning("二", true);
    wait(1.2);  // the first is done, the second still rising
    ASSERT_EQ(pool->activeItems().size(), 1u);
    pool->showWarning("三", true);
    pool->showWarning("四", true);
    // Items 3 and 1 were free, in that order of the queue.
    EXPECT_EQ(pool->activeItems()[1]->name, "wItem3");
    EXPECT_EQ(pool->activeItems()[2]->name, "wItem1");
    EXPECT_FLOAT_EQ(pool->activeItems()[1]->pos().y, restY(2));
}

TEST_F(WarningPoolTest, MarkupInAMessageIsShownAsTyped) {
    pool->showWarning("兑换码「<COLOR=RED>」暂未开放", true);
    app->drawIfDirty(true);
    bool seen = false;
    for (const auto& t : app->visibleTexts()) seen |= t == "兑换码「<COLOR=RED>」暂未开放";
    EXPECT_TRUE(seen);
}

}  // namespace
}  // namespace lingka::ui::test

namespace lingka::ui::test {
namespace {

// A message longer than the bubble is drawn smaller inside it, clear of the red tag.
TEST_F(WarningPoolTest, ALongMessageStaysInsideItsBubble) {
    const std::string longest = "存档失败，请检查存储空间和权限；原存档已另存为存档文件夹中的副本";
    ASSERT_TRUE(pool->showWarning(longest, true));
    wait(0.1);
    for (WarningItem* item : pool->warningPool()) {
        if (item->message() != longest) continue;
        engine::Text& text = textOf(*item);
        EXPECT_LE(text.layout(app->fonts()).width, text.size().x);
        EXPECT_GE(text.localRect().x, 48) << "clear of the tag";
        return;
    }
    FAIL() << "the message is not shown";
}

}  // namespace
}  // namespace lingka::ui::test
