// The node tree every screen is made of. A node has an anchored rectangle in
// its parent (see Anchoring), visibility, opacity, a colour and a scale about
// its pivot, all of which pass down to its children. Children are drawn after
// their parent, in order, so the last child is on top; the hit test goes the
// other way, topmost first. Any change that shows marks the tree dirty, so
// the loop draws only when something changed. What each node drew last is
// kept, so a frame repaints only the areas whose drawing changed.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/Canvas.h"
#include "engine/Geometry.h"

namespace lingka::engine {

class Canvas;
class Node;
class UiRoot;

// Maps a node's own space (origin at its top-left corner) to the screen.
struct Frame {
    Vec2 origin;
    float scale = 1;
    Vec2 toWorld(Vec2 p) const { return origin + p * scale; }
    Vec2 toLocal(Vec2 w) const { return (w - origin) * (1.0f / scale); }
    Rect toWorld(const Rect& r) const { return {origin.x + r.x * scale, origin.y + r.y * scale, r.w * scale, r.h * scale}; }
};

struct PointerEvent {
    Vec2 pos;         // logical screen coordinates
    Vec2 pressPos;    // where the press began
    double time = 0;  // real seconds, the scheduler's clock
};

// A weak reference: empty once the node is destroyed.
class NodeRef {
public:
    NodeRef() = default;
    explicit NodeRef(const Node* n);
    Node* get() const { return alive_ ? *alive_ : nullptr; }
    explicit operator bool() const { return get() != nullptr; }

private:
    std::shared_ptr<Node*> alive_;
};

class Node {
public:
    explicit Node(std::string name = {});
    virtual ~Node();
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    // --- tree ---
    template <class T, class... Args>
    T& add(Args&&... args) {
        return static_cast<T&>(addChild(std::make_unique<T>(std::forward<Args>(args)...)));
    }
    Node& addChild(std::unique_ptr<Node> child, std::optional<std::size_t> index = std::nullopt);
    // Moves this node (and its children) under another parent, keeping it alive.
    void moveTo(Node& newParent, std::optional<std::size_t> index = std::nullopt);
    // Takes the node out of its parent; the caller owns it then.
    std::unique_ptr<Node> detach();
    // Hidden at once, removed at the end of the frame: safe from the node's own handlers.
    void destroyLater();
    bool doomed() const { return doomed_; }
    void removeAllChildren();

    Node* parent() const { return parent_; }
    const std::vector<std::unique_ptr<Node>>& children() const { return children_; }
    std::size_t siblingIndex() const;
    void setSiblingIndex(std::size_t index);
    Node& root();
    const Node& root() const;
    Node* find(std::string_view name);
    UiRoot* ui() const;
    NodeRef ref() const { return NodeRef(this); }

    std::string name;

    // --- layout ---
    const Anchoring& anchoring() const { return anchoring_; }
    void setAnchoring(const Anchoring& a);
    // Top-left anchored, `r` in the parent's space.
    void setRect(const Rect& r);
    // Stretched over the parent, less the margins.
    void fillParent(float left = 0, float top = 0, float right = 0, float bottom = 0);
    // Pinned at a fraction of the parent (0.5, 0.5 is the centre) with the same pivot.
    void pinAt(Vec2 fraction, Vec2 offset, Vec2 size);
    void setPos(Vec2 p);
    void setSize(Vec2 s);
    Vec2 pos() const { return anchoring_.pos; }
    // The rectangle in the parent's space (the screen for a root node).
    Rect localRect() const;
    Vec2 size() const { return localRect().size(); }
    Frame frame() const;
    Rect worldRect() const;
    Vec2 toLocal(Vec2 world) const { return frame().toLocal(world); }
    // A child's frame, given this node's frame.
    Frame childFrame(const Frame& parentFrame) const;

    // --- looks ---
    bool visible() const { return visible_; }
    void setVisible(bool v);
    // Visible, and so are all its ancestors.
    bool shownInTree() const;
    float opacity() const { return opacity_; }
    void setOpacity(float o);
    Color color() const { return color_; }
    void setColor(Color c);
    float scale() const { return scale_; }
    void setScale(float s);
    bool clipsChildren() const { return clip_; }
    void setClipsChildren(bool c);

