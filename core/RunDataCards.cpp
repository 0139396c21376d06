// The card catalogue and the card entries of the board: lookups, slot
// queries, the stored record of a card entering the board, and the check of
// a loaded board.
#include <algorithm>

#include "core/MyUtils.h"
#include "core/ProgressData.h"
#include "core/RunData.h"
#include "core/Services.h"

namespace lingka {

namespace {

// Linear scan behind the catalogue lookups below. With duplicate ids the first row wins, and an id
// without a row gives null. The pointer aims into the vector itself, so it lasts only until that
// list is reallocated or its rows are moved.
template <class Row>
const Row* firstWithId(const std::vector<Row>& rows, int id) {
    for (const auto& row : rows)
        if (row.id == id) return &row;
    return nullptr;
}

}  // namespace

const CommonCard* RunData::getCommonCardById(int ccId) {
    return firstWithId(ProgressData::instance().commonCardList, ccId);
}

std::string RunData::getCommonCardNameById(int ccId) {
    const CommonCard* card = getCommonCardById(ccId);
    return card ? card->name : std::string();
}

// Returns 0 for an unknown card id, so callers need no null check of their own.
int RunData::getCommonCardSubId(int ccId) {
    const CommonCard* card = getCommonCardById(ccId);
    return card ? card->subId : 0;
}

int RunData::getCardTypeByCCId(int ccId) {
    const CommonCard* card = getCommonCardById(ccId);
    return card ? card->cardType : 0;
}

// The reverse of getCardTypeByCCId and getCommonCardSubId: a sub id is matched together with its
// type, and 0 means no such card.
int RunData::getCommonCardIdBySubType(int cType, int ccsId) {
    for (const auto& card : ProgressData::instance().commonCardList)
        if (card.cardType == cType && card.subId == ccsId) return card.id;
    return 0;
}

const BluePrintCard* RunData::getBluePrintCardById(int bpcId) {
    return firstWithId(ProgressData::instance().bluePrintCardList, bpcId);
}

const MedicineFurnace* RunData::getMedicineFurnaceById(int mfId) {
    return firstWithId(ProgressData::instance().medicineFurnaceList, mfId);
}

const EqpmtFurnace* RunData::getEqpmtFurnaceById(int efId) {
    return firstWithId(ProgressData::instance().eqpmtFurnaceList, efId);
}

const EqpmtItem* RunData::getEqpmtItemById(int eId) {
    return firstWithId(ProgressData::instance().eqpmtItemList, eId);
}

const BookItem* RunData::getBookItemById(int bId) { return firstWithId(ProgressData::instance().bookItemList, bId); }

// Takes two steps: the card id finds the catalogue row, and that row's subId is the id in the
// medicine list. The card's type is not checked here.
const MedicineItem* RunData::getMedicineItemByCCId(int ccId) {
    const CommonCard* card = getCommonCardById(ccId);
    return card ? firstWithId(ProgressData::instance().medicineItemList, card->subId) : nullptr;
}

int RunData::getCCTValueByCCId(int ccId) {
    const int type = getCardTypeByCCId(ccId);
    // Card types count from 1 and cctValues from 0, so type 1 reads index 0. Type 0, which an
    // unknown card yields, fails the range test and gives 0.
    return type >= 1 && type <= static_cast<int>(cctValues.size()) ? getCCTValueByIdx(type - 1) : 0;
}

std::string RunData::getCPCommonCardStr(int ccId, bool isMC, int cUID) {
    const int typeValue = getCCTValueByCCId(ccId);
    // A type value of 0 means the card cannot be written as an entry; the empty string returned
    // here makes getCommonCardCPIdx answer -1.
    if (typeValue == 0) return {};
    // The last field is the card id itself when isMC is set, otherwise the unique id of the single
    // item.
    return CardEntry::card(typeValue, ccId, isMC ? ccId : cUID).text;
}

// Compares the whole entry text, so every field must agree. Of several equal entries the lowest
// slot is returned, and -1 means none.
int RunData::getCPIdxOfEntry(std::string_view entry) const {
    if (entry.empty()) return -1;
    const auto& cards = playerData.cardPoolList;
    for (std::size_t i = 0; i < cards.size(); ++i)
        if (cards[i] == entry) return static_cast<int>(i);
    return -1;
}

int RunData::getCommonCardCPIdx(int ccId, bool isMC, int cUID) const {
    return getCPIdxOfEntry(getCPCommonCardStr(ccId, isMC, cUID));
}

int RunData::getMenuCardCPIdx(int mType) const { return getCPIdxOfEntry(addMenuCardToCP(mType)); }

int RunData::getCPEmptyNum() const {
    const auto& cards = playerData.cardPoolList;
    return static_cast<int>(std::count(cards.begin(), cards.end(), emptyCardEntry));
}

int RunData::getCPEmptyIdx() const { return getCPIdxOfEntry(emptyCardEntry); }

CardEntry RunData::readCardEntry(std::string_view text) {
    CardEntry entry = CardEntry::parse(text);
    if (entry.isCard()) {
        const CommonCard* card = getCommonCardById(entry.ccId);
        // The range test must come before getCCTValueByIdx, which is then asked only for indexes
        // inside cctValues. An entry whose stored type value disagrees with the catalogue turns
        // inert as well.
        if (!card || card->cardType < 1 || card->cardType > static_cast<int>(cctValues.size()) ||
            getCCTValueByIdx(card->cardType - 1) != entry.typeValue)
            entry.kind = CardEntryKind::inert;
    }
    return entry;
}

// Stricter than readCardEntry: it also needs a valid slot and goods in the record. A slot outside
// the board reads as inert instead of failing.
CardEntry RunData::getCPCardEntry(int slot) const {
    const auto& cards = playerData.cardPoolList;
    if (slot < 0 || slot >= static_cast<int>(cards.size())) {
        CardEntry outside;
        outside.kind = CardEntryKind::inert;
        return outside;
    }
    CardEntry entry = readCardEntry(cards[static_cast<std::size_t>(slot)]);
    // A card whose goods the record no longer holds (a damaged save) only
    // moves, as an unknown one does: there is nothing to sell, wear or feed.
    if (entry.isCard() && !recordHolds(playerData, entry)) entry.kind = CardEntryKind::inert;
    return entry;
}

bool RunData::recordHolds(const PlayerGameData& r, const CardEntry& entry) {
    // The last field names one particular item for the types matched by uniqueId or ecId; stacked
    // goods are matched by card id, whatever their remaining amount.
    const int id = entry.lastField;
    auto has = [](const auto& list, auto match) { return std::any_of(list.begin(), list.end(), match); };
    switch (entry.cardType()) {
        case 1: return has(r.strgExploreCardList, [&](const auto& s) { return s.ecId == id; });
        case 2: case 3: case 6: case 7: case 14:
            return has(r.strgMaterialList, [&](const auto& s) { return s.ccId == entry.ccId; });
        case 5: return has(r.strgBlueprintList, [&](const auto& s) { return s.uniqueId == id; });
        case 8: return has(r.strgMFurnaceList, [&](const auto& s) { return s.uniqueId == id; });
        case 9: return has(r.strgEFurnaceList, [&](const auto& s) { return s.uniqueId == id; });
        case 10: return has(r.strgMedicineList, [&](const auto& s) { return s.ccId == entry.ccId; });
        case 11: return has(r.strgEqpmtList, [&](const auto& s) { return s.uniqueId == id; });
        default: return true;  // books, workshops, realm and gift cards carry what they need in the entry
    }
}

// The result depends on the type: the add functions' own return value, or always 0 for medicine.
// Only medicine and the default branch use num.
int RunData::updateStorageDataOnCP(int ccTypeIdx, int ccId, int num) {
    switch (getCardTypeByCCId(ccId)) {
        case 4: return addSBookById(ccId);
        case 5: return addSBluePrintById(ccId);
        case 8: return addSMFurnaceById(ccId);
        case 9: return addSEFurnaceById(ccId);
        case 10: updateSMedicineById(ccId, num, false); return 0;
        case 11: return addSEqpmtById(ccId);
        default: return updateSMaterialById(ccId, ccTypeIdx, num, false);
    }
}

void RunData::checkCardPoolEntries() {
    PlayerGameData& p = playerData;
    auto& cards = cpCards();
    const auto saved = cards.size();
    const int savedColumns = p.cardPoolColumns;
    const int savedTotal = p.cardPoolTotalNum;

    // The saved numbers are outside input: the board is sized from the
    // columns, kept in the range the game reaches, before any slot is made.
    // A board without a sound width (a save that lacks it) gets a new board's.
    p.cardPoolColumns = p.cardPoolColumns < baseCPColumns ? maxCPColumns : std::min(p.cardPoolColumns, maxCPColumns);
    // A board longer than its size widens to whole columns, as far as the game goes.
    const auto neededColumns = (saved + baseCPRows - 1) / baseCPRows;
    // Only ever widens. The division above rounds up: with 4 rows, 13 saved slots would need (13 +
    // 3) / 4 = 4 columns. The minimum is taken before the cast, so a huge saved count cannot
    // overflow int.
    if (neededColumns > static_cast<std::size_t>(p.cardPoolColumns))
        p.cardPoolColumns = static_cast<int>(std::min<std::size_t>(neededColumns, maxCPColumns));
    p.cardPoolTotalNum = baseCPRows * p.cardPoolColumns;
    setExtraCPColumns();
    if (p.cardPoolColumns != savedColumns || p.cardPoolTotalNum != savedTotal)
        logWarning("卡池存档为" + std::to_string(savedColumns) + "列" + std::to_string(savedTotal) + "格，改为" +
                   std::to_string(p.cardPoolColumns) + "列" + std::to_string(p.cardPoolTotalNum) + "格");

    const auto total = static_cast<std::size_t>(p.cardPoolTotalNum);
    if (saved > total) {
        // Still too long: empty slots go first, from the end; cards keep their order.
        std::size_t excess = saved - total;
        std::vector<bool> drop(saved, false);
        // Walks from the last slot to slot 0 and stops once enough are marked. With 10 slots, room
        // for 8 and empties at 1, 4 and 9, slots 9 and 4 are dropped and 1 stays.
        for (std::size_t i = saved; i-- > 0 && excess > 0;)
            if (cards[i] == emptyCardEntry) {
                drop[i] = true;
                --excess;
            }
        std::size_t kept = 0;
        for (std::size_t i = 0; i < saved; ++i) {
            if (drop[i]) continue;
            // Compacts in place; the test avoids moving a string onto itself, which could lose its
            // text.
            if (kept != i) cards[kept] = std::move(cards[i]);
            ++kept;
        }
        cards.resize(kept);
        // Reached only when there were fewer empty slots than excess ones. The cards past the end
        // are then cut off, and the log names just the first.
        if (cards.size() > total) {
            logError("卡池存档的卡比最大的卡池还多，" + std::to_string(cards.size() - total) + "张无处可放，第一张: " +
                     cards[total]);
            cards.resize(total);
        }
        logWarning("卡池存档有" + std::to_string(saved) + "格，已收为" + std::to_string(total) + "格");
    }
    if (cards.size() < total) {
        logWarning("卡池存档只有" + std::to_string(cards.size()) + "格，已补足为" + std::to_string(total) + "格");
        // Padding goes at the end, so the saved cards keep their slot numbers.
        cards.resize(total, std::string(emptyCardEntry));
    }

    // Uses readCardEntry, so a card that is known but whose goods are gone is not reported here;
    // getCPCardEntry makes that one inert when it is read.
    for (std::size_t i = 0; i < cards.size(); ++i)
        if (readCardEntry(cards[i]).isInert())
            logWarning("卡池第" + std::to_string(i) + "格的卡无法识别，原样保留: " + cards[i]);

    // Runs last, once the board has its final length and its empty slots.
    board().placeOwedCards();
}

}  // namespace lingka
