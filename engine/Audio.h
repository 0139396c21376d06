// The game's three players: one looping music player and two effect players
// (interface and battle), each with its volume. Clips are loaded by path
// ("Sounds/btnPress", "Music/bgm"; .wav or .ogg may be left out) and kept.
// Without an audio device everything still works and keeps its state, only
// silently; that is logged once.
#pragma once

#include <map>
#include <string>

#include "engine/Assets.h"
#include "engine/SdlHandles.h"

namespace lingka::engine {

enum class EffectPlayer { Interface = 0, Battle = 1 };

class Audio {
public:
    explicit Audio(Assets& assets);
    ~Audio();
    Audio(const Audio&) = delete;
    Audio& operator=(const Audio&) = delete;

    bool silent() const { return !open_; }

    // Starts the clip from its beginning, looping.
    void playMusic(const std::string& path);
    // Only if playing: keeps the place.
    void pauseMusic();
    // Only if paused: goes on from the place.
    void resumeMusic();
    void stopMusic();
    bool musicPlaying() const { return music_ == MusicState::Playing; }
    bool musicPaused() const { return music_ == MusicState::Paused; }
    // 0 to 1.
    void setMusicVolume(float v);
    float musicVolume() const { return musicVolume_; }

    void play(EffectPlayer player, const std::string& path);
    void setEffectVolume(EffectPlayer player, float v);
    float effectVolume(EffectPlayer player) const { return effectVolume_[static_cast<int>(player)]; }
    // The last clip asked of a player, heard or not.
    const std::string& lastPlayed(EffectPlayer player) const { return last_[static_cast<int>(player)]; }

private:
    enum class MusicState { Stopped, Playing, Paused };
    Mix_Chunk* chunk(const std::string& path);
    Assets& assets_;
    bool open_ = false;
    MusicState music_ = MusicState::Stopped;
    MusicPtr musicClip_;
    float musicVolume_ = 1;
    float effectVolume_[2] = {1, 1};
    std::string last_[2];
    std::map<std::string, ChunkPtr> chunks_;
};

}  // namespace lingka::engine
