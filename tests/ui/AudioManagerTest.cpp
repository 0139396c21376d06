// The audio manager: one per run, every named sound on its player, the
// battle pause and the 3-s resume, volumes from the record made safe.
#include "ShellFixture.h"
#include "ui/shell/AudioManager.h"

namespace lingka::ui::test {
namespace {

using AudioManagerTest = ShellTest;
using engine::EffectPlayer;

// The manager that startGame makes stays the one instance() returns. A later one comes up inactive
// and leaves a single log line.
TEST_F(AudioManagerTest, TheGameMakesOneManagerAndASecondStaysInert) {
    startGame();
    AudioManager& first = AudioManager::instance();
    EXPECT_TRUE(first.active());
    EXPECT_TRUE(first.musicPlaying());
    // The music is paused first so that a second manager starting it would show; with music
    // already playing, the check below could not tell.
    first.PauseBGMMusic();
    AudioManager second(*app);
    EXPECT_FALSE(second.active());
    EXPECT_EQ(&AudioManager::instance(), &first);
    // The music was not started again by the second one.
    EXPECT_FALSE(app->audio().musicPlaying());
    EXPECT_EQ(logCount("音频管理器已存在"), 1);
}

TEST_F(AudioManagerTest, WithoutAManagerEverySoundIsSilentlyIgnored) {
    AudioManager& standIn = AudioManager::instance();
    EXPECT_FALSE(standIn.active());
    standIn.PlayDragSound();
    standIn.ScheduleBGMResume(1);
    EXPECT_FALSE(standIn.resumePending());
    EXPECT_EQ(app->audio().lastPlayed(EffectPlayer::Interface), "");
}

// The table holds member function pointers, so a new named sound needs only one more row.
TEST_F(AudioManagerTest, EveryNamedSoundPlaysItsClipOnTheInterfacePlayer) {
    startGame();
    AudioManager& a = AudioManager::instance();
    struct Case {
        void (AudioManager::*play)();
        const char* clip;
    };
    const Case cases[] = {
        {&AudioManager::PlayBtnPressSound, "Sounds/btnPressSound"},
        {&AudioManager::PlayDragSound, "Sounds/dragSound"},
        {&AudioManager::PlayDragEndSound, "Sounds/dragEndSound"},
        {&AudioManager::PlayLearnBookSound, "Sounds/learnBookSound"},
        {&AudioManager::PlayUseMedicineMaterialSound, "Sounds/useMMaterial"},
        {&AudioManager::PlayUseMedicineSound, "Sounds/useMedicine"},
        {&AudioManager::PlayExploreRewardSound, "Sounds/exploreRewardSound"},
        {&AudioManager::PlayFurnaceMedicineSound, "Sounds/furnaceMedicineSound"},
        {&AudioManager::PlayFurnaceMedicineProductSound, "Sounds/furnaceMProductSound"},
        {&AudioManager::PlayFurnaceEquipmentSound, "Sounds/furnaceEqpmtSound"},
        {&AudioManager::PlayFurnaceEquipmentProductSound, "Sounds/furnaceEProductSound"},
        {&AudioManager::PlayFurnaceReward, "Sounds/furnaceReward"},
        {&AudioManager::PlayExtraLevelSound, "Sounds/extralevelSound"},
        {&AudioManager::PlayLevelUpSound, "Sounds/levelUpSound"},
        {&AudioManager::PlayBattleWinSound, "Sounds/battleWin"},
        {&AudioManager::PlayBattleDefeatSound, "Sounds/battleDefeat"},
    };
    // The clips all differ, so a call that played nothing would leave the previous row's clip in
    // place and fail.
    for (const Case& c : cases) {
        (a.*c.play)();
        EXPECT_EQ(app->audio().lastPlayed(EffectPlayer::Interface), c.clip);
    }
    // Battle sounds take a short name and go to the other player, which keeps them apart from the
    // interface clips checked above.
    a.PlayGameSound("attackCrit");
    EXPECT_EQ(app->audio().lastPlayed(EffectPlayer::Battle), "Sounds/attackCrit");
    a.PlayRandomAttackSound();
    // The pick is random, so only the prefix is checked; rfind from position 0 returns 0 exactly
    // when the text starts with it.
    EXPECT_EQ(app->audio().lastPlayed(EffectPlayer::Battle).rfind("Sounds/attackSound", 0), 0u);
    // With no attack sounds to pick from, the call must log a line instead of indexing an empty
    // list.
    a.attackSounds.clear();
    a.PlayRandomAttackSound();
    EXPECT_EQ(logCount("没有设置攻击音效!"), 1);
}

// A result sound schedules the resume 3 s ahead, and a pause has to drop it even when the music is
// already silent. The first result's resume would fall due 1 s into the second wait(2), in the
// middle of the next battle. After the defeat, 2.9 s is still short of the delay and the further
// 0.2 s passes it.
TEST_F(AudioManagerTest, APauseWhileTheMusicIsPausedStillCancelsTheResume) {
    startGame();
    AudioManager& a = AudioManager::instance();
    a.PauseBGMMusic();  // a battle starts
    EXPECT_FALSE(a.musicPlaying());
    a.PlayBattleWinSound();
    EXPECT_TRUE(a.resumePending());
    wait(2);
    a.PauseBGMMusic();  // the next battle starts, the music still paused
    EXPECT_FALSE(a.resumePending());
    wait(2);
    EXPECT_FALSE(a.musicPlaying());
    a.PlayBattleDefeatSound();
    wait(2.9);
    EXPECT_FALSE(a.musicPlaying());
    wait(0.2);
    EXPECT_TRUE(a.musicPlaying());
    a.ResumeBGMMusic();  // already playing: nothing changes
    EXPECT_TRUE(a.musicPlaying());
}

// Nothing calls the manager directly here: the battle event alone has to reach it, so this covers
// the subscription as well as the pause.
TEST_F(AudioManagerTest, TheBattleEventPausesTheMusic) {
    startGame();
    EventManager::instance().callExploreCardBattle(1, NPCData{}, false);
    EXPECT_FALSE(AudioManager::instance().musicPlaying());
}

// Out-of-range volumes are corrected in the record as well as on the players, so 3.5 is stored
// back as 1 and -2 as 0. The one sounds volume drives both effect players.
TEST_F(AudioManagerTest, VolumesFromASaveAreClampedAndTheStoredValueWins) {
    startGame();
    AudioManager& a = AudioManager::instance();
    player().bgmVolume = 3.5f;
    player().soundsVolume = -2;
    a.initAudioSourceVolumes();
    EXPECT_FLOAT_EQ(app->audio().musicVolume(), 1);
    EXPECT_FLOAT_EQ(app->audio().effectVolume(EffectPlayer::Interface), 0);
    EXPECT_FLOAT_EQ(app->audio().effectVolume(EffectPlayer::Battle), 0);
    EXPECT_FLOAT_EQ(player().bgmVolume, 1);
    EXPECT_FLOAT_EQ(player().soundsVolume, 0);
    // The handlers read the record, not the payload.
    player().bgmVolume = 0.25f;
    // The payload 0.9 differs from the stored 0.25 on purpose: equal values could not show which
    // one was used.
    EventManager::instance().callChangeBGMVolume(0.9f);
    EXPECT_FLOAT_EQ(app->audio().musicVolume(), 0.25f);
    player().soundsVolume = 0.5f;
    EventManager::instance().callChangeSoundsVolume(0.1f);
    EXPECT_FLOAT_EQ(app->audio().effectVolume(EffectPlayer::Interface), 0.5f);
    EXPECT_FLOAT_EQ(app->audio().effectVolume(EffectPlayer::Battle), 0.5f);
    // A change of the sounds volume must leave the music where it was.
    EXPECT_FLOAT_EQ(app->audio().musicVolume(), 0.25f);
}

TEST_F(AudioManagerTest, ClampVolumeCases) {
    struct Case {
        float in, out;
    };
    // Finite values go to the nearer end of 0 to 1, even 1e30. NaN and infinity become 0.7
    // instead; NaN needs its own handling because it compares false with both limits.
    for (const Case& c : {Case{0, 0}, Case{0.7f, 0.7f}, Case{1, 1}, Case{1.01f, 1}, Case{-0.01f, 0}, Case{1e30f, 1},
                          Case{std::numeric_limits<float>::quiet_NaN(), 0.7f},
                          Case{std::numeric_limits<float>::infinity(), 0.7f}})
        EXPECT_FLOAT_EQ(clampVolume(c.in), c.out) << c.in;
}

}  // namespace
}  // namespace lingka::ui::test
