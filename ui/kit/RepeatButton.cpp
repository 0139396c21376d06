/*
 * Runs the held button as a coroutine: a press starts repeat(), a release clears isPressed_, and
 * the loop reads that flag after its waits.
 */
#include "ui/kit/RepeatButton.h"

#include <algorithm>

#include "engine/UiRoot.h"

namespace lingka::ui {

using namespace engine;

RepeatButton::RepeatButton(ButtonType type, std::string label, int fontSize, std::string name)
    : Button(std::move(label), fontSize, std::move(name)), buttonType(type) {
    pressStarted = [this] {
        // A released routine may still be asleep in waitReal; without this cancel, a quick second
        // press would set isPressed_ again and leave two loops stepping.
        routines_.cancelAll();
        UiRoot* root = ui();
        if (!root) return;
        routines_.add(root->scheduler().start(repeat()));
    };
    pressEnded = [this] { isPressed_ = false; };
}

bool RepeatButton::step() { return action && action(buttonType); }

Routine RepeatButton::repeat() {
    isPressed_ = true;
    currentInterval_ = baseInterval;
    if (!step()) {
        isPressed_ = false;
        co_return;
    }
    co_await waitReal(initialDelay);
    while (isPressed_) {
        if (!step()) break;
        currentInterval_ = std::max(currentInterval_ * acceleration, minInterval);
        co_await waitReal(currentInterval_);
    }
    isPressed_ = false;
}

}  // namespace lingka::ui
