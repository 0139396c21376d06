// The one sound desk of the game: the looping music and every named sound,
// on the engine's three players (music, interface, battle). The music plays
// at the stored music volume, both effect players at the stored sound
// volume. A battle pauses the music; its result sound schedules the resume
// 3 s later, and a new pause before then cancels that resume.
//
// Anyone plays a sound through the instance of the run:
//
//     AudioManager::instance().PlayDragSound();
//
// instance() is never null: before the game made its manager (or in a test
// without one) it is a silent stand-in that only keeps its state. At most
// one manager is active; one made while another exists stays inert, so the
// music never restarts.
#pragma once

#include <functional>
#include <random>
#include <string>
#include <vector>

#include "core/EventManager.h"
#include "engine/Routines.h"

namespace lingka::engine {
class App;
class Button;
enum class EffectPlayer;
}  // namespace lingka::engine

namespace lingka::ui {

class AudioManager {
public:
    // The manager of this run, or the silent stand-in.
    static AudioManager& instance();

    // Becomes the manager of the run and starts the music, unless one is
    // active already (then this one does nothing at all).
    explicit AudioManager(engine::App& app);
    ~AudioManager();
    AudioManager(const AudioManager&) = delete;
    AudioManager& operator=(const AudioManager&) = delete;

    // Whether this object is the run's manager (false for a second one).
    bool active() const { return app_ != nullptr; }

    // ---- Named sounds, each once on the interface player ----
    void PlayBtnPressSound();
    void PlayDragSound();
    void PlayDragEndSound();
    void PlayLearnBookSound();
    void PlayUseMedicineMaterialSound();
    void PlayUseMedicineSound();
    void PlayExploreRewardSound();
    void PlayFurnaceMedicineSound();
    void PlayFurnaceMedicineProductSound();
    void PlayFurnaceEquipmentSound();
    void PlayFurnaceEquipmentProductSound();
    void PlayFurnaceReward();
    void PlayExtraLevelSound();
    void PlayLevelUpSound();
    // The result sound, then the music comes back 3 s later.
    void PlayBattleWinSound();
    void PlayBattleDefeatSound();
    // The kit's extra clips: popups opening and closing, the warning pool's two kinds.
    void PlayPopupOpenSound();
    void PlayPopupCloseSound();
    void PlayWarningSound();
    void PlayNoticeSound();

    // A clip by name ("btnPressSound") or path ("Sounds/x"); nothing for an empty name.
    void PlayUISound(const std::string& clip);
    void PlayGameSound(const std::string& clip);
    // One of attackSounds, uniformly at random, on the battle player.
    void PlayRandomAttackSound();

    // ---- Music ----
    // Cancels a pending resume; pauses the music if it plays.
    void PauseBGMMusic();
    // If paused: go on from where it stopped.
    void ResumeBGMMusic();
    void StopBGMMusic();
    // Cancels a pending resume; resumes after `delay` seconds of game time.
    void ScheduleBGMResume(double delay);
    bool musicPlaying() const;
    bool resumePending() const { return pendingResume_.active(); }

    // The three volumes from the player record (after a save is loaded).
    void initAudioSourceVolumes();
    // Handlers of changeBGMVolume and changeSoundsVolume: the stored value wins.
    void OnChangeBGMVolume(float value);
    void OnChangeSoundsVolume(float value);

    // The clip list of PlayRandomAttackSound.
    std::vector<std::string> attackSounds{"attackSound1", "attackSound2", "attackSound3", "attackSound4"};
    std::string gameBGM = "Music/bgm_main";

    static constexpr double battleResumeDelay = 3;  // seconds after the result sound

private:
    AudioManager() = default;  // the silent stand-in
    void play(engine::EffectPlayer player, const std::string& clip);

    engine::App* app_ = nullptr;  // null: inert (stand-in or second manager)
    // The attack clip is picked apart from the game's random source, so that
    // watching a battle instead of skipping it takes no draw from the fight.
    std::minstd_rand attackPick_;
    engine::RoutineHandle pendingResume_;
    Subscription bgmVolumeSub_;
    Subscription soundsVolumeSub_;
};

// Sets the button's click handler so that a tap first sounds the button click.
void onClickWithSound(engine::Button& button, std::function<void()> handler);

// A volume as stored in a save, made safe to use: 0 to 1, and the default for nonsense.
float clampVolume(float v, float fallback = 0.7f);

}  // namespace lingka::ui
