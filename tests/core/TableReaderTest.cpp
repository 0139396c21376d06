#include <gtest/gtest.h>

#include <filesystem>

#include "core/data/IdPools.h"
#include "core/data/GameFiles.h"
#include "core/Services.h"
#include "core/data/TableReader.h"
#include "tests/core/TestSupport.h"

namespace lingka {
namespace {

using test::headerLines;

// A failed read is recorded but doesn't stop the test, and whatever rows were read still come
// back. Callers therefore assert the size before they index.
template <class Record>
std::vector<Record> readOk(const std::string& text) {
    std::vector<Record> rows;
    std::vector<TableError> errors;
    EXPECT_TRUE(readTableText(text, rows, errors)) << (errors.empty() ? "" : describe(errors.front()));
    return rows;
}

// Expects exactly one error, because readTableText by default stops at the first bad line. If
// nothing failed, an empty TableError comes back, so the caller's own checks fail instead of
// front() being called on an empty vector.
template <class Record>
TableError readFails(const std::string& text) {
    std::vector<Record> rows;
    std::vector<TableError> errors;
    EXPECT_FALSE(readTableText(text, rows, errors));
    EXPECT_EQ(errors.size(), 1u);
    return errors.empty() ? TableError{} : errors.front();
}

TEST(TableReader, HeaderOnlyTableIsEmpty) {
    EXPECT_TRUE(readOk<ShopData>(headerLines(5)).empty());
    // Without the final line feed, too.
    auto text = headerLines(5);
    // headerLines ends in a line feed; dropping it leaves the third header line as an unterminated
    // last line.
    text.pop_back();
    EXPECT_TRUE(readOk<ShopData>(text).empty());
}

TEST(TableReader, FinalLineFeedChangesNothing) {
    const std::string body = headerLines(5) + "1,一层,1,100,12\n2,二层,10,500,12";
    const auto without = readOk<ShopData>(body);
    const auto with = readOk<ShopData>(body + "\n");
    ASSERT_EQ(without.size(), 2u);
    EXPECT_EQ(with, without);
    EXPECT_EQ(with[1], (ShopData{2, "二层", 10, 500, 12}));
}

TEST(TableReader, CarriageReturnLines) {
    // A table saved with CRLF reads like one saved with LF, text cells too.
    const auto shops = readOk<ShopData>(headerLines(5) + "1,一层,1,100, 42\r\n");
    ASSERT_EQ(shops.size(), 1u);
    EXPECT_EQ(shops[0].itemsNum, 42);

    // Here the last cell is text. Number cells trim a carriage return themselves, as IntegerCells
    // shows, but a text cell would keep it and the names would not match.
    const auto offers = readOk<VideoShopItem>(headerLines(5) + "1,6,1,101,青灵草\r\n2,6,1,102,赤炎果\r\n");
    ASSERT_EQ(offers.size(), 2u);
    EXPECT_EQ(offers[0].materialName, "青灵草");
    EXPECT_EQ(offers[1].materialName, "赤炎果");
}

TEST(TableReader, CommonCardRowWithOptionalCells) {
    const auto cards = readOk<CommonCard>(headerLines(13) +
                                          "1,青云山,1,1,1,map_1,1,0,0,初入仙途之地,,  ,\n"
                                          "101,青灵草,2,1,1,herb_1,99,5,0,常见灵草,10,20,30\n");
    // The first row ends in an empty cell, a cell of two spaces and another empty one; all three
    // effects read as 0.
    ASSERT_EQ(cards.size(), 2u);
    EXPECT_EQ(cards[0], (CommonCard{1, "青云山", 1, 1, 1, "map_1", 1, 0, 0, "初入仙途之地", 0, 0, 0}));
    EXPECT_EQ(cards[1].effect1, 10);
    EXPECT_EQ(cards[1].effect2, 20);
    EXPECT_EQ(cards[1].effect3, 30);
}

TEST(TableReader, MedicineItemCritCellsAreSwapped) {
    const auto pills =
        readOk<MedicineItem>(headerLines(15) + "7,破境丹,3,8_9,1,2,3,4,5,6,7,300,50,10,11\n");
    ASSERT_EQ(pills.size(), 1u);
    // Cell 12 (300) lands in critDamageValue and cell 13 (50) in critValue. The two values differ,
    // so exchanging the cells would fail here; 7 before them and 10 and 11 after them show that
    // the neighbours haven't shifted.
    EXPECT_EQ(pills[0].critDamageValue, 300);
    EXPECT_EQ(pills[0].critValue, 50);
    EXPECT_EQ(pills[0].accurateValue, 7);
    EXPECT_EQ(pills[0].doubleHitValue, 10);
    EXPECT_EQ(pills[0].reflectValue, 11);
}

TEST(TableReader, OptionalPairs) {
    // A blank id makes its count 0 and leaves the count cell unread, even when it is not a number.
    const auto prints = readOk<BlueprintRecipe>(headerLines(9) +
                                              "1,铁剑图,201,101,3,,7,  ,abc\n"
                                              "2,钢剑图,202,101,3,102,4,103,5\n");
    ASSERT_EQ(prints.size(), 2u);
    // The first pair has a blank id and a count of 7, which is dropped to 0. The second has an id
    // of spaces and the count "abc", which would be an error if it were parsed.
    EXPECT_EQ(prints[0], (BlueprintRecipe{1, "铁剑图", 201, 101, 3, 0, 0, 0, 0}));
    EXPECT_EQ(prints[1], (BlueprintRecipe{2, "钢剑图", 202, 101, 3, 102, 4, 103, 5}));

    const auto codes = readOk<GiftCodeReward>(headerLines(9) + "1,LINGKA,3,10000,,,,,always\n");
    ASSERT_EQ(codes.size(), 1u);
    EXPECT_EQ(codes[0], (GiftCodeReward{1, "LINGKA", 3, 10000, 0, 0, 0, 0, "always"}));

    // A filled id needs its count.
    const auto e = readFails<BlueprintRecipe>(headerLines(9) + "1,铁剑图,201,101,3,102,,,\n");
    EXPECT_EQ(e.line, 4);
    // Column 6 holds the id 102, so the empty count in column 7 is the error. Columns 8 and 9 are
    // both blank, an absent pair, and raise nothing.
    EXPECT_EQ(e.column, 7);
}

TEST(TableReader, LevelRowKeepsFractionAndOptionalLastCell) {
    const auto levels = readOk<PlayerLevelData>(headerLines(18) +
                                                "1,1,炼气一层,150.75,3,10,5,100,0,0,0,0,0,0,20,200,30,\r\n"
                                                "11,2,道基一层,1e4,8,50,25,500,1,1,1,1,1,1,25,220,30,5001\n");
    ASSERT_EQ(levels.size(), 2u);
    EXPECT_DOUBLE_EQ(levels[0].upgradeExp, 150.75);
    // The row's last cell has nothing in it but the carriage return of its line ending, and that
    // counts as blank.
    EXPECT_EQ(levels[0].extraLevelCardId, 0);
    // A fractional column accepts an exponent, so 1e4 is 10000, while an integer cell refuses 1e3.
    EXPECT_DOUBLE_EQ(levels[1].upgradeExp, 10000);
    EXPECT_EQ(levels[1].extraLevelCardId, 5001);
}

TEST(TableReader, LianQiRowWithBlankAttributes) {
    const auto rows = readOk<ExtraLevelLianQi>(headerLines(15) + "1,1,500,1,100,,,,,,,,,,小有所得\n");
    ASSERT_EQ(rows.size(), 1u);
    // The fourth cell stays the text "1" although it looks like a number; the nine blank cells
    // after 100 become 0.
    EXPECT_EQ(rows[0], (ExtraLevelLianQi{1, 1, 500, "1", 100, 0, 0, 0, 0, 0, 0, 0, 0, 0, "小有所得"}));
}

TEST(TableReader, BadCellNamesTableLineAndColumn) {
    struct Case {
        std::string row;
        int column;
        std::string messagePart;
    };
    // Each row has a single bad cell, so the column reported can't come from another one.
    const Case cases[] = {
        {"1,1,x,101,1,50,1,0", 3, "不是整数"},
        {"1,1,1,,1,50,1,0", 4, "为空"},           // an empty mandatory integer
        {"1,1,1,101,2147483648,50,1,0", 5, "32位"},  // one past the 32-bit range
        {"1,1,1,101,1,5.5,1,0", 6, "不是整数"},
        {"1,1,1,101,1,50,1,0x10", 8, "不是整数"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.row);
        const auto e = readFails<ShopItem>(headerLines(8) + "9,1,1,101,1,50,1,0\n" + c.row + "\n");
        EXPECT_EQ(e.table, "shop_item");
        EXPECT_EQ(e.line, 5);
        EXPECT_EQ(e.column, c.column);
        EXPECT_NE(e.message.find(c.messagePart), std::string::npos) << e.message;
    }
    const auto e = readFails<ShopItem>(headerLines(8) + "1,1,1,abc,1,50,1,0\n");
    EXPECT_EQ(describe(e), "Texts/shop_item.csv:4:4: 不是整数: \"abc\"");
}

TEST(TableReader, IntegerCells) {
    struct Case {
        const char* cell;
        std::optional<int> value;
    };
    // The lowest int is written as -2147483647 - 1 because 2147483648 alone doesn't fit an int. A
    // leading plus is allowed, but just one sign: "+-1" must not pass as -1 once the plus is
    // skipped.
    const Case cases[] = {
        {"42", 42},       {" 42\r", 42},    {"\t-7 ", -7},      {"+5", 5},
        {"2147483647", 2147483647},         {"-2147483648", -2147483647 - 1},
        {"2147483648", std::nullopt},       {"-2147483649", std::nullopt},
        {"99999999999999999999", std::nullopt},
        {"", std::nullopt}, {"  ", std::nullopt}, {"+", std::nullopt}, {"--1", std::nullopt},
        {"+-1", std::nullopt}, {"4 2", std::nullopt}, {"1e3", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(parseIntCell(c.cell), c.value) << '"' << c.cell << '"';
    EXPECT_EQ(parseFloatCell(" 2.5\r"), 2.5);
    EXPECT_EQ(parseFloatCell("+1.25"), 1.25);
    EXPECT_EQ(parseFloatCell("inf"), std::nullopt);
    // The whole cell has to be a number; reading the leading 1 and ignoring the rest would be
    // wrong.
    EXPECT_EQ(parseFloatCell("1,5"), std::nullopt);
    EXPECT_EQ(parseFloatCell(""), std::nullopt);
}

TEST(TableReader, LineWithWrongCellCount) {
    // One cell too many on line 5 would shift every later row; it is caught where it is.
    const std::string text = headerLines(5) + "1,一层,1,100,12\n2,二层,10,500,12,\n3,三层,20,900,12\n";
    const auto e = readFails<ShopData>(text);
    EXPECT_EQ(e.line, 5);
    // The trailing comma makes a sixth, empty cell, and the column names the first cell too many.
    // For a line cut short it names the first one missing: three cells of five give column 4.
    EXPECT_EQ(e.column, 6);

    // A line cut short, and a header line with too few cells.
    EXPECT_EQ(readFails<ShopData>(headerLines(5) + "1,一层,1\n").column, 4);
    EXPECT_EQ(readFails<ShopData>("h,h,h,h,h\nh,h\nh,h,h,h,h\n").line, 2);
    EXPECT_EQ(readFails<ShopData>("").line, 1);
    // A second line feed at the end is an empty line, not an allowed ending.
    EXPECT_EQ(readFails<ShopData>(headerLines(5) + "1,一层,1,100,12\n\n").line, 5);

    // The checker hears of every bad line and still gets the good rows.
    std::vector<ShopData> rows;
    std::vector<TableError> errors;
    EXPECT_FALSE(readTableText(text + "4,四层,x,900,12\n", rows, errors, TableReadMode::CollectAllErrors));
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_EQ(errors[0].line, 5);
    EXPECT_EQ(errors[1].line, 7);
    EXPECT_EQ(errors[1].column, 3);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].id, 1);
    EXPECT_EQ(rows[1].id, 3);
}

TEST(TableReader, TooFewHeaderLines) {
    const auto e = readFails<ShopData>("h,h,h,h,h\nh,h,h,h,h\n");
    EXPECT_EQ(e.line, 0);
    EXPECT_EQ(e.table, "shop_data");
}

TEST(TableReader, FlatCellSequence) {
    const auto cells = formatTextData("a,,b\nc\n");
    // The line feed separates cells just as a comma does, so the final one leaves an empty cell at
    // the end.
    const std::vector<std::string_view> expected{"a", "", "b", "c", ""};
    EXPECT_EQ(cells, expected);
    // 2 and 3 are added as whole rows of 13 cells and 4 is the offset within the row: 4 + 13 * 5 =
    // 69.
    EXPECT_EQ(GameFiles::getCurrentRowIndex(13, 2, 3, 4), 4 + 13 * 5);
    EXPECT_TRUE(isBlankCell(" \t\r"));
    EXPECT_FALSE(isBlankCell(" 0 "));
}

// Every table present with only its headers, so a test can fill in the ones it cares about.
MemoryTextResources headerOnlyTables() {
    // Walks kTables, so a table added there gets its headers here too. Tests then call set again
    // under the same name to replace the text.
    MemoryTextResources texts;
    for (const auto& t : kTables) texts.set("Texts/" + std::string(t.name), headerLines(t.cells));
    return texts;
}

class ProgressTables : public ::testing::Test {
protected:
    void SetUp() override {
        // The pools are a process-wide singleton that a load fills, so ids left by an earlier test
        // would otherwise still be there.
        IdPools::resetInstance();
        log.clear();
    }
    MemoryLog log;
    MemoryTextResources texts = headerOnlyTables();
};

TEST_F(ProgressTables, LoadsAllTablesInOrder) {
    texts.set("Texts/reward_giftcode", headerLines(9) + "1,A,3,1,,,,,always\n2,B,3,1,119,30,128,30,2030-01-01\n");
    texts.set("Texts/common_card", headerLines(13) + "1,青云山,1,1,1,m,1,0,0,d,,,\n");
    ScopedServices scope({.log = &log, .texts = &texts});

    GameFiles data;
    PlayerRecord held;
    // Deliberately not in ascending order: the pool must hold 4 before 2, as the record does.
    held.releasedEquipmentIds = {4, 2};
    ASSERT_TRUE(data.initGameData(held));
    EXPECT_FALSE(data.tableError());
    EXPECT_EQ(data.commonCardList.size(), 1u);
    ASSERT_EQ(data.giftCodeRewards.size(), 2u);
    EXPECT_EQ(data.giftCodeRewards[1].r3Num, 30);
    EXPECT_EQ(data.tableCells, 9);  // the last table read
    EXPECT_EQ(IdPools::instance().equipmentPool, (std::deque<int>{4, 2}));
}

TEST_F(ProgressTables, PackagingErrorStopsTheLoadAndEverySave) {
    test::TempFolder folder;
    texts.set("Texts/medicine_item", headerLines(15) + "1,回春丹,0,2,0,50,0,0,0,0,0,0,0,0,x\n");
    texts.set("Texts/eqpmt_item", headerLines(22) + "1,铁剑,1,1,1,2,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0\n");
    ScopedServices scope({.log = &log, .texts = &texts, .dataFolder = folder.path()});

    GameFiles data;
    EXPECT_FALSE(data.initGameData());
    ASSERT_TRUE(data.tableError());
    EXPECT_EQ(*data.tableError(), (TableError{"medicine_item", 4, 15, "不是整数: \"x\""}));
    EXPECT_TRUE(log.contains(LogLevel::Error, "Texts/medicine_item.csv:4:15"));
    // The equipment table was given one row, so an empty list proves that reading stopped at the
    // medicine table.
    EXPECT_TRUE(data.equipmentItemList.empty()) << "later tables are not read";

    EXPECT_FALSE(data.saveGame(PlayerRecord{}));
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "qmvs.json"));
}

