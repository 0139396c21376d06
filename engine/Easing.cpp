/*
 * Turns a clamped animation fraction into eased progress by closed formulas, with no state between
 * calls, so moments can be sampled repeatedly or out of order.
 */
#include "engine/Easing.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace lingka::engine {

float ease(Ease curve, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    switch (curve) {
        case Ease::Linear: return t;
        case Ease::InQuad: return t * t;
        case Ease::OutQuad: return (2 - t) * t;
        case Ease::InOutQuad: return t < 0.5f ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
        case Ease::InCubic: return t * t * t;
        case Ease::OutCubic: {
            const float u = 1 - t;
            return 1 - u * u * u;
        }
        case Ease::InOutCubic: {
            const float u = 1 - t;
            return t < 0.5f ? 4 * t * t * t : 1 - 4 * u * u * u;
        }
        case Ease::OutSine: return std::sin(t * std::numbers::pi_v<float> / 2);
        case Ease::InOutSine: return (1 - std::cos(t * std::numbers::pi_v<float>)) / 2;
        // Passes 1 before settling: t = 0.5 gives about 1.088, so a caller must cope with values
        // above 1.
        case Ease::OutBack: {
            constexpr float c1 = 1.70158f, c3 = c1 + 1;
            const float u = t - 1;
            return 1 + c3 * u * u * u + c1 * u * u;
        }
        case Ease::SmoothStep: return t * t * (3 - 2 * t);
    }
    return t;
}

// The outer clamp matters at t = 1, where rounded pi puts the sine a hair below zero.
float pulse(float t) { return std::clamp(std::sin(std::numbers::pi_v<float> * std::clamp(t, 0.0f, 1.0f)), 0.0f, 1.0f); }

}  // namespace lingka::engine
