/*
 * Shows the learned books by slot and keeps their remaining times running. BookSlots creates the
 * items and routes book events to refreshSlot, which redraws one item from RunData and makes sure
 * the ticker runs. The ticker calls updateTime on the items once a second and ends when none has a
 * book or the node is no longer shown, so each refresh has to try to start it again.
 */
#include "ui/player/BookSlots.h"

#include <cstdio>

#include "engine/App.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "ui/kit/ItemIcon.h"
#include "ui/shell/MainScreen.h"
#include "ui/kit/Theme.h"
#include "ui/cards/CardLayout.h"

namespace lingka::ui {

using namespace engine;

namespace {
constexpr int itemFont = 24;
}  // namespace

// 3725 seconds gives 01:02:05. Hours aren't wrapped into days, so 360000 seconds reads 100:00:00.
std::string BookSlotItem::timeText(std::int64_t seconds) {
    if (seconds < 0) seconds = 0;
    char text[32];
    std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld", static_cast<long long>(seconds / 3600),
                  static_cast<long long>(seconds / 60 % 60), static_cast<long long>(seconds % 60));
    return text;
}

BookSlotItem::BookSlotItem(App& app, int bIdx, std::string unlockText)
    : Node("BookSlotItem"), bIdx_(bIdx), unlockText_(std::move(unlockText)) {
    setSize(itemSize);
    const float w = itemSize.x;
    icon_ = &add<ItemIcon>(app);
    icon_->setRect({12, 0, 120, 120});
    lock_ = &add<Image>(theme::img::iconLock, "lock");
    lock_->setRect({42, 30, 60, 60});
    lock_->setPreserveAspect(true);
    auto line = [&](float y, Color c) -> Text& {
        Text& t = addLabel(*this, "", {0, y, w, 34}, itemFont, c, HAlign::Center);
        t.setWrap(false);
        return t;
    };
    name_ = &line(128, theme::textTitle);
    level_ = &line(162, theme::textBody);
    attr_ = &line(196, theme::jadeDark);
    timeLabel_ = &line(238, theme::inkSoft);
    time_ = &line(272, theme::textTitle);
    refresh();
}

// Narrows down step by step: the slot must be open, hold a card id above 0, have a record for it
// and a table row for that record. If any step after the lock fails, row is null and the slot is
// drawn as free.
void BookSlotItem::refresh() {
    RunData& run = RunData::instance();
    const bool open = run.isBookSlotUnlocked(bIdx_);
    const int ccId = run.bookInSlot(bIdx_);
    BookRecord* book = open && ccId > 0 ? run.findBook(ccId) : nullptr;
    const BookItem* row = book ? RunData::getBookItemById(book->bookId) : nullptr;
    lock_->setVisible(!open);
    icon_->setCard(row ? ccId : 0);
    // All labels are cleared first because the locked and free branches return after setting only
    // the name.
    for (Text* t : {name_, level_, attr_, timeLabel_, time_}) t->setText("");
    if (!open) {
        name_->setText(unlockText_ + "解锁");
        return;
    }
    if (!row) {
        name_->setText("空闲");
        return;
    }
    cardlayout::setFittedText(*name_, MainScreen::bookTitle(row->name), itemFont, itemSize.x);
    level_->setText("(" + std::to_string(book->level) + "/" + std::to_string(row->maxLevel) + ")");
    // attrType counts from 1 while commonAttrs counts from 0; a type outside the table leaves the
    // line blank.
    if (row->attrType >= 1 && row->attrType <= static_cast<int>(RunData::commonAttrs.size()))
        cardlayout::setFittedText(*attr_,
                                  std::string(RunData::commonAttrs[static_cast<std::size_t>(row->attrType - 1)]) + "+" +
                                      std::to_string(row->effect),
                                  itemFont, itemSize.x);
    timeLabel_->setText("剩余修炼时间");
    updateTime();
}

// Looks the book up afresh on each call, so it holds no pointer between ticks. The result tells
// the ticker whether this slot still needs it.
bool BookSlotItem::updateTime() {
    RunData& run = RunData::instance();
    const int ccId = run.isBookSlotUnlocked(bIdx_) ? run.bookInSlot(bIdx_) : 0;
    const BookRecord* book = ccId > 0 ? run.findBook(ccId) : nullptr;
    const BookItem* row = book ? RunData::getBookItemById(book->bookId) : nullptr;
    if (!row) return false;
    time_->setText(timeText(run.secondsToNextBookLevel(*book, *row)));
    return true;
}

// The width left over is shared among the gaps between the slots, with none at the edges: five
// slots of 144 in a width of 848 leave 128, or 32 for each of four gaps.
BookSlots::BookSlots(App& app, float width) : Node("BookSlots"), app_(app) {
    const float gap = (width - RunData::bookTotalNum * BookSlotItem::itemSize.x) / (RunData::bookTotalNum - 1);
    setSize({width, BookSlotItem::itemSize.y});
    for (int i = 0; i < RunData::bookTotalNum; ++i) {
        const std::string unlock = std::to_string(RunData::bookUnlockLevels[static_cast<std::size_t>(i)]) + "级";
        auto& item = add<BookSlotItem>(app, i, unlock);
        item.setPos({static_cast<float>(i) * (BookSlotItem::itemSize.x + gap), 0});
        items_[static_cast<std::size_t>(i)] = &item;
    }
    // The first argument of each event is used as the slot index. The flag of toggleAutoLearnBook
    // is ignored because the redraw reads the state again.
    auto& ev = EventManager::instance();
    subs_.push_back(ev.updateBookLevel.subscribe([this](int p) { refreshSlot(p); }));
    subs_.push_back(ev.completeLearnBook.subscribe([this](int p) { refreshSlot(p); }));
    subs_.push_back(ev.toggleAutoLearnBook.subscribe([this](int p, bool) { refreshSlot(p); }));
}

void BookSlots::refresh() {
    for (BookSlotItem* item : items_) item->refresh();
    startTicking();
}

void BookSlots::refreshSlot(int bIdx) {
    if (bIdx < 0 || bIdx >= RunData::bookTotalNum) return;
    items_[static_cast<std::size_t>(bIdx)]->refresh();
    startTicking();
}

// Does nothing if a ticker is already active, so repeated refreshes don't stack several. It also
// does nothing while hidden, so a refresh made then leaves the countdown stopped until a later
// one. The slots go in as a coroutine parameter, not a capture, because the lambda object is gone
// after the first suspension.
void BookSlots::startTicking() {
    if (ticker_.activeCount() > 0 || !shownInTree()) return;
    // Once a second while the screen is shown and a book is learned; it stops by itself otherwise.
    ticker_.add(app_.scheduler().start([](BookSlots& slots) -> Routine {
        while (slots.shownInTree()) {
            bool any = false;
            // updateTime stands before the || so that it runs for every slot; the other way round,
            // the first book found would short-circuit the rest and freeze their times.
            for (BookSlotItem* item : slots.items_) any = item->updateTime() || any;
            if (!any) co_return;
            co_await waitReal(1.0);
        }
    }(*this)));
}

}  // namespace lingka::ui
