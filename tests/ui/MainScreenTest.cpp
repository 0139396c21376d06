// The main screen's timers and their mended faults: a failed save is not
// reported as saved, starts are idempotent, a book routine whose book or
// table row is gone stops with an error instead of crashing.
#include <filesystem>
#include <fstream>

#include "ShellFixture.h"
#include "core/Services.h"
#include "ui/shell/AudioManager.h"
#include "ui/battle/BattleView.h"
#include "ui/shell/BugWarningPopup.h"
#include "ui/shell/SettingsPopup.h"
#include "ui/player/PlayerView.h"
#include "core/TextFormat.h"

namespace lingka::ui::test {
namespace {

using MainScreenTest = ShellTest;

TEST_F(MainScreenTest, AFailedAutosaveIsNotReportedAsSaved) {
    startGame();
    wait(10.1);
    EXPECT_EQ(logCount("已自动保存"), 1);
    // The save folder is taken away and a plain file put in its place: no save can succeed.
    std::filesystem::remove_all(root);
    std::ofstream(root) << "not a folder";
    wait(10);
    EXPECT_EQ(logCount("已自动保存"), 1);
    EXPECT_GE(logCount("存档失败"), 1);
    // The routine goes on: once the folder is back, the next tick saves again.
    std::filesystem::remove(root);
    std::filesystem::create_directories(root);
    wait(10);
    EXPECT_EQ(logCount("已自动保存"), 2);
}

TEST_F(MainScreenTest, AutomaticCultivationStartsOnceHoweverOftenItIsAsked) {
    startGame();
    const double tick = player().expInterval;
    ASSERT_GT(tick, 0);
    const double before = player().currentExp;
    // The character card raises it every time it is shown.
    for (int i = 0; i < 4; ++i) EventManager::instance().callPlayerAutoExp(true);
    EXPECT_TRUE(main().autoExpRunning());
    EXPECT_EQ(player().autoExp, 1);
    wait(tick * 3 + 0.1);
    EXPECT_DOUBLE_EQ(player().currentExp, before + 3.0 * player().finalExpValue * RunData::instance().expMultiplier);
    EXPECT_EQ(logCount("角色自动修炼"), 4);
    main().toggleAutoExp(false);
    EXPECT_FALSE(main().autoExpRunning());
    EXPECT_EQ(player().autoExp, 0);
    const double stopped = player().currentExp;
    wait(tick * 2);
    EXPECT_DOUBLE_EQ(player().currentExp, stopped);
}

class BookRoutineTest : public ShellTest {
protected:
    // A book of the tables made quick to learn: 2 s a level, 3 levels.
    int ccId = 0;
    BookItem* row = nullptr;

