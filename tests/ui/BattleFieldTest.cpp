// The battle screen on a headless game: the turn timing, the skip and the
// blows in flight, the one confirm, the report's pooled lines redrawn once a
// frame, and the music between two battles. Chances of -1 never succeed and
// accuracy 1000 always hits, so every fight here is decided by its numbers.
#include "ShellFixture.h"
#include "engine/Button.h"
#include "engine/Text.h"
#include "ui/shell/AudioManager.h"
#include "ui/battle/BattleField.h"
#include "ui/battle/BattleReports.h"
#include "ui/battle/BattleRewards.h"

namespace lingka::ui::test {
namespace {

class BattleFieldTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        startGame();
        PlayerRecord& p = player();
        p.finalAttack = 20;
        p.finalDefense = 0;
        p.finalHealth = p.currentHealth = 100;
        p.finalAccurate = 1000;
        p.finalDodge = 0;
        p.finalCrit = p.finalDoubleHitChance = p.finalReflectChance = -1;
        p.currentEnergy = 50;
    }

    BattleField& field() {
        for (engine::Screen* s : app->ui().screens())
            if (auto* f = dynamic_cast<BattleField*>(s)) return *f;
        throw std::runtime_error("no battle screen");
    }

    // A monster that hits for `attack`, dies after `health` / 20 blows and drops 2 spirit stones.
    static NPCData monster(int health, int attack) {
        return NPCData{11, "野狗", "monster_wild_dog", attack, 0, health, 0, 1000, -1, 0, -1, -1, "3_2-2_10000;"};
    }
    void fight(const NPCData& npc, bool isBoss = false) { EventManager::instance().callExploreCardBattle(1, npc, isBoss); }

    engine::Button& skipButton() { return *static_cast<engine::Button*>(field().find("skip")); }
    std::string skipText() { return skipButton().label().text(); }
};

TEST_F(BattleFieldTest, TheBattleFightsTurnByTurnThePlayerFirst) {
    fight(monster(40, 7));
    EXPECT_TRUE(field().visible());
    EXPECT_FALSE(skipButton().enabled());
    EXPECT_EQ(skipText(), "跳过(2)");
    wait(0.95);
    EXPECT_EQ(field().battle()->logCount(), 0u);
    wait(0.2);  // the player's lunge lands about 0.06 s after it starts at 1 s
    EXPECT_EQ(field().battle()->monster().currentHealth, 20);
    EXPECT_EQ(skipText(), "跳过(1)");
    wait(1);  // the monster's blow
    EXPECT_EQ(field().battle()->player().currentHealth, 93);
    wait(0.3);
    EXPECT_TRUE(skipButton().enabled());
    EXPECT_EQ(skipText(), "跳过");
    wait(1.1);  // the player's second blow ends it; the end is seen a second later
    EXPECT_TRUE(field().battle()->monster().isDead);
    EXPECT_TRUE(field().isBattling());
    wait(1);
    EXPECT_FALSE(field().isBattling());
    EXPECT_EQ(skipText(), "确认");
    EXPECT_EQ(app->audio().lastPlayed(engine::EffectPlayer::Interface), "Sounds/battleWin");
}

TEST_F(BattleFieldTest, SkippingCancelsTheBlowInFlightAndConfirmActsOnce) {
    fight(monster(400, 3));
    wait(3.32);  // 2.3 s passed; the player's second lunge (at 3.3 s) is on its way
    const std::size_t before = field().battle()->logCount();
    field().onSkipOrConfirm();
    const BattleEngine& battle = *field().battle();
    EXPECT_TRUE(battle.decided());
    EXPECT_TRUE(battle.playerWin());
    const std::size_t after = battle.logCount();
    EXPECT_GT(after, before);
    const std::int64_t health = battle.player().currentHealth;
    wait(1);  // the cancelled lunge never lands
    EXPECT_EQ(field().battle()->logCount(), after);
    EXPECT_EQ(field().find("playerCard")->pos(), (engine::Vec2{90, 230}));

    field().onSkipOrConfirm();  // confirm
    EXPECT_FALSE(skipButton().enabled());
    field().onSkipOrConfirm();  // a second confirm does nothing
    EXPECT_EQ(player().currentHealth, health);
    EXPECT_EQ(RunData::instance().materialCount(3), 2);  // handed over once, when the panel opened
    EXPECT_EQ(field().rewards().visible(), true);
    wait(0.2);
    EXPECT_EQ(field().rewards().rowCount(), 1u);
    field().onCollectRewards();
    EXPECT_FALSE(field().visible());
    EXPECT_EQ(RunData::instance().findMap(1)->progress, 250);
}

