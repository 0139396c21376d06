/*
 * Builds sounds by adding voices into a Track's mono buffer. Each instrument passes a function of
 * note-local time to render, which sums its values into the samples, so overlapping notes mix and
 * levels may pass 1. The later functions, from reverb on, rework the whole buffer in place, so
 * they change what is already there and nothing added afterwards. The buffer keeps its length, so
 * notes and echoes running past the end are cut off.
 */
#include "Audio.h"

#include <algorithm>
#include <cmath>

#include "Raster.h"

namespace lingka::assetgen {

namespace {
constexpr double kTau = 6.283185307179586;

// Calls f once per sample in rising order, which the voices that carry phase, envelope or filter
// state depend on. Time counts from the first sample written, so a start of -0.5 with dur 2 plays
// the first 1.5 seconds of the note from its attack.
template <typename F>
void render(Track& t, float start, float dur, F&& f) {
    const auto i0 = static_cast<std::size_t>(std::max(0.0f, start) * t.rate);
    const auto i1 = std::min(t.s.size(), static_cast<std::size_t>((start + dur) * t.rate));
    for (std::size_t i = i0; i < i1; ++i) t.s[i] += f(static_cast<float>(i - i0) / t.rate);
}
}  // namespace

float midiHz(float note) { return 440.0f * std::pow(2.0f, (note - 69) / 12.0f); }

void pluck(Track& t, float start, float hz, float dur, float amp, float slideSemis, float vibrato, float bright) {
    constexpr int kPartials = 10;
    // Phases are accumulated rather than computed from time, so slide and vibrato can change the
    // pitch without a jump in the wave.
    double phase[kPartials] = {};
    const float pos = 0.17f;  // where the string is plucked shapes the spectrum
    float a[kPartials], decay[kPartials], ratio[kPartials];
    const float base = 1.2f + hz / 500.0f;
    for (int k = 0; k < kPartials; ++k) {
        const int n = k + 1;
        // Upper partials are stretched sharp as on a stiff string: the tenth lies at about 10.2
        // times hz instead of 10.
        ratio[k] = n * std::sqrt(1.0f + 0.0004f * n * n);
        a[k] = std::abs(std::sin(kPi * n * pos)) / std::pow(static_cast<float>(n), 1.25f - 0.25f * bright);
        decay[k] = base * (1.0f + 0.55f * k);
        // Partials near half the sample rate would alias, so they are muted; the test uses hz
        // before any slide or vibrato.
        if (hz * ratio[k] > t.rate * 0.45f) a[k] = 0;
    }
    const float dt = 1.0f / t.rate;
    float env[kPartials], step[kPartials];
    for (int k = 0; k < kPartials; ++k) env[k] = a[k], step[k] = std::exp(-decay[k] * dt);
    render(t, start, dur, [&](float time) {
        // Starts slideSemis away from hz and closes in; after 0.07 s a slide of -2 is still about
        // -0.74 semitones off.
        float semis = slideSemis * std::exp(-time / 0.07f);
        if (vibrato > 0) semis += vibrato * std::sin(kTau * 5.2 * time) * smoothstep(0.25f, 0.6f, time);
        const float f = (slideSemis != 0 || vibrato != 0) ? hz * std::pow(2.0f, semis / 12.0f) : hz;
        float v = 0;
        for (int k = 0; k < kPartials; ++k) {
            if (a[k] == 0) continue;
            phase[k] += kTau * f * ratio[k] * dt;
            v += env[k] * static_cast<float>(std::sin(phase[k]));
            env[k] *= step[k];
        }
        const float attack = std::min(1.0f, time / 0.004f);
        const float release = std::min(1.0f, (dur - time) / 0.05f);
        return amp * v * attack * release * 0.5f;
    });
}

void bell(Track& t, float start, float hz, float dur, float amp, float ratio, float index) {
    render(t, start, dur, [&](float time) {
        const float env = std::exp(-time * 3.2f / dur * 2.2f);
        const float mod = index * std::exp(-time * 6.0f) * static_cast<float>(std::sin(kTau * hz * ratio * time));
        const float v = static_cast<float>(std::sin(kTau * hz * time + mod)) +
                        0.25f * static_cast<float>(std::sin(kTau * hz * 2.01 * time)) * std::exp(-time * 5.0f);
        return amp * v * env * std::min(1.0f, time / 0.002f) * std::min(1.0f, (dur - time) / 0.03f);
    });
}

void pad(Track& t, float start, float dur, float hz, float amp, float attack, float release) {
    // The release comes after dur, so the pad sounds for dur + release seconds.
    render(t, start, dur + release, [&](float time) {
        float env = std::min(1.0f, time / attack);
        if (time > dur) env *= std::max(0.0f, 1.0f - (time - dur) / release);
        env = env * env * (3 - 2 * env);
        // The pair lies 0.3 percent apart and beats slowly: at 220 Hz about 0.66 times a second.
        const float v = static_cast<float>(std::sin(kTau * hz * 0.9985 * time) + std::sin(kTau * hz * 1.0015 * time) +
                                           0.3 * std::sin(kTau * hz * 2.0 * time + 0.5 * std::sin(kTau * 0.3 * time)));
        return amp * v * env * 0.4f;
    });
}

void noise(Track& t, float start, float dur, float amp, float f0, float f1, float q, float attack, float decay,
           std::uint32_t seed) {
    Rng rng(seed);
    float x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    render(t, start, dur, [&](float time) {
        // Glides by equal ratios, so both ends must be positive: from 200 to 3200 Hz the halfway
        // point is 800.
        const float f = f0 * std::pow(f1 / f0, std::min(1.0f, time / dur));
        const float w = static_cast<float>(kTau) * f / t.rate;
        const float alpha = std::sin(w) / (2 * q);
        const float b0 = alpha, b2 = -alpha, a0 = 1 + alpha, a1 = -2 * std::cos(w), a2 = 1 - alpha;
        const float x = rng.uniform() * 2 - 1;
        const float y = (b0 * x + b2 * x2 - a1 * y1 - a2 * y2) / a0;
        x2 = x1, x1 = x, y2 = y1, y1 = y;
        const float env = std::min(1.0f, time / attack) * std::exp(-std::max(0.0f, time - attack) / decay);
        return amp * y * env * std::min(1.0f, (dur - time) / 0.01f);
    });
}

void thump(Track& t, float start, float dur, float f0, float f1, float amp, float decay) {
    double phase = 0;
    render(t, start, dur, [&](float time) {
        const float f = f1 + (f0 - f1) * std::exp(-time / 0.03f);
        phase += kTau * f / t.rate;
        return amp * static_cast<float>(std::sin(phase)) * std::exp(-time / decay) * std::min(1.0f, time / 0.001f);
    });
}

void metal(Track& t, float start, float dur, float hz, float amp, const std::vector<float>& ratios, float decay) {
    render(t, start, dur, [&](float time) {
        float v = 0;
        // Adding k to the phase keeps the partials from starting in step. Higher ones are shorter
        // and quieter: k = 2 halves decay and divides the level by 1.8.
        for (std::size_t k = 0; k < ratios.size(); ++k)
            v += static_cast<float>(std::sin(kTau * hz * ratios[k] * time + k)) * std::exp(-time / (decay / (1 + 0.5f * k))) /
                 (1 + 0.4f * k);
        return amp * v * std::min(1.0f, time / 0.001f) * std::min(1.0f, (dur - time) / 0.02f);
    });
}

void reverb(Track& t, float wet, float room, float damp) {
    // Four damped combs in parallel, two all-passes in series (Schroeder).
    const float scale = t.rate / 44100.0f;
    // Delay lengths for 44.1 kHz, scaled to keep the same times; at 22050 Hz 1557 becomes 778.
    const int combLen[4] = {1557, 1617, 1491, 1422};
    const int apLen[2] = {556, 441};
    std::vector<std::vector<float>> comb(4), ap(2);
    std::vector<std::size_t> ci(4, 0), ai(2, 0);
    float store[4] = {};
    for (int i = 0; i < 4; ++i) comb[i].assign(static_cast<std::size_t>(combLen[i] * scale), 0.0f);
    for (int i = 0; i < 2; ++i) ap[i].assign(static_cast<std::size_t>(apLen[i] * scale), 0.0f);
    for (float& sample : t.s) {
        const float in = sample * 0.25f;
        float out = 0;
        for (int i = 0; i < 4; ++i) {
            float& cell = comb[i][ci[i]];
            const float y = cell;
            // A one-pole lowpass inside the loop makes highs fade first; room must stay below 1
            // for the echoes to die away.
            store[i] = y * (1 - damp) + store[i] * damp;
            cell = in + store[i] * room;
            out += y;
            ci[i] = (ci[i] + 1) % comb[i].size();
        }
        for (int i = 0; i < 2; ++i) {
            float& cell = ap[i][ai[i]];
            const float b = cell;
            cell = out + b * 0.5f;
            out = b - out;
            ai[i] = (ai[i] + 1) % ap[i].size();
        }
        sample = sample * (1 - wet * 0.5f) + out * wet;
    }
}

void lowpass(Track& t, float hz) {
    const float a = 1.0f - std::exp(-static_cast<float>(kTau) * hz / t.rate);
    float y = 0;
    for (float& s : t.s) y = s = y + a * (s - y);
}

void normalize(Track& t, float peak) {
    float m = 0;
    for (float s : t.s) m = std::max(m, std::abs(s));
    // A silent track has no peak to scale by and stays as it is.
    if (m < 1e-6f) return;
    for (float& s : t.s) s *= peak / m;
}

void fadeEdges(Track& t, float in, float out) {
    const auto n = t.s.size();
    const auto ni = static_cast<std::size_t>(in * t.rate), no = static_cast<std::size_t>(out * t.rate);
    // A zero fade length skips its loop, so there is no division by zero. Fades longer than the
    // track overlap and multiply.
    for (std::size_t i = 0; i < std::min(ni, n); ++i) t.s[i] *= static_cast<float>(i) / ni;
    for (std::size_t i = 0; i < std::min(no, n); ++i) t.s[n - 1 - i] *= static_cast<float>(i) / no;
}

}  // namespace lingka::assetgen