    // --- input ---
    // Whether the hit test lists this node at all.
    bool hitTestable() const { return hitTestable_; }
    void setHitTestable(bool h) { hitTestable_ = h; }
    // A node that swallows the pointer takes any press (a modal backdrop).
    void setSwallowsPointer(bool s) {
        swallows_ = s;
        if (s) hitTestable_ = true;
    }
    virtual bool containsLocal(Vec2 local) const;
    // True: this node takes the press; move and release come to it.
    virtual bool onPointerDown(const PointerEvent&) { return swallows_; }
    virtual void onPointerUp(const PointerEvent&, bool inside) {}
    // A release inside after a press without a drag taken elsewhere.
    virtual void onClick(const PointerEvent&) {}
    // A drag went to an ancestor (a scroll view) instead.
    virtual void onPointerCancel() {}
    // Called on the pressed node and each ancestor on every press (a scroll view stops its fling).
    virtual void onPressWithin() {}
    // True: this node takes the drag that the press turned into.
    virtual bool onDragBegin(const PointerEvent&) { return false; }
    virtual void onDrag(const PointerEvent&) {}
    virtual void onDragEnd(const PointerEvent&) {}
    virtual bool onWheel(Vec2 delta) { return false; }
    // Text entry: a node that accepts text can have the focus.
    virtual bool acceptsText() const { return false; }
    virtual void onTextInput(std::string_view) {}
    virtual void onTextBackspace() {}
    virtual void onTextSubmit() {}
    virtual void onFocusChanged(bool focused) {}

    // --- drawing ---
    // Draws the node itself in its frame; children are drawn by drawTree.
    virtual void draw(Canvas& canvas, const Frame& frame, float opacity) {}
    void markDirty();
    // On a root node: whether anything in the tree changed since takeDirty().
    bool isDirty() const { return dirty_; }
    bool takeDirty();
    void sweepDoomed();
    // The engine's own: what this node drew in the last full pass.
    const DrawnRecord& drawnRecord() const { return drawn_; }
    // On a root node: the areas of nodes that left its tree since the last call.
    std::vector<Rect> takeDamage() { return std::exchange(damage_, {}); }
    // What the subtree drew goes to the root's damage: it is leaving the screen.
    void forgetDrawn();

protected:
    // Set on root nodes (screens) by the UI that shows them.
    UiRoot* ui_ = nullptr;

private:
    Node* parent_ = nullptr;
    std::vector<std::unique_ptr<Node>> children_;
    Anchoring anchoring_;
    Color color_ = kWhite;
    float opacity_ = 1;
    float scale_ = 1;
    bool visible_ = true;
    bool clip_ = false;
    bool hitTestable_ = false;
    bool swallows_ = false;
    bool doomed_ = false;
    bool dirty_ = true;         // meaningful on the root
    bool sweepNeeded_ = false;  // meaningful on the root
    DrawnRecord drawn_;
    // The node or one below may hold a record of the last full pass. Records
    // come only from a pass that went through every ancestor, and a node
    // taken out forgets its subtree's, so a hidden subtree is walked once.
    bool recordsBelow_ = true;
    Rect treeBounds_;  // what the subtree drew in the last full pass, all of it
    std::vector<Rect> damage_;  // meaningful on the root
    std::shared_ptr<Node*> alive_;
    friend class NodeRef;
    friend struct DrawPass;
};

// Draws a node and its subtree, recording what each node drew; the areas
// whose drawing changed since the last pass are added to `damage` when given.
void drawTree(Node& node, Canvas& canvas, const Frame& parentFrame, float parentOpacity,
              std::vector<Rect>* damage = nullptr);
// Draws again only the nodes whose last record meets the canvas's clip (a
// region repainted over the previous frame).
void redrawTree(Node& node, Canvas& canvas, const Frame& parentFrame, float parentOpacity);
// Every hit-testable node under the point, topmost first; clipped parts do not count.
void collectHits(Node& node, const Frame& parentFrame, Vec2 point, std::vector<Node*>& out);
// The frame a root node's parent stands for: the whole logical screen.
inline Frame screenFrame() { return {}; }

}  // namespace lingka::engine
