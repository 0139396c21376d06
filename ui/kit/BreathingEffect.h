// The pulsing highlight of a producing furnace: two soft pulses of 2.3 s
// each, the target's colour going from white to the highlight colour and
// back, in steps a beat apart. It stops, white again, when the target is hidden or the effect is
// destroyed. Keep it as a member next to the node it tints:
//
//     BreathingEffect glow_{app.scheduler(), *icon_};
//     glow_.StartBreathing();
#pragma once

#include "engine/Node.h"
#include "engine/Routines.h"
#include "ui/kit/Theme.h"

namespace lingka::ui {

class BreathingEffect {
public:
    BreathingEffect(engine::Scheduler& scheduler, engine::Node& target, engine::Color pinkColor = theme::breathPink);
    ~BreathingEffect();
    BreathingEffect(const BreathingEffect&) = delete;
    BreathingEffect& operator=(const BreathingEffect&) = delete;

    // Restarts the two pulses.
    void StartBreathing();
    void StopBreathing();
    bool breathing() const { return running_.active(); }

    engine::Color pinkColor;
    static constexpr double pulseSeconds = 2.3;
    static constexpr double totalSeconds = 4.6;
    // It steps on the beat of the board's furnace clock (12.8 a second), so
    // a producing furnace wakes the loop once per beat for both.
    static constexpr double stepSeconds = 5.0 / 64;
    // Shades between white and the highlight: few enough that each is drawn
    // from a copy prepared in that tint, many enough to look smooth.
    static constexpr int shades = 16;

    // The colour at t seconds after the start: white + (pink - white) × s,
    // s = sin(pi (t mod 2.3) / 2.3) rounded to one of the shades.
    static engine::Color colorAt(engine::Color pink, double t);

private:
    engine::Routine breathe();
    void whiten();
    engine::Scheduler& scheduler_;
    engine::NodeRef target_;
    engine::RoutineHandle running_;
};

}  // namespace lingka::ui
