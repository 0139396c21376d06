/*
 * Builds and edits a tree of rectangles, lays it out, draws it and finds the nodes under a point.
 * A parent owns its children, and changes that show set the dirty flag on the root. A subtree
 * taken out first gives the areas it drew to the root's damage list. The full draw pass resolves
 * each rectangle against its parent's size, records what the node drew and lists changed areas;
 * the region pass relies on those records, so a full pass has to come before it. Nodes marked by
 * destroyLater stay in the tree, undrawn, until sweepDoomed removes them.
 */
#include "engine/Node.h"

#include <algorithm>
#include <utility>

#include "engine/Canvas.h"

namespace lingka::engine {

// Shares the node's own cell, not the node: the destructor nulls that cell, and every reference
// made from it then reads as empty.
NodeRef::NodeRef(const Node* n) : alive_(n ? n->alive_ : nullptr) {}

Node::Node(std::string n) : name(std::move(n)), alive_(std::make_shared<Node*>(this)) {}

Node::~Node() {
    *alive_ = nullptr;
    // Children go first, so that a child's destructor still finds its parent whole.
    while (!children_.empty()) children_.pop_back();
}

// An index past the end is cut to the end: with three children, 9 becomes 3 and the new child is
// on top.
Node& Node::addChild(std::unique_ptr<Node> child, std::optional<std::size_t> index) {
    Node& c = *child;
    c.parent_ = this;
    const std::size_t at = std::min(index.value_or(children_.size()), children_.size());
    children_.insert(children_.begin() + static_cast<std::ptrdiff_t>(at), std::move(child));
    // A node marked while its subtree was detached could flag only the ancestors it had then. The
    // flag is carried on to the new ones, or sweepDoomed would stop above it.
    if (c.sweepNeeded_ || c.doomed_)
        for (Node* n = this; n; n = n->parent_) n->sweepNeeded_ = true;
    markDirty();
    return c;
}

std::unique_ptr<Node> Node::detach() {
    if (!parent_) return nullptr;
    Node* p = parent_;
    auto& siblings = p->children_;
    auto it = std::find_if(siblings.begin(), siblings.end(), [&](const auto& c) { return c.get() == this; });
    // Must run while parent_ is still set: the old areas go to root(), which would be this node
    // itself once it is cut off, and the screen would never repaint them.
    forgetDrawn();
    // Ownership is moved out before the erase, which then drops an empty pointer instead of
    // destroying this node.
    std::unique_ptr<Node> self = std::move(*it);
    siblings.erase(it);
    p->markDirty();
    parent_ = nullptr;
    return self;
}

// Does nothing on a root, which has no parent to take it from. The new parent must not lie inside
// this node's own subtree, as the two would then own each other.
void Node::moveTo(Node& newParent, std::optional<std::size_t> index) {
    if (!parent_) return;
    // Keep the place on screen meaningful for callers that re-anchor afterwards.
    auto self = detach();
    newParent.addChild(std::move(self), index);
}

void Node::destroyLater() {
    if (doomed_) return;
    doomed_ = true;
    markDirty();
    // Flags the whole path to the root, which lets sweepDoomed pass over branches with nothing to
    // remove.
    Node* n = this;
    while (n) {
        n->sweepNeeded_ = true;
        n = n->parent_;
    }
}

void Node::sweepDoomed() {
    if (!sweepNeeded_) return;
    // Cleared before the walk, so a destructor that marks another node during the sweep sets it
    // again for the next one.
    sweepNeeded_ = false;
    std::vector<std::unique_ptr<Node>> gone;
    for (auto it = children_.begin(); it != children_.end();) {
        if ((*it)->doomed_) {
            (*it)->forgetDrawn();
            gone.push_back(std::move(*it));
            it = children_.erase(it);
        } else {
            (*it)->sweepDoomed();
            ++it;
        }
    }
    if (!gone.empty()) markDirty();
    // Destroyed after the list is whole again, in case a destructor looks at it.
    gone.clear();
}

void Node::removeAllChildren() {
    if (children_.empty()) return;
    for (auto& c : children_) c->forgetDrawn();
    // The list is emptied before any child is destroyed, so a destructor that looks at this node
    // finds no dying siblings.
    auto gone = std::move(children_);
    children_.clear();
    markDirty();
    gone.clear();
}

std::size_t Node::siblingIndex() const {
    if (!parent_) return 0;
    const auto& s = parent_->children_;
    return static_cast<std::size_t>(
        std::find_if(s.begin(), s.end(), [&](const auto& c) { return c.get() == this; }) - s.begin());
}

// The index counts the list without this node: in A, B, C, moving A to 1 gives B, A, C.
void Node::setSiblingIndex(std::size_t index) {
    if (!parent_) return;
    Node* p = parent_;
    auto self = detach();
    p->addChild(std::move(self), index);
}

Node& Node::root() {
    Node* n = this;
    while (n->parent_) n = n->parent_;
    return *n;
}

const Node& Node::root() const {
    const Node* n = this;
    while (n->parent_) n = n->parent_;
    return *n;
}

// Depth first, the node itself before its children. Of two equal names, one deep in an earlier
// child wins over a later direct child.
Node* Node::find(std::string_view n) {
    if (name == n) return this;
    for (auto& c : children_)
        if (Node* f = c->find(n)) return f;
    return nullptr;
}

UiRoot* Node::ui() const { return root().ui_; }

void Node::setAnchoring(const Anchoring& a) {
    anchoring_ = a;
    markDirty();
}

void Node::setRect(const Rect& r) { setAnchoring({{0, 0}, {0, 0}, {0, 0}, r.pos(), r.size()}); }

void Node::fillParent(float left, float top, float right, float bottom) {
    // With the anchors at opposite corners the size is what is added to the parent's: margins of
    // 10 and 30 in a parent 200 wide give -40, so a width of 160.
    setAnchoring({{0, 0}, {1, 1}, {0, 0}, {left, top}, {-left - right, -top - bottom}});
}

void Node::pinAt(Vec2 fraction, Vec2 offset, Vec2 size) { setAnchoring({fraction, fraction, fraction, offset, size}); }

void Node::setPos(Vec2 p) {
    if (anchoring_.pos == p) return;
    anchoring_.pos = p;
    markDirty();
}

void Node::setSize(Vec2 s) {
    if (anchoring_.size == s) return;
    anchoring_.size = s;
    markDirty();
}

// Worked out afresh on each call, as the parent's size() asks its own parent in turn up to the
// root. Nothing is cached, so a resized ancestor needs no notice to its children.
Rect Node::localRect() const {
    const Vec2 parentSize = parent_ ? parent_->size() : Vec2{kLogicalWidth, kLogicalHeight};
    return anchoring_.resolve(parentSize);
}

namespace {
Frame frameIn(const Frame& parentFrame, const Rect& r, Vec2 pivot, float scale) {
    // Scale about the pivot: a point q of the node lands at pivotPoint + scale * (q - pivotLocal).
    const Vec2 pivotLocal{pivot.x * r.w, pivot.y * r.h};
    // A node 100 wide with pivot 0.5 and scale 2 starts 50 * (1 - 2) = -50 from its unscaled left
    // edge, which keeps its centre in place.
    const Vec2 inParent = r.pos() + pivotLocal * (1 - scale);
    return {parentFrame.toWorld(inParent), parentFrame.scale * scale};
}
}  // namespace

Frame Node::childFrame(const Frame& parentFrame) const {
    return frameIn(parentFrame, localRect(), anchoring_.pivot, scale_);
}

Frame Node::frame() const {
    const Frame parentFrame = parent_ ? parent_->frame() : screenFrame();
    return childFrame(parentFrame);
}

Rect Node::worldRect() const {
    const Rect r = localRect();
    return frame().toWorld(Rect{0, 0, r.w, r.h});
}

void Node::setVisible(bool v) {
    if (visible_ == v) return;
    visible_ = v;
    markDirty();
}

// Opacity is not looked at: a node faded to 0 counts as shown here, though the draw pass skips it.
bool Node::shownInTree() const {
    for (const Node* n = this; n; n = n->parent_)
        if (!n->visible_ || n->doomed_) return false;
    return true;
}

void Node::setOpacity(float o) {
    // Clamped before the comparison, so setting 1.5 on an opaque node causes no redraw.
    o = std::clamp(o, 0.0f, 1.0f);
    if (opacity_ == o) return;
    opacity_ = o;
    markDirty();
}

void Node::setColor(Color c) {
    if (color_ == c) return;
    color_ = c;
    markDirty();
}

void Node::setScale(float s) {
    if (scale_ == s) return;
    scale_ = s;
    markDirty();
}

void Node::setClipsChildren(bool c) {
    clip_ = c;
    markDirty();
}

bool Node::containsLocal(Vec2 p) const {
    const Vec2 s = size();
    // The right and bottom edges are outside, so a point on the edge shared by two neighbours
    // belongs to one of them.
    return p.x >= 0 && p.y >= 0 && p.x < s.x && p.y < s.y;
}

void Node::markDirty() { root().dirty_ = true; }

void Node::forgetDrawn() {
    std::vector<Rect>& damage = root().damage_;
    struct Walk {
        static void forget(Node& n, std::vector<Rect>& out) {
            if (n.drawn_.bounds.w > 0 && n.drawn_.bounds.h > 0) out.push_back(n.drawn_.bounds);
            n.drawn_ = {};
            for (auto& c : n.children_) forget(*c, out);
        }
    };
    Walk::forget(*this, damage);
}

bool Node::takeDirty() { return std::exchange(dirty_, false); }

// Walks the tree as a frame draws it. The full pass records what each node
// draws and, when asked, lists the areas whose drawing changed; the region
// pass repaints the nodes whose record meets the clip.
struct DrawPass {
    Canvas& canvas;
    std::vector<Rect>* damage = nullptr;
    bool region = false;

