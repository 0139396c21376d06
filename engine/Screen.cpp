/*
 * Ties routines and child nodes to a screen's lifetime: run() starts a routine on the UiRoot's
 * scheduler and keeps it in the screen's own group, which the destructor cancels before removing
 * the nodes.
 */
#include "engine/Screen.h"

#include <cassert>

#include "engine/Panel.h"
#include "engine/UiRoot.h"

namespace lingka::engine {

Screen::Screen(std::string n, bool modal) : Node(std::move(n)), modal_(modal) {
    fillParent();
    if (modal) setSwallowsPointer(true);
}

Screen::~Screen() {
    // Routines first: they may refer to the nodes below.
    routines_.cancelAll();
    removeAllChildren();
}

void Screen::close() {
    if (closing_) return;
    closing_ = true;
    markDirty();
}

UiRoot& Screen::uiRoot() const {
    // scheduler() and run() come through here too, so they share this precondition.
    assert(ui_);
    return *ui_;
}

Scheduler& Screen::scheduler() const { return uiRoot().scheduler(); }

RoutineHandle Screen::run(Routine r) { return routines_.add(scheduler().start(std::move(r))); }

Popup::Popup(std::string n, Color backdrop) : Screen(std::move(n), true) {
    auto& dim = add<Panel>(backdrop, "backdrop");
    dim.fillParent();
}

}  // namespace lingka::engine