    void SetUp() override {
        ShellTest::SetUp();
        startGame();
        auto& books = GameFiles::instance().bookItemList;
        ASSERT_FALSE(books.empty());
        row = &books.front();
        row->learnCD = 2;
        row->maxLevel = 3;
        ccId = RunData::cardIdBySubId(4, row->id);
        ASSERT_NE(ccId, 0);
        RunData::instance().addBook(ccId);
        player().bookLearnList.resize(RunData::bookTotalNum, 0);
    }
    BookRecord* book() { return RunData::instance().findBook(ccId); }
};

TEST_F(BookRoutineTest, ABookLearnsALevelPerLearnCDAndFinishes) {
    player().bookLearnList[1] = ccId;
    int levelEvents = 0, completed = -1;
    auto s1 = EventManager::instance().updateBookLevel.subscribe([&](const int& p) { levelEvents += p == 1; });
    auto s2 = EventManager::instance().completeLearnBook.subscribe([&](const int& p) { completed = p; });
    for (int i = 0; i < 3; ++i) EventManager::instance().callToggleAutoLearnBook(1, true);
    EXPECT_TRUE(main().bookRoutineRunning(1));
    wait(2.1);
    ASSERT_NE(book(), nullptr);
    EXPECT_EQ(book()->level, 1);  // one routine, one level
    wait(4);
    EXPECT_EQ(levelEvents, 3);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(book(), nullptr);
    EXPECT_EQ(player().bookLearnList[1], 0);
    EXPECT_FALSE(main().bookRoutineRunning(1));
    EXPECT_EQ(logCount("已学完"), 0);  // notices go to the warning pool, not the log
}

TEST_F(BookRoutineTest, ABookRecordGoneDuringTheWaitStopsTheRoutineWithAnError) {
    player().bookLearnList[0] = ccId;
    main().toggleBookLearning(0, true);
    wait(1);
    RunData::instance().bookRecords().clear();
    wait(1.5);
    EXPECT_FALSE(main().bookRoutineRunning(0));
    EXPECT_EQ(logCount("功法学习中断"), 1);
    EXPECT_EQ(player().bookLearnList[0], 0);  // the slot is free for another book
}

TEST_F(BookRoutineTest, ASlotNamingABookWithoutARecordOrRowStopsAtOnce) {
    player().bookLearnList[2] = 999999;  // no record of that card
    main().toggleBookLearning(2, true);
    app->step();
    EXPECT_FALSE(main().bookRoutineRunning(2));
    player().bookLearnList[3] = ccId;
    book()->bookId = 999999;  // a record whose table row is gone
    main().toggleBookLearning(3, true);
    app->step();
    EXPECT_FALSE(main().bookRoutineRunning(3));
    EXPECT_EQ(logCount("功法学习中断"), 2);
}

TEST_F(BookRoutineTest, AnEmptySlotIsLookedAtSlowlyAndPicksUpABookLater) {
    main().toggleBookLearning(4, true);
    app->step();
    EXPECT_TRUE(main().bookRoutineRunning(4));
    // Waiting for a book costs no frame of its own.
    EXPECT_FALSE(app->scheduler().wantsFrame());
    wait(3);
    player().bookLearnList[4] = ccId;
    wait(MainScreen::emptyBookSlotPoll + 2.1);
    ASSERT_NE(book(), nullptr);
    EXPECT_EQ(book()->level, 1);
}

TEST_F(BookRoutineTest, SwitchingASlotOffStopsItsRoutineOnly) {
    player().bookLearnList[0] = ccId;
    main().toggleBookLearning(0, true);
    main().toggleBookLearning(1, true);
    main().toggleBookLearning(0, false);
    EXPECT_FALSE(main().bookRoutineRunning(0));
    EXPECT_TRUE(main().bookRoutineRunning(1));
    main().toggleBookLearning(7, true);  // no such slot
    EXPECT_EQ(logCount("功法槽位无效"), 1);
    wait(2.5);
    EXPECT_EQ(book()->level, 0);
}

TEST_F(MainScreenTest, TheCountdownTextHasMinutesOnlyWhileAMinuteIsLeft) {
    struct Case {
        int remaining;
        const char* text;
    };
    for (const Case& c : {Case{300, "本次还需5分0秒恢复"}, Case{299, "本次还需4分59秒恢复"}, Case{61, "本次还需1分1秒恢复"},
                          Case{60, "本次还需1分0秒恢复"}, Case{59, "本次还需59秒恢复"}, Case{1, "本次还需1秒恢复"}})
        EXPECT_EQ(MainScreen::energyCountdownText(c.remaining), c.text) << c.remaining;
}

TEST_F(MainScreenTest, BookNamesGetTheirBracketsOnce) {
    EXPECT_EQ(MainScreen::bookTitle("吐纳诀"), "《吐纳诀》");
    EXPECT_EQ(MainScreen::bookTitle("《吐纳诀》"), "《吐纳诀》");
}

TEST_F(MainScreenTest, TheHudClockChangesEveryTwoSecondsAndEndsAnExpiredBonus) {
    startGame();
    player().videoBonusOn = 1;
    player().videoBonusEnd = kClock + 1;
    RunData::instance().expMultiplier = 2;
    auto clockShown = [this] {
        app->drawIfDirty(true);
        const std::string now = TextFormat::gameCalendarText(RunData::instance().playerGameSeconds());
        for (const auto& t : app->visibleTexts())
            if (t == now) return now;
        return std::string("(not shown: ") + now + ")";
    };
    const std::string first = clockShown();
    wait(1.5);
    EXPECT_EQ(clockShown(), first);  // not yet
    EXPECT_EQ(player().videoBonusOn, 1);
    wait(0.6);
    const std::string second = clockShown();
    EXPECT_NE(second, first);
    EXPECT_EQ(second.find("not shown"), std::string::npos) << second;
    EXPECT_EQ(player().videoBonusOn, 0);
    EXPECT_EQ(RunData::instance().expMultiplier, 1);
}

TEST_F(MainScreenTest, IdleTheLoopSleepsUntilTheNextTimer) {
    startGame();
    wait(0.5);
    app->drawIfDirty();
    // Nothing moves: no frame is wanted, and the next routine (the energy
    // second at the latest) is due within a second.
    EXPECT_FALSE(app->ui().dirty());
    EXPECT_FALSE(app->scheduler().wantsFrame());
    const auto due = app->scheduler().nextDueIn();
    ASSERT_TRUE(due.has_value());
    EXPECT_GT(*due, 0.1);
    EXPECT_LE(*due, 1.0);
}

template <class T>
T* screenOf(engine::App& app) {
    for (engine::Screen* s : app.ui().screens())
        if (auto* t = dynamic_cast<T*>(s); t && !s->closing()) return t;
    return nullptr;
}

TEST_F(MainScreenTest, TheEventsReachTheirScreens) {
    startGame();
    auto& e = EventManager::instance();
    e.callShowBugWarningPopup();
    EXPECT_NE(screenOf<BugWarningPopup>(*app), nullptr);
    app->backKey();  // the topmost popup takes the back key
    app->step();
    EXPECT_EQ(screenOf<BugWarningPopup>(*app), nullptr);

    auto* shown = screenOf<PlayerView>(*app);
    ASSERT_NE(shown, nullptr);
    EXPECT_FALSE(shown->shown());
    e.callShowPlayerView(false);  // shown whatever the payload
    EXPECT_TRUE(shown->shown());
    app->backKey();
    EXPECT_FALSE(shown->shown());

    auto* battle = screenOf<BattleView>(*app);
    ASSERT_NE(battle, nullptr);
    NPCData wolf;
    wolf.name = "灰狼";
    e.callExploreCardBattle(1, wolf, false);
    EXPECT_TRUE(battle->visible());
    EXPECT_FALSE(AudioManager::instance().musicPlaying());
    e.callBattleOver(1, true);
    EXPECT_FALSE(battle->visible());

    e.callUpdateHUDCurrency();
    player().mainCurrency = 12345;
    e.callUpdateHUDCurrency();
    app->drawIfDirty(true);
    bool stones = false;
    for (const auto& t : app->visibleTexts()) stones |= t == "灵石:1.23万";
    EXPECT_TRUE(stones);
}

TEST_F(MainScreenTest, AReleasedVolumeSliderIsStoredAndHeard) {
    startGame();
    auto* settings = screenOf<SettingsPopup>(*app);
    ASSERT_NE(settings, nullptr);
    settings->OnBGMSliderReleased(0);
    EXPECT_FLOAT_EQ(player().bgmVolume, 0);
    EXPECT_FLOAT_EQ(app->audio().musicVolume(), 0);
    settings->OnSoundsSliderReleased(0.4f);
    EXPECT_FLOAT_EQ(player().soundsVolume, 0.4f);
    EXPECT_FLOAT_EQ(app->audio().effectVolume(engine::EffectPlayer::Interface), 0.4f);
}

TEST_F(MainScreenTest, EveryHandlerIsSubscribedWhileShownAndNoneAfter) {
    startGame();
    auto& e = EventManager::instance();
    EXPECT_EQ(e.updateHUDEnergy.handlerCount(), 1u);
    EXPECT_EQ(e.showWarningPopup.handlerCount(), 1u);
    EXPECT_EQ(e.battleOver.handlerCount(), 2u);  // the main screen and the map card on the board
    main().close();
    app->step();
    EXPECT_EQ(e.updateHUDEnergy.handlerCount(), 0u);
    EXPECT_EQ(e.showCardPopup.handlerCount(), 0u);
    EXPECT_EQ(player().autoExp, 0);
}

}  // namespace
}  // namespace lingka::ui::test
