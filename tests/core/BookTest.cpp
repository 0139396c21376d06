// Technique books: the slots, learning from the book popup, copies of one
// book, and the catch-up at launch. Book 5 of the board fixture: attack
// +5 a level, 60 s a level, 10 levels.
#include "BoardFixture.h"

namespace lingka::test {
namespace {

class BookTest : public BoardTest {
protected:
    void SetUp() override {
        BoardTest::SetUp();
        auto& ev = EventManager::instance();
        subs.push_back(ev.toggleAutoLearnBook.subscribe([this](int p, bool on) { toggles.push_back({p, on}); }));
        subs.push_back(ev.completeLearnBook.subscribe([this](int p) { completed.push_back(p); }));
        subs.push_back(ev.showWarningPopup.subscribe([this](const std::string& text, bool) { notices.push_back(text); }));
    }

    // A bought copy on the board; its slot.
    int buyBook() {
        const BoardChange change = run().board().receiveBought(5, 1);
        return change.rebuilt.at(0);
    }
    int bookCards() { return static_cast<int>(std::count(cards().begin(), cards().end(), "c-50003-5-5")); }

    std::vector<Subscription> subs;
    std::vector<std::pair<int, bool>> toggles;
    std::vector<int> completed;
    std::vector<std::string> notices;
};

TEST_F(BookTest, SlotsOpenWithTheLevel) {
    EXPECT_EQ(player().bookUnlockList, (std::vector<int>{1, 1, 0, 0, 0}));
    const std::pair<int, std::vector<int>> cases[] = {
        {30, {1, 1, 0, 0, 0}}, {31, {1, 1, 1, 0, 0}}, {41, {1, 1, 1, 1, 0}}, {51, {1, 1, 1, 1, 1}}, {2, {1, 1, 1, 1, 1}}};
    for (const auto& [level, open] : cases) {
        player().mainLevel = level;
        run().unlockBookSlots();
        EXPECT_EQ(player().bookUnlockList, open) << level;  // a slot once open stays open
    }
}

TEST_F(BookTest, TheFirstOpenFreeSlot) {
    EXPECT_EQ(run().firstFreeBookSlot(), 0);
    player().bookLearnList = {44, 0, 0, 0, 0};
    EXPECT_EQ(run().firstFreeBookSlot(), 1);
    player().bookLearnList = {44, 45, 0, 0, 0};
    player().bookUnlockList = {1, 1, 0, 1, 0};
    EXPECT_EQ(run().firstFreeBookSlot(), 3);
    player().bookUnlockList = {1, 1, 0, 0, 0};
    EXPECT_EQ(run().firstFreeBookSlot(), -1);  // slot 3 is free but locked
    EXPECT_EQ(run().bookInSlot(7), 0);
}

TEST_F(BookTest, LearningABoughtBookTakesItsCardAndStartsTheSlot) {
    const int slot = buyBook();
    ASSERT_EQ(run().bookRecords().size(), 1u);
    ASSERT_FALSE(run().learnBookFromCard(5, slot).refusal());
    EXPECT_EQ(player().bookLearnList[0], 5);
    const BookRecord& book = run().bookRecords()[0];
    EXPECT_EQ(book.learningStat, 1);
    EXPECT_EQ(book.startTime, kStart);
    EXPECT_EQ(this->slot(slot), "n");
    EXPECT_EQ(toggles, (std::vector<std::pair<int, bool>>{{0, true}}));
}

TEST_F(BookTest, ASecondCopyOfABookBeingLearnedIsRefused) {
    const int first = buyBook();
    const int second = buyBook();
    ASSERT_FALSE(run().learnBookFromCard(5, first).refusal());
    clock.advance(200);
    EXPECT_EQ(run().learnBookFromCard(5, second).refusal(), "该功法正在修炼中");
    EXPECT_EQ(slot(second), "c-50003-5-5");
    EXPECT_EQ(player().bookLearnList, (std::vector<int>{5, 0, 0, 0, 0}));
    // The learned copy keeps its own timing; the other copy is untouched.
    ASSERT_EQ(run().bookRecords().size(), 2u);
    EXPECT_EQ(run().findBook(5)->startTime, kStart);
    EXPECT_EQ(run().bookRecords()[1].learningStat, 0);
    // Even when the idle copy comes first in the list, the slot means the learned one.
    std::swap(run().bookRecords()[0], run().bookRecords()[1]);
    EXPECT_EQ(run().findBook(5)->learningStat, 1);
}

TEST_F(BookTest, NoFreeSlotKeepsTheCard) {
    const int slot = buyBook();
    player().bookLearnList = {44, 45, 0, 0, 0};
    EXPECT_EQ(run().learnBookFromCard(5, slot).refusal(), "功法没有空位");
    EXPECT_EQ(this->slot(slot), "c-50003-5-5");
    EXPECT_EQ(run().bookRecords()[0].learningStat, 0);
    EXPECT_TRUE(toggles.empty());
}

TEST_F(BookTest, AFoundBookIsLearnedOneCopyAtATime) {
    // A book found on a map is a card of its own with its record, as a bought one.
    const BoardChange found = run().board().receiveFound(5, 1);
    ASSERT_EQ(found.rebuilt.size(), 1u);
    EXPECT_EQ(run().bookRecords().size(), 1u);
    EXPECT_EQ(run().findMaterial(5), nullptr);
    run().board().clear(found.rebuilt[0]);
    run().bookRecords().clear();
    // Copies kept as a material count behind one card (a board of an older
    // build) are learned one at a time.
    run().addOrSetMaterial(5, RunData::cardTypeValue(5), 2, true);
    putInSlot(run().firstEmptySlot(), "c-50003-5-5");
    ASSERT_EQ(run().materialCount(5), 2);
    ASSERT_EQ(bookCards(), 1);
    const int slot = run().slotOfCard(5, true, 0);
    ASSERT_FALSE(run().learnBookFromCard(5, slot).refusal());
    EXPECT_EQ(run().materialCount(5), 1);
    EXPECT_EQ(bookCards(), 1);  // one copy is left behind the card
    EXPECT_EQ(run().findBook(5)->learningStat, 1);
    // The second copy learns in another slot once the first is done.
    run().completeLearnBook(0, *run().findBook(5));
    ASSERT_FALSE(run().learnBookFromCard(5, slot).refusal());
    EXPECT_EQ(run().findMaterial(5), nullptr);
    EXPECT_EQ(bookCards(), 0);
}

class BookCatchUpTest : public BookTest {
protected:
    // Learning since kStart, closed at level 2 (after 150 s) with +10 attack.
    void SetUp() override {
        BookTest::SetUp();
        const int slot = buyBook();
        ASSERT_FALSE(run().learnBookFromCard(5, slot).refusal());
        BookRecord& book = *run().findBook(5);
        ASSERT_TRUE(run().levelUpBook(book, *RunData::getBookItemById(1), 2, false));
        toggles.clear();
    }
};

TEST_F(BookCatchUpTest, ALaunchGivesTheLevelsDueSinceTheStart) {
    clock.set(kStart + 400);
    run().catchUpBooks();
    ASSERT_NE(run().findBook(5), nullptr);
    EXPECT_EQ(run().findBook(5)->level, 6);
    EXPECT_EQ(player().bookAttack, 30);  // +20 for the four new levels
    EXPECT_EQ(toggles, (std::vector<std::pair<int, bool>>{{0, true}}));
    // The next level is due at 420 s.
    EXPECT_EQ(run().secondsToNextBookLevel(*run().findBook(5), *RunData::getBookItemById(1)), 20);
    // Launching again at once gives nothing more.
    run().catchUpBooks();
    EXPECT_EQ(player().bookAttack, 30);
}

TEST_F(BookCatchUpTest, ABookDueBeyondItsTopLevelIsFinished) {
    clock.set(kStart + 700);
    run().catchUpBooks();
    EXPECT_EQ(run().findBook(5), nullptr);
    EXPECT_EQ(player().bookAttack, 50);  // +40 for the last eight levels
    EXPECT_EQ(player().bookLearnList[0], 0);
    EXPECT_EQ(completed, std::vector<int>{0});
    EXPECT_EQ(toggles, (std::vector<std::pair<int, bool>>{{0, false}}));
    EXPECT_EQ(notices, std::vector<std::string>{"《引气诀》已学完"});
}

TEST_F(BookCatchUpTest, ClocksBeforeTheNextLevelOrBehindTheStartGiveNothing) {
    for (std::int64_t at : {kStart + 59, kStart - 5000}) {
        clock.set(at);
        run().catchUpBooks();
        EXPECT_EQ(run().findBook(5)->level, 2) << at;
        EXPECT_EQ(player().bookAttack, 10) << at;
    }
}

TEST_F(BookCatchUpTest, ASlotWhoseRecordIsGoneIsFreed) {
    player().bookLearnList[1] = 77;  // no record
    run().bookRecords().clear();
    run().catchUpBooks();
    EXPECT_EQ(player().bookLearnList, (std::vector<int>{0, 0, 0, 0, 0}));
    EXPECT_EQ(completed, (std::vector<int>{0, 1}));
    EXPECT_TRUE(toggles.empty());
    EXPECT_TRUE(log.contains(LogLevel::Error, "功法学习中断"));
}

}  // namespace
}  // namespace lingka::test
