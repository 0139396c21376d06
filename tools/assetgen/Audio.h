// A little synthesiser for the game's sounds: plucked strings, bells, pads,
// filtered noise, pitch-dropping thumps and a plain reverb, all mono floats.
#pragma once

#include <cstdint>
#include <vector>

namespace lingka::assetgen {

struct Track {
    int rate;
    std::vector<float> s;
    Track(int rate_, float seconds) : rate(rate_), s(static_cast<std::size_t>(seconds * rate_), 0.0f) {}
    float seconds() const { return static_cast<float>(s.size()) / rate; }
};

float midiHz(float note);

// A guzheng-like plucked string: decaying partials, an optional slide into the note and a pressed vibrato.
void pluck(Track& t, float start, float hz, float dur, float amp, float slideSemis = 0, float vibrato = 0,
           float bright = 1.0f);
// A two-operator FM bell.
void bell(Track& t, float start, float hz, float dur, float amp, float ratio = 3.5f, float index = 2.0f);
// A soft sustained tone with slow attack and release (detuned sine pair with a touch of octave).
void pad(Track& t, float start, float dur, float hz, float amp, float attack, float release);
// Band-passed noise whose centre glides from f0 to f1; envelope attack then exponential decay.
void noise(Track& t, float start, float dur, float amp, float f0, float f1, float q, float attack, float decay,
           std::uint32_t seed);
// A body hit: a sine falling from f0 to f1.
void thump(Track& t, float start, float dur, float f0, float f1, float amp, float decay);
// Inharmonic metal: partial ratios with their own decays.
void metal(Track& t, float start, float dur, float hz, float amp, const std::vector<float>& ratios, float decay);
void reverb(Track& t, float wet, float room = 0.82f, float damp = 0.35f);
void lowpass(Track& t, float hz);
void normalize(Track& t, float peak);
void fadeEdges(Track& t, float in, float out);

}  // namespace lingka::assetgen
