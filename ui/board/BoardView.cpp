/*
 * Keeps one view per board entry and turns announced board changes into redrawn slots, popups and
 * flying goods. The rules alter the run state first; applyChange then rebuilds or refreshes the
 * slots named. Replaced views go through release into a pool by kind, from which makeView takes
 * them again in a later frame. A lifted card leaves the cards layer for the drag layer while a
 * placeholder can stand in its slot, and settleView brings it back. Timed work belongs to
 * routines_ and events to subscriptions_, which both end with the board.
 */
#include "ui/board/BoardView.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/RunData.h"
#include "core/Services.h"
#include "engine/App.h"
#include "engine/Button.h"
#include "engine/Canvas.h"
#include "engine/Image.h"
#include "engine/ScrollView.h"
#include "ui/shell/AudioManager.h"
#include "ui/kit/BreathingEffect.h"
#include "ui/kit/Theme.h"
#include "ui/board/FlyingCardLayer.h"
#include "ui/cards/CardLayout.h"
#include "ui/cards/BlueprintCard.h"
#include "ui/cards/BookCard.h"
#include "ui/cards/CommonMaterialCard.h"
#include "ui/cards/CurrencyCard.h"
#include "ui/cards/EquipmentMaterialCard.h"
#include "ui/cards/EmptyCard.h"
#include "ui/cards/EquipmentCard.h"
#include "ui/cards/EquipmentFurnaceCard.h"
#include "ui/cards/MapCard.h"
#include "ui/cards/RealmCard.h"
#include "ui/cards/RealmExpCard.h"
#include "ui/cards/GiftCard.h"
#include "ui/cards/InertCard.h"
#include "ui/cards/ManufactoryCard.h"
#include "ui/cards/MedicineCard.h"
#include "ui/cards/MedicineFurnaceCard.h"
#include "ui/cards/MenuCard.h"
#include "ui/cards/MedicineMaterialCard.h"

namespace lingka::ui {

using engine::Rect;
using engine::Vec2;

namespace {

constexpr float tileSize = 512;
constexpr double glideSeconds = 0.12;
// A lifted card near the board's left or right edge scrolls it, faster the closer it is.
constexpr float edgeZone = 110;
constexpr float edgeSpeed = 1400;  // layout units per second at the very edge

// The thin bar under the board that shows, and moves, how far it is scrolled.
class BoardScrollBar final : public engine::Node {
public:
    explicit BoardScrollBar(engine::ScrollView& view) : Node("scrollBar"), view_(view) { setHitTestable(true); }

    void draw(engine::Canvas& canvas, const engine::Frame& frame, float opacity) override {
        // With nothing to scroll the bar stays undrawn, which also keeps the division by range
        // below from dividing by zero.
        const float range = view_.maxScroll().x;
        if (range <= 0) return;
        const Rect track = frame.toWorld(trackRect());
        // The kit's horizontal bars, their round ends shrunk to the bar's height.
        const float caps = track.h / 36;
        canvas.drawImageSliced(theme::img::progressBack, track, theme::barSlices, caps,
                               engine::kWhite.withAlpha(opacity));
        // The thumb is as wide as the visible share of the content, but at least 60. With a track
        // of 1000, a view of 800 and content of 3200 it is 250 wide; scrolled 1200 of 2400, it
        // stands halfway along its free 750, at 375.
        const float share = view_.size().x / view_.contentSize().x;
        const float w = std::max(track.w * share, 60.0f);
        const float x = track.x + (track.w - w) * (view_.scroll().x / range);
        canvas.drawImageSliced(theme::img::barExp, {x, track.y, w, track.h}, theme::barSlices, caps,
                               engine::kWhite.withAlpha(opacity));
    }

