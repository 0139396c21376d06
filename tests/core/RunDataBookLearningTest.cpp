// The book-learning tick rules the main loop's per-slot routines use.
#include "RunDataFixture.h"

namespace lingka::test {
namespace {

// Checks how levels gained on a book turn into player attributes, and how a finished book is taken
// off the record. SetUp enters one book in two places that belong together, slot 0 of the learn
// list and the stored book list, linked by catalogue id 31. The upgrade tests pass a hand-made row
// rather than one from a table, so the expected gains follow from its 5 points a level.
class BookLearningTest : public RunDataTest {
protected:
    void SetUp() override {
        RunDataTest::SetUp();
        startNewPlayer();
        player().bookLearnList = {31, 0, 0, 0, 0};
        StorageBook book;
        book.bpId = RunData::inCardPoolFlag;
        book.ccId = 31;
        book.bookId = 7;
        book.learingStat = 1;
        book.cntLevel = 2;
        run().sBookList().push_back(book);
    }
    BookItem row{7, "青木诀", 2, 5, 60, 10};  // attack +5 a level
};

TEST_F(BookLearningTest, FindsTheFirstRecordOfACatalogueId) {
    ASSERT_NE(run().getSBookById(31), nullptr);
    EXPECT_EQ(run().getSBookById(31)->bookId, 7);
    EXPECT_EQ(run().getSBookById(32), nullptr);
}

TEST_F(BookLearningTest, ALevelAddsTheEffectAndTheFinalAttributesFollow) {
    const int attackBefore = player().finalAttack;
    ASSERT_TRUE(run().bookUpgrade(*run().getSBookById(31), row, 1, false));
    EXPECT_EQ(run().getSBookById(31)->cntLevel, 3);
    EXPECT_EQ(player().bookAttack, 5);
    EXPECT_GT(player().finalAttack, attackBefore);
    // A set level gives the effect of the levels named, not of the difference.
    ASSERT_TRUE(run().bookUpgrade(*run().getSBookById(31), row, 6, true));
    EXPECT_EQ(run().getSBookById(31)->cntLevel, 6);
    // The set adds 6 levels times 5 to the 5 already there. Paying only for the step from 3 to 6
    // would end at 20.
    EXPECT_EQ(player().bookAttack, 35);
}

TEST_F(BookLearningTest, EveryAttributeTypeHasItsField) {
    struct Case {
        int attrType;
        int PlayerGameData::*field;
    };
    const Case cases[] = {
        {1, &PlayerGameData::bookExpValue},        {2, &PlayerGameData::bookAttack},
        {3, &PlayerGameData::bookDefense},         {4, &PlayerGameData::bookHealth},
        {5, &PlayerGameData::bookDodge},           {6, &PlayerGameData::bookAccurate},
        {7, &PlayerGameData::bookCrit},            {8, &PlayerGameData::bookCritDamage},
        {9, &PlayerGameData::bookDoubleHitChance}, {10, &PlayerGameData::bookReflectChance},
    };
    for (const Case& c : cases) {
        BookItem r = row;
        r.attrType = c.attrType;
        // Two levels at 5 points must add 10 to the field the case points at. Only the difference
        // is checked, so what the field held before doesn't matter.
        const int before = player().*c.field;
        ASSERT_TRUE(run().bookUpgrade(*run().getSBookById(31), r, 2, false)) << c.attrType;
        EXPECT_EQ(player().*c.field, before + 10) << c.attrType;
    }
}

TEST_F(BookLearningTest, AnAttributeTypeOutsideTheTableChangesNothing) {
    for (int bad : {0, 11, -3}) {
        BookItem r = row;
        r.attrType = bad;
        // The type has to be refused before the level is raised, or the book would gain a level
        // that gives the player nothing.
        EXPECT_FALSE(run().bookUpgrade(*run().getSBookById(31), r, 1, false));
        EXPECT_EQ(run().getSBookById(31)->cntLevel, 2);
        EXPECT_TRUE(log.contains(LogLevel::Error, "功法属性类型无效"));
    }
}

TEST_F(BookLearningTest, AFinishedBookLeavesTheListAndFreesItsSlot) {
    run().completeLearnBook(0, *run().getSBookById(31));
    EXPECT_EQ(run().getSBookById(31), nullptr);
    EXPECT_TRUE(run().sBookList().empty());
    EXPECT_EQ(player().bookLearnList[0], 0);
}

TEST_F(BookLearningTest, FinishingLeavesASlotThatHoldsAnotherBook) {
    // A slot is freed only while it holds the finished book's own id. Here 44 is not 31, so the
    // other book keeps its place.
    player().bookLearnList[0] = 44;
    run().completeLearnBook(0, *run().getSBookById(31));
    EXPECT_EQ(player().bookLearnList[0], 44);
    run().completeLearnBook(9, StorageBook{});  // no such slot, no such record: nothing happens
    EXPECT_EQ(player().bookLearnList.size(), 5u);
}

}  // namespace
}  // namespace lingka::test
