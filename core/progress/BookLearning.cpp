// Book learning as every slot's tick runs it: one level per learnCD, the
// attribute gain of each level, and the finished book.
#include <algorithm>

#include "core/RunData.h"
#include "core/Services.h"

namespace lingka {

namespace {
// The book contribution to attribute type 1 to 10 (the order of commonAttrs).
int* bookAttrField(PlayerRecord& p, int attrType) {
    // An attrType outside 1 to 10 gives null. slotBook treats that as a fault and levelUpBook
    // refuses it, so neither writes through the pointer.
    switch (attrType) {
        case 1: return &p.bookExpValue;
        case 2: return &p.bookAttack;
        case 3: return &p.bookDefense;
        case 4: return &p.bookHealth;
        case 5: return &p.bookDodge;
        case 6: return &p.bookAccurate;
        case 7: return &p.bookCrit;
        case 8: return &p.bookCritDamage;
        case 9: return &p.bookDoubleHitChance;
        case 10: return &p.bookReflectChance;
        default: return nullptr;
    }
}

// A slot's book with its row, or why it cannot be learned on (the log's words).
struct SlotBook {
    BookRecord* book = nullptr;
    const BookItem* row = nullptr;
    // Empty means that book and row are both set and usable; the pointers may be read only after
    // this has been tested.
    std::string fault;
};

// The checks build on each other: the record gives the bookId, and the bookId gives the row.
// Refusing a learnCD of 0 or less here is what keeps the division in tickBookSlot valid.
SlotBook slotBook(RunData& run, int ccId) {
    const std::string id = std::to_string(ccId);
    BookRecord* book = run.findBook(ccId);
    if (!book) return {nullptr, nullptr, "的功法" + id + "没有记录"};
    const BookItem* row = RunData::getBookItemById(book->bookId);
    if (!row) return {book, nullptr, "的功法" + id + "在功法表中不存在"};
    if (row->learnCD <= 0) return {book, row, "的" + row->name + "学习时间无效"};
    if (row->maxLevel <= 0 || !bookAttrField(run.playerData, row->attrType)) return {book, row, "的功法" + id + "无法继续"};
    return {book, row, {}};
}
}  // namespace

BookRecord* RunData::findBook(int ccId) {
    // Only one copy of a book is learned at a time; that copy is the one its slot means.
    auto& books = bookRecords();
    auto learning = std::find_if(books.begin(), books.end(),
                                 [ccId](const BookRecord& b) { return b.ccId == ccId && b.learningStat == 1; });
    if (learning != books.end()) return &*learning;
    // With no copy being learned, the first record of this card stands in for it.
    auto it = std::find_if(books.begin(), books.end(), [ccId](const BookRecord& b) { return b.ccId == ccId; });
    return it == books.end() ? nullptr : &*it;
}

bool RunData::levelUpBook(BookRecord& book, const BookItem& row, int upgradeLv, bool isModify) {
    // The field is looked up before anything is changed, so a false result leaves level and
    // attributes as they were.
    int* field = bookAttrField(playerData, row.attrType);
    if (!field) {
        logError("功法属性类型无效: " + std::to_string(row.attrType));
        return false;
    }
    book.level = isModify ? upgradeLv : addSaturating(book.level, upgradeLv);
    *field = addSaturating(*field, static_cast<std::int64_t>(row.effect) * upgradeLv);
    // Must follow the change to the book field, so that the player's attributes are worked out
    // with the new gain.
    updatePlayerAttrs();
    return true;
}

void RunData::completeLearnBook(int pIdx, const BookRecord& book) {
    // Copied first, because book refers to the element that is erased below and must not be read
    // afterwards.
    const int ccId = book.ccId;
    auto& books = bookRecords();
    // Matched by address, since several copies can share one ccId and another copy must survive.
    // The attributes already gained are not touched.
    auto it = std::find_if(books.begin(), books.end(), [&book](const BookRecord& b) { return &b == &book; });
    if (it != books.end()) books.erase(it);
    auto& slots = playerData.bookLearnList;
    if (pIdx >= 0 && static_cast<std::size_t>(pIdx) < slots.size() && slots[static_cast<std::size_t>(pIdx)] == ccId)
        slots[static_cast<std::size_t>(pIdx)] = 0;
}

// Levels are derived from the time since startTime, not counted per call, so late or missed ticks
// lose nothing. With learnCD 60, maxLevel 10, level 2 and 250 seconds gone, 4 levels are due and 2
// are gained; with mostLevels 1, one is gained and the other is left for a later tick.
BookSlotTick RunData::tickBookSlot(int pIdx, std::int64_t now, int mostLevels) {
    BookSlotTick tick;
    const int ccId = bookInSlot(pIdx);
    if (ccId <= 0) return tick;
    const SlotBook learning = slotBook(*this, ccId);
    if (!learning.fault.empty()) {
        logError("功法学习中断: 槽位" + std::to_string(pIdx) + learning.fault);
        // Frees the slot but leaves the book's record in place.
        tick.stopped = stopBookSlot(pIdx);
        return tick;
    }
    BookRecord& book = *learning.book;
    const BookItem& row = *learning.row;
    tick.attrType = row.attrType;
    tick.effect = row.effect;
    tick.name = row.name;
    // A clock behind the start makes none due.
    const std::int64_t due = std::min<std::int64_t>(subSaturating(now, book.startTime) / row.learnCD, row.maxLevel);
    const std::int64_t gain = std::clamp<std::int64_t>(due - book.level, 0, std::max(mostLevels, 0));
    if (gain > 0 && levelUpBook(book, row, static_cast<int>(gain), false)) tick.levels = static_cast<int>(gain);
    // Both tests matter: when mostLevels holds the level back, the book stays until later ticks
    // have paid out its remaining levels.
    if (due >= row.maxLevel && book.level >= row.maxLevel) {
        completeLearnBook(pIdx, book);
        tick.finished = true;
    }
    return tick;
}

std::optional<std::int64_t> RunData::getBookSlotWait(int pIdx) {
    const int ccId = bookInSlot(pIdx);
    if (ccId <= 0) return std::nullopt;
    const SlotBook learning = slotBook(*this, ccId);
    if (!learning.fault.empty()) return std::nullopt;
    const std::int64_t period = learning.row->learnCD;
    const std::int64_t left = secondsToNextBookLevel(*learning.book, *learning.row);
    // A level already due, or a start time in the future, falls back to a full period. With
    // learnCD 60, a remainder of 25 waits 25, while -20 or 90 waits 60.
    return left > 0 && left < period ? left : period;
}

}  // namespace lingka
