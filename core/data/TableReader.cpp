/*
 * Reads comma-separated game tables into typed records and reports each bad cell by table, line
 * and column. readTableText walks the lines, splits each into views of the text and checks the
 * cell count; past the header lines it hands the cells to the fill overload of the record type
 * through a RowCells. That object parses single cells, adds to the shared error list and remembers
 * whether the line is still good, and only good lines become records. The cell parsers and
 * formatTextData can also be used alone.
 */
#include "core/data/TableReader.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>

namespace lingka {

namespace {

constexpr std::string_view kWhiteSpace = " \t\n\v\f\r";

// Returns a view into the same text, without a copy, or an empty view when there is nothing but
// white space.
std::string_view trim(std::string_view s) {
    const auto first = s.find_first_not_of(kWhiteSpace);
    if (first == std::string_view::npos) return {};
    const auto last = s.find_last_not_of(kWhiteSpace);
    return s.substr(first, last - first + 1);
}

// The cell as it can be shown in a message: control characters spelled out.
std::string quoted(std::string_view cell) {
    std::string out = "\"";
    for (char c : cell) {
        switch (c) {
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            case '\n': out += "\\n"; break;
            default: out += c;
        }
    }
    out += '"';
    return out;
}

// One data line being read into its record. After the first bad cell in the
// game's mode the rest of the line is not looked at.
struct RowCells {
    std::string_view table;
    // Counted from 1 with the header lines included, so it matches the line in a text editor.
    int line;
    // Refers to the buffer that readTableText reuses for each line, so a RowCells must not outlive
    // its line.
    const std::vector<std::string_view>& cells;
    std::vector<TableError>& errors;
    // When false, reading goes on after a bad cell, and one line can report several.
    bool stopAtFirst;
    // Cleared by fail and not set again; readTableText drops the record when it is false.
    bool ok = true;

    bool skip() const { return stopAtFirst && !ok; }

    // Cells are indexed from 0 but reported from 1, so cell 0 becomes column 1.
    void fail(int cell, std::string message) {
        errors.push_back({std::string(table), line, cell + 1, std::move(message)});
        ok = false;
    }

    // On failure the field keeps its old value, which does no harm because the whole record is
    // then dropped.
    void integer(int cell, int& out) {
        if (skip()) return;
        std::string why;
        if (auto v = parseIntCell(cells[static_cast<std::size_t>(cell)], &why)) out = *v;
        else fail(cell, std::move(why));
    }

    // A cell of only white space counts as blank and gives 0. Anything else must be a proper
    // integer, so a mistyped value is an error and not 0.
    void optionalInteger(int cell, int& out) {
        if (isBlankCell(cells[static_cast<std::size_t>(cell)])) {
            out = 0;
            return;
        }
        integer(cell, out);
    }

    // A blank id leaves both fields 0 and the count cell unread.
    void optionalPair(int idCell, int& id, int& num) {
        if (isBlankCell(cells[static_cast<std::size_t>(idCell)])) {
            id = 0;
            num = 0;
            return;
        }
        // With an id present the count next to it is required, and a blank count is an error.
        integer(idCell, id);
        integer(idCell + 1, num);
    }

    void floating(int cell, double& out) {
        if (skip()) return;
        std::string why;
        if (auto v = parseFloatCell(cells[static_cast<std::size_t>(cell)], &why)) out = *v;
        else fail(cell, std::move(why));
    }

