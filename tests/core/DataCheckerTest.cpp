// The content checker. The fixture is the shipped data with small,
// deliberate breaks: each case changes one cell (or adds, drops or rewrites
// one line) and names the table, line, column and words of the problem that
// must be reported. The shipped tables themselves must check clean.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "core/data/DataChecker.h"
#include "core/Services.h"
#include "core/data/Tables.h"
#include "TestSupport.h"

namespace lingka {
namespace {

// The 22 shipped tables as editable lines.
class Fixture {
public:
    // getline strips the newline from each line, and check() puts a line end back. The header
    // lines are kept as well, so an index in the vector plus 1 is the line number that a report
    // gives.
    Fixture() {
        for (const auto& info : kTables) {
            const std::string name(info.name);
            std::string text = test::readFile(std::filesystem::path(LINGKA_DATA_DIR) / "Texts" / (name + ".csv"));
            std::vector<std::string> lines;
            std::istringstream in(text);
            for (std::string line; std::getline(in, line);) lines.push_back(line);
            tables_[name] = lines;
        }
    }

    // 1-based line of the first data row whose first cell is `key`, or,
    // for a key "C=V", whose cell C is V (shop goods by the card they sell).
    int lineOf(const std::string& table, const std::string& key) const {
        // A plain key is looked for in column 1. A key such as "4=380" is split at the equals sign
        // into column 4 and value 380.
        int column = 1;
        std::string value = key;
        if (const auto eq = key.find('='); eq != std::string::npos) {
            column = std::stoi(key.substr(0, eq));
            value = key.substr(eq + 1);
        }
        const auto& lines = tables_.at(table);
        for (std::size_t i = 3; i < lines.size(); ++i)
            if (cell(table, static_cast<int>(i) + 1, column) == value) return static_cast<int>(i) + 1;
        // ADD_FAILURE marks the test as failed but doesn't stop it. With the returned 0, a
        // following cell, setCell or setLine computes a huge index and at() throws, so no wrong
        // line gets edited.
        ADD_FAILURE() << table << " has no row " << key;
        return 0;
    }

    // Line and column count from 1, as in the reports. A row or cell that doesn't exist makes at()
    // throw.
    std::string cell(const std::string& table, int line, int column) const {
        return cellsOf(table, line).at(static_cast<std::size_t>(column - 1));
    }

    // The line is split, one cell replaced and the line joined again. The column must already
    // exist in that row, and a comma inside the value would turn into an additional cell.
    void setCell(const std::string& table, int line, int column, const std::string& value) {
        auto cells = cellsOf(table, line);
        cells.at(static_cast<std::size_t>(column - 1)) = value;
        std::string joined;
        // The comma goes before each cell but the first, so empty cells survive: "a,b," splits
        // into a, b and an empty cell and joins back to "a,b,".
        for (std::size_t i = 0; i < cells.size(); ++i) joined += (i ? "," : "") + cells[i];
        tables_[table].at(static_cast<std::size_t>(line - 1)) = joined;
    }

    void setLine(const std::string& table, int line, const std::string& text) {
        tables_[table].at(static_cast<std::size_t>(line - 1)) = text;
    }
    void appendLine(const std::string& table, const std::string& text) { tables_[table].push_back(text); }
    // Lines below the dropped one move up by one, so a line number found earlier may be out of
    // date. Look up the next line only after the drop before it.
    void dropLine(const std::string& table, int line) {
        auto& lines = tables_[table];
        lines.erase(lines.begin() + (line - 1));
    }
    void dropTable(const std::string& table) { tables_.erase(table); }
    int lineCount(const std::string& table) const { return static_cast<int>(tables_.at(table).size()); }

