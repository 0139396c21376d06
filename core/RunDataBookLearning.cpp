// Book learning as the main loop's per-slot timers run it: one level per
// learnCD, the attribute gain of each level, and the finished book.
#include <algorithm>

#include "core/RunData.h"
#include "core/Services.h"

namespace lingka {

namespace {
// The book contribution to attribute type 1 to 10 (the order of commonAttrs).
int* bookAttrField(PlayerGameData& p, int attrType) {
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
}  // namespace

StorageBook* RunData::getSBookById(int ccId) {
    // Only one copy of a book is learned at a time; that copy is the one its slot means.
    auto& books = sBookList();
    auto learning = std::find_if(books.begin(), books.end(),
                                 [ccId](const StorageBook& b) { return b.ccId == ccId && b.learingStat == 1; });
    if (learning != books.end()) return &*learning;
    auto it = std::find_if(books.begin(), books.end(), [ccId](const StorageBook& b) { return b.ccId == ccId; });
    return it == books.end() ? nullptr : &*it;
}

bool RunData::bookUpgrade(StorageBook& book, const BookItem& row, int upgradeLv, bool isModify) {
    int* field = bookAttrField(playerData, row.attrType);
    if (!field) {
        logError("功法属性类型无效: " + std::to_string(row.attrType));
        return false;
    }
    book.cntLevel = isModify ? upgradeLv : addSaturating(book.cntLevel, upgradeLv);
    *field = addSaturating(*field, static_cast<std::int64_t>(row.effect) * upgradeLv);
    updatePlayerAttrs();
    return true;
}

void RunData::completeLearnBook(int pIdx, const StorageBook& book) {
    const int ccId = book.ccId;
    auto& books = sBookList();
    auto it = std::find_if(books.begin(), books.end(), [&book](const StorageBook& b) { return &b == &book; });
    if (it != books.end()) books.erase(it);
    auto& slots = playerData.bookLearnList;
    if (pIdx >= 0 && static_cast<std::size_t>(pIdx) < slots.size() && slots[static_cast<std::size_t>(pIdx)] == ccId)
        slots[static_cast<std::size_t>(pIdx)] = 0;
}

}  // namespace lingka
