// Technique books. For now the slot unlocking of the level-up, the restart
// of the learning routines at launch and the record of a book arriving on
// the board; the learning rules and the catch-up of the levels earned while
// closed join them here.
#include <algorithm>

#include "core/EventManager.h"
#include "core/RunData.h"

namespace lingka {

// Slots are only ever set to 1 here, never cleared, so a lower mainLevel locks nothing again.
// Stopping at the shorter list keeps a saved list of another length within bounds.
void RunData::checkBookUnlock() {
    auto& unlocked = playerData.bookUnlockList;
    const std::size_t slots = std::min(unlocked.size(), bookUnlockLevels.size());
    for (std::size_t i = 0; i < slots; ++i)
        if (playerData.mainLevel >= bookUnlockLevels[i]) unlocked[i] = 1;
}

void RunData::offlineLearningBooks() {
    const auto& learning = playerData.bookLearnList;
    for (std::size_t i = 0; i < learning.size() && i < static_cast<std::size_t>(bookTotalNum); ++i)
        if (learning[i] > 0) EventManager::instance().callToggleAutoLearnBook(static_cast<int>(i), true);
}

// The return value is the book table id, not ccId, and is 0 when the catalogue has no such card.
int RunData::addSBookById(int ccId) {
    StorageBook book;
    book.bpId = inCardPoolFlag;
    book.ccId = ccId;
    book.bookId = getCommonCardSubId(ccId);
    sBookList().push_back(book);
    return book.bookId;
}

}  // namespace lingka
