// A screen or popup: the root node of one layer of the UI. The UiRoot stacks
// them; the topmost gets input first. A modal screen keeps input and the back
// key from the screens below it. close() is deferred to the end of the frame,
// so a popup may close itself from its own button. The routines a screen
// starts with run() are cancelled when it goes away.
#pragma once

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/Node.h"
#include "engine/Routines.h"

namespace lingka::engine {

class Audio;
class Scheduler;

class Screen : public Node {
public:
    explicit Screen(std::string name, bool modal = false);
    ~Screen() override;

    bool modal() const { return modal_; }
    // Screens of a higher layer stay above (the warning messages over popups).
    int layer() const { return layer_; }
    void setLayer(int layer) { layer_ = layer; }

    // After it is pushed / before it is removed.
    virtual void onShow() {}
    virtual void onHide() {}
    // The back key. True when handled; a popup closes itself.
    virtual bool onBack() { return false; }
    // The application goes to the background / comes back.
    virtual void onPause() {}
    virtual void onResume() {}
    // Every frame; the deltas are seconds of game and real time.
    virtual void update(double gameDelta, double realDelta) {}
    // The record the driver's `dump` and `expect field` read, when this screen has one.
    virtual std::optional<nlohmann::ordered_json> record() const { return std::nullopt; }

    void close();
    bool closing() const { return closing_; }

    // Only while shown.
    UiRoot& uiRoot() const;
    Scheduler& scheduler() const;
    // Starts a routine owned by this screen.
    RoutineHandle run(Routine r);
    RoutineGroup& routines() { return routines_; }

private:
    friend class UiRoot;
    bool modal_;
    int layer_ = 0;
    bool closing_ = false;
    RoutineGroup routines_;
};

// A modal screen with a dim backdrop that takes every press around it; the
// back key closes it.
class Popup : public Screen {
public:
    explicit Popup(std::string name, Color backdrop = Color{0, 0, 0, 140});
    bool onBack() override {
        close();
        return true;
    }
};

}  // namespace lingka::engine
