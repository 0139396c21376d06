/*
 * Plays music and effects through SDL_mixer while keeping the wanted state (music state, path,
 * place, volumes) apart from the device, which may be closed at any moment between sounds. Effects
 * and music both go through openDevice(), which opens on demand and puts the stored volumes back.
 * settle() measures the quiet time and calls closeDevice(), which notes the music's place.
 * startMusic() rebuilds the music from that state when a resume or a raised volume asks for it.
 */
#include "engine/Audio.h"

#include <algorithm>
#include <cmath>

namespace lingka::engine {

namespace {
// Maps 0..1 onto the mixer's 0..MIX_MAX_VOLUME (128), so 0.5 becomes 64; values outside the range
// are clamped first.
int mixVolume(float v) { return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * MIX_MAX_VOLUME)); }
}  // namespace

Audio::Audio(Assets& assets) : assets_(assets) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        logWarning(std::string("no audio device, the game runs silent: ") + SDL_GetError());
        return;
    }
    Mix_Init(MIX_INIT_OGG);
    // Set before openDevice(), which refuses while it is false. Only this first failure takes it
    // back: when a later opening fails it stays true, and the next sound tries again.
    available_ = true;
    if (!openDevice()) {
        available_ = false;
        logWarning(std::string("no audio device, the game runs silent: ") + Mix_GetError());
    }
}

Audio::~Audio() {
    // Closing halts the channels, so none is still playing a clip when the clips are freed.
    closeDevice();
    chunks_.clear();
    Mix_Quit();
}

bool Audio::openDevice() {
    if (open_) return true;
    if (!available_ || Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 2048) != 0) return false;
    Mix_AllocateChannels(2);
    int frequency = 0, channels = 0;
    Uint16 format = 0;
    Mix_QuerySpec(&frequency, &format, &channels);
    // Clips are converted for the device when loaded: another rate, made again.
    if (frequency_ != 0 && frequency != frequency_) chunks_.clear();
    frequency_ = frequency;
    // A newly opened mixer does not know the volumes set earlier, perhaps while it was closed.
    Mix_VolumeMusic(mixVolume(musicVolume_));
    for (int ch = 0; ch < 2; ++ch) Mix_Volume(ch, mixVolume(effectVolume_[ch]));
    open_ = true;
    quietSince_.reset();
    return true;
}

void Audio::closeDevice() {
    if (!open_) return;
    if (musicClip_ && music_ != MusicState::Stopped) {
        // Read before the halt, which loses the place. A negative answer means the position is
        // unknown, and the earlier musicAt_ stays.
        const double at = Mix_GetMusicPosition(musicClip_.get());
        if (at >= 0) musicAt_ = at;
    }
    Mix_HaltMusic();
    Mix_HaltChannel(-1);
    musicClip_.reset();
    Mix_CloseAudio();
    open_ = false;
    quietSince_.reset();
}

bool Audio::musicHeard() const {
    // Mix_PlayingMusic() counts paused music as playing too, so music_ has to be asked as well.
    return open_ && music_ == MusicState::Playing && musicVolume_ > 0 && musicClip_ && Mix_PlayingMusic();
}

void Audio::settle(double now) {
    if (!open_) return;
    if (musicHeard() || Mix_Playing(-1) > 0) {
        quietSince_.reset();
        return;
    }
    // The first quiet call only starts the count: quiet since 10.0, the device closes at the first
    // call at 12.0 or later.
    if (!quietSince_) quietSince_ = now;
    else if (now - *quietSince_ >= closeAfterSeconds) closeDevice();
}

std::optional<double> Audio::settleDueIn(double now) const {
    if (!open_ || musicHeard()) return std::nullopt;
    // An effect still playing: looked at again soon, it ends on its own.
    if (Mix_Playing(-1) > 0) return 0.25;
    // Quiet but not yet counted, so settle() is wanted at once to start the count. After that,
    // quiet since 10.0 and asked at 10.5, the answer is 1.5.
    if (!quietSince_) return 0.0;
    return std::max(0.0, *quietSince_ + closeAfterSeconds - now);
}

