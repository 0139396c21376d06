/*
 * Tints a node in pulses by working out the colour from the game time passed since the start.
 * StartBreathing() replaces the running routine, which sets a colour, sleeps until the next beat
 * and ends by making the node white. StopBreathing() cancels it midway and so has to whiten the
 * node itself.
 */
#include "ui/kit/BreathingEffect.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace lingka::ui {

using namespace engine;

BreathingEffect::BreathingEffect(Scheduler& scheduler, Node& target, Color pink)
    : pinkColor(pink), scheduler_(scheduler), target_(target.ref()) {}

BreathingEffect::~BreathingEffect() { StopBreathing(); }

Color BreathingEffect::colorAt(Color pink, double t) {
    // The phase runs from 0 to 1 in each pulse: at 1.15 s it is 0.5 and the colour is fully pink,
    // at 2.3 s it is 0 and white again.
    const double phase = std::fmod(std::max(t, 0.0), pulseSeconds) / pulseSeconds;
    const double wave = std::clamp(std::sin(std::numbers::pi * phase), 0.0, 1.0);
    const float s = static_cast<float>(std::round(wave * shades) / shades);
    auto mix = [s](std::uint8_t to) { return static_cast<std::uint8_t>(std::lround(255 + (to - 255) * s)); };
    return {mix(pink.r), mix(pink.g), mix(pink.b), mix(pink.a)};
}

void BreathingEffect::StartBreathing() {
    running_.cancel();
    running_ = scheduler_.start(breathe());
}

void BreathingEffect::StopBreathing() {
    running_.cancel();
    whiten();
}

void BreathingEffect::whiten() {
    if (Node* n = target_.get()) n->setColor(kWhite);
}

Routine BreathingEffect::breathe() {
    // A step a beat, not every frame: the idle board sleeps between.
    const double start = scheduler_.now(TimeKind::Game);
    for (double at = start; at - start < totalSeconds;) {
        // Looked up at each step, since the node may have gone or been hidden during the wait.
        Node* n = target_.get();
        if (!n || !n->shownInTree()) break;
        n->setColor(colorAt(pinkColor, at - start));
        // The last step ends on the effect's end, white again.
        at = std::min(nextBeat(at, stepSeconds), start + totalSeconds);
        co_await waitUntil(TimeKind::Game, at);
    }
    whiten();
}

}  // namespace lingka::ui
