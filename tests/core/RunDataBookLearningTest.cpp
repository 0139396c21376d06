// The book-learning tick every slot's learning runs through (the running
// game, the launch, the balance bot), and the rules it uses.
#include <functional>
#include <limits>

#include "RunDataFixture.h"

namespace lingka::test {
namespace {

class BookLearningTest : public RunDataTest {
protected:
    void SetUp() override {
        RunDataTest::SetUp();
        texts.set("Texts/book_item", tableText(6, {"7,青木诀,2,5,60,10"}));
        startNewPlayer();
        player().bookLearnList = {0, 0, 0, 0, 0};
        learn(2, 0);
    }
    // Book 31 (row 7) learned in slot 0, at that level since `start`: the only book record.
    void learn(int level, std::int64_t start) {
        BookRecord book;
        book.location = RunData::onBoardLocation;
        book.ccId = 31;
        book.bookId = 7;
        book.learningStat = 1;
        book.level = level;
        book.startTime = start;
        run().bookRecords() = {book};
        player().bookLearnList[0] = 31;
    }
    BookItem row{7, "青木诀", 2, 5, 60, 10};  // attack +5 a level, 60 s a level, 10 levels

    BookRecord* book() { return run().findBook(31); }
    BookItem& tableRow() { return GameFiles::instance().bookItemList.at(0); }
};

TEST_F(BookLearningTest, FindsTheFirstRecordOfACatalogueId) {
    ASSERT_NE(run().findBook(31), nullptr);
    EXPECT_EQ(run().findBook(31)->bookId, 7);
    EXPECT_EQ(run().findBook(32), nullptr);
}

TEST_F(BookLearningTest, ALevelAddsTheEffectAndTheFinalAttributesFollow) {
    const int attackBefore = player().finalAttack;
    ASSERT_TRUE(run().levelUpBook(*run().findBook(31), row, 1, false));
    EXPECT_EQ(run().findBook(31)->level, 3);
    EXPECT_EQ(player().bookAttack, 5);
    EXPECT_GT(player().finalAttack, attackBefore);
    // A set level gives the effect of the levels named, not of the difference.
    ASSERT_TRUE(run().levelUpBook(*run().findBook(31), row, 6, true));
    EXPECT_EQ(run().findBook(31)->level, 6);
    EXPECT_EQ(player().bookAttack, 35);
}

TEST_F(BookLearningTest, EveryAttributeTypeHasItsField) {
    struct Case {
        int attrType;
        int PlayerRecord::*field;
    };
    const Case cases[] = {
        {1, &PlayerRecord::bookExpValue},        {2, &PlayerRecord::bookAttack},
        {3, &PlayerRecord::bookDefense},         {4, &PlayerRecord::bookHealth},
        {5, &PlayerRecord::bookDodge},           {6, &PlayerRecord::bookAccurate},
        {7, &PlayerRecord::bookCrit},            {8, &PlayerRecord::bookCritDamage},
        {9, &PlayerRecord::bookDoubleHitChance}, {10, &PlayerRecord::bookReflectChance},
    };
    for (const Case& c : cases) {
        BookItem r = row;
        r.attrType = c.attrType;
        const int before = player().*c.field;
        ASSERT_TRUE(run().levelUpBook(*run().findBook(31), r, 2, false)) << c.attrType;
        EXPECT_EQ(player().*c.field, before + 10) << c.attrType;
    }
}

TEST_F(BookLearningTest, AnAttributeTypeOutsideTheTableChangesNothing) {
    for (int bad : {0, 11, -3}) {
        BookItem r = row;
        r.attrType = bad;
        EXPECT_FALSE(run().levelUpBook(*run().findBook(31), r, 1, false));
        EXPECT_EQ(run().findBook(31)->level, 2);
        EXPECT_TRUE(log.contains(LogLevel::Error, "功法属性类型无效"));
    }
}

TEST_F(BookLearningTest, AFinishedBookLeavesTheListAndFreesItsSlot) {
    run().completeLearnBook(0, *run().findBook(31));
    EXPECT_EQ(run().findBook(31), nullptr);
    EXPECT_TRUE(run().bookRecords().empty());
    EXPECT_EQ(player().bookLearnList[0], 0);
}

TEST_F(BookLearningTest, FinishingLeavesASlotThatHoldsAnotherBook) {
    player().bookLearnList[0] = 44;
    run().completeLearnBook(0, *run().findBook(31));
    EXPECT_EQ(player().bookLearnList[0], 44);
    run().completeLearnBook(9, BookRecord{});  // no such slot, no such record: nothing happens
    EXPECT_EQ(player().bookLearnList.size(), 5u);
}

TEST_F(BookLearningTest, ATickGivesTheLevelsDueSinceTheStartAndFinishesAtTheTop) {
    struct Case {
        std::int64_t elapsed;  // seconds since the start, at level 2
        int mostLevels;
        int levels;  // gained by the tick
        bool finished;
    };
    constexpr int all = std::numeric_limits<int>::max();
    const Case cases[] = {
        {119, all, 0, false},    // a level 2 the clock has not reached yet is kept
        {120, all, 0, false},    // level 2 is all that is due
        {180, all, 1, false},    // the running game's tick, on time
        {400, all, 4, false},    // the launch after a while away: levels 3 to 6
        {400, 1, 1, false},      // the running game catches up one level a wait
        {600, all, 8, true},     // the top level
        {99999, all, 8, true},   // long past it: no level beyond the top
        {-5000, all, 0, false},  // a clock behind the start
    };
    for (const Case& c : cases) {
        player().bookAttack = 0;
        learn(2, kStart - c.elapsed);
        const BookSlotTick tick = run().tickBookSlot(0, kStart, c.mostLevels);
        EXPECT_EQ(tick.levels, c.levels) << c.elapsed;
        EXPECT_EQ(tick.finished, c.finished) << c.elapsed;
        EXPECT_FALSE(tick.stopped) << c.elapsed;
        EXPECT_EQ(player().bookAttack, 5 * c.levels) << c.elapsed;
        EXPECT_EQ(tick.attrType, 2);
        EXPECT_EQ(tick.effect, 5);
        EXPECT_EQ(tick.name, "青木诀");
        if (c.finished) {
            // Done: the record leaves and the slot is free.
            EXPECT_EQ(book(), nullptr) << c.elapsed;
            EXPECT_EQ(player().bookLearnList[0], 0) << c.elapsed;
        } else {
            EXPECT_EQ(book()->level, 2 + c.levels) << c.elapsed;
            EXPECT_EQ(player().bookLearnList[0], 31) << c.elapsed;
        }
    }
}

TEST_F(BookLearningTest, ABookThatCannotBeLearnedOnStopsItsSlot) {
    struct Case {
        const char* why;
        std::function<void()> spoil;
        std::string log;
    };
    const Case cases[] = {
        {"no record", [this] { run().bookRecords().clear(); }, "功法学习中断: 槽位0的功法31没有记录"},
        {"no row", [this] { book()->bookId = 99; }, "功法学习中断: 槽位0的功法31在功法表中不存在"},
        {"learnCD", [this] { tableRow().learnCD = 0; }, "功法学习中断: 槽位0的青木诀学习时间无效"},
        {"top level", [this] { tableRow().maxLevel = 0; }, "功法学习中断: 槽位0的功法31无法继续"},
        {"attribute", [this] { tableRow().attrType = 11; }, "功法学习中断: 槽位0的功法31无法继续"},
    };
    for (const Case& c : cases) {
        learn(2, kStart - 600);
        tableRow() = row;
        c.spoil();
        EXPECT_FALSE(run().getBookSlotWait(0)) << c.why;  // the routine does not wait for it
        const BookSlotTick tick = run().tickBookSlot(0, kStart);
        EXPECT_TRUE(tick.stopped) << c.why;
        EXPECT_EQ(tick.levels, 0) << c.why;
        EXPECT_FALSE(tick.finished) << c.why;
        EXPECT_EQ(player().bookLearnList[0], 0) << c.why;
        EXPECT_EQ(player().bookAttack, 0) << c.why;
        EXPECT_TRUE(log.contains(LogLevel::Error, c.log)) << c.why;
    }
    tableRow() = row;
    // A free slot: nothing to do, nothing to wait for.
    const BookSlotTick free = run().tickBookSlot(1, kStart);
    EXPECT_FALSE(free.stopped || free.finished || free.levels > 0);
    EXPECT_FALSE(run().getBookSlotWait(1));
}

TEST_F(BookLearningTest, TheRoutineWaitsForTheNextLevelOrAWholePeriod) {
    struct Case {
        std::int64_t elapsed;  // seconds since the start, at level 2
        std::int64_t wait;
    };
    const Case cases[] = {
        {150, 30},    // caught up at launch: the rest of the period
        {120, 60},    // level 2 just given: a whole period
        {185, 60},    // overdue: a whole period
        {-500, 60},   // a clock behind the start
    };
    for (const Case& c : cases) {
        learn(2, kStart - c.elapsed);
        EXPECT_EQ(run().getBookSlotWait(0), c.wait) << c.elapsed;
    }
}

}  // namespace
}  // namespace lingka::test
