/*
 * Checks the game's data tables against each other and against the limits in RunData, and lists
 * each problem by table, line and column. checkContent builds one Checker and runs it: the tables
 * are read into Loaded records, the card catalogue is indexed, and then the passes check the cells
 * and look ids up across tables. The order of the passes matters, because checkMaps leaves behind
 * the monster index, the used monsters and the reachable maps that later passes read. Problems
 * collect in one report, which is sorted at the end.
 */
#include "core/data/DataChecker.h"

#include <algorithm>
#include <bitset>
#include <cctype>
#include <map>
#include <optional>
#include <set>
#include <string_view>

#include "core/RunData.h"
#include "core/data/TableReader.h"

namespace lingka {

namespace {

using Cells = std::vector<std::string>;

// A table as read: its records with the file line and raw cells of each.
template <class Record>
struct Loaded {
    // The three vectors run in parallel: lines[i] and cells[i] belong to rows[i]. A line that the
    // reader refused has no entry, so i cannot be turned into a file line by adding an offset.
    std::vector<Record> rows;
    std::vector<int> lines;
    std::vector<Cells> cells;
    // Stays false when the text could not be loaded. Whole-table checks test it, so that one
    // absent table is not reported again as a string of absent rows.
    bool present = false;

    std::size_t size() const { return rows.size(); }
};

// Card types, 1 to 15, as sets.
using TypeSet = std::bitset<16>;

// set throws std::out_of_range for a position of 16 or more, so the lists below must stay within
// the bitset.
TypeSet types(std::initializer_list<int> list) {
    TypeSet s;
    for (int t : list) s.set(static_cast<std::size_t>(t));
    return s;
}

// Cards kept as a counted material record: what the stacking path
// (Board::receiveFound) and the material counts of recipes can handle.
const TypeSet kStacking = types({2, 3, 6, 7, 12, 14});
// Cards that take a slot of their own for every arrival.
const TypeSet kOneCard = types({1, 4, 5, 8, 9, 11, 13, 15});
// Everything that a shop or a reward panel can hand to the board: all but maps.
const TypeSet kGoods = types({2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15});

// Indexed by card type; the empty entry 0 keeps type 1 at position 1. A new card type needs a name
// here, room in TypeSet and a wider bound wherever 1 to 15 is tested.
constexpr std::array<std::string_view, 16> kTypeNames{
    "",     "地图", "灵石", "普通材料", "功法", "图纸",     "丹材", "器材",
    "丹炉", "炼器炉", "丹药", "装备",   "工坊", "境界卡", "境界灵材", "礼包"};

// A type outside 1 to 15 has no entry in kTypeNames, so it is shown by its number alone. Messages
// about bad types can therefore use this too.
std::string typeName(int t) {
    if (t >= 1 && t <= 15) return std::string(kTypeNames[static_cast<std::size_t>(t)]) + "(类型" + std::to_string(t) + ")";
    return "类型" + std::to_string(t);
}

std::string describeTypes(const TypeSet& allowed) {
    std::string out;
    for (int t = 1; t <= 15; ++t) {
        if (!allowed.test(static_cast<std::size_t>(t))) continue;
        if (!out.empty()) out += "、";
        out += kTypeNames[static_cast<std::size_t>(t)];
    }
    return out;
}

// Returns a view into s, so the text behind s must outlive it. Text of blanks alone gives an empty
// view. For " ab " a is 1 and the last kept position is 2, so the length is 2 - 1 + 1 = 2.
std::string_view trimmed(std::string_view s) {
    constexpr std::string_view ws = " \t\r\n\v\f";
    const auto a = s.find_first_not_of(ws);
    if (a == std::string_view::npos) return {};
    return s.substr(a, s.find_last_not_of(ws) - a + 1);
}

// A whole number written with digits only (a leading "-" allowed).
std::optional<int> strictInt(std::string_view s) {
    // Takes no plus sign, blanks or trailing text: "-5" gives -5, while "+5", " 5", "5x", "-" and
    // empty text give nothing.
    if (s.empty()) return std::nullopt;
    std::size_t i = s[0] == '-' ? 1 : 0;
    if (i == s.size()) return std::nullopt;
    long long v = 0;
    for (; i < s.size(); ++i) {
        if (s[i] < '0' || s[i] > '9') return std::nullopt;
        v = v * 10 + (s[i] - '0');
        // Tested after each digit, so v cannot overflow long long however long the text is. The
        // bound is the same for both signs, which makes -2147483647 the lowest number accepted.
        if (v > 2147483647LL) return std::nullopt;
    }
    return static_cast<int>(s[0] == '-' ? -v : v);
}

// The pieces are views into s. There is one more piece than there are separators, so empty text
// gives one empty piece and "a;b;" gives "a", "b" and an empty last one. listElements relies on
// that last piece to find text after the final separator, and callers that take element 0 rely on
// there being one.
std::vector<std::string_view> split(std::string_view s, char sep) {
    std::vector<std::string_view> out;
    std::size_t start = 0;
    while (true) {
        const auto at = s.find(sep, start);
        if (at == std::string_view::npos) {
            out.push_back(s.substr(start));
            return out;
        }
        out.push_back(s.substr(start, at - start));
        start = at + 1;
    }
}

// One element of a drop list: ccId, count range, weight.
struct Drop {
    int id = 0;
    int lo = 0;
    int hi = 0;
    // Either a chance or a lottery weight, depending on the list it came from; see dropList.
    int weight = 0;
    // The most items one drop can grant: the count is drawn from lo up to
    // but not including hi, and is lo when the two are equal.
    int mostGranted() const { return hi > lo ? hi - 1 : lo; }
};

// One element of a furnace's product list: ccId and weight.
struct Product {
    int id = 0;
    int weight = 0;
};

// The digits are verified before std::stoi runs, so it cannot throw on letters. The day is held
// against the month's length: 2024-02-29 passes, 2023-02-29 fails against 28, and 1900-02-29 fails
// because 1900 divides by 100 but not by 400.
bool isDate(std::string_view s) {
    // YYYY-MM-DD
    if (s.size() != 10 || s[4] != '-' || s[7] != '-') return false;
    for (std::size_t i : {0u, 1u, 2u, 3u, 5u, 6u, 8u, 9u})
        if (s[i] < '0' || s[i] > '9') return false;
    const int y = std::stoi(std::string(s.substr(0, 4)));
    const int m = std::stoi(std::string(s.substr(5, 2)));
    const int d = std::stoi(std::string(s.substr(8, 2)));
    if (m < 1 || m > 12 || d < 1) return false;
    static constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
    return d <= days[m - 1] + (m == 2 && leap ? 1 : 0);
}

// lowercase ASCII snake_case: a letter first, then letters, digits and
// single underscores, no underscore at the end.
bool isIconName(std::string_view s) {
    // The test for emptiness stands first because s[0] and s.back() need a character. "iron_ore2"
    // passes, while "Iron", "2ore", "iron__ore" and "iron_" do not.
    if (s.empty() || s.size() > 80 || s[0] < 'a' || s[0] > 'z' || s.back() == '_') return false;
    char prev = 0;
    for (char c : s) {
        const bool ok = (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
        if (!ok || (c == '_' && prev == '_')) return false;
        prev = c;
    }
    return true;
}

// What is wrong with the colour markup of a revealed text, or "" when
// nothing: every "<" must close with ">", and every <color=...> with </color>.
std::string markupProblem(std::string_view text) {
    // Counts the colours that are open. An opening tag takes it to 1 and its closing tag back to
    // 0. A closing tag with nothing open takes it to -1 and ends the scan at once, so that a later
    // opening tag cannot balance it. Tags of other names are passed over, though they too need
    // their closing bracket.
    int open = 0;
    std::size_t at = 0;
    while ((at = text.find('<', at)) != std::string_view::npos) {
        const auto end = text.find('>', at);
        if (end == std::string_view::npos) return "里的 \"<\" 没有对应的 \">\"：之后的文字都会被当成标签";
        const auto tag = text.substr(at + 1, end - at - 1);
        if (tag.rfind("color=", 0) == 0) ++open;
        else if (tag == "/color" && --open < 0) return "里的 </color> 多于 <color=...>";
        at = end + 1;
    }
    return open == 0 ? "" : "里的 <color=...> 没有全部用 </color> 关上";
}

// Meant for one run: run fills the tables and moves the report out, so a second call would work on
// a moved-from report and load the tables again. The indexes hold positions in the loaded rows, so
// rows must not be added or removed once indexing has begun.
class Checker {
public:
    explicit Checker(TextResources& texts) : texts_(texts) {}

    DataCheckReport run() {
        loadAll();
        // Has to follow loading directly: card, cardLabel and cardRef look ids up in cardIndex_,
        // and while it is empty each id would be reported as nonexistent.
        indexCatalogue();
        checkCatalogue();
        // Has to run before checkMonsters, which reads usedNpcs_, and before checkObtainable,
        // which reads reachableMaps_ and the map and monster indexes.
        checkMaps();
        checkMonsters();
        checkBlueprints();
        checkFurnaces();
        checkPills();
        checkEquipment();
        checkLevels();
        checkShops();
        checkBooks();
        checkVideoShop();
        checkWorkshops();
        checkLianQi();
        checkDaoJi();
        checkJinDan();
        checkYuanYing();
        checkHuaShen();
        checkSign();
        checkVideoCount();
        checkGiftCodes();
        checkFixedIds();
        checkObtainable();

        std::stable_sort(report_.problems.begin(), report_.problems.end(),
                         [](const TableError& a, const TableError& b) {
                             const int ta = tableIndex(a.table), tb = tableIndex(b.table);
                             if (ta != tb) return ta < tb;
                             if (a.line != b.line) return a.line < b.line;
                             return a.column < b.column;
                         });
        return std::move(report_);
    }

private:
    // The position in kTables gives the order of the report. A name that is not found there gets
    // the position after the last, so its problems sort to the end.
    static int tableIndex(const std::string& name) {
        for (std::size_t i = 0; i < kTables.size(); ++i)
            if (kTables[i].name == name) return static_cast<int>(i);
        return static_cast<int>(kTables.size());
    }

    // Lines and columns count from 1, as an editor shows them; 0 for both marks a problem of the
    // table as a whole.
    void problem(std::string_view table, int line, int column, std::string message) {
        report_.problems.push_back({std::string(table), line, column, std::move(message)});
    }

    // ---------------------------------------------------------------- loading

    template <class Record>
    void load(Loaded<Record>& t) {
        // Goes over the same text twice. readTableText turns the lines it accepts into records,
        // then the loop below cuts the text again to find the line number and raw cells that
        // belong to each record.
        constexpr TableInfo info = TableOf<Record>::info;
        const std::string name(info.name);
        const auto text = texts_.load("Texts/" + name);
        if (!text) {
            problem(name, 0, 0, "找不到数据表 Texts/" + name);
            return;
        }
        t.present = true;
        ++report_.tables;
        std::vector<TableError> errors;
        readTableText(*text, t.rows, errors, TableReadMode::CollectAllErrors);
        // Lines with an error left no record, so the walk below must pass over them. A set is used
        // because one line can have several errors.
        std::set<int> badLines;
        for (auto& e : errors) {
            badLines.insert(e.line);
            report_.problems.push_back(std::move(e));
        }
        // The reader keeps the rows of the lines it did not refuse, in order;
        // walk the lines the same way to learn where each row came from.
        std::string_view rest(*text);
        // A final newline ends the last line and does not open another, so one is cut off;
        // otherwise split would return an extra empty line.
        if (!rest.empty() && rest.back() == '\n') rest.remove_suffix(1);
        int line = 0;
        for (std::string_view rawLine : split(rest, '\n')) {
            ++line;
            // A CRLF line end is read as the game reads it; a stray CR inside a cell is not.
            const std::string_view lineText = withoutLineEnd(rawLine);
            const auto cells = split(lineText, ',');
            for (std::size_t c = 0; c < cells.size(); ++c) {
                if (cells[c].find('\r') != std::string_view::npos) {
                    problem(name, line, static_cast<int>(c) + 1, "单元格里有回车符：表格只用 \\n 换行");
                    break;
                }
            }
            // Header lines are counted, so that the numbers match the file, but they hold no
            // records. The test for carriage returns above has already covered them and the
            // refused lines.
            if (line <= kTableHeaderLines || badLines.count(line)) continue;
            t.lines.push_back(line);
            t.cells.emplace_back(cells.begin(), cells.end());
        }
        if (t.lines.size() != t.rows.size()) {
            // Cannot happen while the reader keeps exactly the lines it did not refuse.
            problem(name, 0, 0, "内部错误：行号与记录数对不上");
            t.lines.resize(t.rows.size(), 0);
            t.cells.resize(t.rows.size());
        }
        // Counts the accepted records, so refused lines are not part of the total that the summary
        // shows.
        report_.rows += static_cast<int>(t.rows.size());
    }

    // Each table is loaded whatever happened to those before it, so that one run can report on all
    // of them.
    void loadAll() {
        load(cards_);
        load(maps_);
        load(blueprints_);
        load(mfurnaces_);
        load(efurnaces_);
        load(pills_);
        load(equipmentItems_);
        load(levels_);
        load(npcs_);
        load(shops_);
        load(goods_);
        load(books_);
        load(videoShopItems_);
        load(workshops_);
        load(lianqi_);
        load(daoji_);
        load(jindan_);
        load(yuanying_);
        load(huashen_);
        load(sign_);
        load(videoCountRewards_);
        load(giftCodes_);
    }

    // Unique first-cell ids; returns id -> row index.
    template <class Record, class Key>
    std::map<int, std::size_t> uniqueIds(const Loaded<Record>& t, Key key, const char* what) {
        // emplace leaves an existing entry alone, so the index keeps the first row of a repeated
        // id and the message can name that row's line. Ids 5, 7, 5 in rows 0, 1, 2 leave 5 at row
        // 0 and 7 at row 1, with one problem at row 2.
        constexpr TableInfo info = TableOf<Record>::info;
        std::map<int, std::size_t> index;
        for (std::size_t i = 0; i < t.size(); ++i) {
            const int id = key(t.rows[i]);
            auto [it, fresh] = index.emplace(id, i);
            if (!fresh)
                problem(info.name, t.lines[i], 1,
                        std::string(what) + " " + std::to_string(id) + " 重复，第 " +
                            std::to_string(t.lines[it->second]) + " 行已经用过");
        }
        return index;
    }

    // Keys that rules read by position: row i must hold first + i.
    template <class Record, class Key>
    void keysInOrder(const Loaded<Record>& t, Key key, int first, const char* what) {
        // With first 1, the keys 1, 2, 4, 5 give one problem, at the third row, where 3 was due.
        constexpr TableInfo info = TableOf<Record>::info;
        for (std::size_t i = 0; i < t.size(); ++i) {
            const int want = first + static_cast<int>(i);
            if (key(t.rows[i]) != want) {
                problem(info.name, t.lines[i], 1,
                        std::string(what) + "应为 " + std::to_string(want) + "（从 " + std::to_string(first) +
                            " 起连续排列），这里是 " + std::to_string(key(t.rows[i])));
                return;  // every later row would repeat the same complaint
            }
        }
    }

    // ---------------------------------------------------------------- helpers

    const CommonCard* card(int id) const {
        // Null for an unknown id. The pointer leads into cards_.rows, which does not change after
        // loadAll.
        auto it = cardIndex_.find(id);
        return it == cardIndex_.end() ? nullptr : &cards_.rows[it->second];
    }

    std::string cardLabel(int id) const {
        // Also used in messages where the card may not exist, so the name is added when there is
        // one.
        const CommonCard* c = card(id);
        return "卡号 " + std::to_string(id) + (c ? "（" + c->name + "）" : "");
    }

    // A catalogue id named by a cell; returns the card when it exists and
    // has one of the allowed types.
    const CommonCard* cardRef(std::string_view table, int line, int column, int id, const TypeSet& allowed,
                              std::string_view role) {
        // Null covers both refusals, an unknown id and a wrong type, and the problem is recorded
        // by then. Callers therefore run their further checks on a non-null result, which avoids a
        // second message about the same card.
        const CommonCard* c = card(id);
        if (!c) {
            problem(table, line, column, std::string(role) + "：卡号 " + std::to_string(id) + " 不存在");
            return nullptr;
        }
        // The bounds are tested before the set, because test throws for a position past the end
        // and a negative type would convert to a huge position.
        if (c->cardType < 1 || c->cardType > 15 || !allowed.test(static_cast<std::size_t>(c->cardType))) {
            problem(table, line, column,
                    std::string(role) + "：" + cardLabel(id) + " 是" + typeName(c->cardType) + "，这里只能是" +
                        describeTypes(allowed));
            return nullptr;
        }
        return c;
    }

    // A count of a card that arrives at once: a card with a slot of its own
    // never comes more than one at a time.
    void oneCardCount(std::string_view table, int line, int column, int id, int most, std::string_view role) {
        // An unknown card or a bad type is passed over, since cardRef or checkCatalogue reports
        // it. For an equipment card a drop range of 1-2 passes, as mostGranted is 1, while 1-3
        // gives 2 and is reported. Type 10 belongs to neither kStacking nor kOneCard, as pills
        // have records of their own, so their counts are not limited here.
        const CommonCard* c = card(id);
        if (c && c->cardType >= 1 && c->cardType <= 15 && kOneCard.test(static_cast<std::size_t>(c->cardType)) &&
            most > 1)
            problem(table, line, column,
                    std::string(role) + "：" + cardLabel(id) + " 每张单独占一格，一次只会放上一张，数量最多只能是 1，这里可达 " +
                        std::to_string(most));
    }

    // A list cell: elements each ended by ";". Reports a missing final ";"
    // (the game drops what follows the last ";") and empty elements.
    std::vector<std::string_view> listElements(std::string_view table, int line, int column, std::string_view text,
                                               bool mayBeEmpty, std::string_view role) {
        std::vector<std::string_view> out;
        // Blank text is dealt with before the split, which would otherwise return the blanks as a
        // last element without its ";".
        if (trimmed(text).empty()) {
            if (!mayBeEmpty) problem(table, line, column, std::string(role) + "为空");
            return out;
        }
        auto pieces = split(text, ';');
        // "7;8;" splits into 7, 8 and an empty tail and yields both ids. In "7;8" the tail is 8:
        // it is reported and left out, so the later checks see the list that the game would see.
        const std::string_view tail = pieces.back();
        pieces.pop_back();
        if (!tail.empty())
            problem(table, line, column,
                    std::string(role) + "末尾缺少 \";\"：游戏会丢掉最后一项 \"" + std::string(tail) + "\"");
        for (auto p : pieces) {
            if (p.empty()) {
                problem(table, line, column, std::string(role) + "里有空的一项（连续的 \";\"）");
                continue;
            }
            out.push_back(p);
        }
        return out;
    }

    // A drop list: ccId "_" min "-" max "_" weight, each ended by ";".
    // `chance`: weights are chances out of 10000 (monsters, YuanYing);
    // otherwise they are lottery weights with a positive sum (maps).
    std::vector<Drop> dropList(std::string_view table, int line, int column, std::string_view text, bool chance,
                               bool mayBeEmpty, std::string_view role) {
        // "101_1-3_50;" gives id 101, the range 1 to 3 and weight 50, so one drop grants 1 or 2.
        // An element of the wrong shape is reported and skipped. One whose numbers are out of
        // bounds is reported but still returned, so that its card is checked as well.
        std::vector<Drop> out;
        long long sum = 0;
        for (auto element : listElements(table, line, column, text, mayBeEmpty, role)) {
            const auto f = split(element, '_');
            const std::string shown = "\"" + std::string(element) + "\"";
            if (f.size() != 3) {
                problem(table, line, column,
                        std::string(role) + "的 " + shown + " 应为 卡号_数量下限-上限_" + (chance ? "几率" : "权重"));
                continue;
            }
            // A negative bound splits into too many parts: "-1-3" gives an empty part, 1 and 3. It
            // therefore fails as a badly shaped element, and the test for a lower bound under 1 is
            // left to catch 0.
            const auto range = split(f[1], '-');
            Drop d;
            auto id = strictInt(f[0]);
            auto lo = range.size() == 2 ? strictInt(range[0]) : std::nullopt;
            auto hi = range.size() == 2 ? strictInt(range[1]) : std::nullopt;
            auto w = strictInt(f[2]);
            if (!id || !lo || !hi || !w) {
                problem(table, line, column,
                        std::string(role) + "的 " + shown + " 应为 卡号_数量下限-上限_" + (chance ? "几率" : "权重") +
                            "，都是整数");
                continue;
            }
            d = {*id, *lo, *hi, *w};
            if (d.lo < 1) problem(table, line, column, std::string(role) + "的 " + shown + "：数量下限至少为 1");
            if (d.lo > d.hi)
                problem(table, line, column, std::string(role) + "的 " + shown + "：数量下限大于上限");
            if (d.weight < 0)
                problem(table, line, column, std::string(role) + "的 " + shown + "：" + (chance ? "几率" : "权重") + "不能为负");
            if (chance && d.weight > 10000)
                problem(table, line, column, std::string(role) + "的 " + shown + "：几率以万分之一计，最多 10000");
            // A negative weight adds 0, so it cannot cancel the others: 5 and -5 sum to 5 and draw
            // one complaint, not two.
            sum += std::max(0, d.weight);
            out.push_back(d);
        }
        if (!chance && !out.empty() && sum <= 0)
            problem(table, line, column, std::string(role) + "的权重之和必须大于 0");
        return out;
    }

    // A product list: ccId "_" weight, each ended by ";"; weights sum > 0.
    std::vector<Product> productList(std::string_view table, int line, int column, std::string_view text) {
        // The shape of dropList without a count: "101_50;" is id 101 with weight 50. The list may
        // not be blank, and if weights were written but all of them are 0, the sum below catches
        // it.
        std::vector<Product> out;
        long long sum = 0;
        for (auto element : listElements(table, line, column, text, false, "产物列表")) {
            const auto f = split(element, '_');
            auto id = f.size() == 2 ? strictInt(f[0]) : std::nullopt;
            auto w = f.size() == 2 ? strictInt(f[1]) : std::nullopt;
            if (!id || !w) {
                problem(table, line, column, "产物列表的 \"" + std::string(element) + "\" 应为 卡号_权重");
                continue;
            }
            if (*w < 0) problem(table, line, column, "产物列表的 \"" + std::string(element) + "\"：权重不能为负");
            sum += std::max(0, *w);
            out.push_back({*id, *w});
        }
        if (!out.empty() && sum <= 0) problem(table, line, column, "产物列表的权重之和必须大于 0");
        return out;
    }

    // Numbers joined by "_" (attrEffect, attrTypes), each within [lo, hi].
    std::vector<int> typeList(std::string_view table, int line, int column, std::string_view text, int lo, int hi,
                              std::string_view role) {
        // "2_3_3" with bounds 2 and 10 returns 2, 3 and 3 and reports the repeat. A part outside
        // the bounds is reported and left out, and the empty part in "2_" fails as no number.
        std::vector<int> out;
        if (trimmed(text).empty()) {
            problem(table, line, column, std::string(role) + "为空");
            return out;
        }
        for (auto part : split(text, '_')) {
            auto v = strictInt(part);
            if (!v || *v < lo || *v > hi) {
                problem(table, line, column,
                        std::string(role) + "的 \"" + std::string(part) + "\" 应为 " + std::to_string(lo) + " 到 " +
                            std::to_string(hi) + " 的整数");
                continue;
            }
            if (std::find(out.begin(), out.end(), *v) != out.end())
                problem(table, line, column, std::string(role) + "里 " + std::to_string(*v) + " 出现了两次，会生效两次");
            out.push_back(*v);
        }
        return out;
    }

    void range(std::string_view table, int line, int column, long long v, long long lo, long long hi,
               std::string_view what) {
        // Both bounds belong to the range: for 0 to 1000, the values 0 and 1000 pass and 1001 is
        // reported.
        if (v < lo || v > hi)
            problem(table, line, column,
                    std::string(what) + " " + std::to_string(v) + " 超出范围 " + std::to_string(lo) + " 到 " +
                        std::to_string(hi));
    }

    void atLeast(std::string_view table, int line, int column, long long v, long long lo, std::string_view what) {
        if (v < lo)
            problem(table, line, column, std::string(what) + " " + std::to_string(v) + " 应至少为 " + std::to_string(lo));
    }

    void nonEmpty(std::string_view table, int line, int column, const std::string& text, std::string_view what) {
        if (trimmed(text).empty()) problem(table, line, column, std::string(what) + "为空");
    }

    // An optional id/count pair: a count without an id is ignored by the
    // reader, an id without a count grants or needs nothing.
    void optionalPair(std::string_view table, int line, int idColumn, const Cells& cells, int id, int num,
                      std::string_view role) {
        // idColumn counts from 1 and the count's cell follows the id's, so column 6 stands for
        // cells[5] and cells[6]. The raw cells are used because they show whether the id was left
        // blank, which the number in the record need not.
        const auto idx = static_cast<std::size_t>(idColumn - 1);
        // Covers the empty cell list that load puts in when the line numbers could not be matched.
        if (idx + 1 >= cells.size()) return;
        if (isBlankCell(cells[idx]) && !isBlankCell(cells[idx + 1]))
            problem(table, line, idColumn + 1, std::string(role) + "没有卡号，这个数量会被忽略");
        if (id != 0 && num < 1) problem(table, line, idColumn + 1, std::string(role) + "的数量应至少为 1");
    }

    // -------------------------------------------------------------- catalogue

    void indexCatalogue() {
        cardIndex_ = uniqueIds(cards_, [](const CommonCard& c) { return c.id; }, "卡号");
    }

    // Tests the cells that follow one rule for each card first, then those that depend on
    // cardType. The main one is subId, which points into a different table for different types.
    void checkCatalogue() {
        const auto T = TableOf<CommonCard>::info.name;
        std::map<std::pair<int, int>, std::size_t> bySub;
        for (std::size_t i = 0; i < cards_.size(); ++i) {
            const CommonCard& c = cards_.rows[i];
            const int line = cards_.lines[i];
            nonEmpty(T, line, 2, c.name, "名称");
            nonEmpty(T, line, 10, c.desc, "描述");
            if (!isIconName(c.icon))
                problem(T, line, 6, "图标名 \"" + c.icon + "\" 应为小写英文、数字和下划线，且以字母开头");
            atLeast(T, line, 8, c.sellPrice, 0, "售价");
            atLeast(T, line, 12, c.effect2, 0, "恢复生命");
            atLeast(T, line, 13, c.effect3, 0, "增加修为");
            if (c.cardType < 1 || c.cardType > 15) {
                problem(T, line, 3, "卡牌类型 " + std::to_string(c.cardType) + " 应为 1 到 15");
                // The remaining checks choose their rule by type, so a card without a valid type
                // has none to follow.
                continue;
            }
            // Here effect1 has to be above 0; checkFurnaces later holds the same cell against the
            // largest furnace, once the capacities are known.
            if ((c.cardType == 6 || c.cardType == 7) && c.effect1 <= 0)
                problem(T, line, 11, "投炉材料的药力/熔炼值必须大于 0：投料时要用它去除炉内空余");
            if (c.cardType == 14 && c.effect1 <= 0)
                problem(T, line, 11, "境界灵材拖到道基卡上会整叠消耗，道基成长值必须大于 0");
            auto sub = [&](bool ok, const std::string& where) {
                if (!ok)
                    problem(T, line, 4, typeName(c.cardType) + "的详情编号 " + std::to_string(c.subId) + " 在" + where +
                                            "中不存在");
            };
            // has scans the rows because the map index does not exist yet: checkMaps builds it
            // after this pass. Types 12 and 13 name a kind and not a table id, so their subId is
            // held to a fixed range. The types under default have no rule for subId.
            switch (c.cardType) {
                case 1: sub(has(maps_, c.subId, [](auto& r) { return r.id; }), " explore_card "); break;
                case 4: sub(has(books_, c.subId, [](auto& r) { return r.id; }), " book_item "); break;
                case 5: sub(has(blueprints_, c.subId, [](auto& r) { return r.id; }), " blueprint_card "); break;
                case 8: sub(has(mfurnaces_, c.subId, [](auto& r) { return r.id; }), " medicine_furnace "); break;
                case 9: sub(has(efurnaces_, c.subId, [](auto& r) { return r.id; }), " eqpmt_furnace "); break;
                case 10: sub(has(pills_, c.subId, [](auto& r) { return r.id; }), " medicine_item "); break;
                case 11: sub(has(equipmentItems_, c.subId, [](auto& r) { return r.id; }), " eqpmt_item "); break;
                case 12: sub(c.subId >= 1 && c.subId <= 3, "工坊类型 1 到 3 "); break;
                case 13: sub(c.subId >= 1 && c.subId <= 7, "境界 1 到 7 "); break;
                default: break;
            }
            // A search by type and subId finds one card, so a second map card or realm card with
            // the same subId could not be reached. The key includes the type, so map 2 and realm 2
            // do not clash.
            if (c.cardType == 1 || c.cardType == 13) {
                auto [it, fresh] = bySub.emplace(std::make_pair(c.cardType, c.subId), i);
                if (!fresh)
                    problem(T, line, 4,
                            typeName(c.cardType) + "的详情编号 " + std::to_string(c.subId) + " 已由第 " +
                                std::to_string(cards_.lines[it->second]) + " 行的卡用过，按类型查找只会找到那一张");
            }
        }
    }

    template <class Record, class Key>
    static bool has(const Loaded<Record>& t, int id, Key key) {
        // key picks the field to compare, so one template serves record types that have nothing
        // else in common.
        for (const auto& r : t.rows)
            if (key(r) == id) return true;
        return false;
    }

    // ------------------------------------------------------------------- maps

    void checkMaps() {
        const auto T = TableOf<ExploreCard>::info.name;
        // The indexes are members because other passes need them too. mapIndex_ also carries the
        // walk along the map chain at the end of this pass, and npcIndex_ decides below whether a
        // monster id exists.
        mapIndex_ = uniqueIds(maps_, [](const ExploreCard& m) { return m.id; }, "地图编号");
        keysInOrder(maps_, [](const ExploreCard& m) { return m.id; }, 1, "地图编号");
        npcIndex_ = uniqueIds(npcs_, [](const NPCData& n) { return n.id; }, "怪物编号");
        std::map<std::string, std::vector<int>> menuGrants;
        for (std::size_t i = 0; i < maps_.size(); ++i) {
            const ExploreCard& m = maps_.rows[i];
            const int line = maps_.lines[i];
            nonEmpty(T, line, 2, m.name, "地图名");
            range(T, line, 3, m.progressValue, 1, 1000, "每胜一场的进度");
            range(T, line, 4, m.battleChance, 0, 1000, "遇敌几率");
            if (m.id > RunData::lastMapId)
                problem(T, line, 1,
                        "地图编号 " + std::to_string(m.id) + " 超过上限 " + std::to_string(RunData::lastMapId) +
                            "，永远不会解锁");
            // A monster id that resolves goes into usedNpcs_, so that checkMonsters can find the
            // monsters that no map uses. strictInt needs the whole element to be a number, so a
            // blank beside the id is refused.
            for (auto element : listElements(T, line, 5, m.monsterIDs, false, "普通怪物列表")) {
                auto id = strictInt(element);
                if (!id) problem(T, line, 5, "普通怪物列表的 \"" + std::string(element) + "\" 不是怪物编号");
                else if (!npcIndex_.count(*id))
                    problem(T, line, 5, "怪物编号 " + std::to_string(*id) + " 在 npc_data 中不存在");
                else usedNpcs_.insert(*id);
            }
            if (!npcIndex_.count(m.bossID))
                problem(T, line, 6, "首领编号 " + std::to_string(m.bossID) + " 在 npc_data 中不存在");
            else usedNpcs_.insert(m.bossID);
            // A tap drops one element; each kind of goods takes its own path
            // onto the board, a card that is not a stack one card at a time.
            for (const Drop& d : dropList(T, line, 7, m.dropItems, false, false, "探索掉落")) {
                if (cardRef(T, line, 7, d.id, kGoods, "探索掉落")) oneCardCount(T, line, 7, d.id, d.mostGranted(), "探索掉落");
            }
            // Brings the cell into one form before the comparison: " AdShop " becomes "adshop".
            // The unsigned char parameter is needed because std::tolower is undefined for the
            // negative values that non-ASCII bytes can have as plain char.
            std::string menu(trimmed(m.extraDrop));
            std::erase_if(menu, [](char ch) { return ch == '\n' || ch == '\r' || ch == '\t'; });
            std::transform(menu.begin(), menu.end(), menu.begin(), [](unsigned char ch) { return std::tolower(ch); });
            if (!menu.empty()) {
                if (menu == "maps" || menu == "backpack" || menu == "adshop") menuGrants[menu].push_back(line);
                else
                    problem(T, line, 8,
                            "首领奖励的菜单卡 \"" + m.extraDrop + "\" 只能是 maps、backpack、adshop 或留空");
            }
        }
        for (const char* menu : {"maps", "backpack", "adshop"}) {
            const auto& lines = menuGrants[menu];
            if (lines.empty() && maps_.present)
                problem(T, 0, 0, std::string("没有地图在首领首杀时给出菜单卡 \"") + menu + "\"，玩家永远得不到它");
            for (std::size_t k = 1; k < lines.size(); ++k)
                problem(T, lines[k], 8,
                        std::string("菜单卡 \"") + menu + "\" 已由第 " + std::to_string(lines[0]) + " 行的地图给出，这里会再放一张");
        }
        // The chain: map 1 lies on the new board, each boss opens the next map.
        bool open = true;
        // open says whether the chain still holds when the walk arrives at map id. An absent map
        // breaks it at once. A map with an unknown boss can still be reached itself but breaks the
        // chain for the next one: if map 3 has such a boss, maps 1 to 3 enter reachableMaps_ and
        // map 4 onward is reported as locked.
        for (int id = 1; id <= RunData::lastMapId; ++id) {
            auto it = mapIndex_.find(id);
            if (it == mapIndex_.end()) {
                if (maps_.present)
                    problem(T, 0, 0, "缺少地图 " + std::to_string(id) + "：之后的地图都无法解锁");
                open = false;
                continue;
            }
            const ExploreCard& m = maps_.rows[it->second];
            const int line = maps_.lines[it->second];
            bool hasCard = false;
            for (const auto& c : cards_.rows)
                if (c.cardType == 1 && c.subId == id) hasCard = true;
            if (!hasCard) problem(T, line, 1, "地图 " + std::to_string(id) + " 在 common_card 中没有地图卡");
            if (!open) problem(T, line, 1, "地图 " + std::to_string(id) + " 无法解锁：前面的地图链断了");
            if (open) reachableMaps_.insert(id);
            if (!npcIndex_.count(m.bossID)) open = false;
        }
    }

    // --------------------------------------------------------------- monsters

    // The chance-like attributes of a row, with their columns.
    void chanceColumns(std::string_view table, int line, std::initializer_list<std::pair<int, int>> columnsAndValues,
                       std::initializer_list<const char*> names) {
        // The two lists run side by side, so names needs an entry for each pair, in the same
        // order.
        auto name = names.begin();
        for (auto [column, value] : columnsAndValues) {
            range(table, line, column, value, 0, 1000, *name);
            ++name;
        }
    }

    void checkMonsters() {
        const auto T = TableOf<NPCData>::info.name;
        for (std::size_t i = 0; i < npcs_.size(); ++i) {
            const NPCData& n = npcs_.rows[i];
            const int line = npcs_.lines[i];
            nonEmpty(T, line, 2, n.name, "名称");
            if (!isIconName(n.icon))
                problem(T, line, 3, "图标名 \"" + n.icon + "\" 应为小写英文、数字和下划线，且以字母开头");
            atLeast(T, line, 4, n.attack, 0, "攻击");
            atLeast(T, line, 5, n.defense, 0, "防御");
            atLeast(T, line, 6, n.health, 1, "生命");
            chanceColumns(T, line, {{7, n.dodge}, {8, n.accurate}, {9, n.crit}, {11, n.doubleHit}, {12, n.reflect}},
                          {"闪避", "命中", "暴击", "连击", "反伤"});
            atLeast(T, line, 10, n.critDamage, 0, "爆伤");
            // These weights are chances, so each is held to 10000 and their sum is not tested. The
            // list may be blank, for a monster that drops nothing.
            for (const Drop& d : dropList(T, line, 13, n.dropItems, true, true, "战利品")) {
                if (cardRef(T, line, 13, d.id, kGoods, "战利品")) oneCardCount(T, line, 13, d.id, d.mostGranted(), "战利品");
            }
            // usedNpcs_ was filled by checkMaps. Without the map table it would be empty and each
            // monster would be reported, hence the test of present.
            if (maps_.present && !usedNpcs_.count(n.id))
                problem(T, line, 1, "怪物 " + std::to_string(n.id) + " 没有出现在任何地图上");
        }
    }

    // ------------------------------------------------------------ blueprints

    void checkBlueprints() {
        const auto T = TableOf<BlueprintRecipe>::info.name;
        // The returned index is not needed; the call is made for its report of repeated ids.
        uniqueIds(blueprints_, [](const BlueprintRecipe& b) { return b.id; }, "图纸编号");
        for (std::size_t i = 0; i < blueprints_.size(); ++i) {
            const BlueprintRecipe& b = blueprints_.rows[i];
            const int line = blueprints_.lines[i];
            nonEmpty(T, line, 2, b.name, "名称");
            cardRef(T, line, 3, b.product, types({8, 9}), "产物（图纸只能炼成丹炉或炼器炉）");
            const std::string_view role = "材料（按材料数量计数）";
            cardRef(T, line, 4, b.material1, kStacking, role);
            atLeast(T, line, 5, b.material1Num, 1, "材料一数量");
            // The first material is required and was checked outright. The second and third may be
            // left out, with id 0 for none, so optionalPair looks for a pair that is half filled
            // in and cardRef runs when there is an id.
            const Cells& cells = blueprints_.cells[i];
            optionalPair(T, line, 6, cells, b.material2, b.material2Num, "材料二");
            optionalPair(T, line, 8, cells, b.material3, b.material3Num, "材料三");
            if (b.material2) cardRef(T, line, 6, b.material2, kStacking, role);
            if (b.material3) cardRef(T, line, 8, b.material3, kStacking, role);
        }
    }

    // --------------------------------------------------------------- furnaces

    template <class Furnace>
    void checkFurnaceTable(const Loaded<Furnace>& t, int productType, int materialType, const char* what) {
        // Serves both furnace tables, whose records share field names and columns. productType is
        // the card type that a product must have, and materialType is the key under which the
        // largest capacity is kept for checkFurnaces.
        const auto T = TableOf<Furnace>::info.name;
        uniqueIds(t, [](const Furnace& f) { return f.id; }, "炉子编号");
        for (std::size_t i = 0; i < t.size(); ++i) {
            const Furnace& f = t.rows[i];
            const int line = t.lines[i];
            nonEmpty(T, line, 2, f.name, "名称");
            if (f.condition <= 0) problem(T, line, 3, "每个产物消耗的材料值必须大于 0");
            // With condition 30 and capacity 20 the furnace can never hold enough for one product;
            // a capacity of 30 is just enough.
            if (f.materialCapacity < f.condition)
                problem(T, line, 4,
                        "材料上限 " + std::to_string(f.materialCapacity) + " 小于一个产物所需的 " +
                            std::to_string(f.condition) + "，永远产不出东西");
            atLeast(T, line, 5, f.productCapacity, 1, "产物存放上限");
            for (const Product& p : productList(T, line, 6, f.products))
                cardRef(T, line, 6, p.id, types({productType}), what);
            // operator[] starts an unseen type at 0, so the first furnace sets the maximum and
            // larger ones raise it.
            maxCapacity_[materialType] = std::max(maxCapacity_[materialType], f.materialCapacity);
        }
    }

    void checkFurnaces() {
        checkFurnaceTable(mfurnaces_, 10, 6, "丹炉产物");
        checkFurnaceTable(efurnaces_, 11, 7, "炼器炉产物");
        // A material worth more than every furnace holds can never be fed.
        const auto T = TableOf<CommonCard>::info.name;
        // Runs after both furnace tables, when the maxima are final. With furnaces of capacity 100
        // and 250, a material worth 250 still fits the larger one and 251 fits neither. A type
        // without a furnace has a capacity of 0.
        for (std::size_t i = 0; i < cards_.size(); ++i) {
            const CommonCard& c = cards_.rows[i];
            if (c.cardType != 6 && c.cardType != 7) continue;
            auto it = maxCapacity_.find(c.cardType);
            const int cap = it == maxCapacity_.end() ? 0 : it->second;
            if (c.effect1 > cap)
                problem(T, cards_.lines[i], 11,
                        "材料值 " + std::to_string(c.effect1) + " 超过所有" + (c.cardType == 6 ? "丹炉" : "炼器炉") +
                            "的材料上限 " + std::to_string(cap) + "，一个也投不进去");
        }
    }

    // ------------------------------------------------------------------ pills

    void checkPills() {
        const auto T = TableOf<MedicineItem>::info.name;
        uniqueIds(pills_, [](const MedicineItem& m) { return m.id; }, "丹药编号");
        for (std::size_t i = 0; i < pills_.size(); ++i) {
            const MedicineItem& m = pills_.rows[i];
            const int line = pills_.lines[i];
            nonEmpty(T, line, 2, m.name, "名称");
            atLeast(T, line, 3, m.useNumLimit, 0, "可服用次数");
            // effect type -> (column, value)
            const std::map<int, std::pair<int, int>> values{
                {1, {5, m.expValue}},        {2, {6, m.cureValue}},       {3, {7, m.attackValue}},
                {4, {8, m.defenseValue}},    {5, {9, m.healthValue}},     {6, {10, m.dodgeValue}},
                {7, {11, m.accurateValue}},  {8, {12, m.critDamageValue}}, {9, {13, m.critValue}},
                {10, {14, m.doubleHitValue}}, {11, {15, m.reflectValue}}};
            const auto listed = typeList(T, line, 4, m.attrEffect, 1, 11, "效果类型");
            for (const auto& [type, cv] : values) {
                // The list of types and the filled cells must agree both ways. A listed type
                // without a value would do nothing when the pill is taken, and a value whose type
                // is not listed is never looked up by RunData::useMedicine.
                const bool on = std::find(listed.begin(), listed.end(), type) != listed.end();
                const auto [column, value] = cv;
                if (on && value <= 0) problem(T, line, column, "效果类型 " + std::to_string(type) + " 已列出，数值却不大于 0");
                if (!on && value != 0)
                    problem(T, line, column, "数值 " + std::to_string(value) + " 不会生效：效果类型 " + std::to_string(type) + " 没有列出");
                // Type 8, critDamage, is exempt from the bound of 1000; types 6, 7, 9, 10 and 11
                // are held to it.
                if (type >= 6 && type != 8) range(T, line, column, value, 0, 1000, "几率类数值");
            }
        }
    }

    // -------------------------------------------------------------- equipment

    void checkEquipment() {
        const auto T = TableOf<EquipmentItem>::info.name;
        uniqueIds(equipmentItems_, [](const EquipmentItem& e) { return e.id; }, "装备编号");
        for (std::size_t i = 0; i < equipmentItems_.size(); ++i) {
            const EquipmentItem& e = equipmentItems_.rows[i];
            const int line = equipmentItems_.lines[i];
            nonEmpty(T, line, 2, e.name, "名称");
            range(T, line, 3, e.slotType, 1, 6, "部位");
            const auto listed = typeList(T, line, 4, e.attrTypes, 2, 10, "属性类型");
            // Position 0 belongs to type 2, so type t is at t - 2, with its minimum in column 5 +
            // 2 * (t - 2) and its maximum in the next. Type 4 is at position 2, in columns 9 and
            // 10. Here 7 is crit and 8 is critDamage, whereas for pills 8 is critDamage and 9 is
            // crit.
            const std::array<std::pair<int, int>, 9> ranges{{{e.minAttack, e.maxAttack},
                                                            {e.minDefense, e.maxDefense},
                                                            {e.minHealth, e.maxHealth},
                                                            {e.minDodge, e.maxDodge},
                                                            {e.minAccurate, e.maxAccurate},
                                                            {e.minCrit, e.maxCrit},
                                                            {e.minCritDamage, e.maxCritDamage},
                                                            {e.minDoubleHit, e.maxDoubleHit},
                                                            {e.minReflect, e.maxReflect}}};
            for (int type = 2; type <= 10; ++type) {
                const auto [lo, hi] = ranges[static_cast<std::size_t>(type - 2)];
                const int column = 5 + 2 * (type - 2);
                const bool on = std::find(listed.begin(), listed.end(), type) != listed.end();
                if (lo > hi) problem(T, line, column, "最小值 " + std::to_string(lo) + " 大于最大值 " + std::to_string(hi));
                if (lo < 0) problem(T, line, column, "最小值不能为负");
                // A listed type needs a maximum above 0, though its minimum may be 0. An unlisted
                // one must have 0 at both ends, because its range would have no effect.
                if (on && hi <= 0) problem(T, line, column + 1, "属性类型 " + std::to_string(type) + " 已列出，最大值却不大于 0");
                if (!on && (lo != 0 || hi != 0))
                    problem(T, line, column, "这一属性的范围不会生效：属性类型 " + std::to_string(type) + " 没有列出");
                // Bounding the maximum is enough for the pair, as the minimum has been held
                // against 0 and against the maximum above.
                if (type >= 5 && type != 8) range(T, line, column + 1, hi, 0, 1000, "几率类最大值");
            }
        }
    }

    // ----------------------------------------------------------------- levels

    void checkLevels() {
        const auto T = TableOf<PlayerLevelData>::info.name;
        keysInOrder(levels_, [](const PlayerLevelData& l) { return l.level; }, 1, "等级");
        if (levels_.present && static_cast<int>(levels_.size()) != RunData::maxMainLevel)
            problem(T, 0, 0,
                    "等级表应正好有 " + std::to_string(RunData::maxMainLevel) + " 行，这里有 " +
                        std::to_string(levels_.size()) + " 行");
        std::map<int, int> realmLevel;  // realm number -> first level that grants its card
        // Holds the highest stage so far and not just that of the row before. Stages 3, 2, 2 are
        // therefore reported at both rows with 2, while 2, 2, 3 pass.
        int lastStage = 0;
        for (std::size_t i = 0; i < levels_.size(); ++i) {
            const PlayerLevelData& l = levels_.rows[i];
            const int line = levels_.lines[i];
            if (l.stage < lastStage) problem(T, line, 2, "境界阶段不应比上一级低");
            lastStage = std::max(lastStage, l.stage);
            atLeast(T, line, 2, l.stage, 0, "境界阶段");
            nonEmpty(T, line, 3, l.title, "称号");
            // Written as a negation so that a NaN, for which the comparison is false, would be
            // reported too.
            if (!(l.upgradeExp > 0)) problem(T, line, 4, "突破所需修为必须大于 0");
            atLeast(T, line, 5, l.expEfficiency, 0, "每次修炼修为");
            atLeast(T, line, 8, l.health, 1, "生命");
            chanceColumns(T, line, {{9, l.dodge}, {10, l.accurate}, {11, l.crit}, {13, l.doubleHit}, {14, l.reflect}},
                          {"闪避", "命中", "暴击", "连击", "反伤"});
            atLeast(T, line, 12, l.critDamage, 0, "爆伤");
            atLeast(T, line, 15, l.energyDailyReward, 0, "每日赠送灵力");
            atLeast(T, line, 16, l.energyLimit, 1, "灵力上限");
            atLeast(T, line, 17, l.energyUpgradeReward, 0, "突破赠送灵力");
            // 0 means that the level opens no realm. emplace keeps the first level that gives a
            // realm's card, so a later repeat does not replace it. A wrong card is not recorded,
            // and its realm then shows up in the loop below as not granted.
            if (l.extraLevelCardId != 0) {
                if (const CommonCard* c = cardRef(T, line, 18, l.extraLevelCardId, types({13}), "开启的境界卡"))
                    realmLevel.emplace(c->subId, l.level);
            }
        }
        if (!levels_.present) return;
        // The player screen promises each realm card at its tip level.
        for (int realm = 1; realm <= 7; ++realm) {
            // Both arrays are read at realm - 1. A realm passes when the first level that gives
            // its card is exactly the promised one; a card given earlier or later is reported,
            // with the level where it was found.
            const int tip = RunData::tipLevels[static_cast<std::size_t>(realm - 1)];
            const std::string name(RunData::tipLevelNames[static_cast<std::size_t>(realm - 1)]);
            auto it = realmLevel.find(realm);
            if (it != realmLevel.end() && it->second == tip) continue;
            // Points the message at the row of the promised level, in the card's column. If the
            // table has no such level, line and column stay 0.
            int line = 0;
            for (std::size_t i = 0; i < levels_.size(); ++i)
                if (levels_.rows[i].level == tip) line = levels_.lines[i];
            problem(T, line, line ? 18 : 0,
                    "人物界面提示第 " + std::to_string(tip) + " 级解锁" + name + "境界卡，" +
                        (it == realmLevel.end() ? std::string("但没有哪一级给出它")
                                                : "它却在第 " + std::to_string(it->second) + " 级给出"));
        }
    }

    // ------------------------------------------------------------------ shops

    void checkShops() {
        const auto S = TableOf<ShopData>::info.name;
        const auto G = TableOf<ShopItem>::info.name;
        keysInOrder(shops_, [](const ShopData& s) { return s.id; }, 1, "坊市层数");
        // keysInOrder stops at its first problem, so repeated ids are looked for separately. The
        // index from this call also tells below whether the shop of an item exists.
        std::map<int, std::size_t> shopIndex = uniqueIds(shops_, [](const ShopData& s) { return s.id; }, "坊市层数");
        int lastLevel = 0;
        for (std::size_t i = 0; i < shops_.size(); ++i) {
            const ShopData& s = shops_.rows[i];
            const int line = shops_.lines[i];
            nonEmpty(S, line, 2, s.name, "名称");
            // The first shop has to be open at level 1. After that lastLevel carries the highest
            // opening level so far, so levels 1, 10, 5 give a problem at the third shop.
            if (i == 0 && s.conditionLv > 1) problem(S, line, 3, "第一层必须在 1 级就开放");
            if (s.conditionLv < lastLevel) problem(S, line, 3, "开放等级不应低于上一层");
            lastLevel = std::max(lastLevel, s.conditionLv);
            range(S, line, 3, s.conditionLv, 1, RunData::maxMainLevel, "开放等级");
            atLeast(S, line, 4, s.refreshCost, 0, "刷新花费");
            if (s.id > RunData::highestShownShop)
                problem(S, line, 1, "坊市最多显示到第 " + std::to_string(RunData::highestShownShop) + " 层，这一层永远看不到");
        }
        if (shops_.present && static_cast<int>(shops_.size()) < RunData::highestShownShop)
            problem(S, 0, 0,
                    "坊市应有 " + std::to_string(RunData::highestShownShop) + " 层，这里只有 " + std::to_string(shops_.size()) +
                        " 层");
        uniqueIds(goods_, [](const ShopItem& g) { return g.id; }, "货物编号");
        std::map<int, int> perShop;
        std::map<std::pair<int, int>, int> seen;  // (shop, ccId) -> line
        for (std::size_t i = 0; i < goods_.size(); ++i) {
            const ShopItem& g = goods_.rows[i];
            const int line = goods_.lines[i];
            if (!shopIndex.count(g.shopId)) problem(G, line, 2, "坊市第 " + std::to_string(g.shopId) + " 层不存在");
            // Counts the rows of each shop for the comparison with shopShowNum at the end.
            ++perShop[g.shopId];
            // The shop is part of the key, so the same card may be sold in two shops; within one
            // shop a search by card would find the first row and not the second.
            auto [it, fresh] = seen.emplace(std::make_pair(g.shopId, g.ccId), line);
            if (!fresh)
                problem(G, line, 4,
                        cardLabel(g.ccId) + " 在同一层已由第 " + std::to_string(it->second) + " 行出售，按卡号查找只会找到那一行");
            cardRef(G, line, 4, g.ccId, kGoods, "货物");
            atLeast(G, line, 5, g.number, 1, "每次购买数量");
            atLeast(G, line, 6, g.price, 0, "价格");
            atLeast(G, line, 8, g.purchaseNum, 0, "批量购买数量");
            // Single and bulk purchases are tested apart, as each hands over its own number of
            // cards at once.
            oneCardCount(G, line, 5, g.ccId, g.number, "货物");
            oneCardCount(G, line, 8, g.ccId, g.purchaseNum, "批量购买");
            // By the rule in the message, price 10, number 2 and purchaseNum 6 make a bulk
            // purchase cost 60 for 6 cards, while three single ones give the same 6 for 30. With
            // number 1 the two agree.
            if (g.purchaseNum > 0 && g.number != 1)
                problem(G, line, 8,
                        "批量购买按单价 price × 数量收费，给的是 purchaseNum 个而不是 number 的倍数；有批量购买时 number 应为 1");
        }
        for (std::size_t i = 0; i < shops_.size(); ++i) {
            // operator[] gives 0 for a shop that has no goods, so it is compared like the others.
            const int n = perShop[shops_.rows[i].id];
            if (n < RunData::shopShowNum)
                problem(S, shops_.lines[i], 1,
                        "这一层只有 " + std::to_string(n) + " 件货物，每层要展示 " + std::to_string(RunData::shopShowNum) + " 件");
        }
    }

    // ------------------------------------------------------------------ books

    void checkBooks() {
        const auto T = TableOf<BookItem>::info.name;
        uniqueIds(books_, [](const BookItem& b) { return b.id; }, "功法编号");
        for (std::size_t i = 0; i < books_.size(); ++i) {
            const BookItem& b = books_.rows[i];
            const int line = books_.lines[i];
            nonEmpty(T, line, 2, b.name, "名称");
            // The bound is 10 here and 11 for the effect types of pills, so the limits must not be
            // copied from one check to the other.
            range(T, line, 3, b.attrType, 1, 10, "提升属性");
            atLeast(T, line, 4, b.effect, 1, "每级提升");
            if (b.learnCD <= 0) problem(T, line, 5, "每级修炼秒数必须大于 0：离线补算要用它去除经过的时间");
            atLeast(T, line, 6, b.maxLevel, 1, "最高等级");
        }
    }

    // ------------------------------------------------------ video shop offers

    void checkVideoShop() {
        const auto T = TableOf<VideoShopItem>::info.name;
        uniqueIds(videoShopItems_, [](const VideoShopItem& a) { return a.id; }, "编号");
        // Collects the pairs of type and stage that the table offers, so that the gaps can be
        // found after the loop.
        std::set<std::pair<int, int>> offers;
        for (std::size_t i = 0; i < videoShopItems_.size(); ++i) {
            const VideoShopItem& a = videoShopItems_.rows[i];
            const int line = videoShopItems_.lines[i];
            if (a.type != 6 && a.type != 7) {
                problem(T, line, 2, "类型只能是 6（丹材）或 7（器材）");
                continue;
            }
            atLeast(T, line, 3, a.stage, 0, "境界阶段");
            // Entered before the card is checked, so a row with a wrong card is reported for that
            // and not also as a gap.
            offers.emplace(a.type, a.stage);
            // cardRef is given the row's own type, so a row of type 6 cannot offer a card of type
            // 7. The names are compared when the card was accepted.
            if (const CommonCard* c = cardRef(T, line, 4, a.materialID, types({a.type}), "材料"); c && c->name != a.materialName)
                problem(T, line, 5, "显示名 \"" + a.materialName + "\" 与卡牌名 \"" + c->name + "\" 不一致");
        }
        // Without level rows there is no lowest stage to start from, and front on an empty vector
        // is undefined.
        if (!videoShopItems_.present || levels_.rows.empty()) return;
        int lowest = levels_.rows.front().stage;
        for (const auto& l : levels_.rows) lowest = std::min(lowest, l.stage);
        // Asks for both types at each stage from the lowest in the level table up to 8. If the
        // levels start at stage 0, that makes 9 stages and 18 pairs.
        for (int stage = lowest; stage <= 8; ++stage)
            for (int type : {6, 7})
                if (!offers.count({type, stage}))
                    problem(T, 0, 0,
                            "缺少境界阶段 " + std::to_string(stage) + " 的" + (type == 6 ? "丹材" : "器材") + "（类型 " +
                                std::to_string(type) + "）：天道商店无法显示这份材料");
    }

    // -------------------------------------------------------------- workshops

    void checkWorkshops() {
        const auto T = TableOf<ManufactoryItem>::info.name;
        uniqueIds(workshops_, [](const ManufactoryItem& w) { return w.id; }, "编号");
        std::map<std::pair<int, int>, int> seen;
        for (std::size_t i = 0; i < workshops_.size(); ++i) {
            const ManufactoryItem& w = workshops_.rows[i];
            const int line = workshops_.lines[i];
            nonEmpty(T, line, 2, w.name, "等级名");
            if (w.type < 1 || w.type > 3) {
                problem(T, line, 3, "工坊类型只能是 1 到 3");
                // Has to leave before the next line, where w.type - 1 indexes
                // manufactoryMaxLevels.
                continue;
            }
            const int top = RunData::manufactoryMaxLevels[static_cast<std::size_t>(w.type - 1)];
            range(T, line, 4, w.level, 1, top, "工坊等级");
            // RunData::manufactoryRow returns the first row with a given type and level, so the
            // later row of a repeated pair would not be read.
            auto [it, fresh] = seen.emplace(std::make_pair(w.type, w.level), line);
            if (!fresh) problem(T, line, 4, "同一工坊的这一级已在第 " + std::to_string(it->second) + " 行");
            // The allowed types are those of kStacking without 12, so one workshop cannot produce
            // another.
            cardRef(T, line, 5, w.productId, types({2, 3, 6, 7, 14}), "产物（收获按材料堆叠放上卡池）");
            atLeast(T, line, 6, w.amount, 1, "每两分钟产量");
            atLeast(T, line, 7, w.upgradeCost, 0, "升级花费");
            optionalPair(T, line, 8, workshops_.cells[i], w.upgradeMaterial, w.materialNum, "升级材料");
            if (w.upgradeMaterial) cardRef(T, line, 8, w.upgradeMaterial, kStacking, "升级材料（按材料数量计数）");
        }
        if (!workshops_.present) return;
        // Each level up to the top needs its row. RunData::upgradeManufactoryWithCost refuses when
        // the next level has none, and harvestManufactory refuses when the current one has none,
        // so a gap would stop a workshop there.
        for (int type = 1; type <= 3; ++type)
            for (int level = 1; level <= RunData::manufactoryMaxLevels[static_cast<std::size_t>(type - 1)]; ++level)
                if (!seen.count({type, level}))
                    problem(T, 0, 0, "缺少工坊类型 " + std::to_string(type) + " 的第 " + std::to_string(level) + " 级");
    }

    // ----------------------------------------------------------------- realms

    void checkLianQi() {
        const auto T = TableOf<ExtraLevelLianQi>::info.name;
        uniqueIds(lianqi_, [](const ExtraLevelLianQi& r) { return r.id; }, "编号");
        std::map<int, std::pair<int, int>> tierWeight;  // tier -> (weight of its first row, line)
        for (std::size_t i = 0; i < lianqi_.size(); ++i) {
            const ExtraLevelLianQi& r = lianqi_.rows[i];
            const int line = lianqi_.lines[i];
            if (r.tier < 1 || r.tier > 6) {
                problem(T, line, 2, "档位只能是 1 到 6");
                // A row without a valid tier is left out of tierWeight, so if it was meant to fill
                // a tier on its own, that tier is reported as empty below.
                continue;
            }
            atLeast(T, line, 3, r.weight, 0, "档位权重");
            // The first row of a tier sets its weight. Three rows with the weights 20, 20 and 30
            // give one problem, at the third.
            auto [it, fresh] = tierWeight.emplace(r.tier, std::make_pair(r.weight, line));
            if (!fresh && it->second.first != r.weight)
                problem(T, line, 3,
                        "档位权重以该档第一行（第 " + std::to_string(it->second.second) + " 行）为准，这里的 " +
                            std::to_string(r.weight) + " 不会生效");
            nonEmpty(T, line, 15, r.desc, "结果文字");
            if (const std::string why = markupProblem(r.desc); !why.empty()) problem(T, line, 15, "结果文字" + why);
            const auto listed = typeList(T, line, 4, r.attrEffect, 1, 10, "获得类型");
            // Type t is at position t - 1 and in column 4 + t: type 8, critDamage, is at position
            // 7 and in column 12. From 2 upward the numbers mean the same as in checkEquipment,
            // not as in checkPills.
            const std::array<int, 10> gains{r.exp,      r.attack, r.defense,    r.health,    r.dodge,
                                            r.accurate, r.crit,   r.critDamage, r.doubleHit, r.reflect};
            for (int type = 1; type <= 10; ++type) {
                const int value = gains[static_cast<std::size_t>(type - 1)];
                const int column = 4 + type;
                const bool on = std::find(listed.begin(), listed.end(), type) != listed.end();
                if (on && value <= 0) problem(T, line, column, "获得类型 " + std::to_string(type) + " 已列出，数值却不大于 0");
                if (!on && value != 0)
                    problem(T, line, column, "数值 " + std::to_string(value) + " 不会生效：获得类型 " + std::to_string(type) + " 没有列出");
            }
        }
        if (!lianqi_.present) return;
        // Tiers 1 to 6 feed the normal draw and 3 to 6 the draw after a video. The weights 50, 30,
        // 10, 5, 4 and 1 make 100 and 20. The sums are tested apart, because weight on tiers 1 and
        // 2 alone would satisfy the first and leave the second at 0.
        long long normal = 0, video = 0;
        for (int tier = 1; tier <= 6; ++tier) {
            auto it = tierWeight.find(tier);
            if (it == tierWeight.end()) {
                problem(T, 0, 0, "档位 " + std::to_string(tier) + " 没有任何结果：抽到这一档时无结果可给");
                continue;
            }
            normal += it->second.first;
            if (tier >= 3) video += it->second.first;
        }
        if (normal <= 0) problem(T, 0, 0, "六个档位的权重之和必须大于 0");
        if (video <= 0) problem(T, 0, 0, "第 3 到 6 档（看视频采气）的权重之和必须大于 0");
    }

    void checkDaoJi() {
        const auto T = TableOf<ExtraLevelDaoJi>::info.name;
        keysInOrder(daoji_, [](const ExtraLevelDaoJi& r) { return r.level; }, 1, "道基等级");
        for (std::size_t i = 0; i < daoji_.size(); ++i) {
            const ExtraLevelDaoJi& r = daoji_.rows[i];
            const int line = daoji_.lines[i];
            nonEmpty(T, line, 2, r.name, "名称");
            atLeast(T, line, 3, r.upgradeExp, 1, "升级所需成长");
            chanceColumns(T, line, {{8, r.dodge}, {9, r.accurate}}, {"闪避", "命中"});
        }
        // An empty table passes the order check and the loop without a message, so it is reported
        // here.
        if (daoji_.present && daoji_.rows.empty()) problem(T, 0, 0, "道基表没有任何等级");
    }

    void checkJinDan() {
        const auto T = TableOf<ExtraLevelJinDan>::info.name;
        keysInOrder(jindan_, [](const ExtraLevelJinDan& r) { return r.level; }, 1, "金丹等级");
        // The order check alone would accept a table that ends too early, since its levels still
        // run on from 1; the number of rows is therefore compared as well.
        if (jindan_.present && static_cast<int>(jindan_.size()) != RunData::jindanMaxLevel)
            problem(T, 0, 0,
                    "金丹表应正好有 " + std::to_string(RunData::jindanMaxLevel) + " 级，这里有 " +
                        std::to_string(jindan_.size()) + " 级");
        for (std::size_t i = 0; i < jindan_.size(); ++i) {
            const ExtraLevelJinDan& r = jindan_.rows[i];
            atLeast(T, jindan_.lines[i], 2, r.upgradeExp, 1, "升级所需灵材数");
            atLeast(T, jindan_.lines[i], 7, r.critDamage, 0, "爆伤");
        }
    }

    void checkYuanYing() {
        const auto T = TableOf<ExtraLevelYuanYing>::info.name;
        keysInOrder(yuanying_, [](const ExtraLevelYuanYing& r) { return r.level; }, 1, "元婴等级");
        for (std::size_t i = 0; i < yuanying_.size(); ++i) {
            const ExtraLevelYuanYing& r = yuanying_.rows[i];
            const int line = yuanying_.lines[i];
            // The upgrade is paid in pills, so the card must be of type 10; the stacking materials
            // accepted for blueprints and workshops do not fit here.
            cardRef(T, line, 2, r.upgradeMaterial, types({10}), "升级所需丹药");
            atLeast(T, line, 3, r.materialNum, 1, "丹药数量");
            nonEmpty(T, line, 4, r.products, "产出说明");
            // The weights are chances, as for monsters, but this list must not be blank.
            for (const Drop& d : dropList(T, line, 5, r.drops, true, false, "寻宝掉落"))
                if (cardRef(T, line, 5, d.id, kGoods, "寻宝掉落")) oneCardCount(T, line, 5, d.id, d.mostGranted(), "寻宝掉落");
        }
    }

    void checkHuaShen() {
        const auto T = TableOf<ExtraLevelHuaShen>::info.name;
        keysInOrder(huashen_, [](const ExtraLevelHuaShen& r) { return r.level; }, 1, "感悟次数");
        // The test of present keeps an absent table from being reported twice, once by load and
        // once here as having 0 rows.
        if (huashen_.present && static_cast<int>(huashen_.size()) != 300)
            problem(T, 0, 0, "化神表应正好有 300 行（每次感悟一行），这里有 " + std::to_string(huashen_.size()) + " 行");
        for (std::size_t i = 0; i < huashen_.size(); ++i) {
            const ExtraLevelHuaShen& r = huashen_.rows[i];
            const int line = huashen_.lines[i];
            atLeast(T, line, 2, r.expReward, 0, "修为");
            atLeast(T, line, 3, r.attack, 0, "攻击");
            atLeast(T, line, 4, r.defense, 0, "防御");
            atLeast(T, line, 5, r.health, 0, "生命");
        }
    }

    // ---------------------------------------------------------------- rewards

    void checkSign() {
        const auto T = TableOf<SignReward>::info.name;
        keysInOrder(sign_, [](const SignReward& r) { return r.id; }, 1, "签到天数");
        for (std::size_t i = 0; i < sign_.size(); ++i) {
            const SignReward& r = sign_.rows[i];
            const int line = sign_.lines[i];
            nonEmpty(T, line, 3, r.name, "显示名");
            atLeast(T, line, 4, r.number, 1, "数量");
            // The count is looked at when the card itself was accepted. An equipment card with
            // number 2 is reported, since it takes a slot for each card and arrives singly.
            if (cardRef(T, line, 2, r.ccId, kGoods, "签到奖励")) oneCardCount(T, line, 4, r.ccId, r.number, "签到奖励");
        }
    }

    void checkVideoCount() {
        const auto T = TableOf<VideoCountReward>::info.name;
        keysInOrder(videoCountRewards_, [](const VideoCountReward& r) { return r.id; }, 1, "编号");
        for (std::size_t i = 0; i < videoCountRewards_.size(); ++i) {
            const VideoCountReward& r = videoCountRewards_.rows[i];
            const int line = videoCountRewards_.lines[i];
            atLeast(T, line, 2, r.count, 1, "累计观看次数");
            nonEmpty(T, line, 4, r.name, "显示名");
            atLeast(T, line, 5, r.number, 1, "数量");
            // The card is in column 3 and its number in column 5 here, where the sign-in table has
            // them in 2 and 4.
            if (cardRef(T, line, 3, r.ccId, kGoods, "观看奖励")) oneCardCount(T, line, 5, r.ccId, r.number, "观看奖励");
        }
    }

    void checkGiftCodes() {
        const auto T = TableOf<GiftCodeReward>::info.name;
        keysInOrder(giftCodes_, [](const GiftCodeReward& r) { return r.id; }, 1, "编号");
        std::map<std::string, int> codes;
        const std::string_view role = "兑换奖励（按材料堆叠放上卡池）";
        for (std::size_t i = 0; i < giftCodes_.size(); ++i) {
            const GiftCodeReward& r = giftCodes_.rows[i];
            const int line = giftCodes_.lines[i];
            if (trimmed(r.code).empty()) problem(T, line, 2, "兑换码为空");
            // Any lowercase ASCII letter makes a code unreachable, because the player's input is
            // put into capitals before it is compared. The bytes are taken as unsigned char, as
            // std::islower is undefined for negative values.
            if (std::any_of(r.code.begin(), r.code.end(), [](unsigned char c) { return std::islower(c); }))
                problem(T, line, 2, "兑换码 \"" + r.code + "\" 含小写字母：玩家输入会被转成大写，永远对不上");
            auto [it, fresh] = codes.emplace(r.code, line);
            if (!fresh) problem(T, line, 2, "兑换码 \"" + r.code + "\" 已在第 " + std::to_string(it->second) + " 行");
            // The rewards of a code are put on the board as material stacks, so kStacking applies
            // and not the wider kGoods of the sign-in rewards.
            cardRef(T, line, 3, r.r1Id, kStacking, role);
            atLeast(T, line, 4, r.r1Num, 1, "奖励一数量");
            optionalPair(T, line, 5, giftCodes_.cells[i], r.r2Id, r.r2Num, "奖励二");
            optionalPair(T, line, 7, giftCodes_.cells[i], r.r3Id, r.r3Num, "奖励三");
            if (r.r2Id) cardRef(T, line, 5, r.r2Id, kStacking, role);
            if (r.r3Id) cardRef(T, line, 7, r.r3Id, kStacking, role);
            // The blanks around the date are dropped before the comparison, and "always" must be
            // in lowercase. A date has to exist in the calendar; whether it has already passed is
            // not considered.
            const auto date = trimmed(r.expirationDate);
            if (date != "always" && !isDate(date))
                problem(T, line, 9,
                        "截止日期 \"" + r.expirationDate + "\" 应为 always 或 YYYY-MM-DD；读不出的日期算作已过期");
        }
    }

    // -------------------------------------------------------------- fixed ids

    void checkFixedIds() {
        const auto T = TableOf<CommonCard>::info.name;
        if (!cards_.present) return;
        // The ids in this pass are written in the code and in no table, so none of the other
        // passes checks them. When the card does not exist, first is null and the problem is
        // placed on the table as a whole.
        const CommonCard* first = card(fixed_ids::kFirstMapCard);
        if (!first || first->cardType != 1 || first->subId != 1)
            problem(T, first ? lineOf(fixed_ids::kFirstMapCard) : 0, first ? 3 : 0,
                    "卡号 1 必须是第一张地图（类型 1，详情编号 1）：新玩家的卡池上放的就是 c-50000-1-1");
        for (int id : RunData::jindanMaterialIds) {
            const CommonCard* c = card(id);
            if (!c || c->cardType != 14)
                problem(T, c ? lineOf(id) : 0, c ? 3 : 0,
                        "卡号 " + std::to_string(id) + " 是金丹的升级灵材，必须存在且是境界灵材（类型 14）");
        }
        // The ids and numbers of the gift card run in parallel, with k picking a card and its
        // count. The bounds of the type are tested before the set, as in cardRef.
        for (std::size_t k = 0; k < fixed_ids::kGiftCardRewardIds.size(); ++k) {
            const int id = fixed_ids::kGiftCardRewardIds[k];
            const CommonCard* c = card(id);
            if (!c || c->cardType < 1 || c->cardType > 15 || !kStacking.test(static_cast<std::size_t>(c->cardType)))
                problem(T, c ? lineOf(id) : 0, c ? 3 : 0,
                        "卡号 " + std::to_string(id) + " 是礼包卡的奖励（" +
                            std::to_string(fixed_ids::kGiftCardRewardNums[k]) + " 个，按材料堆叠放上卡池），必须存在且可堆叠");
        }
    }

    // 0 for an unknown id, which is also the line used for problems of a whole table.
    int lineOf(int id) const {
        auto it = cardIndex_.find(id);
        return it == cardIndex_.end() ? 0 : cards_.lines[it->second];
    }

    // ---------------------------------------------------------- obtainability

    void checkObtainable() {
        if (!cards_.present) return;
        // The ids of the cards that a player can come by. It is first filled from the direct
        // sources, then extended through cards that yield other cards; catalogue cards that are
        // not in it at the end are reported.
        std::set<int> got;
        // Returns true for a card that was not yet in got, which is how the loop below learns that
        // something has changed.
        auto give = [&](int id) { return got.insert(id).second; };
        auto giveDrops = [&](std::string_view text) {
            for (auto element : split(text, ';')) {
                auto f = split(element, '_');
                if (auto id = f.empty() ? std::nullopt : strictInt(f[0])) give(*id);
            }
        };
        // What needs nothing: maps on the chain with their monsters, the
        // market, the level rows, sign-in and video counts, lasting codes.
        for (int id : reachableMaps_) {
            for (const auto& c : cards_.rows)
                if (c.cardType == 1 && c.subId == id) give(c.id);
            const ExploreCard& m = maps_.rows[mapIndex_.at(id)];
            giveDrops(m.dropItems);
            // The boss has its own cell outside monsterIDs, so its id is added here for its drops
            // to count.
            std::vector<int> monsters{m.bossID};
            for (auto e : split(m.monsterIDs, ';'))
                if (auto v = strictInt(e)) monsters.push_back(*v);
            for (int n : monsters)
                if (auto it = npcIndex_.find(n); it != npcIndex_.end()) giveDrops(npcs_.rows[it->second].dropItems);
            std::string menu(trimmed(m.extraDrop));
            std::transform(menu.begin(), menu.end(), menu.begin(), [](unsigned char ch) { return std::tolower(ch); });
            if (menu == "adshop") videoShop_ = true;
        }
        for (const auto& g : goods_.rows)
            if (g.shopId >= 1 && g.shopId <= RunData::highestShownShop) give(g.ccId);
        for (const auto& l : levels_.rows)
            if (l.extraLevelCardId) give(l.extraLevelCardId);
        // These three sources count when a reachable map grants the adshop menu card. The loop
        // over the maps must be finished by now, because any of them may set the flag.
        if (videoShop_) {
            for (const auto& r : sign_.rows) give(r.ccId);
            for (const auto& r : videoCountRewards_.rows) give(r.ccId);
            for (const auto& a : videoShopItems_.rows) give(a.materialID);
        }
        for (const auto& r : giftCodes_.rows) {
            // A code with an end date is not a lasting source, so a card that comes from such
            // codes alone is reported as unobtainable.
            if (trimmed(r.expirationDate) != "always") continue;
            for (int id : {r.r1Id, r.r2Id, r.r3Id})
                if (id) give(id);
        }
        // What comes out of what the player holds: furnaces, blueprints,
        // workshops, the YuanYing realm and the gift card.
        bool more = true;
        // Ends when a pass adds nothing, which must come, since the tables name a finite number of
        // ids. From a blueprint card alone, the first pass adds its furnace, the second the
        // products of that furnace, and the third finds nothing new.
        while (more) {
            more = false;
            // Walks over a copy, because give inserts into got during the loop; a card added in
            // this pass is followed in the next.
            for (int id : std::vector<int>(got.begin(), got.end())) {
                const CommonCard* c = card(id);
                if (!c) continue;
                switch (c->cardType) {
                    case 5:
                        // The |= matters: it calls give each time, where || would skip the call
                        // once more is true and leave cards out of this pass.
                        for (const auto& b : blueprints_.rows)
                            if (b.id == c->subId) more |= give(b.product);
                        break;
                    case 8:
                        // split returns at least one piece, so element 0 exists. The empty piece
                        // after the last ";" is turned away by strictInt.
                        for (const auto& f : mfurnaces_.rows)
                            if (f.id == c->subId)
                                for (auto e : split(f.products, ';'))
                                    if (auto v = strictInt(split(e, '_')[0])) more |= give(*v);
                        break;
                    case 9:
                        for (const auto& f : efurnaces_.rows)
                            if (f.id == c->subId)
                                for (auto e : split(f.products, ';'))
                                    if (auto v = strictInt(split(e, '_')[0])) more |= give(*v);
                        break;
                    case 12:
                        for (const auto& w : workshops_.rows)
                            if (w.type == c->subId) more |= give(w.productId);
                        break;
                    case 13:
                        // Realm 4 is the one whose table lists drops; the other realm cards lead
                        // to no further card here.
                        if (c->subId == 4)
                            for (const auto& y : yuanying_.rows)
                                for (auto e : split(y.drops, ';'))
                                    if (auto v = strictInt(split(e, '_')[0])) more |= give(*v);
                        break;
                    case 15:
                        for (int reward : fixed_ids::kGiftCardRewardIds) more |= give(reward);
                        break;
                    default: break;
                }
            }
        }
        const auto T = TableOf<CommonCard>::info.name;
        // Goes through the catalogue and not through got, so ids that were named somewhere but
        // have no card raise nothing here; the passes that read those cells report them.
        for (std::size_t i = 0; i < cards_.size(); ++i)
            if (!got.count(cards_.rows[i].id))
                problem(T, cards_.lines[i], 1,
                        cardLabel(cards_.rows[i].id) + " 无法获得：没有地图、怪物、坊市、炉子、图纸、工坊、境界或奖励给出它");
    }

    // Held by reference, so the caller's object must outlive the Checker. checkContent finishes
    // the run before it returns, which keeps this true.
    TextResources& texts_;
    DataCheckReport report_;

    Loaded<CommonCard> cards_;
    Loaded<ExploreCard> maps_;
    Loaded<BlueprintRecipe> blueprints_;
    Loaded<MedicineFurnace> mfurnaces_;
    Loaded<EquipmentFurnace> efurnaces_;
    Loaded<MedicineItem> pills_;
    Loaded<EquipmentItem> equipmentItems_;
    Loaded<PlayerLevelData> levels_;
    Loaded<NPCData> npcs_;
    Loaded<ShopData> shops_;
    Loaded<ShopItem> goods_;
    Loaded<BookItem> books_;
    Loaded<VideoShopItem> videoShopItems_;
    Loaded<ManufactoryItem> workshops_;
    Loaded<ExtraLevelLianQi> lianqi_;
    Loaded<ExtraLevelDaoJi> daoji_;
    Loaded<ExtraLevelJinDan> jindan_;
    Loaded<ExtraLevelYuanYing> yuanying_;
    Loaded<ExtraLevelHuaShen> huashen_;
    Loaded<SignReward> sign_;
    Loaded<VideoCountReward> videoCountRewards_;
    Loaded<GiftCodeReward> giftCodes_;

    // This index and the two after it lead from an id to a position in the rows of its table, and
    // hold the first row when an id repeats.
    std::map<int, std::size_t> cardIndex_;
    std::map<int, std::size_t> mapIndex_;
    std::map<int, std::size_t> npcIndex_;
    // Monsters named by a map as a regular or as its boss; filled by checkMaps and read by
    // checkMonsters.
    std::set<int> usedNpcs_;
    // Maps with an unbroken chain from map 1; filled by checkMaps, and the starting point of
    // checkObtainable.
    std::set<int> reachableMaps_;
    std::map<int, int> maxCapacity_;  // furnace material type -> largest materialCapacity
    // Set by checkObtainable when a reachable map grants the adshop card, and read there before
    // the sources behind that menu are counted.
    bool videoShop_ = false;
};

}  // namespace

// Both forms name the tables loaded and the rows accepted, so a result without problems that rests
// on too few tables can be noticed.
std::string DataCheckReport::summary() const {
    if (problems.empty())
        return "数据检查通过：" + std::to_string(tables) + " 张表，" + std::to_string(rows) + " 行数据，没有发现问题";
    return "数据检查发现 " + std::to_string(problems.size()) + " 个问题（" + std::to_string(tables) + " 张表，" +
           std::to_string(rows) + " 行数据）";
}

// Each call builds its own Checker, so nothing is carried over from one run to the next.
DataCheckReport checkContent(TextResources& texts) { return Checker(texts).run(); }

}  // namespace lingka
