// The main theme: a calm guzheng melody over a soft pad in D major pentatonic,
// 32 bars at 80 beats a minute (96 s), built so that its end runs into its start.
#include <array>

#include "Audio.h"
#include "Generators.h"
#include "Raster.h"

namespace lingka::assetgen {

namespace {

constexpr int kRate = 22050;
constexpr float kBeat = 60.0f / 80.0f;
constexpr float kBar = 4 * kBeat;
constexpr int kBars = 32;
constexpr float kLoop = kBars * kBar;
constexpr float kTail = 6.0f;

// D4 .. D6 in the pentatonic scale.
constexpr std::array<float, 11> kScale = {62, 64, 66, 69, 71, 74, 76, 78, 81, 83, 86};

struct Chord {
    float root;                  // bass note
    std::array<float, 3> tones;  // pad voicing
    std::array<int, 2> melodyTones;  // scale indices that sit well on it
};
// D(add9), Bm, E(sus), A(sus2): two bars each; the A leads back into the D of bar 1.
const std::array<Chord, 4> kChords = {{{38, {50, 57, 64}, {5, 8}},
                                       {35, {47, 54, 62}, {4, 7}},
                                       {40, {52, 59, 66}, {6, 9}},
                                       {33, {45, 52, 59}, {3, 8}}}};

const Chord& chordAt(int bar) { return kChords[(bar / 2) % 4]; }

struct Note {
    float beat;  // from the start of its bar
    float len;   // in beats
    int idx;     // scale index, -1 for a rest
};
using Phrase = std::vector<std::vector<Note>>;  // four bars

Phrase makePhrase(Rng& rng, int firstBar) {
    static const std::vector<std::vector<float>> rhythms = {
        {1, 1, 2}, {0.5f, 0.5f, 1, 2}, {1.5f, 0.5f, 2}, {2, 1, 1}, {0.5f, 0.5f, 0.5f, 0.5f, 2}, {3, 1}, {1, 1, 1, 1}};
    Phrase p;
    int idx = 5 + rng.below(2);
    for (int b = 0; b < 4; ++b) {
        const bool last = b == 3;
        const std::vector<float> rhythm = last ? (rng.uniform() < 0.5f ? std::vector<float>{1, 3} : std::vector<float>{4})
                                               : rhythms[rng.below(static_cast<int>(rhythms.size()))];
        std::vector<Note> bar;
        float at = 0;
        for (std::size_t i = 0; i < rhythm.size(); ++i) {
            static const int steps[] = {-2, -1, -1, 0, 1, 1, 2};
            idx += steps[rng.below(7)];
            if (idx < 3) idx += 2;
            if (idx > 9) idx -= 2;
            // Long notes and phrase ends land on a tone of the chord.
            if (rhythm[i] >= 2 || (last && i + 1 == rhythm.size())) {
                const auto& ct = chordAt(firstBar + b).melodyTones;
                idx = std::abs(idx - ct[0]) < std::abs(idx - ct[1]) ? ct[0] : ct[1];
            }
            const bool rest = !last && i > 0 && rng.uniform() < 0.12f;
            bar.push_back({at, rhythm[i], rest ? -1 : idx});
            at += rhythm[i];
        }
        p.push_back(bar);
    }
    return p;
}

void playPhrase(Track& t, const Phrase& p, int bar0, Rng& rng, float amp, int shift) {
    for (int b = 0; b < 4; ++b)
        for (const Note& n : p[b]) {
            if (n.idx < 0) continue;
            const int idx = std::clamp(n.idx + shift, 0, static_cast<int>(kScale.size()) - 1);
            const float start = (bar0 + b) * kBar + n.beat * kBeat;
            const float hz = midiHz(kScale[idx]);
            const bool longNote = n.len >= 2;
            const float slide = (longNote && rng.uniform() < 0.35f) ? -2.0f : (rng.uniform() < 0.1f ? -1.0f : 0.0f);
            if (rng.uniform() < 0.12f && idx + 1 < static_cast<int>(kScale.size()))
                pluck(t, start - 0.09f, midiHz(kScale[idx + 1]), 0.4f, amp * 0.5f);  // grace note from above
            const float ring = std::min(n.len * kBeat + 1.6f, 4.5f);
            pluck(t, start, hz, ring, amp * (n.beat == 0 ? 1.0f : 0.85f), slide, longNote ? 0.22f : 0.0f);
        }
}

}  // namespace

std::vector<float> renderTheme() {
    Track t(kRate, kLoop + kTail);
    Rng rng(2024);
    // Pad and bass follow the chords the whole way.
    for (int bar = 0; bar < kBars; bar += 2) {
        const Chord& c = chordAt(bar);
        for (float n : c.tones) pad(t, bar * kBar, 2 * kBar, midiHz(n), 0.05f, 1.6f, 1.8f);
        pad(t, bar * kBar, 2 * kBar, midiHz(c.root + 12), 0.035f, 1.2f, 1.6f);
    }
    for (int bar = 0; bar < kBars; ++bar) {
        const Chord& c = chordAt(bar);
        const float s = bar * kBar;
        pluck(t, s, midiHz(c.root + 12), 3.5f, 0.32f, 0, 0, 0.6f);
        pluck(t, s + 2.5f * kBeat, midiHz(c.root + 19), 2.0f, 0.2f, 0, 0, 0.6f);
        // Broken chords in the middle of the piece.
        if (bar >= 8 && bar < 28) {
            const float arp[] = {c.tones[0] + 12, c.tones[1] + 12, c.tones[2] + 12, c.tones[1] + 12};
            for (int i = 0; i < 4; ++i) pluck(t, s + (1 + i * 0.75f) * kBeat, midiHz(arp[i]), 1.6f, 0.1f, 0, 0, 0.8f);
        }
    }
    // Melody: a quiet opening, six phrases, a quiet close.
    std::array<Phrase, 4> phrases;
    for (int i = 0; i < 4; ++i) phrases[i] = makePhrase(rng, 4 + 4 * i);
    for (int bar = 0; bar < 4; ++bar) {
        const int idx = chordAt(bar).melodyTones[bar % 2];
        pluck(t, bar * kBar + kBeat, midiHz(kScale[idx]), 3.5f, 0.22f, -2.0f, 0.2f);
    }
    const int order[] = {0, 1, 0, 2, 1, 3};
    const int shifts[] = {0, 0, 1, 0, -1, 0};
    for (int i = 0; i < 6; ++i) playPhrase(t, phrases[order[i]], 4 + 4 * i, rng, 0.34f, shifts[i]);
    for (int bar = 28; bar < 32; ++bar) {
        const int idx = chordAt(bar).melodyTones[(bar + 1) % 2];
        pluck(t, bar * kBar + kBeat * (bar == 31 ? 2 : 1), midiHz(kScale[idx]), 3.5f, 0.2f, -2.0f, 0.2f);
    }
    // Wind chimes every eight bars.
    for (int bar = 0; bar < kBars; bar += 8)
        for (int i = 0; i < 3; ++i) bell(t, bar * kBar + 2 * kBeat + i * 0.13f, midiHz(kScale[8 + i % 3] + 12), 2.0f, 0.05f, 3.5f, 0.8f);
    reverb(t, 0.38f, 0.84f, 0.4f);
    // Fold the tail into the opening so the loop point is seamless.
    const auto loopN = static_cast<std::size_t>(kLoop * kRate);
    for (std::size_t i = loopN; i < t.s.size(); ++i) t.s[i - loopN] += t.s[i];
    t.s.resize(loopN);
    normalize(t, 0.72f);
    return t.s;
}

void addMusicJobs(Jobs& jobs, Output& out) {
    jobs.push_back([&out] {
        out.wav("Music/bgm_main.wav", renderTheme(), kRate, "music",
                "gameBGM: looping main theme, 32 bars at 80 bpm, seamless; loop the whole file");
    });
}

}  // namespace lingka::assetgen