    // The edited tables are handed over in memory, under the resource name without ".csv". The
    // fixture itself doesn't change, so one fixture can be checked more than once, for instance
    // with different line ends.
    DataCheckReport check(const std::string& lineEnd = "\n") const {
        MemoryTextResources texts;
        for (const auto& [name, lines] : tables_) {
            std::string text;
            // The last line gets a line end too, whether or not the file on disk had one.
            for (const auto& l : lines) text += l + lineEnd;
            texts.set("Texts/" + name, text);
        }
        return checkContent(texts);
    }

private:
    // A comma always separates; quotes have no special meaning here. An empty line gives one empty
    // cell, and "a,,b" gives three cells.
    std::vector<std::string> cellsOf(const std::string& table, int line) const {
        std::vector<std::string> cells;
        const std::string& text = tables_.at(table).at(static_cast<std::size_t>(line - 1));
        std::size_t start = 0;
        while (true) {
            const auto comma = text.find(',', start);
            cells.push_back(text.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
            // The test for the end comes after the push, so the last cell is kept, including the
            // empty one after a trailing comma.
            if (comma == std::string::npos) break;
            start = comma + 1;
        }
        return cells;
    }

    std::map<std::string, std::vector<std::string>> tables_;
};

// Used as the failure message, so that a failed expectation shows what the checker did report.
std::string listing(const DataCheckReport& report) {
    std::string out;
    for (const auto& p : report.problems) out += describe(p) + "\n";
    return out;
}

// Table, line and column must match exactly, while the words may stand anywhere in the message.
// One match is enough: other problems in the same report don't matter, because one broken cell can
// upset several rules.
bool reported(const DataCheckReport& report, const std::string& table, int line, int column, const std::string& words) {
    for (const auto& p : report.problems)
        if (p.table == table && p.line == line && p.column == column && p.message.find(words) != std::string::npos)
            return true;
    return false;
}

TEST(DataChecker, ShippedDataIsClean) {
    const DataCheckReport report = Fixture().check();
    EXPECT_TRUE(report.clean()) << listing(report);
    EXPECT_EQ(report.tables, 22);
    // The counts guard against a check that finds no problems only because it read nothing.
    EXPECT_GT(report.rows, 1000);
    // rfind with position 0 looks at the start of the text only, so this tests for a prefix. The
    // rest of the summary is free to change.
    EXPECT_EQ(report.summary().rfind("数据检查通过", 0), 0u) << report.summary();
}

// A table saved on Windows is read as the game reads it: its CRLF line ends
// are line ends, not carriage returns inside the last cell.
TEST(DataChecker, TablesSavedWithCrlfAreCheckedAsTheGameReadsThem) {
    // The same lines are checked twice and only the line end differs. Equal row counts show that
    // no row was lost or added on the way.
    const Fixture fixture;
    const DataCheckReport lf = fixture.check();
    const DataCheckReport crlf = fixture.check("\r\n");
    EXPECT_TRUE(crlf.clean()) << listing(crlf);
    EXPECT_EQ(crlf.rows, lf.rows);
}

// One deliberate break and the problem it must produce.
struct Break {
    const char* name;
    const char* table;        // table that is changed
    const char* key;          // first cell of the changed data line
    // Columns count from 1, which leaves 0 free for "the whole line". The key is still needed
    // then, to find the line to replace.
    int column;               // cell changed (0: `value` replaces the whole line)
    const char* value;        // new cell (or line) text
    const char* reportTable;  // where the problem is reported (nullptr: the changed table)
    const char* reportKey;    // line reported (nullptr: the changed line; "" : the whole table)
    int reportColumn;         // column reported (-1: the changed column)
    const char* words;        // part of the message
};

// Keys refer to the shipped rows: card 3 is the currency card, 110 the first
// herb, 200 the first alchemy-furnace blueprint, 250 the first pill, 251 the
// first healing pill, 380 the first book; maps are 1 .. 45 and monster 19 is
// the first boss. Shop goods are found by the card they sell ("4=380").
const Break kBreaks[] = {
    // Cells and lines the reader refuses.
    {"integer cell that does not parse", "common_card", "3", 8, "一", nullptr, nullptr, -1, "不是整数"},
    {"line with a cell too many", "book_item", "1", 0, "1,《吐纳诀》,1,1,300,10,9", nullptr, nullptr, 7, "个单元格"},
    {"carriage return inside a cell", "shop_data", "1", 2, "一\r层", nullptr, nullptr, -1, "回车符"},
    // Ids and keys.
    {"duplicate catalogue id", "common_card", "4", 1, "3", nullptr, nullptr, -1, "重复"},
    {"gap in the level keys", "player_level_data", "57", 1, "58", nullptr, nullptr, -1, "等级应为 57"},
    {"gap in the sign-in days", "reward_sign", "2", 1, "3", nullptr, nullptr, -1, "签到天数应为 2"},
    {"workshop level beyond the top", "manufactory_item", "13", 4, "14", nullptr, nullptr, -1, "超出范围"},
    // Ids that other cells name.
    {"map names a missing monster", "explore_card", "2", 5, "21;2999;", nullptr, nullptr, -1, "2999 在 npc_data 中不存在"},
    {"map without monsters", "explore_card", "2", 5, "", nullptr, nullptr, -1, "普通怪物列表为空"},
    {"map without drops", "explore_card", "2", 7, "", nullptr, nullptr, -1, "探索掉落为空"},
    {"blueprint product is not a furnace", "blueprint_card", "1", 3, "250", nullptr, nullptr, -1, "只能是丹炉、炼器炉"},
    {"pill card with a missing pill row", "common_card", "250", 4, "999", nullptr, nullptr, -1, "medicine_item"},
    {"level opens a card that is no realm", "player_level_data", "11", 18, "3", nullptr, nullptr, -1, "开启的境界卡"},
    {"realm card away from its tip level", "player_level_data", "21", 18, "", nullptr, nullptr, -1, "提示第 21 级解锁道基"},
    {"furnace product of the wrong kind", "medicine_furnace", "1", 6, "250_30;320_5;", nullptr, nullptr, -1, "丹炉产物"},
    {"video-shop material of the other kind", "ad_shop_item", "1", 4, "113", nullptr, nullptr, -1, "这里只能是丹材"},
    {"YuanYing level paid with a herb", "extralevel_yuanyin", "1", 2, "110", nullptr, nullptr, -1, "升级所需丹药"},
    {"JinDan material that is not one", "common_card", "91", 3, "3", nullptr, nullptr, -1, "金丹的升级灵材"},
    // List cells.
    {"drop list without its final ;", "explore_card", "1", 7, "3_36-85_25;110_1-4_12", nullptr, nullptr, -1, "末尾缺少"},
    {"drop element with two fields", "npc_data", "11", 13, "20_6000;", nullptr, nullptr, -1, "卡号_数量下限-上限_几率"},
    {"count range upside down", "npc_data", "12", 13, "21_5-3_6000;", nullptr, nullptr, -1, "下限大于上限"},
    {"count range starting at 0", "explore_card", "3", 7, "3_0-85_25;", nullptr, nullptr, -1, "下限至少为 1"},
    {"map lottery weights add up to 0", "explore_card", "4", 7, "3_36-85_0;110_1-4_0;", nullptr, nullptr, -1, "权重之和必须大于 0"},
    {"negative weight", "eqpmt_furnace", "1", 6, "320_-5;321_20;", nullptr, nullptr, -1, "权重不能为负"},
    {"monster drop chance above 10000", "npc_data", "19", 13, "4_2-5_20000;", nullptr, nullptr, -1, "最多 10000"},
    {"attribute type out of range", "eqpmt_item", "1", 4, "2_7_12", nullptr, nullptr, -1, "2 到 10"},
    {"listed pill effect with no value", "medicine_item", "1", 4, "1_3", nullptr, nullptr, 7, "已列出"},
    {"equipment range min above max", "eqpmt_item", "1", 5, "999", nullptr, nullptr, -1, "大于最大值"},
    // Chances.
    {"battle chance above 1000", "explore_card", "5", 4, "1200", nullptr, nullptr, -1, "超出范围 0 到 1000"},
    {"monster dodge above 1000", "npc_data", "21", 7, "1500", nullptr, nullptr, -1, "超出范围 0 到 1000"},
    {"LianQi weight on a later row", "extralevel_lianqi", "2", 3, "499", nullptr, nullptr, -1, "不会生效"},
    {"LianQi text with an unclosed colour", "extralevel_lianqi", "2", 15, "攻击提升<color=yellow>1点。", nullptr, nullptr, -1,
     "没有全部用 </color> 关上"},
    {"LianQi text with a lone <", "extralevel_lianqi", "3", 15, "防御提升<1点。", nullptr, nullptr, -1, "没有对应的"},
    // Divisors, periods and capacities.
    {"furnace that needs nothing", "medicine_furnace", "1", 3, "0", nullptr, nullptr, -1, "必须大于 0"},
    {"furnace smaller than one product", "eqpmt_furnace", "1", 4, "1", nullptr, nullptr, -1, "永远产不出东西"},
    {"herb without furnace value", "common_card", "110", 11, "", nullptr, nullptr, -1, "必须大于 0"},
    {"herb too big for every furnace", "common_card", "111", 11, "99999999", nullptr, nullptr, -1, "一个也投不进去"},
    {"book with no learning time", "book_item", "1", 5, "0", nullptr, nullptr, -1, "必须大于 0"},
    // Reachability and obtainability.
    {"broken map chain", "explore_card", "10", 6, "9999", "explore_card", "11", 1, "无法解锁"},
    {"card that nothing gives", "common_card", "403", 1, "404", "common_card", "404", 1, "无法获得"},
    {"menu card granted twice", "explore_card", "4", 8, "maps", nullptr, nullptr, -1, "已由第 6 行"},
    {"unknown menu card", "explore_card", "2", 8, "market", "explore_card", "", 0, "\"backpack\""},
    {"monster no map uses", "explore_card", "1", 5, "11;", "npc_data", "12", 1, "没有出现在任何地图上"},
    // Cards with a slot of their own, and the stacking path.
    {"blueprint dropped three at a time", "npc_data", "39", 13, "210_1-4_10000;", nullptr, nullptr, -1, "数量最多只能是 1"},
    {"book sold in fives", "shop_item", "4=380", 5, "5", nullptr, nullptr, -1, "数量最多只能是 1"},
    {"bulk purchase of a furnace blueprint", "shop_item", "4=200", 8, "10", nullptr, nullptr, -1, "数量最多只能是 1"},
    {"bulk purchase of multi-unit goods", "shop_item", "4=251", 8, "10", nullptr, nullptr, -1, "number 应为 1"},
    {"two books on a sign-in day", "reward_sign", "7", 4, "2", nullptr, nullptr, -1, "数量最多只能是 1"},
    {"two pieces of equipment in one map drop", "explore_card", "1", 7, "320_1-3_25;", nullptr, nullptr, -1, "数量最多只能是 1"},
    {"pill in a gift code", "reward_giftcode", "4", 3, "250", nullptr, nullptr, -1, "按材料堆叠"},
    {"map sold in a shop", "shop_item", "4=200", 4, "502", nullptr, nullptr, -1, "这里只能是"},
    // Gift codes.
    {"gift code in lower case", "reward_giftcode", "1", 2, "lingka666", nullptr, nullptr, -1, "小写字母"},
    {"gift code date that does not read", "reward_giftcode", "3", 9, "2030-02-30", nullptr, nullptr, -1, "YYYY-MM-DD"},
};

// ctest lists a case by its name, not by its bytes.
void PrintTo(const Break& b, std::ostream* os) { *os << b.name; }

class DataCheckerBreaks : public ::testing::TestWithParam<Break> {};

TEST_P(DataCheckerBreaks, IsReportedWithTableLineAndColumn) {
    const Break& b = GetParam();
    Fixture fixture;
    // The line has to be found before the edit, since the edit may overwrite the key itself. The
    // duplicate id case turns card 4 into 3, and after that a search for 4 would fail.
    const int line = fixture.lineOf(b.table, b.key);
    if (b.column == 0) {
        fixture.setLine(b.table, line, b.value);
    } else {
        fixture.setCell(b.table, line, b.column, b.value);
    }

    const std::string table = b.reportTable ? b.reportTable : b.table;
    int reportLine = line;
    // This lookup runs on the edited tables. The card that nothing gives is renamed from 403 to
    // 404 and then found under its new id. An empty key skips the search and stands for the whole
    // table.
    if (b.reportKey) reportLine = *b.reportKey ? fixture.lineOf(table, b.reportKey) : 0;
    // For the case with a cell too many, column 0 replaces the line and the problem is expected at
    // column 7, the surplus cell. With -1 the edited column is used.
    const int column = b.reportColumn >= 0 ? b.reportColumn : b.column;

    const DataCheckReport report = fixture.check();
    // Checked apart from the expected problem, so that a report can't list problems and still call
    // itself clean.
    EXPECT_FALSE(report.clean());
    EXPECT_TRUE(reported(report, table, reportLine, column, b.words))
        << "expected Texts/" << table << ".csv:" << reportLine << ":" << column << " with \"" << b.words
        << "\", got:\n"
        << listing(report);
}

// Each break becomes a test of its own. GoogleTest accepts only letters, digits and underscores in
// these names and requires them to be unique, so two breaks must differ in more than their
// punctuation.
INSTANTIATE_TEST_SUITE_P(Fixture, DataCheckerBreaks, ::testing::ValuesIn(kBreaks),
                         [](const ::testing::TestParamInfo<Break>& info) {
                             std::string n = info.param.name;
                             // Spaces and signs turn into underscores: "gap in the level keys"
                             // becomes gap_in_the_level_keys. The cast to unsigned char is needed
                             // because isalnum is undefined for negative values, which a plain
                             // char may hold.
                             for (char& c : n)
                                 if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                             return n;
                         });

// Three tables are broken at once, each in its own way: a cell that doesn't parse, a value out of
// range and a count that is too high. A cell that can't be read must not keep the rules for the
// other tables from running.
TEST(DataChecker, ReportsEveryProblemNotJustTheFirst) {
    Fixture fixture;
    // All three lines are looked up first. setCell doesn't move lines, so the numbers still hold
    // after the edits and can be used in the expectations.
    const int herb = fixture.lineOf("common_card", "110");
    const int level = fixture.lineOf("player_level_data", "30");
    const int goods = fixture.lineOf("shop_item", "4=380");
    fixture.setCell("common_card", herb, 8, "x");
    fixture.setCell("player_level_data", level, 16, "0");
    fixture.setCell("shop_item", goods, 5, "3");
    const DataCheckReport report = fixture.check();
    EXPECT_TRUE(reported(report, "common_card", herb, 8, "不是整数")) << listing(report);
    EXPECT_TRUE(reported(report, "player_level_data", level, 16, "灵力上限")) << listing(report);
    EXPECT_TRUE(reported(report, "shop_item", goods, 5, "数量最多只能是 1")) << listing(report);
    // In table load order, then by line.
    for (std::size_t i = 1; i < report.problems.size(); ++i) {
        const auto& a = report.problems[i - 1];
        const auto& b = report.problems[i];
        // Line numbers can be compared only within one table, so neighbours from different tables
        // are passed over. Equal lines are allowed, since one row can have several problems.
        if (a.table == b.table) {
            EXPECT_LE(a.line, b.line);
        }
    }
    EXPECT_EQ(report.summary().rfind("数据检查发现", 0), 0u) << report.summary();
}

// A table that is absent has no line to point at, so it is reported at 0, 0. The second break, in
// book_item, shows that checking goes on after that. The table count falls from 22 to 21.
TEST(DataChecker, MissingTableIsReportedAndTheRestStillChecked) {
    Fixture fixture;
    fixture.dropTable("reward_adcount");
    const int line = fixture.lineOf("book_item", "2");
    fixture.setCell("book_item", line, 3, "11");
    const DataCheckReport report = fixture.check();
    EXPECT_TRUE(reported(report, "reward_adcount", 0, 0, "找不到数据表")) << listing(report);
    EXPECT_TRUE(reported(report, "book_item", line, 3, "提升属性")) << listing(report);
    EXPECT_EQ(report.tables, 21);
}

// Here rows are missing instead of wrong, so there is no line to blame and the problems are
// expected at 0, 0 of their table.
TEST(DataChecker, ShortRealmTablesAndMissingOffers) {
    Fixture fixture;
    fixture.dropLine("extralevel_huashen", fixture.lineOf("extralevel_huashen", "300"));
    fixture.dropLine("ad_shop_item", fixture.lineOf("ad_shop_item", "18"));
    // Each lineOf runs right before its own drop, because the drop before it moved the rows up.
    // Removing rows 26, 27 and 28 together leaves tier 6 with no result at all.
    fixture.dropLine("extralevel_lianqi", fixture.lineOf("extralevel_lianqi", "26"));
    fixture.dropLine("extralevel_lianqi", fixture.lineOf("extralevel_lianqi", "27"));
    fixture.dropLine("extralevel_lianqi", fixture.lineOf("extralevel_lianqi", "28"));
    const DataCheckReport report = fixture.check();
    // One row was dropped, which leaves 299 where exactly 300 are required.
    EXPECT_TRUE(reported(report, "extralevel_huashen", 0, 0, "正好有 300 行")) << listing(report);
    EXPECT_TRUE(reported(report, "ad_shop_item", 0, 0, "境界阶段 8 的器材")) << listing(report);
    EXPECT_TRUE(reported(report, "extralevel_lianqi", 0, 0, "档位 6 没有任何结果")) << listing(report);
}

TEST(DataChecker, ShopFloorWithTooFewGoods) {
    Fixture fixture;
    // Keep only the first eleven goods of the top floor.
    for (int line = fixture.lineCount("shop_item"); line > 3; --line)
        if (fixture.cell("shop_item", line, 2) == "10" && std::stoi(fixture.cell("shop_item", line, 3)) > 11)
            fixture.dropLine("shop_item", line);
    const DataCheckReport report = fixture.check();
    // The goods are missing from shop_item, but the problem belongs to the floor, so it is
    // expected on the row of floor 10 in shop_data.
    EXPECT_TRUE(reported(report, "shop_data", fixture.lineOf("shop_data", "10"), 1, "只有 11 件货物")) << listing(report);
}

}  // namespace
}  // namespace lingka