void Audio::startMusic() {
    if (!openDevice()) return;
    Mix_HaltMusic();
    musicClip_.reset();
    // Music is read from its stream while it plays, so the loaded music takes the stream over (the
    // 1) and closes it when freed.
    if (auto found = assets_.findWithExtension(musicPath_, {".ogg", ".wav"}))
        if (RWopsPtr rw = assets_.open(*found)) musicClip_.reset(Mix_LoadMUS_RW(rw.release(), 1));
    if (!musicClip_) {
        assets_.reportMissing("music", musicPath_);
        return;
    }
    Mix_VolumeMusic(mixVolume(musicVolume_));
    Mix_PlayMusic(musicClip_.get(), -1);
    if (musicAt_ > 0) Mix_SetMusicPosition(musicAt_);
    quietSince_.reset();
}

void Audio::playMusic(const std::string& path) {
    music_ = MusicState::Playing;
    musicPath_ = path;
    musicAt_ = 0;
    if (!available_) return;
    // Muted, it starts when the volume comes up.
    if (musicVolume_ <= 0) {
        if (open_) Mix_HaltMusic();
        // Without a clip, setMusicVolume() will call startMusic() once the volume rises, and that
        // loads the new path.
        musicClip_.reset();
        return;
    }
    startMusic();
}

void Audio::pauseMusic() {
    if (music_ != MusicState::Playing) return;
    music_ = MusicState::Paused;
    if (open_ && musicClip_) Mix_PauseMusic();
}

void Audio::resumeMusic() {
    if (music_ != MusicState::Paused) return;
    music_ = MusicState::Playing;
    if (!available_ || musicVolume_ <= 0) return;
    if (open_ && musicClip_) {
        Mix_ResumeMusic();
        quietSince_.reset();
    } else {
        startMusic();
    }
}

void Audio::stopMusic() {
    music_ = MusicState::Stopped;
    musicAt_ = 0;
    if (open_) Mix_HaltMusic();
}

void Audio::setMusicVolume(float v) {
    musicVolume_ = std::clamp(v, 0.0f, 1.0f);
    if (open_) Mix_VolumeMusic(mixVolume(musicVolume_));
    // Heard again after the device closed while it was muted.
    if (available_ && music_ == MusicState::Playing && musicVolume_ > 0 && !(open_ && musicClip_)) startMusic();
}

Mix_Chunk* Audio::chunk(const std::string& path) {
    if (auto it = chunks_.find(path); it != chunks_.end()) return it->second.get();
    // An effect is decoded whole on loading, so the stream stays with rw and closes here. A failed
    // load is kept as null: the path is not tried again until the clips are cleared.
    ChunkPtr c;
    if (auto found = assets_.findWithExtension(path, {".wav", ".ogg"}))
        if (RWopsPtr rw = assets_.open(*found)) c.reset(Mix_LoadWAV_RW(rw.get(), 0));
    if (!c) assets_.reportMissing("sound", path);
    return chunks_.emplace(path, std::move(c)).first->second.get();
}

void Audio::play(EffectPlayer player, const std::string& path) {
    const int ch = static_cast<int>(player);
    last_[ch] = path;
    if (!available_ || effectVolume_[ch] <= 0 || !openDevice()) return;
    quietSince_.reset();
    if (Mix_Chunk* c = chunk(path)) {
        Mix_Volume(ch, mixVolume(effectVolume_[ch]));
        // The player's number is its channel: a new clip cuts off that player's previous one and
        // leaves the other player's alone.
        Mix_PlayChannel(ch, c, 0);
    }
}

void Audio::setEffectVolume(EffectPlayer player, float v) {
    const int ch = static_cast<int>(player);
    effectVolume_[ch] = std::clamp(v, 0.0f, 1.0f);
    if (open_) Mix_Volume(ch, mixVolume(effectVolume_[ch]));
}

}  // namespace lingka::engine