TEST_F(BattleFieldTest, ADefeatEndsTheBattleAtConfirmWithOneHealthLeft) {
    player().currentHealth = 10;
    fight(monster(4000, 30));
    wait(2.4);
    field().onSkipOrConfirm();
    EXPECT_FALSE(field().battle()->playerWin());
    field().onSkipOrConfirm();
    EXPECT_FALSE(field().visible());
    EXPECT_EQ(player().currentHealth, 1);
    EXPECT_EQ(RunData::instance().materialCount(3), 0);
}

TEST_F(BattleFieldTest, BackToBackBattlesStaySilentUntilThreeSecondsAfterTheLastResult) {
    AudioManager& audio = AudioManager::instance();
    fight(monster(20, 1));  // the first blow wins; the end is seen at about 2 s
    EXPECT_FALSE(audio.musicPlaying());
    wait(2.1);
    EXPECT_TRUE(audio.resumePending());
    field().onSkipOrConfirm();
    field().onCollectRewards();
    wait(2);
    fight(monster(20, 1));  // the next battle, the music still paused
    EXPECT_FALSE(audio.resumePending());
    wait(2);
    EXPECT_FALSE(audio.musicPlaying());  // past where the first result's resume was due
    wait(0.1);
    EXPECT_TRUE(audio.resumePending());
    wait(2.85);
    EXPECT_FALSE(audio.musicPlaying());
    wait(0.2);
    EXPECT_TRUE(audio.musicPlaying());
}

TEST_F(BattleFieldTest, TheReportDrawsTheEntriesOfAFrameAtOnceFromItsPool) {
    BattleReports& report = field().reports();
    EXPECT_EQ(report.poolCount(), BattleReports::initialPoolSize);
    const ReportLogItem hit{BattleEngine::playerSideName, "<i>Wolf</i>", ReportLogType::NormalAttack, 3};
    const int redraws = report.redraws();
    for (std::size_t i = 0; i < 10; ++i) report.AddCombatLog(i, hit);
    app->step();
    app->step();
    EXPECT_EQ(report.redraws(), redraws + 1);
    ASSERT_EQ(report.shownCount(), 10u);
    EXPECT_EQ(report.shownLine(9)->plain(), "9|你对Wolf造成3点伤害");

    for (std::size_t i = 10; i < 40; ++i) report.AddCombatLog(i, hit);
    app->step();
    app->step();
    EXPECT_EQ(report.shownCount(), 40u);
    report.ClearAllLogs();
    report.ClearAllLogs();
    for (int i = 0; i < 4; ++i) app->step();
    // The second clear's pass waits for the first one and finds nothing left to draw.
    EXPECT_EQ(report.redraws(), redraws + 3);
    EXPECT_EQ(report.shownCount(), 0u);
    EXPECT_EQ(report.poolCount(), 40u);
}

TEST_F(BattleFieldTest, AttributeRowsShowThousandthsAsPercentages) {
    struct Case {
        int idx, value;
        const char* text;
    };
    for (const Case& c : {Case{1, 24, "24"}, Case{3, 300, "300"}, Case{4, 155, "15.5%"}, Case{9, 0, "0.0%"},
                          Case{7, 1000, "100.0%"}, Case{0, 5, ""}, Case{10, 5, ""}})
        EXPECT_EQ(BattleField::attrText(c.idx, c.value), c.text) << c.idx;
}

}  // namespace
}  // namespace lingka::ui::test
