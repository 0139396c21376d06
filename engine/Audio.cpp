#include "engine/Audio.h"

#include <algorithm>
#include <cmath>

namespace lingka::engine {

namespace {
int mixVolume(float v) { return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * MIX_MAX_VOLUME)); }
}  // namespace

Audio::Audio(Assets& assets) : assets_(assets) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        logWarning(std::string("no audio device, the game runs silent: ") + SDL_GetError());
        return;
    }
    Mix_Init(MIX_INIT_OGG);
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 2048) != 0) {
        logWarning(std::string("no audio device, the game runs silent: ") + Mix_GetError());
        return;
    }
    Mix_AllocateChannels(2);
    open_ = true;
}

Audio::~Audio() {
    if (open_) {
        Mix_HaltMusic();
        Mix_HaltChannel(-1);
    }
    musicClip_.reset();
    chunks_.clear();
    if (open_) Mix_CloseAudio();
    Mix_Quit();
}

void Audio::playMusic(const std::string& path) {
    music_ = MusicState::Playing;
    if (!open_) return;
    Mix_HaltMusic();
    musicClip_.reset();
    if (auto found = assets_.findWithExtension(path, {".ogg", ".wav"}))
        if (RWopsPtr rw = assets_.open(*found)) musicClip_.reset(Mix_LoadMUS_RW(rw.release(), 1));
    if (!musicClip_) {
        assets_.reportMissing("music", path);
        return;
    }
    Mix_VolumeMusic(mixVolume(musicVolume_));
    Mix_PlayMusic(musicClip_.get(), -1);
}

void Audio::pauseMusic() {
    if (music_ != MusicState::Playing) return;
    music_ = MusicState::Paused;
    if (open_) Mix_PauseMusic();
}

void Audio::resumeMusic() {
    if (music_ != MusicState::Paused) return;
    music_ = MusicState::Playing;
    if (open_) Mix_ResumeMusic();
}

void Audio::stopMusic() {
    music_ = MusicState::Stopped;
    if (open_) Mix_HaltMusic();
}

void Audio::setMusicVolume(float v) {
    musicVolume_ = std::clamp(v, 0.0f, 1.0f);
    if (open_) Mix_VolumeMusic(mixVolume(musicVolume_));
}

Mix_Chunk* Audio::chunk(const std::string& path) {
    if (auto it = chunks_.find(path); it != chunks_.end()) return it->second.get();
    ChunkPtr c;
    if (auto found = assets_.findWithExtension(path, {".wav", ".ogg"}))
        if (RWopsPtr rw = assets_.open(*found)) c.reset(Mix_LoadWAV_RW(rw.get(), 0));
    if (!c) assets_.reportMissing("sound", path);
    return chunks_.emplace(path, std::move(c)).first->second.get();
}

void Audio::play(EffectPlayer player, const std::string& path) {
    const int ch = static_cast<int>(player);
    last_[ch] = path;
    if (!open_ || effectVolume_[ch] <= 0) return;
    if (Mix_Chunk* c = chunk(path)) {
        Mix_Volume(ch, mixVolume(effectVolume_[ch]));
        Mix_PlayChannel(ch, c, 0);
    }
}

void Audio::setEffectVolume(EffectPlayer player, float v) {
    const int ch = static_cast<int>(player);
    effectVolume_[ch] = std::clamp(v, 0.0f, 1.0f);
    if (open_) Mix_Volume(ch, mixVolume(effectVolume_[ch]));
}

}  // namespace lingka::engine
