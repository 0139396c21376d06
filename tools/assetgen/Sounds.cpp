// Sound effects, 44.1 kHz mono. File names are the audio manager's clip names.
#include <array>
#include <functional>

#include "Audio.h"
#include "Generators.h"
#include "Raster.h"

namespace lingka::assetgen {

namespace {

// Every track in this file is built at this rate, and addSoundJobs passes t.rate on to the WAV
// writer, so a change here reaches both.
constexpr int kRate = 44100;
// D major pentatonic, the key of the music, so that chimes never clash with it.
constexpr float kD5 = 74, kE5 = 76, kFs5 = 78, kA5 = 81, kB5 = 83, kD6 = 86, kE6 = 88, kFs6 = 90, kA6 = 93;

// Three layers start together at 0. The longest lasts 0.1 of the 0.14 track, which leaves quiet
// room at the end for the fade that addSoundJobs applies.
Track button() {
    Track t(kRate, 0.14f);
    noise(t, 0, 0.03f, 0.5f, 2600, 1800, 1.6f, 0.001f, 0.006f, 1);
    thump(t, 0, 0.08f, 1400, 900, 0.35f, 0.02f);
    thump(t, 0, 0.1f, 320, 240, 0.3f, 0.03f);
    return t;
}

// The noise climbs from 700 to 3200, so the card seems to lift. dragEnd sweeps downwards instead
// and settles on the lower D5, which makes the two sounds a pair.
Track drag() {
    Track t(kRate, 0.28f);
    noise(t, 0, 0.26f, 0.5f, 700, 3200, 1.2f, 0.06f, 0.08f, 2);
    pluck(t, 0.02f, midiHz(kA5), 0.25f, 0.25f);
    return t;
}

Track dragEnd() {
    Track t(kRate, 0.22f);
    thump(t, 0, 0.2f, 300, 180, 0.6f, 0.05f);
    noise(t, 0, 0.04f, 0.3f, 1200, 800, 1.0f, 0.001f, 0.01f, 3);
    pluck(t, 0.005f, midiHz(kD5), 0.2f, 0.18f);
    return t;
}

Track learnBook() {
    Track t(kRate, 1.4f);
    // The two swishes are 0.1 apart and use different seeds, so the second isn't a copy of the
    // first.
    noise(t, 0, 0.12f, 0.35f, 3000, 5000, 0.8f, 0.01f, 0.04f, 4);
    noise(t, 0.1f, 0.12f, 0.3f, 2500, 4500, 0.8f, 0.01f, 0.04f, 5);
    bell(t, 0.18f, midiHz(kE6), 1.1f, 0.35f, 3.5f, 1.6f);
    bell(t, 0.32f, midiHz(kA6), 1.0f, 0.3f, 3.5f, 1.4f);
    // Reverb works on what is already in t, so it comes after the last layer; a layer added below
    // it would stay dry.
    reverb(t, 0.35f);
    return t;
}

Track useMaterial() {
    Track t(kRate, 0.8f);
    // The bursts start at 0, 0.05, 0.1 and 0.15 and last 0.08, so neighbours overlap. Seeds 10 to
    // 13 keep them from being the same noise.
    for (int i = 0; i < 4; ++i) noise(t, i * 0.05f, 0.08f, 0.25f, 3500, 2500, 1.5f, 0.005f, 0.02f, 10 + i);
    thump(t, 0.15f, 0.25f, 200, 420, 0.3f, 0.08f);
    thump(t, 0.3f, 0.25f, 260, 520, 0.25f, 0.08f);
    pluck(t, 0.35f, midiHz(kB5), 0.4f, 0.2f);
    reverb(t, 0.25f);
    return t;
}

Track useMedicine() {
    Track t(kRate, 1.3f);
    // Added to D5 (74), the offsets give 74, 76, 78, 81, 83 and 86: the pentatonic scale from D5
    // up to D6, one note every 0.06. An offset such as 5 would give 79, which is outside the
    // scale.
    for (int i = 0; i < 6; ++i) bell(t, i * 0.06f, midiHz(kD5 + std::array<float, 6>{0, 2, 4, 7, 9, 12}[i]), 0.6f, 0.18f, 2.0f, 1.0f);
    bell(t, 0.4f, midiHz(kD6), 0.9f, 0.35f, 3.5f, 1.2f);
    noise(t, 0.0f, 0.5f, 0.08f, 4000, 9000, 2.0f, 0.2f, 0.2f, 20);
    reverb(t, 0.4f);
    return t;
}

Track exploreReward() {
    Track t(kRate, 0.9f);
    bell(t, 0, midiHz(kA5), 0.6f, 0.35f, 3.5f, 1.5f);
    bell(t, 0.1f, midiHz(kE6), 0.7f, 0.35f, 3.5f, 1.5f);
    noise(t, 0.05f, 0.3f, 0.06f, 6000, 9000, 3.0f, 0.05f, 0.1f, 21);
    reverb(t, 0.3f);
    return t;
}

Track furnaceMedicine() {
    Track t(kRate, 1.3f);
    noise(t, 0, 1.2f, 0.45f, 300, 700, 0.7f, 0.3f, 0.4f, 30);
    // The fixed seed repeats the same random sequence on each run, so the bubbles don't move from
    // one build of the assets to the next.
    Rng rng(31);
    for (int i = 0; i < 9; ++i) {
        // Bubbles start between 0.2 and 1.0 and last 0.08, so the latest ends by 1.08, while the
        // noise bed is still sounding.
        const float at = 0.2f + rng.range(0, 0.8f);
        thump(t, at, 0.08f, rng.range(300, 500), rng.range(600, 900), 0.12f, 0.025f);
    }
    reverb(t, 0.25f);
    return t;
}

Track furnaceMProduct() {
    Track t(kRate, 1.2f);
    bell(t, 0, midiHz(kD6), 1.1f, 0.4f, 1.4f, 2.0f);
    pad(t, 0, 0.4f, midiHz(kA5), 0.12f, 0.1f, 0.5f);
    reverb(t, 0.35f);
    return t;
}

Track furnaceEqpmt() {
    Track t(kRate, 1.1f);
    metal(t, 0, 1.0f, 520, 0.45f, {1, 2.76f, 5.4f, 8.93f}, 0.35f);
    noise(t, 0, 0.06f, 0.5f, 3000, 1500, 0.8f, 0.001f, 0.015f, 40);
    thump(t, 0, 0.15f, 160, 90, 0.45f, 0.05f);
    reverb(t, 0.3f);
    return t;
}

Track furnaceEProduct() {
    Track t(kRate, 1.4f);
    noise(t, 0, 0.35f, 0.3f, 2000, 8000, 1.5f, 0.1f, 0.1f, 41);
    metal(t, 0.12f, 1.2f, 1180, 0.3f, {1, 1.48f, 2.31f, 3.1f}, 0.6f);
    reverb(t, 0.35f);
    return t;
}

Track furnaceReward() {
    Track t(kRate, 1.0f);
    const float notes[] = {kD6, kFs6, kA6};
    for (int i = 0; i < 3; ++i) pluck(t, i * 0.08f, midiHz(notes[i]), 0.8f, 0.35f, -0.5f, 0, 1.2f);
    // The plucks fall at 0, 0.08 and 0.16. The bell takes the next step of that rhythm, 0.24, one
    // octave above the first note.
    bell(t, 0.24f, midiHz(kD6 + 12), 0.6f, 0.12f);
    reverb(t, 0.35f);
    return t;
}

Track extraLevel() {
    Track t(kRate, 2.6f);
    metal(t, 0, 2.5f, 98, 0.5f, {1, 1.52f, 2.11f, 2.97f, 4.1f}, 1.2f);
    noise(t, 0, 0.5f, 0.1f, 200, 120, 0.6f, 0.05f, 0.3f, 50);
    // The bells play 86, 88, 90, 93 and 98 over the low metal tone, from 0.3 to 0.78. Each lasts
    // 1.2, so the final one stops at 1.98 and leaves the rest of the 2.6 track to the decay.
    for (int i = 0; i < 5; ++i)
        bell(t, 0.3f + i * 0.12f, midiHz(std::array<float, 5>{kD6, kE6, kFs6, kA6, kD6 + 12}[i]), 1.2f, 0.12f, 3.5f, 1.0f);
    reverb(t, 0.45f, 0.86f);
    return t;
}

Track levelUp() {
    Track t(kRate, 2.8f);
    const float notes[] = {kD5, kFs5, kA5, kB5, kD6, kFs6};
    // Notes climb one every 0.1. The last, i == 5, is the top of the run and is the one note
    // shaped by the two closing arguments; the bell below enters at 0.6, the next beat.
    for (int i = 0; i < 6; ++i) pluck(t, i * 0.1f, midiHz(notes[i]), 1.6f, 0.35f, i == 5 ? -1.0f : 0, i == 5 ? 0.15f : 0);
    for (float n : {kD5 - 12, kA5 - 12, kD5, kFs5}) pad(t, 0.2f, 1.4f, midiHz(n), 0.1f, 0.4f, 0.9f);
    bell(t, 0.6f, midiHz(kA6), 1.6f, 0.2f, 3.5f, 1.2f);
    reverb(t, 0.45f);
    return t;
}

Track attack(int variant) {
    Track t(kRate, 0.42f);
    // addSoundJobs passes variants 1 to 4, which give factors 0.88, 1.0, 1.12 and 1.24. Variant 2
    // is therefore the unshifted strike.
    const float pitch = 1.0f + 0.12f * (variant - 2);
    noise(t, 0, 0.16f, 0.45f, 2500 * pitch, 600 * pitch, 1.0f, 0.05f, 0.04f, 60 + variant);
    thump(t, 0.1f, 0.3f, 140 * pitch, 55 * pitch, 0.7f, 0.07f);
    // This burst starts with the thump at 0.1 to mark the contact. Its range isn't scaled by
    // pitch; its seed alone changes between variants.
    noise(t, 0.1f, 0.1f, 0.4f, 1500, 500, 0.7f, 0.001f, 0.03f, 70 + variant);
    return t;
}

Track attackCrit() {
    Track t(kRate, 0.8f);
    noise(t, 0, 0.2f, 0.5f, 4000, 700, 1.0f, 0.06f, 0.05f, 80);
    // The thump, the second noise and the metal share the start 0.12, so they fuse into one hit
    // after the swing. Move all three together.
    thump(t, 0.12f, 0.5f, 180, 45, 0.8f, 0.1f);
    noise(t, 0.12f, 0.15f, 0.5f, 2000, 400, 0.6f, 0.001f, 0.05f, 81);
    metal(t, 0.12f, 0.6f, 900, 0.25f, {1, 2.76f, 5.4f}, 0.25f);
    reverb(t, 0.25f);
    return t;
}

Track attackDodge() {
    Track t(kRate, 0.3f);
    noise(t, 0, 0.28f, 0.45f, 1200, 5000, 1.5f, 0.08f, 0.06f, 90);
    return t;
}

Track battleWin() {
    Track t(kRate, 3.2f);
    const float run[] = {kD5, kE5, kFs5, kA5, kB5, kD6, kE6, kFs6};
    for (int i = 0; i < 8; ++i) pluck(t, i * 0.06f, midiHz(run[i]), 0.9f, 0.28f);
    // The run's last note starts at 7 * 0.06 = 0.42. After a short gap this chord, the metal and
    // the pads all enter at 0.6, so they must keep the same start.
    for (float n : {kD5, kA5, kD6, kFs6}) pluck(t, 0.6f, midiHz(n), 2.4f, 0.3f, 0, 0.12f);
    metal(t, 0.6f, 2.5f, 147, 0.3f, {1, 1.52f, 2.11f, 2.97f}, 1.0f);
    for (float n : {kD5 - 12, kA5 - 12, kFs5}) pad(t, 0.6f, 1.5f, midiHz(n), 0.1f, 0.3f, 1.0f);
    reverb(t, 0.4f);
    return t;
}

Track battleDefeat() {
    Track t(kRate, 3.2f);
    // As note numbers these are 69, 66, 64, 62, 59 and 57: the same scale as the victory run,
    // falling instead of rising.
    const float run[] = {kA5 - 12, kFs5 - 12, kE5 - 12, kD5 - 12, kB5 - 24, kA5 - 24};
    // The last note starts at 1.6 and lasts 1.4, so it ends at 3.0, inside the 3.2 track.
    for (int i = 0; i < 6; ++i) pluck(t, i * 0.32f, midiHz(run[i]), 1.4f, 0.35f, i % 2 ? 0.8f : 0, 0.1f, 0.5f);
    pad(t, 0, 2.2f, midiHz(kD5 - 24), 0.15f, 0.5f, 0.9f);
    pad(t, 0.8f, 1.6f, midiHz(kA5 - 24), 0.1f, 0.5f, 0.8f);
    // Filtering comes before the reverb, so the echoes are made from the already darkened mix.
    lowpass(t, 2500);
    reverb(t, 0.45f);
    return t;
}

Track warning() {
    Track t(kRate, 0.45f);
    // Two equal knocks 0.14 apart. The second metal tone ends at 0.34, well before the track does.
    for (int i = 0; i < 2; ++i) {
        metal(t, i * 0.14f, 0.2f, 620, 0.35f, {1, 2.3f}, 0.05f);
        thump(t, i * 0.14f, 0.15f, 320, 260, 0.3f, 0.04f);
    }
    return t;
}

Track notice() {
    Track t(kRate, 0.8f);
    bell(t, 0, midiHz(kA5), 0.7f, 0.35f, 3.5f, 1.0f);
    reverb(t, 0.3f);
    return t;
}

// Opening sweeps the noise from 500 up to 3000 and adds a late E6; closing runs the same sweep
// backwards with a lower B5 at the very start.
Track popup(bool open) {
    Track t(kRate, 0.32f);
    noise(t, 0, 0.3f, 0.35f, open ? 500.0f : 3000.0f, open ? 3000.0f : 500.0f, 1.0f, 0.08f, 0.08f, open ? 100 : 101);
    pluck(t, open ? 0.12f : 0.0f, midiHz(open ? kE6 : kB5), 0.2f, 0.12f);
    return t;
}

// One row of the sound table. file is the clip name without folder or extension, use is the note
// handed over with the WAV, make renders a fresh track, and peak is the level that track is
// normalized to.
struct Effect {
    const char* file;
    const char* use;
    std::function<Track()> make;
    float peak;
};

}  // namespace

void addSoundJobs(Jobs& jobs, Output& out) {
    // The jobs keep references to these rows, so the table is static: a local one would be gone by
    // the time a job runs after this function returns. attack and popup take an argument, so
    // lambdas fit them to make's empty parameter list.
    static const std::vector<Effect> effects = {
        {"btnPressSound", "PlayBtnPressSound: every button", button, 0.6f},
        {"dragSound", "PlayDragSound: a card is picked up", drag, 0.55f},
        {"dragEndSound", "PlayDragEndSound: a card is put down", dragEnd, 0.6f},
        {"learnBookSound", "PlayLearnBookSound: a technique book starts", learnBook, 0.7f},
        {"useMMaterial", "PlayUseMMaterialSound: a material is used", useMaterial, 0.65f},
        {"useMedicine", "PlayUseMedicineSound: a pill is taken", useMedicine, 0.7f},
        {"exploreRewardSound", "PlayExploreRewardSound: exploration drop", exploreReward, 0.7f},
        {"furnaceMedicineSound", "PlayFurnaceMedicineSound: alchemy furnace fed", furnaceMedicine, 0.65f},
        {"furnaceMProductSound", "PlayFurnaceMProductSound: alchemy furnace made a pill", furnaceMProduct, 0.65f},
        {"furnaceEqpmtSound", "PlayFurnaceEqpmtSound: forging furnace fed", furnaceEqpmt, 0.65f},
        {"furnaceEProductSound", "PlayFurnaceEProductSound: forging furnace made equipment", furnaceEProduct, 0.65f},
        {"furnaceReward", "PlayFurnaceReward: each product taken out", furnaceReward, 0.65f},
        {"extralevelSound", "PlayExtraLevelSound: realm draws and upgrades", extraLevel, 0.75f},
        {"levelUpSound", "PlayLevelUpSound: breakthrough", levelUp, 0.8f},
        {"attackSound1", "attackSounds[0]: a strike lands", [] { return attack(1); }, 0.8f},
        {"attackSound2", "attackSounds[1]: a strike lands", [] { return attack(2); }, 0.8f},
        {"attackSound3", "attackSounds[2]: a strike lands", [] { return attack(3); }, 0.8f},
        {"attackSound4", "attackSounds[3]: a strike lands", [] { return attack(4); }, 0.8f},
        {"attackCrit", "optional: critical hit", attackCrit, 0.85f},
        {"attackDodge", "optional: a dodge", attackDodge, 0.6f},
        {"battleWin", "PlayBattleWinSound: battle won", battleWin, 0.8f},
        {"battleDefeat", "PlayBattleDefeatSound: battle lost", battleDefeat, 0.75f},
        {"warningSound", "optional: red warning message", warning, 0.55f},
        {"noticeSound", "optional: black notice message", notice, 0.5f},
        {"popupOpen", "optional: a popup opens", [] { return popup(true); }, 0.45f},
        {"popupClose", "optional: a popup closes", [] { return popup(false); }, 0.45f},
    };
    // Nothing is rendered here; each job does its own synthesis when it is run. out is held by
    // reference and must outlive the queued jobs.
    for (const Effect& e : effects)
        jobs.push_back([&out, &e] {
            Track t = e.make();
            fadeEdges(t, 0.0005f, 0.02f);
            // Normalizing follows the fades, so the peak is measured on the samples that are
            // written. In the other order a loud start or end could be faded down and leave the
            // file below its peak.
            normalize(t, e.peak);
            out.wav(std::string("Sounds/") + e.file + ".wav", t.s, t.rate, "sound", e.use);
        });
}

}  // namespace lingka::assetgen