    // Lists both the old area, to be uncovered, and the new one: a node that moved gives two
    // rectangles. The record is replaced even when no list was asked for.
    void changed(Node& n, const DrawnRecord& now) {
        if (n.drawn_ == now) return;
        if (damage) {
            if (n.drawn_.bounds.w > 0 && n.drawn_.bounds.h > 0) damage->push_back(n.drawn_.bounds);
            if (now.bounds.w > 0 && now.bounds.h > 0) damage->push_back(now.bounds);
        }
        n.drawn_ = now;
    }
    // A subtree that is not drawn any more leaves its old areas to repaint.
    void vanish(Node& n) {
        // A subtree hidden since its last vanish has nothing left to give up.
        if (region || !n.recordsBelow_) return;
        changed(n, {});
        for (auto& c : n.children_) vanish(*c);
        n.recordsBelow_ = false;
        n.treeBounds_ = {};
    }
    static bool empty(const Rect& r) { return r.w <= 0 || r.h <= 0; }
    static Rect joined(const Rect& a, const Rect& b) {
        // An empty rectangle is left out, or one at 0, 0 would stretch bounds at 500, 500 back to
        // the corner.
        if (empty(a)) return b;
        if (empty(b)) return a;
        const float l = std::min(a.x, b.x), t = std::min(a.y, b.y);
        return {l, t, std::max(a.right(), b.right()) - l, std::max(a.bottom(), b.bottom()) - t};
    }

