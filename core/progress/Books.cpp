// Technique books: the slots and their unlocking, starting to learn from the
// book popup, and the catch-up at launch for the time the game was closed.
#include <algorithm>

#include "core/EventManager.h"
#include "core/RunData.h"
#include "core/Services.h"

namespace lingka {

namespace {
std::size_t at(int i) { return static_cast<std::size_t>(i); }
}  // namespace

void RunData::unlockBookSlots() {
    auto& unlocked = playerData.bookUnlockList;
    const std::size_t slots = std::min(unlocked.size(), bookUnlockLevels.size());
    for (std::size_t i = 0; i < slots; ++i)
        if (playerData.mainLevel >= bookUnlockLevels[i]) unlocked[i] = 1;
}

bool RunData::isBookSlotUnlocked(int bIdx) const {
    const auto& unlocked = playerData.bookUnlockList;
    return bIdx >= 0 && at(bIdx) < unlocked.size() && unlocked[at(bIdx)] == 1;
}

int RunData::bookInSlot(int bIdx) const {
    const auto& learning = playerData.bookLearnList;
    return bIdx >= 0 && at(bIdx) < learning.size() ? learning[at(bIdx)] : 0;
}

int RunData::firstFreeBookSlot() const {
    for (int i = 0; i < bookTotalNum; ++i)
        if (isBookSlotUnlocked(i) && at(i) < playerData.bookLearnList.size() && bookInSlot(i) == 0) return i;
    return -1;
}

std::string RunData::bookTitle(const std::string& name) {
    // The tables may write the brackets already; they are not doubled.
    if (name.rfind("《", 0) == 0) return name;
    return "《" + name + "》";
}

bool RunData::isBookBeingLearned(int ccId) const {
    const auto& learning = playerData.bookLearnList;
    return ccId > 0 && std::find(learning.begin(), learning.end(), ccId) != learning.end();
}

int RunData::addBook(int ccId) {
    BookRecord book;
    book.location = onBoardLocation;
    book.ccId = ccId;
    book.bookId = cardSubIdOf(ccId);
    bookRecords().push_back(book);
    return book.bookId;
}

void RunData::startLearnBook(int pIdx, int ccId) {
    if (pIdx < 0 || at(pIdx) >= playerData.bookLearnList.size()) return;
    // The copy that starts is one not yet learned; a copy learned elsewhere keeps its own record.
    auto& books = bookRecords();
    auto it = std::find_if(books.begin(), books.end(),
                           [ccId](const BookRecord& b) { return b.ccId == ccId && b.learningStat != 1; });
    if (it == books.end()) return;
    playerData.bookLearnList[at(pIdx)] = ccId;
    it->learningStat = 1;
    it->level = 0;
    it->startTime = services().clock->now();
}

Outcome RunData::learnBookFromCard(int ccId, int boardSlot) {
    const CommonCard* card = getCommonCardById(ccId);
    const BookItem* row = card && card->cardType == 4 ? getBookItemById(card->subId) : nullptr;
    if (!row) {
        logError("无法学习，找不到功法: " + std::to_string(ccId));
        return refused("功法不存在");
    }
    if (isBookBeingLearned(ccId)) return refused("该功法正在修炼中");
    const int slot = firstFreeBookSlot();
    if (slot < 0) return refused("功法没有空位");

    // A copy on the board is backed by a book record (bought) or by a
    // material count (found on a map); learning takes one copy.
    auto& books = bookRecords();
    const bool hasIdleRecord = std::any_of(books.begin(), books.end(), [ccId](const BookRecord& b) {
        return b.ccId == ccId && b.learningStat != 1;
    });
    const MaterialRecord* found = findMaterial(ccId);
    if (!hasIdleRecord && found && found->location == onBoardLocation && found->quantity > 0) {
        const int left = found->quantity - 1;
        if (left > 0)
            addOrSetMaterial(ccId, cardTypeValue(ccId), left, true);
        else
            deleteMaterial(ccId);
    }
    if (!hasIdleRecord) addBook(ccId);
    startLearnBook(slot, ccId);

    // The tapped card leaves unless other copies still stand behind the cards left.
    int copies = 0;
    for (const BookRecord& b : books)
        if (b.ccId == ccId && b.learningStat != 1) ++copies;
    if (const MaterialRecord* m = findMaterial(ccId); m && m->location == onBoardLocation) copies += std::max(0, m->quantity);
    int cards = 0;
    const std::string entry = cardEntryText(ccId, true, 0);
    for (const std::string& e : boardEntries())
        if (e == entry) ++cards;
    announce(copies < cards ? board().clear(boardSlot) : board().materialCountChanged(ccId, false));
    EventManager::instance().callToggleAutoLearnBook(slot, true);
    return {};
}

bool RunData::stopBookSlot(int pIdx) {
    if (pIdx < 0 || at(pIdx) >= playerData.bookLearnList.size()) return false;
    auto& slot = playerData.bookLearnList[at(pIdx)];
    if (slot == 0) return false;
    slot = 0;
    return true;
}

void RunData::catchUpBooks() {
    auto& events = EventManager::instance();
    const std::int64_t now = services().clock->now();
    for (int p = 0; p < bookTotalNum; ++p) {
        if (bookInSlot(p) <= 0) continue;
        const BookSlotTick tick = tickBookSlot(p, now);
        if (tick.stopped) {
            // Its routine would only stop on the same fault.
            events.callCompleteLearnBook(p);
            continue;
        }
        if (tick.finished) {
            events.callCompleteLearnBook(p);
            events.callUpdatePlayerAttrById(tick.attrType);
            events.callToggleAutoLearnBook(p, false);
            // Finished while the game was closed: told as a finish in play is.
            events.callShowWarningPopup(bookTitle(tick.name) + "已学完", false);
            continue;
        }
        if (tick.levels > 0) {
            events.callUpdateBookLevel(p);
            events.callUpdatePlayerAttrById(tick.attrType);
        }
        events.callToggleAutoLearnBook(p, true);
    }
}

std::int64_t RunData::secondsToNextBookLevel(const BookRecord& book, const BookItem& row) const {
    const std::int64_t end = addSaturating(book.startTime, static_cast<std::int64_t>(row.learnCD) *
                                                                (static_cast<std::int64_t>(book.level) + 1));
    return subSaturating(end, services().clock->now());
}

}  // namespace lingka
