// A save can hold any name: the character card and the player screen show it
// on their one line, cut short with "…" and never spilling over; the player
// screen shows health as what is left of the maximum.
#include "ShellFixture.h"
#include "engine/Text.h"
#include "ui/player/PlayerView.h"
#include "ui/board/BoardView.h"
#include "ui/cards/CardLayout.h"
#include "ui/cards/CardView.h"

namespace lingka::ui::test {
namespace {

using LongNameTest = ShellTest;

TEST_F(LongNameTest, ALongNameFitsTheCardAndThePlayerScreen) {
    startGame();
    auto& events = EventManager::instance();
    for (const std::string name : {"风忘忧", "澹台忘忧", "公羊无所不知的修仙之人名字很长很长很长很长", "WWWWWWWWWWWWWWWWWWWWWWWWWWWWWW"}) {
        SCOPED_TRACE(name);
        player().playerName = name;
        events.callChangePlayerName();
        auto* board = dynamic_cast<BoardView*>(main().cardsPool());
        ASSERT_NE(board, nullptr);
        auto* title = dynamic_cast<engine::Text*>(board->cardAt(1)->find("txtTitle"));
        ASSERT_NE(title, nullptr);
        EXPECT_LE(title->layout(app->fonts()).width, title->size().x + 1) << title->plain();
        EXPECT_LE(title->layout(app->fonts()).lines.size(), 1u);

        events.callShowPlayerView(true);
        wait(0.1);
        engine::Text* row = nullptr;
        for (engine::Screen* screen : app->ui().screens())
            if (dynamic_cast<PlayerView*>(screen)) row = dynamic_cast<engine::Text*>(screen->find("playerName"));
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->layout(app->fonts()).lines.size(), 1u) << row->plain();
        EXPECT_LE(row->layout(app->fonts()).width, row->size().x + 1) << row->plain();
    }
    EXPECT_EQ(cardlayout::shownName("公羊无所不知的修仙之人"), "公羊无所不知的…");
    EXPECT_EQ(cardlayout::shownName("澹台忘忧"), "澹台忘忧");
}

TEST_F(LongNameTest, ThePlayerScreenShowsHealthAsCurrentOverMaximum) {
    startGame();
    player().currentHealth = 37;
    EventManager::instance().callShowPlayerView(true);
    wait(0.1);
    app->drawIfDirty(true);
    const std::string health = "37/" + std::to_string(player().finalHealth);
    const auto& shown = app->visibleTexts();
    EXPECT_NE(std::find(shown.begin(), shown.end(), health), shown.end()) << health;
}

}  // namespace
}  // namespace lingka::ui::test