TEST_F(ProgressTables, MissingTable) {
    MemoryTextResources partial;
    partial.set("Texts/common_card", headerLines(13));
    partial.set("Texts/blueprint_card", headerLines(9) + "1,铁剑图,201,101,3,,,,\n");
    ScopedServices scope({.log = &log, .texts = &partial});
    GameFiles data;
    EXPECT_FALSE(data.loadTables());
    // The blueprint table has a row, yet its list stays empty: the missing explore_card comes
    // earlier in the load and ends it.
    EXPECT_EQ(data.tableError()->table, "explore_card");
    EXPECT_EQ(data.tableError()->line, 0);
    EXPECT_TRUE(data.blueprintRecipeList.empty());
}

TEST_F(ProgressTables, CheckerCollectsAcrossTables) {
    texts.set("Texts/shop_data", headerLines(5) + "1,一层,x,100,12\n2,二层,10,500,12\n");
    texts.set("Texts/book_item", headerLines(6) + "1,心法,1,2,60\n");
    MemoryTextResources missingOne = texts;
    ScopedServices scope({.log = &log, .texts = &texts});
    GameFiles data;
    const auto errors = data.loadTablesCollectingErrors();
    // One error is a bad cell, the other a row of five cells where six are needed. The good second
    // shop row is still kept.
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_EQ(errors[0].table, "shop_data");
    EXPECT_EQ(errors[1].table, "book_item");
    EXPECT_EQ(data.shopDataList.size(), 1u);
    EXPECT_FALSE(data.tableError()) << "the checker's read does not block saving";
}

TEST(ShippedTables, LoadWithoutPackagingErrors) {
    const std::filesystem::path root = LINGKA_DATA_DIR;
    FolderTextResources texts(root);
    MemoryLog log;
    ScopedServices scope({.log = &log, .texts = &texts});
    GameFiles data;
    const auto errors = data.loadTablesCollectingErrors();
    for (const auto& e : errors) ADD_FAILURE() << describe(e);
    // A table with nothing but headers loads without an error, so the absence of errors alone
    // would not show that there is data.
    EXPECT_FALSE(data.commonCardList.empty());
    EXPECT_FALSE(data.playerLevelDataList.empty());
}

}  // namespace
}  // namespace lingka
