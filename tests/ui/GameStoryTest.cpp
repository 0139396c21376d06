// The intro story: the timing of its backgrounds, lines and naming panel, the
// dice and a confirm that starts the main game once with the name drawn last.
#include "StartupFixture.h"
#include "core/GameStartup.h"
#include "core/data/GameFiles.h"
#include "engine/Text.h"

namespace lingka::ui::test {
namespace {

class GameStoryTest : public StartupTest {
protected:
    // A new player through the loading screen into the story; the clock starts at showGameStory.
    GameStory& enterStory() {
        startLoading();
        wait(3.9);
        enter();
        auto* s = screen<GameStory>();
        if (!s) throw std::runtime_error("no story");
        return *s;
    }
    // When the naming panel is fully there: the start delay, four panels of
    // three lines and their background switches, the last cross-fade, the fade-in.
    static constexpr double kNamingAt = GameStory::startDelay + 4 * (1 + 3 * (0.6 + 0.5) + 1.2) + 1 + 1;
};

TEST_F(GameStoryTest, TheFirstLineFadesInFrom1_4sAndEachPanelTakesItsTime) {
    GameStory& story = enterStory();
    const double frame = 1.0 / 60;
    // {time since the story showed, background 0, background 1, first line of panel 0}
    const struct {
        double at;
        float bg0, bg1, line0;
    } timeline[] = {
        {0.4 - frame, 0, 0, 0},   // nothing before the start delay
        {0.9, 0.5f, 0, 0},        // half way through the curve
        {1.4 - frame, 1, 0, 0},   // background 0 is in, the first line not yet
        {1.7, 1, 0, 0.5f},        // half faded in
        {2.0, 1, 0, 1},           // 0.6 s later it is in
        {5.9 - frame, 1, 0, 1},   // 3 x (0.6 + 0.5) + 1.2 = 4.5 s after the switch ends
        {6.4, 0.5f, 0.5f, 1},     // the cross-fade to panel 1's background
        {6.9 + frame, 0, 1, 1},
    };
    double now = frame;  // the frame of the enter
    for (const auto& t : timeline) {
        wait(t.at - now);
        now = t.at;
        SCOPED_TRACE(t.at);
        EXPECT_NEAR(story.backgroundAlpha(0), t.bg0, 0.03);
        EXPECT_NEAR(story.backgroundAlpha(1), t.bg1, 0.03);
        EXPECT_NEAR(story.lineAlpha(0, 0), t.line0, 0.03);
    }
    // Panel 0 went away after its turn, panel 1 is showing.
    EXPECT_FALSE(story.panelShown(0));
    EXPECT_TRUE(story.panelShown(1));
    EXPECT_FALSE(story.namingShown());
    wait(kNamingAt - 1 + 0.05 - now);  // just after the naming panel came
    EXPECT_TRUE(story.namingShown());
    EXPECT_FALSE(story.panelShown(3));
    EXPECT_NEAR(story.backgroundAlpha(4), 1, 1e-6);
    EXPECT_NEAR(story.backgroundAlpha(3), 0, 1e-6);
    EXPECT_LT(story.namingAlpha(), 0.1f);
    wait(1.05);
    EXPECT_FLOAT_EQ(story.namingAlpha(), 1);
    EXPECT_FALSE(story.sequenceRunning());
}

TEST_F(GameStoryTest, ThreeDicePressesThenConfirmSaveTheThirdName) {
    GameStory& story = enterStory();
    EXPECT_EQ(story.shownName(), player().playerName);  // the name drawn at the new game
    wait(kNamingAt + 0.1);
    ASSERT_TRUE(story.namingShown());
    std::vector<std::string> names;
    for (int i = 0; i < 3; ++i) {
        tap(*story.find("zRandomName"));
        names.push_back(story.shownName());
        EXPECT_EQ(player().playerName, names.back());
    }
    // The field takes no typing: the name is what the dice chose.
    tap(*story.find("nameBox"));
    app->ui().textInput("张三");
    app->step();
    EXPECT_EQ(story.shownName(), names.back());
    tap(*story.find("zConfirmBtn"));
    EXPECT_EQ(screen<GameStory>(), nullptr);
    ASSERT_EQ(screenCount<MainScreen>(), 1);
    EXPECT_EQ(player().enteredMainGame, 1);
    auto saved = GameFiles::instance().loadGame();
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->playerName, names.back());
    EXPECT_EQ(saved->enteredMainGame, 1);
    EXPECT_TRUE(shows(names.back()));  // the character card on the board
}

TEST_F(GameStoryTest, ADoubleConfirmStartsTheMainGameOnce) {
    GameStory& story = enterStory();
    wait(kNamingAt + 0.1);
    story.onConfirmName();
    story.onConfirmName();  // the screen goes at the end of the frame; until then it may be pressed again
    app->step();
    EXPECT_EQ(screenCount<MainScreen>(), 1);
    EXPECT_EQ(logCount("主游戏已开始，不再重复开始"), 0);
}

TEST_F(GameStoryTest, AShorterStoryPlaysWhatItHasThenTheNamingPanel) {
    // Two panels of one line, three backgrounds: no cross-fade to a fifth.
    ASSERT_TRUE(runLoadSequence().ready());
    bool entered = false;
    auto& story = app->ui().push<GameStory>(*app, [&] { entered = true; },
                                            std::vector<GameStory::Lines>{{"一"}, {"二"}},
                                            std::vector<std::string>{"Textures/Story/story_0", "Textures/Story/story_1",
                                                                     "Textures/Story/story_2"});
    EventManager::instance().callShowGameStory();
    // 0.4 + 2 x (1 + 0.6 + 0.5 + 1.2) = 7.0 s, then the naming panel fades in.
    wait(6.95);
    EXPECT_FALSE(story.namingShown());
    EXPECT_TRUE(story.panelShown(1));  // the last panel played stays until the naming panel
    wait(0.1);
    EXPECT_TRUE(story.namingShown());
    EXPECT_NEAR(story.backgroundAlpha(1), 1, 1e-6);
    EXPECT_NEAR(story.backgroundAlpha(2), 0, 1e-6);
    story.onConfirmName();
    EXPECT_TRUE(entered);
}

TEST_F(GameStoryTest, AReturningPlayerNeverSeesIt) {
    makeReturningPlayer();
    startLoading();
    auto& story = app->ui().push<GameStory>(*app, [] {});
    EventManager::instance().callShowGameStory();
    wait(1);
    EXPECT_FALSE(story.visible());
    EXPECT_FALSE(story.sequenceRunning());
}

}  // namespace
}  // namespace lingka::ui::test