    // Copies the cell as it is, without trimming, so that the record does not depend on the table
    // text. A text cell cannot fail, even when empty.
    void text(int cell, std::string& out) {
        if (skip()) return;
        out.assign(cells[static_cast<std::size_t>(cell)]);
    }
};

// The numbers in the fill overloads are column positions, so they must follow the table's layout;
// a column moved in the table must be moved here too. They are used without a range check, which
// relies on readTableText having compared the cell count with info.cells first. Here the three
// effects may be blank, while the other integers may not.
void fill(RowCells& r, CommonCard& c) {
    r.integer(0, c.id);
    r.text(1, c.name);
    r.integer(2, c.cardType);
    r.integer(3, c.subId);
    r.integer(4, c.tier);
    r.text(5, c.icon);
    r.integer(6, c.stackNum);
    r.integer(7, c.sellPrice);
    r.integer(8, c.bpType);
    r.text(9, c.desc);
    r.optionalInteger(10, c.effect1);
    r.optionalInteger(11, c.effect2);
    r.optionalInteger(12, c.effect3);
}

void fill(RowCells& r, ExploreCard& c) {
    r.integer(0, c.id);
    r.text(1, c.name);
    r.integer(2, c.progressValue);
    r.integer(3, c.battleChance);
    // Lists such as this one stay raw text; splitting them is left to the users of the record.
    r.text(4, c.monsterIDs);
    r.integer(5, c.bossID);
    r.text(6, c.dropItems);
    r.text(7, c.extraDrop);
}

void fill(RowCells& r, BlueprintRecipe& c) {
    r.integer(0, c.id);
    r.text(1, c.name);
    r.integer(2, c.product);
    r.integer(3, c.material1);
    r.integer(4, c.material1Num);
    // The first material is required. The second sits in cells 5 and 6 and the third in 7 and 8,
    // and each may be left out by a blank id.
    r.optionalPair(5, c.material2, c.material2Num);
    r.optionalPair(7, c.material3, c.material3Num);
}

// The two furnace types share one layout and the same field names, so one template serves both.
// The plain overloads below keep the call in readTableText uniform.
template <class Furnace>
void fillFurnace(RowCells& r, Furnace& c) {
    r.integer(0, c.id);
    r.text(1, c.name);
    r.integer(2, c.condition);
    r.integer(3, c.materialCapacity);
    r.integer(4, c.productCapacity);
    r.text(5, c.products);
}
void fill(RowCells& r, MedicineFurnace& c) { fillFurnace(r, c); }
void fill(RowCells& r, EquipmentFurnace& c) { fillFurnace(r, c); }

void fill(RowCells& r, MedicineItem& c) {
    r.integer(0, c.id);
    r.text(1, c.name);
    r.integer(2, c.useNumLimit);
    r.text(3, c.attrEffect);
    r.integer(4, c.expValue);
    r.integer(5, c.cureValue);
    r.integer(6, c.attackValue);
    r.integer(7, c.defenseValue);
    r.integer(8, c.healthValue);
    r.integer(9, c.dodgeValue);
    r.integer(10, c.accurateValue);
    r.integer(11, c.critDamageValue);  // the two crit cells are swapped against the fields
    r.integer(12, c.critValue);
    r.integer(13, c.doubleHitValue);
    r.integer(14, c.reflectValue);
}

// From cell 4 on, the ranges come in pairs, minimum in the even cell and maximum in the odd one.
// Whether a minimum exceeds its maximum is not checked here.
void fill(RowCells& r, EquipmentItem& c) {
    r.integer(0, c.id);
    r.text(1, c.name);
    r.integer(2, c.slotType);
    r.text(3, c.attrTypes);
    r.integer(4, c.minAttack);
    r.integer(5, c.maxAttack);
    r.integer(6, c.minDefense);
    r.integer(7, c.maxDefense);
    r.integer(8, c.minHealth);
    r.integer(9, c.maxHealth);
    r.integer(10, c.minDodge);
    r.integer(11, c.maxDodge);
    r.integer(12, c.minAccurate);
    r.integer(13, c.maxAccurate);
    r.integer(14, c.minCrit);
    r.integer(15, c.maxCrit);
    r.integer(16, c.minCritDamage);
    r.integer(17, c.maxCritDamage);
    r.integer(18, c.minDoubleHit);
    r.integer(19, c.maxDoubleHit);
    r.integer(20, c.minReflect);
    r.integer(21, c.maxReflect);
}

void fill(RowCells& r, PlayerLevelData& c) {
    r.integer(0, c.level);
    r.integer(1, c.stage);
    r.text(2, c.title);
    // Read as floating point, unlike the other numbers of this row, so a fraction or an exponent
    // is accepted here but refused in the integer cells.
    r.floating(3, c.upgradeExp);
    r.integer(4, c.expEfficiency);
    r.integer(5, c.attack);
    r.integer(6, c.defense);
    r.integer(7, c.health);
    r.integer(8, c.dodge);
    r.integer(9, c.accurate);
    r.integer(10, c.crit);
    r.integer(11, c.critDamage);
    r.integer(12, c.doubleHit);
    r.integer(13, c.reflect);
    r.integer(14, c.energyDailyReward);
    r.integer(15, c.energyLimit);
    r.integer(16, c.energyUpgradeReward);
    r.optionalInteger(17, c.extraLevelCardId);
}

void fill(RowCells& r, NPCData& c) {
    r.integer(0, c.id);
    r.text(1, c.name);
    r.text(2, c.icon);
    r.integer(3, c.attack);
    r.integer(4, c.defense);
    r.integer(5, c.health);
    r.integer(6, c.dodge);
    r.integer(7, c.accurate);
    // Crit comes before crit damage here, the reverse of the cell order in the medicine table.
    r.integer(8, c.crit);
    r.integer(9, c.critDamage);
    r.integer(10, c.doubleHit);
    r.integer(11, c.reflect);
    r.text(12, c.dropItems);
}

void fill(RowCells& r, ShopData& c) {
    r.integer(0, c.id);
    r.text(1, c.name);
    r.integer(2, c.conditionLv);
    r.integer(3, c.refreshCost);
    r.integer(4, c.itemsNum);
}

void fill(RowCells& r, ShopItem& c) {
    r.integer(0, c.id);
    r.integer(1, c.shopId);
    r.integer(2, c.sIdx);
    r.integer(3, c.ccId);
    r.integer(4, c.number);
    r.integer(5, c.price);
    r.integer(6, c.repurchase);
    r.integer(7, c.purchaseNum);
}

void fill(RowCells& r, BookItem& c) {
    r.integer(0, c.id);
    r.text(1, c.name);
    r.integer(2, c.attrType);
    r.integer(3, c.effect);
    r.integer(4, c.learnCD);
    r.integer(5, c.maxLevel);
}

void fill(RowCells& r, VideoShopItem& c) {
    r.integer(0, c.id);
    r.integer(1, c.type);
    r.integer(2, c.stage);
    r.integer(3, c.materialID);
    r.text(4, c.materialName);
}

void fill(RowCells& r, ManufactoryItem& c) {
    r.integer(0, c.id);
    r.text(1, c.name);
    r.integer(2, c.type);
    r.integer(3, c.level);
    r.integer(4, c.productId);
    r.integer(5, c.amount);
    r.integer(6, c.upgradeCost);
    // Two separate optional cells and not an optional pair: the amount is read even when the
    // material is blank, so a bad amount is still reported.
    r.optionalInteger(7, c.upgradeMaterial);
    r.optionalInteger(8, c.materialNum);
}

void fill(RowCells& r, ExtraLevelLianQi& c) {
    r.integer(0, c.id);
    r.integer(1, c.tier);
    r.integer(2, c.weight);
    r.text(3, c.attrEffect);
    r.integer(4, c.exp);
    // The nine attributes in cells 5 to 13 may be blank and then count as 0, so a row needs to
    // fill in only those it changes.
    r.optionalInteger(5, c.attack);
    r.optionalInteger(6, c.defense);
    r.optionalInteger(7, c.health);
    r.optionalInteger(8, c.dodge);
    r.optionalInteger(9, c.accurate);
    r.optionalInteger(10, c.crit);
    r.optionalInteger(11, c.critDamage);
    r.optionalInteger(12, c.doubleHit);
    r.optionalInteger(13, c.reflect);
    r.text(14, c.desc);
}

void fill(RowCells& r, ExtraLevelDaoJi& c) {
    r.integer(0, c.level);
    r.text(1, c.name);
    r.integer(2, c.upgradeExp);
    r.integer(3, c.expBonus);
    r.integer(4, c.attack);
    r.integer(5, c.defense);
    r.integer(6, c.health);
    r.integer(7, c.dodge);
    r.integer(8, c.accurate);
}

void fill(RowCells& r, ExtraLevelJinDan& c) {
    r.integer(0, c.level);
    r.integer(1, c.upgradeExp);
    r.integer(2, c.expSpeed);
    r.integer(3, c.attack);
    r.integer(4, c.defense);
    r.integer(5, c.health);
    // Only the crit damage may be blank; the cells before it are required.
    r.optionalInteger(6, c.critDamage);
}

void fill(RowCells& r, ExtraLevelYuanYing& c) {
    r.integer(0, c.level);
    r.integer(1, c.upgradeMaterial);
    r.integer(2, c.materialNum);
    r.text(3, c.products);
    r.text(4, c.drops);
}

void fill(RowCells& r, ExtraLevelHuaShen& c) {
    r.integer(0, c.level);
    r.integer(1, c.expReward);
    r.integer(2, c.attack);
    r.integer(3, c.defense);
    r.integer(4, c.health);
}

void fill(RowCells& r, SignReward& c) {
    r.integer(0, c.id);
    r.integer(1, c.ccId);
    r.text(2, c.name);
    r.integer(3, c.number);
}

void fill(RowCells& r, VideoCountReward& c) {
    r.integer(0, c.id);
    r.integer(1, c.count);
    r.integer(2, c.ccId);
    r.text(3, c.name);
    r.integer(4, c.number);
}

void fill(RowCells& r, GiftCodeReward& c) {
    r.integer(0, c.id);
    r.text(1, c.code);
    // The first reward is required; the second and third are optional pairs in cells 4 and 5, and
    // 6 and 7.
    r.integer(2, c.r1Id);
    r.integer(3, c.r1Num);
    r.optionalPair(4, c.r2Id, c.r2Num);
    r.optionalPair(6, c.r3Id, c.r3Num);
    r.text(8, c.expirationDate);
}

void splitLine(std::string_view line, std::vector<std::string_view>& cells) {
    // The caller's vector is emptied but keeps its memory, so after the first lines a split rarely
    // allocates.
    cells.clear();
    std::size_t start = 0;
    while (true) {
        // Each comma separates, with no special treatment of quotes. "a,,b," gives four cells,
        // "a", "", "b" and "", and an empty line gives one empty cell.
        const auto comma = line.find(',', start);
        if (comma == std::string_view::npos) {
            cells.push_back(line.substr(start));
            return;
        }
        cells.push_back(line.substr(start, comma - start));
        start = comma + 1;
    }
}

}  // namespace

std::string describe(const TableError& e) {
    std::string out = "Texts/" + e.table + ".csv";
    if (e.line > 0) out += ":" + std::to_string(e.line);
    if (e.line > 0 && e.column > 0) out += ":" + std::to_string(e.column);
    out += ": " + e.message;
    return out;
}

template <class Record>
bool readTableText(std::string_view text, std::vector<Record>& out, std::vector<TableError>& errors,
                   TableReadMode mode) {
    constexpr TableInfo info = TableOf<Record>::info;
    const bool stopAtFirst = mode == TableReadMode::StopAtFirstError;
    const std::string table(info.name);

    // A line feed after the last line ends that line; it does not open another.
    if (!text.empty() && text.back() == '\n') text.remove_suffix(1);

    std::vector<std::string_view> cells;
    // One cell more than expected is reserved, so a line that is one cell too long still fits
    // without growing.
    cells.reserve(static_cast<std::size_t>(info.cells) + 1);
    bool clean = true;
    int line = 0;
    std::size_t start = 0;
    // The body runs at least once, so empty text counts as one line with one empty cell.
    while (true) {
        const auto lineEnd = text.find('\n', start);
        const auto lineText = withoutLineEnd(
            text.substr(start, lineEnd == std::string_view::npos ? std::string_view::npos : lineEnd - start));
        ++line;
        splitLine(lineText, cells);
        const auto count = static_cast<int>(cells.size());
        // Header lines are held to the same cell count, though their contents are not parsed.
        if (count != info.cells) {
            // The column points at the first missing or first surplus cell. With 8 expected, 5
            // cells give column 6 and 10 cells give column 9.
            errors.push_back({table, line, std::min(count, info.cells) + 1,
                              "这一行有 " + std::to_string(count) + " 个单元格，应为 " +
                                  std::to_string(info.cells) + " 个"});
            clean = false;
            if (stopAtFirst) return false;
        } else if (line > kTableHeaderLines) {
            Record record;
            RowCells row{info.name, line, cells, errors, stopAtFirst};
            fill(row, record);
            if (row.ok) {
                // Appends without clearing, so out keeps what it held before. After a false result
                // it still has the good records, up to the first error or, when reading goes on,
                // from the whole table.
                out.push_back(std::move(record));
            } else {
                clean = false;
                if (stopAtFirst) return false;
            }
        }
        if (lineEnd == std::string_view::npos) break;
        start = lineEnd + 1;
    }
    // Reached when the text ends early without a stop. The header lines alone, with no data after
    // them, are a valid empty table.
    if (line < kTableHeaderLines) {
        errors.push_back({table, 0, 0, "表头应有 " + std::to_string(kTableHeaderLines) + " 行，只有 " +
                                           std::to_string(line) + " 行"});
        clean = false;
    }
    return clean;
}

// The body of readTableText is in this file, so other files can link only to the record types
// instantiated here. A new table needs a line below, a fill overload and its TableOf entry.
#define LINGKA_READ_TABLE(Record)                                                                   \
    template bool readTableText<Record>(std::string_view, std::vector<Record>&, std::vector<TableError>&, \
                                        TableReadMode)
LINGKA_READ_TABLE(CommonCard);
LINGKA_READ_TABLE(ExploreCard);
LINGKA_READ_TABLE(BlueprintRecipe);
LINGKA_READ_TABLE(MedicineFurnace);
LINGKA_READ_TABLE(EquipmentFurnace);
LINGKA_READ_TABLE(MedicineItem);
LINGKA_READ_TABLE(EquipmentItem);
LINGKA_READ_TABLE(PlayerLevelData);
LINGKA_READ_TABLE(NPCData);
LINGKA_READ_TABLE(ShopData);
LINGKA_READ_TABLE(ShopItem);
LINGKA_READ_TABLE(BookItem);
LINGKA_READ_TABLE(VideoShopItem);
LINGKA_READ_TABLE(ManufactoryItem);
LINGKA_READ_TABLE(ExtraLevelLianQi);
LINGKA_READ_TABLE(ExtraLevelDaoJi);
LINGKA_READ_TABLE(ExtraLevelJinDan);
LINGKA_READ_TABLE(ExtraLevelYuanYing);
LINGKA_READ_TABLE(ExtraLevelHuaShen);
LINGKA_READ_TABLE(SignReward);
LINGKA_READ_TABLE(VideoCountReward);
LINGKA_READ_TABLE(GiftCodeReward);
#undef LINGKA_READ_TABLE

// Flattens the text into one list: commas and line feeds separate alike, so "a,b\nc" gives three
// cells and the row borders are lost. A final line feed adds an empty last cell, unlike in
// readTableText, and a carriage return stays in its cell. The views point into the given text,
// which must outlive them.
std::vector<std::string_view> formatTextData(std::string_view text) {
    std::vector<std::string_view> cells;
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == ',' || text[i] == '\n') {
            cells.push_back(text.substr(start, i - start));
            start = i + 1;
        }
    }
    cells.push_back(text.substr(start));
    return cells;
}

