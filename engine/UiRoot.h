// The stack of screens and popups and the one place that routes input to
// them. A press goes to the nodes under the pointer from the topmost down and
// stops at the first that takes it; a modal screen stops it from reaching the
// screens below. Once the pointer has moved past the drag threshold the
// pressed node is offered the drag, then its ancestors (a scroll view), and
// the pressed node is told the press is cancelled if an ancestor takes it.
// Closing screens and destroyed nodes are removed in endFrame().
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/Node.h"
#include "engine/Screen.h"

namespace lingka::engine {

class Canvas;
class Scheduler;

class UiRoot {
public:
    explicit UiRoot(Scheduler& scheduler);
    ~UiRoot();
    UiRoot(const UiRoot&) = delete;
    UiRoot& operator=(const UiRoot&) = delete;

    Scheduler& scheduler() { return scheduler_; }

    template <class T, class... Args>
    T& push(Args&&... args) {
        return static_cast<T&>(push(std::make_unique<T>(std::forward<Args>(args)...)));
    }
    Screen& push(std::unique_ptr<Screen> screen);
    // Bottom first.
    std::vector<Screen*> screens() const;
    Screen* top() const;
    void closeAll();

    // --- input, in logical coordinates; `time` in real seconds ---
    void pointerDown(Vec2 pos, double time);
    void pointerMove(Vec2 pos, double time);
    void pointerUp(Vec2 pos, double time);
    void wheel(Vec2 pos, Vec2 delta);
    bool pointerHeld() const { return pressed_ || dragTarget_; }
    // The back key. False when no screen wanted it.
    bool back();
    void pause();
    void resume();
    void textInput(std::string_view text);
    void textBackspace();
    void textSubmit();
    Node* focused() const { return focus_.get(); }
    void setFocus(Node* node);
    // Told when text entry starts or stops, to show or hide the on-screen keyboard.
    std::function<void(bool active)> onTextEntry;

    // Every hit-testable node under the point, topmost first, as far down as input reaches.
    std::vector<Node*> hitsAt(Vec2 pos) const;

    // --- frame ---
    void update(double gameDelta, double realDelta);
    void endFrame();
    bool dirty() const;
    // Everything is drawn afresh in the next frame (a new canvas, a window change).
    void markDirty() { forcedDirty_ = true; }
    // The full pass: every node drawn (or, pixels off, only recorded), the
    // areas whose drawing changed gathered for takeDamage().
    void draw(Canvas& canvas);
    // After draw(): the areas to repaint, and whether nothing short of the
    // whole screen will do.
    std::vector<Rect> takeDamage() { return std::exchange(damage_, {}); }
    bool wholeScreenDamaged() const { return wholeScreen_; }
    // Repaints the nodes that meet the canvas's clip (one damaged region).
    void redraw(Canvas& canvas);

    // Drag distance in logical units before a press becomes a drag.
    float dragThreshold = 16;

    // Messages of the warning pool, as shown; the driver's `expect warning` reads them.
    void noteWarning(std::string text) { warnings_.push_back(std::move(text)); }
    std::vector<std::string> takeWarnings() { return std::exchange(warnings_, {}); }

private:
    void cancelPress();
    std::vector<std::unique_ptr<Screen>> screens_;
    Scheduler& scheduler_;
    NodeRef pressed_;
    NodeRef dragTarget_;
    NodeRef focus_;
    Vec2 pressPos_;
    bool dragging_ = false;
    bool forcedDirty_ = true;
    bool wholeScreen_ = true;
    bool stackChanged_ = false;
    std::vector<Rect> damage_;
    bool textEntry_ = false;
    std::vector<std::string> warnings_;
};

}  // namespace lingka::engine
