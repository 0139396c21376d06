/*
 * Checks music states, separate effect players and the closing of an idle audio device, on SDL's
 * dummy driver and with silent clips written for each test. Time is passed to settle as a number
 * of seconds, so the two-second idle period is tested without waiting. The log in the fixture
 * catches reports of missing clips.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>

#include "engine/Audio.h"

namespace lingka::engine {
namespace {

// A tenth of a second of silence as a 16-bit mono WAV.
void writeWav(const std::filesystem::path& file) {
    // 2205 samples at 22050 a second last 0.1 s and take 4410 bytes at two bytes each.
    const std::uint32_t rate = 22050, samples = 2205, bytes = samples * 2;
    std::ofstream out(file, std::ios::binary);
    // Writes the number in the machine's own byte order; WAV fields are little-endian, so this
    // relies on a little-endian host.
    auto u32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    out << "RIFF";
    // The RIFF size leaves out the first 8 bytes of the 44-byte header: 36 + 4410 = 4446.
    u32(36 + bytes);
    out << "WAVEfmt ";
    u32(16);
    // Format 1 is plain PCM, and the next field is the channel count.
    u16(1);
    u16(1);
    u32(rate);
    u32(rate * 2);
    u16(2);
    u16(16);
    out << "data";
    u32(bytes);
    out << std::string(bytes, '\0');
}

struct AudioTest : ::testing::Test {
    // One folder per test: ctest runs the tests side by side.
    std::filesystem::path root = std::filesystem::temp_directory_path() /
                                 (std::string("lingka-") + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    MemoryLog log;
    // Declared after log, so it is destroyed first and the services never point at a log that is
    // gone.
    std::optional<ScopedServices> scope;
    void SetUp() override {
        // Must be set before an Audio is built, because SDL reads the driver name when its audio
        // starts.
        SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);  // never a real sound card in a test
        std::filesystem::remove_all(root);
        std::filesystem::create_directories(root / "Sounds");
        std::filesystem::create_directories(root / "Music");
        writeWav(root / "Sounds/btnPressSound.wav");
        writeWav(root / "Music/bgm_main.wav");
        scope.emplace(Services{nullptr, nullptr, &log, nullptr, {}});
    }
    void TearDown() override { std::filesystem::remove_all(root); }
};

TEST_F(AudioTest, MusicPausesAndResumesOnlyFromTheRightState) {
    Assets assets(root);
    Audio audio(assets);
    audio.resumeMusic();  // nothing paused: nothing to resume
    EXPECT_FALSE(audio.musicPlaying());
    audio.pauseMusic();
    EXPECT_FALSE(audio.musicPaused());
    audio.playMusic("Music/bgm_main");
    EXPECT_TRUE(audio.musicPlaying());
    audio.pauseMusic();
    EXPECT_TRUE(audio.musicPaused());
    audio.resumeMusic();
    EXPECT_TRUE(audio.musicPlaying());
    // Volumes are held to at most 1, so 3 becomes 1.0.
    audio.setMusicVolume(3);
    EXPECT_EQ(audio.musicVolume(), 1.0f);
    audio.stopMusic();
    EXPECT_FALSE(audio.musicPlaying());
    EXPECT_FALSE(log.contains("missing"));
}

TEST_F(AudioTest, EffectsPlayOnTheirOwnPlayerAndAMissingClipIsReportedOnce) {
    Assets assets(root);
    Audio audio(assets);
    audio.play(EffectPlayer::Interface, "Sounds/btnPressSound");
    // SetUp writes no attack1 clip. The request is still remembered as last played, but two tries
    // leave one report in the log.
    audio.play(EffectPlayer::Battle, "Sounds/attack1");
    audio.play(EffectPlayer::Battle, "Sounds/attack1");
    EXPECT_EQ(audio.lastPlayed(EffectPlayer::Interface), "Sounds/btnPressSound");
    EXPECT_EQ(audio.lastPlayed(EffectPlayer::Battle), "Sounds/attack1");
    int reports = 0;
    for (const auto& l : log.lines()) reports += l.text.find("Sounds/attack1") != std::string::npos;
    EXPECT_EQ(reports, 1);
    audio.setEffectVolume(EffectPlayer::Battle, 0);
    EXPECT_EQ(audio.effectVolume(EffectPlayer::Battle), 0.0f);
    EXPECT_EQ(audio.effectVolume(EffectPlayer::Interface), 1.0f);
}

TEST_F(AudioTest, TheDeviceClosesWhileNothingIsHeardAndTheNextSoundOpensIt) {
    Assets assets(root);
    Audio audio(assets);
    ASSERT_TRUE(audio.deviceOpen());
    // The first quiet settle starts the count at 0; at 1.9 the device is still open and at 2.0 it
    // closes. With the device closed, settleDueIn has nothing left to wait for.
    audio.settle(0);
    audio.settle(1.9);
    EXPECT_TRUE(audio.deviceOpen());
    audio.settle(2.0);
    EXPECT_FALSE(audio.deviceOpen());
    EXPECT_FALSE(audio.settleDueIn(2.0));

    // Music heard keeps it open; paused or muted music does not.
    audio.playMusic("Music/bgm_main");
    EXPECT_TRUE(audio.deviceOpen());
    audio.settle(10);
    audio.settle(20);
    EXPECT_TRUE(audio.deviceOpen());
    EXPECT_FALSE(audio.settleDueIn(20));
    audio.pauseMusic();
    // The quiet period starts at this call, not at an earlier one, so the device closes at 22.5.
    audio.settle(20);
    audio.settle(22.5);
    EXPECT_FALSE(audio.deviceOpen());
    audio.resumeMusic();
    EXPECT_TRUE(audio.deviceOpen());
    EXPECT_TRUE(audio.musicPlaying());
    // Muting does not stop the music: the device closes while musicPlaying stays true, and raising
    // the volume is enough to open it again.
    audio.setMusicVolume(0);
    audio.settle(30);
    audio.settle(32.5);
    EXPECT_FALSE(audio.deviceOpen());
    EXPECT_TRUE(audio.musicPlaying());
    audio.setMusicVolume(0.5f);
    EXPECT_TRUE(audio.deviceOpen());

    // A sound opens it too.
    audio.stopMusic();
    audio.settle(40);
    audio.settle(42.5);
    ASSERT_FALSE(audio.deviceOpen());
    audio.play(EffectPlayer::Interface, "Sounds/btnPressSound");
    EXPECT_TRUE(audio.deviceOpen());
    EXPECT_FALSE(audio.silent());
    EXPECT_FALSE(log.contains("missing"));
}

}  // namespace
}  // namespace lingka::engine