    void draw(Node& n, const Frame& parentFrame, Vec2 parentSize, float parentOpacity) {
        // A region pass goes down only where this frame's records meet it.
        if (region && (empty(n.treeBounds_) || !n.treeBounds_.intersects(canvas.clip()))) return;
        const float opacity = parentOpacity * n.opacity();
        if (!n.visible() || n.doomed() || opacity <= 0) return vanish(n);
        const Rect r = n.anchoring().resolve(parentSize);
        const Frame f = frameIn(parentFrame, r, n.anchoring().pivot, n.scale());
        const Rect world = f.toWorld(Rect{0, 0, r.w, r.h});
        // A node without width and height is still drawn, since draw() is not held to the
        // rectangle.
        const bool onScreen = world.intersects(canvas.clip()) || (r.w == 0 && r.h == 0);
        // Off screen, a clipping node can show no child, so the subtree is given up whole. Without
        // clipping the walk goes on, as children may lie outside their parent.
        if (n.clipsChildren() && !onScreen) return vanish(n);
        if (region) {
            const Rect& b = n.drawn_.bounds;
            if (b.w > 0 && b.h > 0 && b.intersects(canvas.clip())) n.draw(canvas, f, opacity);
        } else {
            n.recordsBelow_ = true;
            canvas.beginRecord();
            if (onScreen) n.draw(canvas, f, opacity);
            // The record is closed before the children are walked, so it holds this node's own
            // drawing alone; treeBounds_ gathers theirs below.
            changed(n, canvas.endRecord());
        }
        if (!region) n.treeBounds_ = n.drawn_.bounds;
        if (n.children().empty()) return;
        if (n.clipsChildren()) canvas.pushClip(world);
        for (std::size_t i = 0; i < n.children().size(); ++i) {
            Node& c = *n.children()[i];
            draw(c, f, r.size(), opacity);
            if (!region) n.treeBounds_ = joined(n.treeBounds_, c.treeBounds_);
        }
        if (n.clipsChildren()) canvas.popClip();
    }
};

namespace {
void hitsIn(Node& n, const Frame& parentFrame, Vec2 parentSize, Vec2 point, const Rect& clip,
            std::vector<Node*>& out) {
    // Opacity plays no part, so a fully transparent node can still be hit.
    if (!n.visible() || n.doomed()) return;
    const Rect r = n.anchoring().resolve(parentSize);
    const Frame f = frameIn(parentFrame, r, n.anchoring().pivot, n.scale());
    const bool inside = clip.contains(point) && n.containsLocal(f.toLocal(point));
    if (n.clipsChildren() && !inside) return;
    const Rect childClip = n.clipsChildren() ? clip.intersection(f.toWorld(Rect{0, 0, r.w, r.h})) : clip;
    // Last child first and the node itself after them all, the reverse of the drawing order, which
    // puts the topmost hit at the front of the list.
    for (std::size_t i = n.children().size(); i-- > 0;) hitsIn(*n.children()[i], f, r.size(), point, childClip, out);
    if (inside && n.hitTestable()) out.push_back(&n);
}
}  // namespace

void drawTree(Node& node, Canvas& canvas, const Frame& parentFrame, float parentOpacity, std::vector<Rect>* damage) {
    const Vec2 parentSize = node.parent() ? node.parent()->size() : Vec2{kLogicalWidth, kLogicalHeight};
    DrawPass{canvas, damage, false}.draw(node, parentFrame, parentSize, parentOpacity);
}

void redrawTree(Node& node, Canvas& canvas, const Frame& parentFrame, float parentOpacity) {
    const Vec2 parentSize = node.parent() ? node.parent()->size() : Vec2{kLogicalWidth, kLogicalHeight};
    DrawPass{canvas, nullptr, true}.draw(node, parentFrame, parentSize, parentOpacity);
}

void collectHits(Node& node, const Frame& parentFrame, Vec2 point, std::vector<Node*>& out) {
    const Vec2 parentSize = node.parent() ? node.parent()->size() : Vec2{kLogicalWidth, kLogicalHeight};
    // A generous clip: the whole layout plane.
    const Rect everything{-1e7f, -1e7f, 2e7f, 2e7f};
    hitsIn(node, parentFrame, parentSize, point, everything, out);
}

}  // namespace lingka::engine