bool isBlankCell(std::string_view cell) { return trim(cell).empty(); }

// Accepts one optional sign followed by digits, with white space around them. whyNot may be null
// and is written only on refusal.
std::optional<int> parseIntCell(std::string_view cell, std::string* whyNot) {
    const auto s = trim(cell);
    auto refuse = [&](const char* why) -> std::optional<int> {
        // Quotes the untrimmed cell so that stray tabs or carriage returns show up in the message;
        // an empty cell has nothing to quote.
        if (whyNot) *whyNot = s.empty() ? std::string(why) : std::string(why) + ": " + quoted(cell);
        return std::nullopt;
    };
    if (s.empty()) return refuse("整数单元格为空");
    std::size_t i = 0;
    const bool negative = s[0] == '-';
    if (s[0] == '+' || s[0] == '-') i = 1;
    // Catches a sign with no digits after it.
    if (i == s.size()) return refuse("不是整数");
    std::int64_t value = 0;
    bool tooBig = false;
    for (; i < s.size(); ++i) {
        const char c = s[i];
        if (c < '0' || c > '9') return refuse("不是整数");
        // Stops adding digits once the value is too large, which keeps the 64-bit sum from
        // overflowing, but goes on scanning. "99999999999x" is therefore refused as not an integer
        // and not as out of range.
        if (!tooBig) {
            value = value * 10 + (c - '0');
            // 2147483648 has to pass here because the sign is applied later and -2147483648 is a
            // valid int. The check after the loop refuses it when it is positive.
            if (value > std::int64_t{2147483648}) tooBig = true;
        }
    }
    if (negative) value = -value;
    if (tooBig || value > 2147483647 || value < -2147483648LL) return refuse("整数超出32位范围");
    return static_cast<int>(value);
}

std::optional<double> parseFloatCell(std::string_view cell, std::string* whyNot) {
    auto s = trim(cell);
    auto refuse = [&](const char* why) -> std::optional<double> {
        if (whyNot) *whyNot = s.empty() ? std::string(why) : std::string(why) + ": " + quoted(cell);
        return std::nullopt;
    };
    if (s.empty()) return refuse("数字单元格为空");
    std::string_view digits = s;
    // std::from_chars does not accept a leading plus, so it is removed first. The following test
    // refuses "+-5", which would otherwise be read as -5.
    if (digits[0] == '+') {
        digits.remove_prefix(1);
        if (digits.empty() || digits[0] == '+' || digits[0] == '-') return refuse("不是数字");
    }
    double value = 0;
    const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // from_chars stops at the first character it cannot use, so the end must be compared: "12abc"
    // parses as 12 but leaves "abc". A value too large for a double, such as "1e999", sets ec and
    // is refused here too.
    if (ec != std::errc() || end != digits.data() + digits.size()) return refuse("不是数字");
    // Needed because from_chars accepts "inf" and "nan" as numbers.
    if (!std::isfinite(value)) return refuse("不是有限的数字");
    return value;
}

}  // namespace lingka