    bool onPointerDown(const engine::PointerEvent& e) override {
        // A press is declined when the whole board fits, since there is no scroll to set.
        if (view_.maxScroll().x <= 0) return false;
        scrollTo(e.pos);
        return true;
    }
    bool onDragBegin(const engine::PointerEvent& e) override {
        scrollTo(e.pos);
        return true;
    }
    void onDrag(const engine::PointerEvent& e) override { scrollTo(e.pos); }
    void onDragEnd(const engine::PointerEvent& e) override { scrollTo(e.pos); }

private:
    Rect trackRect() const {
        const Vec2 s = size();
        // 14 units are left free at either end and the 12-unit track is centred in height: a bar
        // 24 high gets y = 6. A bar narrower than 28 gives a track of width 0, not a negative one.
        return {14, (s.y - 12) / 2, std::max(0.0f, s.x - 28), 12};
    }
    void scrollTo(Vec2 screen) {
        const Rect track = trackRect();
        // The pointer's place on the track is taken directly as the scrolled share, so a quarter
        // of the way along gives t = 0.25. Points past the ends clamp to 0 or 1, and the divisor
        // of at least 1 covers a track of width 0.
        const float t = std::clamp((toLocal(screen).x - track.x) / std::max(track.w, 1.0f), 0.0f, 1.0f);
        view_.setScroll({t * view_.maxScroll().x, view_.scroll().y});
    }
    engine::ScrollView& view_;
};

// The gilt edge around the board, over the scrolled cards.
class BoardFrame final : public engine::Node {
public:
    BoardFrame() : Node("frame") {}
    void draw(engine::Canvas& canvas, const engine::Frame& frame, float opacity) override {
        const Vec2 s = size();
        canvas.strokeRect(frame.toWorld(Rect{0, 0, s.x, s.y}), theme::goldDark.withAlpha(opacity), 4 * frame.scale);
        canvas.strokeRect(frame.toWorld(Rect{5, 5, s.x - 10, s.y - 10}), theme::gold.withAlpha(opacity * 0.7f),
                          1.5f * frame.scale);
    }
};

bool isPlaceholder(const CardView* view) {
    // The cast gives null for a null view as well as for other card kinds, so both answer false;
    // so does the plain empty card of a free slot.
    const auto* empty = dynamic_cast<const EmptyCard*>(view);
    return empty && empty->isPlaceholder;
}

bool contains(const engine::Node* ancestor, const engine::Node* node) {
    // The walk starts at the node itself, so a node counts as containing itself.
    for (const engine::Node* n = node; n; n = n->parent())
        if (n == ancestor) return true;
    return false;
}

}  // namespace

BoardView::BoardView(engine::App& app) : Node("CardsPool"), app_(app) {
    fillParent();
    scroll_ = &add<engine::ScrollView>(true, false, "cardPoolView");
    grid_ = &scroll_->content().add<engine::Node>("grid");
    background_ = &grid_->add<engine::Node>("table");
    cardsLayer_ = &grid_->add<engine::Node>("cards");
    add<BoardScrollBar>(*scroll_);
    add<BoardFrame>().fillParent();
    dragLayer_ = &add<engine::Node>("tmpCardContainer");
    flyingCards_ = &add<FlyingCardLayer>(app_);
    flyingCards_->fillParent();

    // Spare placeholders, made once the clock check lets cards be dragged.
    if (dragEnabled())
        for (int i = 0; i < RunData::dragPlaceholderCount; ++i) {
            auto& placeholder = dragLayer_->add<EmptyCard>(*this, true);
            placeholder.setVisible(false);
            placeholders_.push_back(&placeholder);
        }

    // The slots are filled before the subscription begins, so the first boardChanged event already
    // finds a view for each entry.
    rebuildAll();
    setActive(true);
}

BoardView::~BoardView() {
    // The handlers and routines hold a pointer to this board, so they are stopped before its
    // members are destroyed.
    subscriptions_.clear();
    routines_.cancelAll();
}

// ---- Layout ----

int BoardView::columns() const {
    // Rounds up, so a partly filled last column still counts: with 3 rows, 10 slots give (10 + 2)
    // / 3 = 4 columns. An empty board is treated as one slot, so the layout never has zero
    // columns.
    const int n = std::max(1, static_cast<int>(slotViews.size()));
    return std::max(1, (n + RunData::boardRows - 1) / RunData::boardRows);
}

Rect BoardView::cellRect(int slot) const {
    const int col = slot / RunData::boardRows;
    const int row = slot % RunData::boardRows;
    const Rect& face = cardlayout::face;
    // The slot well sits 8 units around the card; the view 16.
    const float faceX = padX + 8 + static_cast<float>(col) * pitchX;
    // Slots run down a column before the next one starts: with 3 rows, slot 4 is column 1, row 1,
    // and its face begins at x = 20 + 8 + 226 = 254 and y = 6 + 8 + 236 = 250. The face's offset
    // inside the view is then taken off, as the result is the rectangle of the whole view.
    const float faceY = padY + 8 + static_cast<float>(row) * pitchY;
    return {faceX - face.x, faceY - face.y, cardlayout::viewSize.x, cardlayout::viewSize.y};
}

void BoardView::layoutBoard() {
    Vec2 area = size();
    // Before the main screen places the board, it is laid out for its usual place.
    if (area.x <= 0 || area.y <= 0) area = theme::boardRect.size();
    const int cols = columns();
    const Vec2 natural{2 * padX + static_cast<float>(cols - 1) * pitchX + 186,
                       2 * padY + static_cast<float>(RunData::boardRows - 1) * pitchY + 236};
    // The height alone decides the scale; the width is left to scrolling. With 3 rows the natural
    // height is 12 + 2 * 236 + 236 = 720, so an area 744 high, less 24 for the bar, gives a scale
    // of 1.
    scale_ = std::clamp((area.y - scrollBarHeight) / natural.y, 0.3f, 1.25f);

    scroll_->setRect({0, 0, area.x, natural.y * scale_});
    grid_->setRect({0, 0, natural.x, natural.y});
    grid_->setScale(scale_);
    // The content is never narrower than the area, so a board with few columns has no sideways
    // range and its scroll bar stays hidden.
    scroll_->setContentSize({std::max(natural.x * scale_, area.x), natural.y * scale_});
    for (engine::Node* layer : {background_, cardsLayer_}) layer->setRect({0, 0, natural.x, natural.y});
    // The bar is looked up by the name BoardScrollBar gives itself; the two have to stay the same,
    // or the bar gets no rectangle.
    if (engine::Node* bar = find("scrollBar")) bar->setRect({0, natural.y * scale_, area.x, scrollBarHeight});
    // Dividing by the scale makes the scaled layer cover the area exactly. It has the grid's scale
    // so that a card keeps its size on the screen when it moves between the two.
    dragLayer_->setRect({0, 0, area.x / scale_, area.y / scale_});
    dragLayer_->setScale(scale_);

    // The table's natural size depends only on the column count, as the number of rows is fixed,
    // so a resize of the area alone needs no new tiles.
    if (cols != laidOutColumns_) {
        laidOutColumns_ = cols;
        buildBackground();
    }
    // The real size is stored, not the stand-by area used above, so draw sees a difference and
    // lays out again once the board has been placed.
    laidOutFor_ = size();
}

void BoardView::buildBackground() {
    background_->removeAllChildren();
    const Vec2 s = background_->size();
    // The grain runs up and down: tiles side by side, each stretched to the
    // board's height, so no seam crosses the rows.
    for (float x = 0; x < s.x; x += tileSize) {
        auto& tile = background_->add<engine::Image>(theme::img::boardTile, "tile");
        // Tiles start 512 apart but are 514 wide, so neighbours overlap by 2 units and scaling
        // opens no gap. Six columns are 1356 units wide and take three tiles, at 0, 512 and 1024,
        // the last one running past the edge.
        tile.setRect({x, 0, tileSize + 2, s.y});
    }
}

void BoardView::draw(engine::Canvas& canvas, const engine::Frame& frame, float opacity) {
    // The board area's size is known once the main screen has placed the board.
    if (size() != laidOutFor_) layoutBoard();
    // Under the scroll bar; the table's tiles cover the rest.
    const Vec2 s = size();
    const float top = scroll_->localRect().bottom();
    canvas.fillRect(frame.toWorld(Rect{0, top, s.x, s.y - top}), theme::woodDark.withAlpha(opacity));
}

Rect BoardView::viewportRect() const { return scroll_->worldRect(); }

// ---- Building ----

void BoardView::rebuildAll() {
    // The old views are all given back first. As a spare can't be reused in the frame it came
    // back, the new board is built from older spares or fresh views, never from those just
    // released.
    for (CardView* view : slotViews) release(view);
    slotViews.clear();
    RunData& run = RunData::instance();
    const int n = static_cast<int>(run.boardEntries().size());
    // Sized before layoutBoard, because columns() counts slotViews. The entries are null until the
    // loop fills them.
    slotViews.resize(static_cast<std::size_t>(n), nullptr);
    layoutBoard();
    for (int i = 0; i < n; ++i) {
        std::unique_ptr<CardView> view = makeView(i);
        CardView* shown = view.get();
        cardsLayer_->addChild(std::move(view));
        slotViews[static_cast<std::size_t>(i)] = shown;
        settleView(*shown, false);
    }
}

// Makes or reuses the view for one entry and hands it over unparented; the caller adds it to the
// cards layer and records it in slotViews. The result is never null: an inert entry, or a card
// whose type has no class, ends as an InertCard showing the entry's text.
std::unique_ptr<CardView> BoardView::makeView(int slot) {
    const CardEntry entry = RunData::instance().slotEntry(slot);
    std::unique_ptr<CardView> view;
    switch (entry.kind) {
        case CardEntryKind::empty:
            view = takeSpare(CardView::emptyKey);
            if (!view) view = std::make_unique<EmptyCard>(*this, false);
            break;
        case CardEntryKind::menu: {
            std::unique_ptr<CardView> spare = takeSpare(CardView::menuKey);
            // The downcast is unchecked and relies on the pool key: whatever is filed under
            // menuKey has to be a MenuCard. The same holds for inertKey and for the type values of
            // catalogue cards.
            auto menu = spare ? std::unique_ptr<MenuCard>(static_cast<MenuCard*>(spare.release()))
                              : std::make_unique<MenuCard>(*this);
            menu->boardSlot = slot;
            menu->setMenuCardData(entry.menuValue);
            view = std::move(menu);
            break;
        }
        case CardEntryKind::card: {
            std::unique_ptr<CatalogueCard> card = makeCatalogueCard(entry.typeValue, entry.ccId);
            if (!card) break;
            card->boardSlot = slot;
            // For a card that is not a material the last field of the entry is its instance id.
            // setUp gets the field in either case, and runs after the slot and ids are in place.
            if (!card->isMaterialCard) card->instanceId = entry.lastField;
            card->setUp(entry.lastField);
            view = std::move(card);
            break;
        }
        case CardEntryKind::inert: break;
    }
    if (!view) {
        std::unique_ptr<CardView> spare = takeSpare(CardView::inertKey);
        auto inert = spare ? std::unique_ptr<InertCard>(static_cast<InertCard*>(spare.release()))
                           : std::make_unique<InertCard>(*this);
        inert->setInertData(entry.text);
        view = std::move(inert);
    }
    view->boardSlot = slot;
    view->name = std::to_string(slot);
    return view;
}

std::unique_ptr<CatalogueCard> BoardView::makeCatalogueCard(int typeValue, int ccId) {
    std::unique_ptr<CatalogueCard> card;
    if (std::unique_ptr<CardView> spare = takeSpare(typeValue))
        card.reset(static_cast<CatalogueCard*>(spare.release()));
    else
        switch (typeValue) {
            case 50000: card = std::make_unique<MapCard>(*this); break;
            case 50001: card = std::make_unique<CurrencyCard>(*this); break;
            case 50002: card = std::make_unique<CommonMaterialCard>(*this); break;
            case 50003: card = std::make_unique<BookCard>(*this); break;
            case 50004: card = std::make_unique<BlueprintCard>(*this); break;
            case 50005: card = std::make_unique<MedicineMaterialCard>(*this); break;
            case 50006: card = std::make_unique<EquipmentMaterialCard>(*this); break;
            case 50007: card = std::make_unique<MedicineFurnaceCard>(*this); break;
            case 50008: card = std::make_unique<EquipmentFurnaceCard>(*this); break;
            case 50009: card = std::make_unique<MedicineCard>(*this); break;
            case 50010: card = std::make_unique<EquipmentCard>(*this); break;
            case 50011: card = std::make_unique<ManufactoryCard>(*this); break;
            case 50012: card = std::make_unique<RealmCard>(*this); break;
            case 50013: card = std::make_unique<RealmExpCard>(*this); break;
            case 50014: card = std::make_unique<GiftCard>(*this); break;
            default: return nullptr;
        }
    // Set for reused and new cards alike, so a spare doesn't keep the id it had in its former
    // slot.
    card->commonCardId = ccId;
    return card;
}

std::unique_ptr<CardView> BoardView::takeSpare(int key) {
    auto it = spares_.find(key);
    if (it == spares_.end()) return nullptr;
    const std::uint64_t now = app_.scheduler().frame();
    auto& list = it->second;
    // Only spares from an earlier frame qualify: one given back in frame 100 can be taken from
    // frame 101 on. Until then a handler of that view may still be on the call stack and must not
    // find it turned into another card.
    for (auto s = list.begin(); s != list.end(); ++s)
        if (s->frame < now) {
            std::unique_ptr<CardView> view = std::move(s->view);
            list.erase(s);
            view->setVisible(true);
            return view;
        }
    return nullptr;
}

void BoardView::release(CardView* view) {
    if (!view) return;
    // A lifted card can be replaced by a board change during its drag; the pointer is dropped so
    // that count and swapSlots don't go by a view that is now a spare.
    if (view == lifted_) lifted_ = nullptr;
    view->recycle();
    std::unique_ptr<engine::Node> node = view->detach();
    // detach hands over ownership from the parent; without a node there is nothing to pool.
    if (!node) return;
    auto& list = spares_[view->poolKey()];
    // Beyond a few spares a view is dropped, a frame later than it was
    // given back, as its own handler may still be running now.
    const std::uint64_t now = app_.scheduler().frame();
    std::erase_if(list, [&](const Spare& s) { return s.frame < now && list.size() > spareViewsPerKind; });
    list.push_back({now, std::unique_ptr<CardView>(static_cast<CardView*>(node.release()))});
}

void BoardView::rebuildSlot(int slot) {
    RunData& run = RunData::instance();
    // The slot numbers in a change can only be matched to views while both lists have the same
    // length. Otherwise the single slot is given up for a full rebuild, which covers it too.
    if (run.boardEntries().size() != slotViews.size()) {
        // The board changed size under the views: every view is made again.
        logWarning("卡池格数已变，重建卡池: " + std::to_string(run.boardEntries().size()));
        rebuildAll();
        return;
    }
    if (slot < 0 || slot >= slotCount()) return;
    // Counts the views that stand for slots. Placeholders are left out because they only mark the
    // place of a lifted card, and that card is added by hand since it sits in the drag layer,
    // outside the children counted here.
    auto count = [&] {
        int views = 0;
        for (const auto& child : cardsLayer_->children())
            if (auto* v = dynamic_cast<CardView*>(child.get()); v && !v->doomed() && !isPlaceholder(v)) ++views;
        return views + (lifted_ ? 1 : 0);
    };
    const bool catalogue = run.slotEntry(slot).isCard();
    if (catalogue) logInfo("newCardReplaceEmptyCard1:" + std::to_string(count()));
    // The old view goes before the new one is made, and its pointer in slotViews is overwritten
    // below; nothing in between may use that slot.
    release(slotViews[static_cast<std::size_t>(slot)]);
    std::unique_ptr<CardView> view = makeView(slot);
    CardView* shown = view.get();
    cardsLayer_->addChild(std::move(view));
    slotViews[static_cast<std::size_t>(slot)] = shown;
    settleView(*shown, false);
    if (catalogue) {
        const int after = count();
        logInfo("newCardReplaceEmptyCard2:" + std::to_string(after));
        // One view per slot, always; anything else is a fault of the board.
        if (after != slotCount()) EventManager::instance().callShowBugWarningPopup();
    }
}

CardView* BoardView::cardAt(int slot) const {
    if (slot < 0 || slot >= slotCount()) return nullptr;
    return slotViews[static_cast<std::size_t>(slot)];
}

std::optional<Rect> BoardView::slotScreenRect(int slot) const {
    if (slot < 0 || slot >= slotCount()) return std::nullopt;
    const Rect cell = cellRect(slot);
    const Rect& face = cardlayout::face;
    // The conversion goes through the cards layer's frame, so the result already includes the
    // current scroll and the grid's scale, and changes whenever either does.
    return cardsLayer_->frame().toWorld(Rect{cell.x + face.x, cell.y + face.y, face.w, face.h});
}

void BoardView::logSlots() const {
    for (int i = 0; i < slotCount(); ++i) {
        const CardView* view = slotViews[static_cast<std::size_t>(i)];
        std::string line = std::to_string(i);
        // A null view fails both casts and the test after them, so it is logged as "?", just like
        // an inert card.
        if (const auto* card = dynamic_cast<const CatalogueCard*>(view))
            line += "|" + CardEntry::card(card->typeValue, card->commonCardId, card->instanceId).text;
        else if (const auto* menu = dynamic_cast<const MenuCard*>(view))
            line += "|" + CardEntry::menu(menu->menuType).text;
        else if (view && view->isEmptyCard)
            line += "|n";
        else
            line += "|?";
        logInfo(line);
    }
    logInfo("UI cpCards: " + std::to_string(slotCount()));
}

// ---- Scrolling ----

void BoardView::scrollToLeftEdge() {
    layoutBoard();
    scroll_->setScroll({0, scroll_->scroll().y});
}

std::optional<Vec2> BoardView::revealSlot(int slot) {
    if (slot < 0 || slot >= slotCount()) return std::nullopt;
    if (size() != laidOutFor_) layoutBoard();
    const Rect cell = cellRect(slot);
    const Rect& face = cardlayout::face;
    // The scroll view measures its content after scaling, while cellRect is in grid units, hence
    // the factor: at scale 0.5 the face of slot 0, at x = 28, lies at 14 in the content.
    const Rect inContent{(cell.x + face.x) * scale_, (cell.y + face.y) * scale_, face.w * scale_, face.h * scale_};
    // A fling still running would carry the board away from the slot just shown.
    scroll_->stopFling();
    scroll_->scrollToShow(inContent, padX * scale_);
    // Read after the scroll, so the centre is where the card has ended up. The slot was checked at
    // the top, so the optional holds a value.
    return slotScreenRect(slot)->center();
}

// ---- Applying the rules ----

void BoardView::applyChange(const BoardChange& change) {
    for (const BoardNotice& notice : change.notices)
        EventManager::instance().callShowWarningPopup(notice.text, notice.isWarning);
    // Sorted and freed of repeats, so {5, 2, 5} rebuilds slots 2 and 5 once each. The refresh loop
    // below also needs the order, for its binary search.
    std::vector<int> rebuilt = change.rebuilt;
    std::sort(rebuilt.begin(), rebuilt.end());
    rebuilt.erase(std::unique(rebuilt.begin(), rebuilt.end()), rebuilt.end());
    for (int slot : rebuilt) rebuildSlot(slot);
    for (int slot : change.refreshed) {
        // The stack that goods are flying to keeps its old look for now; the timer at the end
        // refreshes it after flyCardDelay. Slots just rebuilt are skipped as well, since they were
        // made from the current entries.
        if (change.fly && change.fly->toSlot == slot) continue;
        if (std::binary_search(rebuilt.begin(), rebuilt.end(), slot)) continue;
        if (CardView* view = cardAt(slot)) view->refresh();
    }
    if (!change.fly) return;
    const FlyCard fly = *change.fly;
    if (std::optional<Rect> target = slotScreenRect(fly.toSlot)) {
        // A stack scrolled out of view is flown to the board's edge nearest to it.
        const Rect view = viewportRect();
        Rect to = *target;
        // With a view from 0 to 1000 and a card 150 wide, a target at 1500 is moved to 850, the
        // last place where it is fully visible. The inner max keeps the upper bound from falling
        // below the lower one when the view is narrower than the card.
        to.x = std::clamp(to.x, view.x, std::max(view.x, view.right() - to.w));
        const Rect from{fly.from.x, fly.from.y, fly.from.w, fly.from.h};
        // A start rectangle without width means the goods have no origin on the screen, so the
        // flight begins at the stack's true place.
        flyingCards_->launch(fly.ccId, fly.num, from.w > 0 ? from : *target, to, scale_);
    }
    routines_.add(app_.scheduler().after(engine::TimeKind::Game, flyCardDelay, [this, slot = fly.toSlot] {
        // The view is looked up again when the timer fires, as the slot may have been rebuilt or
        // swapped during the delay; a slot no longer on the board gives null.
        if (CardView* view = cardAt(slot)) view->refresh();
    }));
}

// ---- Dragging ----

bool BoardView::dragEnabled() const { return RunData::instance().isClockAfterRelease(); }

EmptyCard& BoardView::takePlaceholder(int slot) {
    EmptyCard* placeholder = nullptr;
    // The stock is only a starting supply: when it is used up another placeholder is made, and it
    // joins the stock when returned.
    if (!placeholders_.empty()) {
        placeholder = placeholders_.back();
        placeholders_.pop_back();
    } else {
        placeholder = &dragLayer_->add<EmptyCard>(*this, true);
    }
    // It moves into the cards layer so that cardUnder accepts it as a card of the board, which
    // lets a drop find the slot the lifted card came from.
    placeholder->moveTo(*cardsLayer_);
    placeholder->boardSlot = slot;
    placeholder->setVisible(true);
    cardlayout::placeCentred(*placeholder, cellRect(slot));
    return *placeholder;
}

void BoardView::returnPlaceholder(EmptyCard& placeholder) {
    placeholder.setHovered(false);
    placeholder.setVisible(false);
    placeholder.boardSlot = -1;
    placeholder.moveTo(*dragLayer_);
    // Returning the same placeholder twice must not list it twice, or two later lifts would share
    // one node.
    if (std::find(placeholders_.begin(), placeholders_.end(), &placeholder) == placeholders_.end())
        placeholders_.push_back(&placeholder);
}

void BoardView::liftIntoDragLayer(CardView& view) {
    // The centre is taken before the move, because the world rectangle depends on the parent.
    // Converted into the drag layer, it leaves the card where the eye last saw it.
    const Vec2 centre = view.worldRect().center();
    view.moveTo(*dragLayer_);
    view.setPos(dragLayer_->toLocal(centre));
}

void BoardView::settleView(CardView& view, bool glide) {
    // The target comes from view.boardSlot, so callers set that before settling a view.
    const Rect cell = cellRect(view.boardSlot);
    if (view.parent() != cardsLayer_) {
        const Vec2 centre = view.worldRect().center();
        view.moveTo(*cardsLayer_);
        view.setPos(cardsLayer_->toLocal(centre));
    }
    // Puts the view last among the cards. It is a child of the layer by now, so the size is at
    // least 1 and the subtraction can't wrap.
    view.setSiblingIndex(cardsLayer_->children().size() - 1);
    if (!glide) {
        cardlayout::placeCentred(view, cell);
        return;
    }
    // The glide starts from the present position, which the conversion above kept when the view
    // came from another layer.
    view.glideTo(cell.center(), glideSeconds);
}

CardView* BoardView::cardUnder(Vec2 pos, const CardView& dragged) const {
    for (engine::Node* hit : app_.ui().hitsAt(pos)) {
        // The dragged card lies under the finger itself, so it and its parts are passed over.
        if (contains(&dragged, hit)) continue;
        for (engine::Node* n = hit; n; n = n->parent())
            if (auto* card = dynamic_cast<CardView*>(n); card && card->parent() == cardsLayer_) return card;
        // The first thing with a button under the finger decides; it is not a card.
        if (dynamic_cast<engine::Button*>(hit)) return nullptr;
    }
    return nullptr;
}

void BoardView::dragStarted(DraggableCard& card, Vec2 pos) {
    lifted_ = &card;
    pointer_ = pos;
    scroll_->stopFling();
    // A loop left from an earlier drag is stopped first; two at once would scroll at double speed.
    edgeScroll_.cancel();
    edgeScroll_ = routines_.add(app_.scheduler().start(edgeScroll()));
}

// Only the position is stored. The edge loop reads it each frame, so the board goes on scrolling
// while the finger rests near an edge.
void BoardView::dragMoved(Vec2 pos) { pointer_ = pos; }

void BoardView::dragEnded() {
    lifted_ = nullptr;
    edgeScroll_.cancel();
}

engine::Routine BoardView::edgeScroll() {
    while (true) {
        // Real time is used, so scrolling under a finger keeps its pace whatever the game clock
        // does.
        const double dt = co_await engine::nextFrame(engine::TimeKind::Real);
        const Rect view = viewportRect();
        const float left = pointer_.x - view.x;
        const float right = view.right() - pointer_.x;
        float speed = 0;
        // Speed grows evenly from 0 at 110 units to 1400 at the edge: 55 units from the left gives
        // -1400 * (1 - 0.5) = -700 units per second. Beyond the edge the distance counts as 0, so
        // the speed never exceeds 1400. If the view is so narrow that both zones apply, the left
        // one wins.
        if (left < edgeZone)
            speed = -edgeSpeed * (1 - std::max(left, 0.0f) / edgeZone);
        else if (right < edgeZone)
            speed = edgeSpeed * (1 - std::max(right, 0.0f) / edgeZone);
        if (speed != 0) scroll_->setScroll({scroll_->scroll().x + speed * static_cast<float>(dt), scroll_->scroll().y});
    }
}

bool BoardView::putAwayCard(DraggableCard& card) {
    // The model decides and changes the board first; the view is redrawn only through the
    // announced change. On a refusal nothing is announced, and the caller has to bring the card
    // back.
    const BoardChange change = RunData::instance().board().putAway(card.liftedFrom);
    if (!change.done) return false;
    announce(change);
    return true;
}

// ---- Furnaces ----

void BoardView::startFurnaceClock() {
    // Can be called at every furnace start: while a loop is active no second one begins, which
    // would advance production twice for the same time.
    if (furnaceClock_.active() || !RunData::instance().anyFurnaceProducing()) return;
    furnaceClock_ = routines_.add(app_.scheduler().start(furnaceClock()));
}

engine::Routine BoardView::furnaceClock() {
    RunData& run = RunData::instance();
    // On the beat of the game clock, not of the clock's start: the furnaces'
    // glow steps on the same beat, so the loop wakes once for both.
    static_assert(furnaceStep == BreathingEffect::stepSeconds);
    double at = app_.scheduler().now(engine::TimeKind::Game);
    while (run.anyFurnaceProducing()) {
        // at moves on to the next beat and from keeps the previous one, so each pass advances
        // production by exactly the time between them. Started at 1.0 s, between beats 12 and 13,
        // the first pass covers 0.015625 s up to 1.015625, and later ones the full 0.078125.
        const double from = std::exchange(at, engine::nextBeat(at, furnaceStep));
        co_await engine::waitUntil(engine::TimeKind::Game, at);
        // The cycle bars move about 1.5 px a beat: they step every other beat,
        // so half the beats repaint only the glowing icons.
        const bool barBeat = std::lround(at / furnaceStep) % 2 == 0;
        bool madeAny = false;
        for (const FurnaceMade& made : run.advanceFurnaces(at - from)) {
            madeAny = true;
            if (made.kind == FurnaceKind::medicine)
                AudioManager::instance().PlayFurnaceMedicineProductSound();
            else
                AudioManager::instance().PlayFurnaceEquipmentProductSound();
            // The furnace is found by its unique id, not by a remembered slot, since its card may
            // have been moved while it was producing.
            if (const std::optional<FurnaceView> furnace = run.getFurnaceView(made.kind, made.uniqueId))
                if (CardView* view = cardAt(run.slotOfCard(furnace->ccId, false, made.uniqueId))) view->refresh();
        }
        // Each beat visits all furnace cards, but their bars step only on even beats, such as 14
        // and not 13. A finished product forces the step on an odd beat too, so the bar doesn't
        // lag behind the product.
        for (CardView* view : slotViews)
            if (auto* furnace = dynamic_cast<FurnaceCard*>(view)) furnace->showCycle(barBeat || madeAny);
    }
}

// ---- Events ----

void BoardView::setActive(bool on) {
    setVisible(on);
    // The subscriptions themselves are the on/off state, so a repeated call adds no second set of
    // handlers, which would apply each change twice. Turning the board on only subscribes; it
    // doesn't rebuild the slots.
    if (on == active()) return;
    if (on)
        subscribe();
    else
        subscriptions_.clear();
}

void BoardView::subscribe() {
    EventManager& ev = EventManager::instance();
    auto& s = subscriptions_;
    s.push_back(ev.changePlayerName.subscribe([this] { OnChangePlayerName(); }));
    s.push_back(ev.boardChanged.subscribe([this](const BoardChange& change) { applyChange(change); }));
}

void BoardView::OnChangePlayerName() {
    // Wherever the player's card was moved to.
    for (CardView* view : slotViews)
        if (auto* menu = dynamic_cast<MenuCard*>(view)) menu->refreshPlayerName();
}

bool BoardView::swapSlots(int slotA, int slotB) {
    // The model swaps first and has the last word; on a refusal the views stay as they were.
    if (!RunData::instance().board().swap(slotA, slotB)) return false;
    if (cardAt(slotA) == nullptr || cardAt(slotB) == nullptr) return true;
    // The views change places without being rebuilt. Each gets its new slot number before it is
    // settled, because settleView reads the target from it.
    std::swap(slotViews[static_cast<std::size_t>(slotA)], slotViews[static_cast<std::size_t>(slotB)]);
    for (int slot : {slotA, slotB}) {
        CardView* view = slotViews[static_cast<std::size_t>(slot)];
        view->boardSlot = slot;
        view->name = std::to_string(slot);
        // The lifted card comes down by itself once the swap is made.
        if (view != lifted_) settleView(*view, true);
    }
    return true;
}

}  // namespace lingka::ui
