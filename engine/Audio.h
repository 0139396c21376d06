// The game's three players: one looping music player and two effect players
// (interface and battle), each with its volume. Clips are loaded by path
// ("Sounds/btnPress", "Music/bgm"; .wav or .ogg may be left out) and kept.
// Without an audio device everything still works and keeps its state, only
// silently; that is logged once. SDL's audio thread wakes for every buffer
// while the device is open, paused or not, so the device is closed after a
// couple of seconds in which nothing was heard (settle(), every frame) and
// opened again by the next sound; the music goes on from where it was.
#pragma once

#include <map>
#include <optional>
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

    // No audio device at all.
    bool silent() const { return !available_; }
    // The device is open now (it closes while nothing is heard).
    bool deviceOpen() const { return open_; }
    // Closes the device once nothing has been heard for closeAfterSeconds.
    void settle(double now);
    // Seconds until settle() has work; nothing while the music is heard or
    // the device is closed.
    std::optional<double> settleDueIn(double now) const;
    static constexpr double closeAfterSeconds = 2;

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
    bool openDevice();
    void closeDevice();
    // Loads the music and plays it from musicAt_ (the device opened for it).
    void startMusic();
    bool musicHeard() const;
    Assets& assets_;
    bool available_ = false;
    bool open_ = false;
    int frequency_ = 0;  // of the device as first opened: clips are kept made for it
    std::string musicPath_;
    double musicAt_ = 0;  // seconds into the music, kept while the device is closed
    std::optional<double> quietSince_;
    MusicState music_ = MusicState::Stopped;
    MusicPtr musicClip_;
    float musicVolume_ = 1;
    float effectVolume_[2] = {1, 1};
    std::string last_[2];
    std::map<std::string, ChunkPtr> chunks_;
};

}  // namespace lingka::engine
