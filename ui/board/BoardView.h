// The card-pool board view: one card view per slot of the board's entries,
// in boardRows rows filled column by column, scrolled sideways. It draws
// what the board holds: the rules change the board themselves and announce
// a BoardChange (boardChanged), and the view redraws exactly the slots it
// names, shows its notices and flies its goods. It keeps spare views for
// reuse, the drag placeholders and the layer where goods fly to their stack.
// The main screen places it in its board area and subscribes it while the
// board is shown.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "core/board/CardEntry.h"
#include "core/EventManager.h"
#include "engine/Geometry.h"
#include "engine/Node.h"
#include "engine/Routines.h"

namespace lingka::engine {
class App;
class ScrollView;
}  // namespace lingka::engine

namespace lingka::ui {

class DraggableCard;
class CardView;
class CatalogueCard;
class EmptyCard;
class FlyingCardLayer;

class BoardView : public engine::Node {
public:
    // Builds the board from the entries of the run state and starts
    // drawing the board's changes.
    explicit BoardView(engine::App& app);
    ~BoardView() override;

    engine::App& app() { return app_; }

    // ---- Building ----

    // Every card view made again from the board's entries (after a load).
    void rebuildAll();
    // Shown and drawing the board's changes, or hidden and deaf to them.
    void setActive(bool active);
    bool active() const { return !subscriptions_.empty(); }
    // Scrolls to the first column, keeping the vertical place.
    void scrollToLeftEdge();
    // Scrolls slot N into view; its centre on the screen, nothing for a slot
    // off the board.
    std::optional<engine::Vec2> revealSlot(int slot);
    int slotCount() const { return static_cast<int>(slotViews.size()); }
    CardView* cardAt(int slot) const;
    // Where slot N's card is on the screen (scrolled out of view or not).
    std::optional<engine::Rect> slotScreenRect(int slot) const;
    // One log line per view ("3|c-50002-70-70") and the number of views.
    void logSlots() const;

    // What a board rule did: its notices shown, its slots made again or
    // refreshed, its fly card sent.
    void applyChange(const BoardChange& change);
    FlyingCardLayer& flyCards() { return *flyingCards_; }
    engine::ScrollView& scrollView() { return *scroll_; }
    float cardScale() const { return scale_; }

    // ---- Dragging (the card views call these) ----

    // Dragging needs a sound device clock, as everything else does.
    bool dragEnabled() const;
    // A placeholder stands in slot N while its card is lifted.
    EmptyCard& takePlaceholder(int slot);
    void returnPlaceholder(EmptyCard& placeholder);
    // Moves a view into the drag layer where it is on the screen now.
    void liftIntoDragLayer(CardView& view);
    // Puts a view into its slot's place (view.boardSlot), gliding there from where it is.
    void settleView(CardView& view, bool glide);
    // The board's card under the point, ignoring the dragged one; null over
    // anything else.
    CardView* cardUnder(engine::Vec2 pos, const CardView& dragged) const;
    void dragStarted(DraggableCard& card, engine::Vec2 pos);
    void dragMoved(engine::Vec2 pos);
    void dragEnded();
    // A lifted material into the ring or a map into the collection, as the
    // model decided; false when the model refused.
    bool putAwayCard(DraggableCard& card);
    // The two slots exchange their entries and their views; false when the
    // board refused (a slot off the board).
    bool swapSlots(int slotA, int slotB);

    // ---- Furnaces ----

    // Drives the furnaces' production cycles with game time while any
    // produces; started again whenever a furnace starts.
    void startFurnaceClock();
    static constexpr double furnaceStep = 5.0 / 64;  // exact in binary: 64 steps make a cycle

    // ---- Event handlers ----
    void OnChangePlayerName();

    // Layout of the board, in the grid's own units (the grid is scaled to
    // the height of the board area).
    static constexpr float pitchX = 226;  // from one column to the next
    static constexpr float pitchY = 236;  // from one row to the next
    static constexpr float padX = 20;
    static constexpr float padY = 6;
    static constexpr float scrollBarHeight = 24;  // layout units under the grid
    static constexpr double flyCardDelay = 0.5;  // seconds before a stack shows what flew to it
    static constexpr std::size_t spareViewsPerKind = 6;

    void draw(engine::Canvas& canvas, const engine::Frame& frame, float opacity) override;

private:
    void subscribe();
    void layoutBoard();
    void buildBackground();
    int columns() const;
    // The rectangle of slot N's view in the grid.
    engine::Rect cellRect(int slot) const;
    void rebuildSlot(int slot);
    std::unique_ptr<CardView> makeView(int slot);
    std::unique_ptr<CatalogueCard> makeCatalogueCard(int typeValue, int ccId);
    std::unique_ptr<CardView> takeSpare(int key);
    void release(CardView* view);
    engine::Rect viewportRect() const;
    engine::Routine edgeScroll();
    engine::Routine furnaceClock();

    engine::App& app_;
    engine::ScrollView* scroll_ = nullptr;
    engine::Node* grid_ = nullptr;        // scaled; holds the table and the cards
    engine::Node* background_ = nullptr;  // tiles of the table under the cards
    engine::Node* cardsLayer_ = nullptr;
    engine::Node* dragLayer_ = nullptr;  // the drag layer: spare placeholders and the lifted card
    FlyingCardLayer* flyingCards_ = nullptr;

    // slotViews[i] shows entry i; the views belong to cardsLayer_ (or to the
    // drag layer while lifted).
    std::vector<CardView*> slotViews;
    std::vector<EmptyCard*> placeholders_;
    struct Spare {
        std::uint64_t frame = 0;  // when it was given back: never reused in the same frame
        std::unique_ptr<CardView> view;
    };
    std::map<int, std::vector<Spare>> spares_;

    float scale_ = 1;
    engine::Vec2 laidOutFor_{-1, -1};
    int laidOutColumns_ = -1;
    DraggableCard* lifted_ = nullptr;
    engine::Vec2 pointer_;
    engine::RoutineHandle edgeScroll_;
    engine::RoutineHandle furnaceClock_;
    engine::RoutineGroup routines_;
    std::vector<Subscription> subscriptions_;
};

}  // namespace lingka::ui
