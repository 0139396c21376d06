/*
 * Sends named sounds and the background music to the engine's audio through one active manager.
 * The first manager made with an App registers itself, sets the volumes, subscribes to the volume
 * events and then starts the music. An object whose app_ is null stays silent, because each method
 * that reaches the engine checks app_ first. Battle results and pauses share pendingResume_, so
 * that at most one return of the music is waiting.
 */
#include "ui/shell/AudioManager.h"

#include <cmath>

#include "core/RunData.h"
#include "core/Services.h"
#include "engine/App.h"
#include "engine/Audio.h"
#include "engine/Button.h"

namespace lingka::ui {

namespace {
// Points at the registered manager without owning it; set in the constructor and cleared in that
// same object's destructor.
AudioManager* activeManager = nullptr;

std::string clipPath(const std::string& clip) {
    // "dragSound" becomes "Sounds/dragSound", while a name with a slash, such as "Music/bgm_main",
    // is already a path.
    if (clip.find('/') != std::string::npos) return clip;
    return "Sounds/" + clip;
}
}  // namespace

float clampVolume(float v, float fallback) {
    // Checked before clamping because std::clamp lets NaN through. Infinity also gives the
    // fallback, while a finite 1.5 gives 1.
    if (!std::isfinite(v)) return fallback;
    return std::clamp(v, 0.0f, 1.0f);
}

void onClickWithSound(engine::Button& button, std::function<void()> handler) {
    // Replaces any handler the button had. The manager is looked up at each tap, so a button made
    // before the manager still sounds once there is one; an empty handler leaves just the sound.
    button.clicked = [h = std::move(handler)] {
        AudioManager::instance().PlayBtnPressSound();
        if (h) h();
    };
}

AudioManager& AudioManager::instance() {
    if (activeManager) return *activeManager;
    // Built on first need and never registered, so a manager made afterwards still takes over.
    static AudioManager standIn;
    return standIn;
}

AudioManager::AudioManager(engine::App& app) {
    if (activeManager) {
        logInfo("音频管理器已存在，新的不再生效");
        // Leaves app_ null and subscribes to nothing, which is what keeps a second manager inert.
        return;
    }
    // Has to be set before initAudioSourceVolumes, which returns at once while it is null.
    app_ = &app;
    activeManager = this;
    initAudioSourceVolumes();
    auto& events = EventManager::instance();
    bgmVolumeSub_ = events.changeBGMVolume.subscribe([this](float v) { OnChangeBGMVolume(v); });
    soundsVolumeSub_ = events.changeSoundsVolume.subscribe([this](float v) { OnChangeSoundsVolume(v); });
    if (gameBGM.empty()) {
        logWarning("背景音乐缺失");
        // Only the music is missing then: the manager stays registered and its sounds and volume
        // handlers work.
        return;
    }
    app_->audio().playMusic(gameBGM);
}

AudioManager::~AudioManager() {
    // The scheduled resume captures this, so it must not outlive the manager.
    pendingResume_.cancel();
    // The end of an inert second manager must not unregister the active one.
    if (activeManager == this) activeManager = nullptr;
}

void AudioManager::play(engine::EffectPlayer player, const std::string& clip) {
    if (!app_ || clip.empty()) return;
    app_->audio().play(player, clipPath(clip));
}

void AudioManager::PlayUISound(const std::string& clip) { play(engine::EffectPlayer::Interface, clip); }
void AudioManager::PlayGameSound(const std::string& clip) { play(engine::EffectPlayer::Battle, clip); }

void AudioManager::PlayBtnPressSound() { PlayUISound("btnPressSound"); }
void AudioManager::PlayDragSound() { PlayUISound("dragSound"); }
void AudioManager::PlayDragEndSound() { PlayUISound("dragEndSound"); }
void AudioManager::PlayLearnBookSound() { PlayUISound("learnBookSound"); }
void AudioManager::PlayUseMedicineMaterialSound() { PlayUISound("useMMaterial"); }
void AudioManager::PlayUseMedicineSound() { PlayUISound("useMedicine"); }
void AudioManager::PlayExploreRewardSound() { PlayUISound("exploreRewardSound"); }
void AudioManager::PlayFurnaceMedicineSound() { PlayUISound("furnaceMedicineSound"); }
void AudioManager::PlayFurnaceMedicineProductSound() { PlayUISound("furnaceMProductSound"); }
void AudioManager::PlayFurnaceEquipmentSound() { PlayUISound("furnaceEqpmtSound"); }
void AudioManager::PlayFurnaceEquipmentProductSound() { PlayUISound("furnaceEProductSound"); }
void AudioManager::PlayFurnaceReward() { PlayUISound("furnaceReward"); }
void AudioManager::PlayExtraLevelSound() { PlayUISound("extralevelSound"); }
void AudioManager::PlayLevelUpSound() { PlayUISound("levelUpSound"); }
void AudioManager::PlayPopupOpenSound() { PlayUISound("popupOpen"); }
void AudioManager::PlayPopupCloseSound() { PlayUISound("popupClose"); }
void AudioManager::PlayWarningSound() { PlayUISound("warningSound"); }
void AudioManager::PlayNoticeSound() { PlayUISound("noticeSound"); }

void AudioManager::PlayBattleWinSound() {
    PlayUISound("battleWin");
    ScheduleBGMResume(battleResumeDelay);
}

void AudioManager::PlayBattleDefeatSound() {
    PlayUISound("battleDefeat");
    ScheduleBGMResume(battleResumeDelay);
}

void AudioManager::PlayRandomAttackSound() {
    // Must be caught here: with an empty list, size() - 1 below would wrap round to a huge index.
    if (attackSounds.empty()) {
        logWarning("没有设置攻击音效!");
        return;
    }
    // Both ends are included, so four clips give 0 to 3.
    std::uniform_int_distribution<std::size_t> pick(0, attackSounds.size() - 1);
    const std::size_t i = pick(attackPick_);
    PlayGameSound(attackSounds[i]);
}

bool AudioManager::musicPlaying() const { return app_ && app_->audio().musicPlaying(); }

void AudioManager::PauseBGMMusic() {
    if (!app_) return;
    // A battle starting while the last one's resume is still due keeps the
    // music paused: the resume goes even when the music is not playing.
    pendingResume_.cancel();
    if (app_->audio().musicPlaying()) app_->audio().pauseMusic();
}

void AudioManager::ResumeBGMMusic() {
    // Reached both directly and from the scheduled resume; music that already plays is left alone.
    if (!app_ || app_->audio().musicPlaying()) return;
    app_->audio().resumeMusic();
}

void AudioManager::StopBGMMusic() {
    if (!app_) return;
    pendingResume_.cancel();
    app_->audio().stopMusic();
}

void AudioManager::ScheduleBGMResume(double delay) {
    if (!app_) return;
    // A later result replaces the earlier wait: results at 0 s and 1 s with a delay of 3 s give
    // one resume, at 4 s.
    pendingResume_.cancel();
    pendingResume_ = app_->scheduler().after(engine::TimeKind::Game, delay, [this] { ResumeBGMMusic(); });
}

void AudioManager::initAudioSourceVolumes() {
    if (!app_) return;
    // Taken by reference, so the cleaned volumes are written back to the record as well as sent to
    // the players.
    PlayerRecord& p = RunData::instance().playerData;
    // A save edited by hand (or from an old build) may hold anything.
    p.bgmVolume = clampVolume(p.bgmVolume);
    p.soundsVolume = clampVolume(p.soundsVolume);
    app_->audio().setMusicVolume(p.bgmVolume);
    app_->audio().setEffectVolume(engine::EffectPlayer::Interface, p.soundsVolume);
    app_->audio().setEffectVolume(engine::EffectPlayer::Battle, p.soundsVolume);
}

void AudioManager::OnChangeBGMVolume(float) {
    if (!app_) return;
    // The event's own value is ignored, so the record must hold the new volume before the event is
    // sent.
    app_->audio().setMusicVolume(clampVolume(RunData::instance().playerData.bgmVolume));
}

void AudioManager::OnChangeSoundsVolume(float) {
    if (!app_) return;
    // One stored volume drives both effect players, so interface and battle sounds stay equally
    // loud.
    const float v = clampVolume(RunData::instance().playerData.soundsVolume);
    app_->audio().setEffectVolume(engine::EffectPlayer::Interface, v);
    app_->audio().setEffectVolume(engine::EffectPlayer::Battle, v);
}

}  // namespace lingka::ui
