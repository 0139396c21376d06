// A button that acts on the press and keeps acting while held: once at
// once, again after initialDelay, then at intervals starting from
// baseInterval × acceleration and shrinking by that factor each time, down
// to minInterval. The pill popup's plus and minus use it. The action reports
// whether it worked; a failure stops the repeat (nothing more to add).
#pragma once

#include <functional>
#include <string>

#include "engine/Button.h"
#include "engine/Routines.h"

namespace lingka::ui {

class RepeatButton : public engine::Button {
public:
    enum class ButtonType { Increase = 0, Decrease = 1 };

    RepeatButton(ButtonType type, std::string label = {}, int fontSize = 44, std::string name = {});

    ButtonType buttonType;
    // One step (the count +1 or -1); false when it could not be done.
    std::function<bool(ButtonType)> action;

    double initialDelay = 0.5;  // seconds of real time
    double baseInterval = 0.1;  // seconds
    double acceleration = 0.9;
    double minInterval = 0.02;  // seconds

    bool isPressed() const { return isPressed_; }
    double currentInterval() const { return currentInterval_; }

private:
    engine::Routine repeat();
    bool step();
    bool isPressed_ = false;
    double currentInterval_ = 0;
    engine::RoutineGroup routines_;
};

}  // namespace lingka::ui
