/*
 * Keeps the open screens in one list sorted by layer, so drawing and updating run through it
 * forwards while input is searched backwards from the topmost. A press leaves its state in
 * pressed_, dragTarget_ and pressPos_, and the later move and release act on that state without
 * testing hits again. Closing only marks a screen; endFrame() hides, removes and destroys it and
 * then drops a focus that is no longer shown. draw() collects changed areas in damage_,
 * takeDamage() hands them over, and redraw() repaints without adding more.
 */
#include "engine/UiRoot.h"

#include <algorithm>
#include <cmath>

#include "engine/Canvas.h"

namespace lingka::engine {

UiRoot::UiRoot(Scheduler& scheduler) : scheduler_(scheduler) {}

UiRoot::~UiRoot() { closeAll(); }

Screen& UiRoot::push(std::unique_ptr<Screen> screen) {
    Screen& s = *screen;
    s.ui_ = this;
    // Stable within a layer: a new screen goes above the others of its layer.
    auto it = std::upper_bound(screens_.begin(), screens_.end(), s.layer(),
                               [](int layer, const std::unique_ptr<Screen>& x) { return layer < x->layer(); });
    // Only the pointer moves into the list, so s still refers to the same screen. With layers 0,
    // 0, 10, a new layer 0 screen lands at index 2.
    screens_.insert(it, std::move(screen));
    stackChanged_ = true;
    s.onShow();
    return s;
}

// Returns a copy of the list, so update(), pause() and resume() can call screens that push others
// without upsetting the loop. A screen pushed during update() gets its first update on the next
// call.
std::vector<Screen*> UiRoot::screens() const {
    std::vector<Screen*> out;
    for (const auto& s : screens_) out.push_back(s.get());
    return out;
}

Screen* UiRoot::top() const {
    for (auto it = screens_.rbegin(); it != screens_.rend(); ++it)
        if (!(*it)->closing()) return it->get();
    return nullptr;
}

void UiRoot::closeAll() {
    for (auto& s : screens_) s->close();
    endFrame();
}

std::vector<Node*> UiRoot::hitsAt(Vec2 pos) const {
    std::vector<Node*> hits;
    for (auto it = screens_.rbegin(); it != screens_.rend(); ++it) {
        Screen& s = **it;
        if (s.closing() || !s.visible()) continue;
        // Hits are gathered from the topmost screen down, and a modal screen ends the search even
        // when none of its own nodes were hit. A closing one is skipped before that test and
        // blocks nothing.
        collectHits(s, screenFrame(), pos, hits);
        if (s.modal()) break;
    }
    return hits;
}

void UiRoot::pointerDown(Vec2 pos, double time) {
    // A second press without a release first finishes the earlier one at the new position, so two
    // presses never overlap.
    if (pressed_ || dragTarget_) pointerUp(pos, time);
    pressPos_ = pos;
    dragging_ = false;
    const PointerEvent e{pos, pos, time};
    for (Node* n : hitsAt(pos)) {
        if (!n->onPointerDown(e)) continue;
        pressed_ = n->ref();
        for (Node* a = n; a; a = a->parent()) a->onPressWithin();
        break;
    }
    // A press anywhere but on the focused field ends text entry.
    if (focus_ && pressed_.get() != focus_.get()) setFocus(nullptr);
}

void UiRoot::pointerMove(Vec2 pos, double time) {
    const PointerEvent e{pos, pressPos_, time};
    if (Node* t = dragTarget_.get()) {
        t->onDrag(e);
        return;
    }
    Node* p = pressed_.get();
    if (!p || dragging_) return;
    const Vec2 d = pos - pressPos_;
    if (std::hypot(d.x, d.y) < dragThreshold) return;
    // Set before the offer, so a press is offered as a drag once. If nobody takes it, later moves
    // return early and the release can still click. With the threshold at 16, a move of (9, 12) is
    // 15 long and stays a press; (12, 16) is 20 and starts the offer.
    dragging_ = true;
    for (Node* n = p; n; n = n->parent()) {
        if (n->shownInTree() && n->onDragBegin(e)) {
            dragTarget_ = n->ref();
            if (n != p) {
                pressed_ = {};
                p->onPointerCancel();
            }
            return;
        }
    }
}

void UiRoot::pointerUp(Vec2 pos, double time) {
    const PointerEvent e{pos, pressPos_, time};
    if (Node* t = dragTarget_.get()) {
        dragTarget_ = {};
        pressed_ = {};
        t->onDragEnd(e);
        return;
    }
    Node* p = pressed_.get();
    // Cleared before the handlers run, so a handler that asks pointerHeld() or causes a cancel
    // finds no press left.
    pressed_ = {};
    dragTarget_ = {};
    if (!p) return;
    const bool inside = p->shownInTree() && p->containsLocal(p->toLocal(pos));
    p->onPointerUp(e, inside);
    // The node may have been destroyed or hidden by its own handler.
    if (inside && p->shownInTree()) p->onClick(e);
}

void UiRoot::cancelPress() {
    // The drag ends at the point where the press began, with time 0. A node that drags itself is
    // still in pressed_ too, and gets both calls.
    if (Node* t = dragTarget_.get()) t->onDragEnd({pressPos_, pressPos_, 0});
    if (Node* p = pressed_.get()) p->onPointerCancel();
    pressed_ = {};
    dragTarget_ = {};
}

void UiRoot::wheel(Vec2 pos, Vec2 delta) {
    for (Node* n : hitsAt(pos))
        for (Node* a = n; a; a = a->parent())
            if (a->onWheel(delta)) return;
}

bool UiRoot::back() {
    for (auto it = screens_.rbegin(); it != screens_.rend(); ++it) {
        Screen& s = **it;
        if (s.closing()) continue;
        if (s.onBack()) return true;
        // A modal screen swallows the key even when its onBack() declines, so nothing below it
        // reacts.
        if (s.modal()) return true;
    }
    return false;
}

void UiRoot::pause() {
    // Comes first so that no half-finished press or drag is carried over into resume().
    cancelPress();
    for (Screen* s : screens())
        if (!s->closing()) s->onPause();
}

void UiRoot::resume() {
    for (Screen* s : screens())
        if (!s->closing()) s->onResume();
}

void UiRoot::setFocus(Node* node) {
    Node* old = focus_.get();
    if (old == node) return;
    // A node that takes no text counts as no node, so focusing it ends text entry.
    if (node && !node->acceptsText()) node = nullptr;
    focus_ = node ? node->ref() : NodeRef{};
    if (old) old->onFocusChanged(false);
    if (node) node->onFocusChanged(true);
    // Moving from one field to another leaves this unchanged, so the keyboard is not hidden and
    // shown again.
    if (textEntry_ != (node != nullptr)) {
        textEntry_ = node != nullptr;
        if (onTextEntry) onTextEntry(textEntry_);
    }
}

void UiRoot::textInput(std::string_view text) {
    if (Node* f = focus_.get()) f->onTextInput(text);
}

void UiRoot::textBackspace() {
    if (Node* f = focus_.get()) f->onTextBackspace();
}

void UiRoot::textSubmit() {
    if (Node* f = focus_.get()) f->onTextSubmit();
}

void UiRoot::update(double gameDelta, double realDelta) {
    for (Screen* s : screens())
        if (!s->closing()) s->update(gameDelta, realDelta);
}

void UiRoot::endFrame() {
    std::vector<Screen*> closing;
    for (auto& sc : screens_)
        if (sc->closing()) closing.push_back(sc.get());
    // onHide may open another screen; the list is only edited afterwards.
    for (Screen* sc : closing) sc->onHide();
    // Removed screens are parked here and destroyed after the loop, when the list is whole again.
    // Their damage is taken first, or the area they covered would not be repainted.
    std::vector<std::unique_ptr<Screen>> gone;
    for (auto it = screens_.begin(); it != screens_.end();) {
        if ((*it)->closing()) {
            (*it)->forgetDrawn();
            for (const Rect& r : (*it)->takeDamage()) damage_.push_back(r);
            gone.push_back(std::move(*it));
            it = screens_.erase(it);
            stackChanged_ = true;
        } else {
            (*it)->sweepDoomed();
            ++it;
        }
    }
    gone.clear();
    if (Node* f = focus_.get(); f && !f->shownInTree()) setFocus(nullptr);
    if (!focus_ && textEntry_) {
        // The focused field went away with its screen: the keyboard goes too.
        textEntry_ = false;
        if (onTextEntry) onTextEntry(false);
    }
}

bool UiRoot::dirty() const {
    // A removed screen can no longer report itself dirty, so a change to the stack has its own
    // flag.
    if (forcedDirty_ || stackChanged_) return true;
    return std::any_of(screens_.begin(), screens_.end(), [](const auto& sc) { return sc->isDirty(); });
}

void UiRoot::draw(Canvas& canvas) {
    // Kept for wholeScreenDamaged(), since the flag itself is cleared before drawing; a
    // markDirty() during the pass then counts for the next frame.
    wholeScreen_ = forcedDirty_;
    forcedDirty_ = false;
    stackChanged_ = false;
    for (auto& s : screens_) {
        s->takeDirty();
        for (const Rect& r : s->takeDamage()) damage_.push_back(r);
        if (!s->closing()) drawTree(*s, canvas, screenFrame(), 1.0f, &damage_);
    }
}

void UiRoot::redraw(Canvas& canvas) {
    for (auto& s : screens_)
        if (!s->closing()) redrawTree(*s, canvas, screenFrame(), 1.0f);
}

}  // namespace lingka::engine
