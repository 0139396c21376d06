// The easing curves of the game's animations, on a fraction t in 0..1
// (clamped), giving the fraction of the way covered.
#pragma once

namespace lingka::engine {

enum class Ease {
    Linear,
    InQuad,     // t^2: the fly card's last leg
    OutQuad,    // (2 - t) t: the warning's rise
    InOutQuad,
    InCubic,
    OutCubic,   // 1 - (1 - t)^3: the fly card's rise
    InOutCubic,
    OutSine,
    InOutSine,
    OutBack,    // overshoots a little, for pop-ins
    SmoothStep, // 3t^2 - 2t^3: the intro story's background fades
};

float ease(Ease curve, float t);

// sin(pi * t) for t in 0..1: up and back down, the highlight's pulse.
float pulse(float t);

}  // namespace lingka::engine
