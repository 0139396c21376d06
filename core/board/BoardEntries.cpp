// The card catalogue and the card entries of the board: lookups, slot
// queries, the stored record of a card entering the board, and the check of
// a loaded board.
#include <algorithm>

#include "core/data/GameFiles.h"
#include "core/RunData.h"
#include "core/Services.h"

namespace lingka {

namespace {

// Linear scan, so when two rows share an id the first one wins. The result points into the list
// itself and stays good only while that list is neither changed nor reallocated; null means no
// such row.
template <class Row>
const Row* firstWithId(const std::vector<Row>& rows, int id) {
    for (const auto& row : rows)
        if (row.id == id) return &row;
    return nullptr;
}

}  // namespace

const CommonCard* RunData::getCommonCardById(int ccId) {
    return firstWithId(GameFiles::instance().commonCardList, ccId);
}

// An unknown card gives an empty name instead of a failure, so a caller needs no null check of its
// own.
std::string RunData::cardNameOf(int ccId) {
    const CommonCard* card = getCommonCardById(ccId);
    return card ? card->name : std::string();
}

int RunData::cardSubIdOf(int ccId) {
    const CommonCard* card = getCommonCardById(ccId);
    return card ? card->subId : 0;
}

// 0 stands for an unknown card; it lies below the valid range that starts at 1, which
// cardTypeValue and readCardEntry both test.
int RunData::cardTypeOf(int ccId) {
    const CommonCard* card = getCommonCardById(ccId);
    return card ? card->cardType : 0;
}

// The reverse of cardTypeOf and cardSubIdOf. Both values must match, because the sub id alone is
// not compared across types; the first match in catalogue order is returned, or 0 when there is
// none.
int RunData::cardIdBySubId(int cType, int ccsId) {
    for (const auto& card : GameFiles::instance().commonCardList)
        if (card.cardType == cType && card.subId == ccsId) return card.id;
    return 0;
}

const BlueprintRecipe* RunData::getBlueprintRecipe(int bpcId) {
    return firstWithId(GameFiles::instance().blueprintRecipeList, bpcId);
}

const MedicineFurnace* RunData::getMedicineFurnaceById(int furnaceId) {
    return firstWithId(GameFiles::instance().medicineFurnaceList, furnaceId);
}

const EquipmentFurnace* RunData::getEquipmentFurnaceById(int furnaceId) {
    return firstWithId(GameFiles::instance().equipmentFurnaceList, furnaceId);
}

const EquipmentItem* RunData::getEquipmentItemById(int eId) {
    return firstWithId(GameFiles::instance().equipmentItemList, eId);
}

const BookItem* RunData::getBookItemById(int bId) { return firstWithId(GameFiles::instance().bookItemList, bId); }

// Takes two steps: ccId finds the catalogue card, and that card's subId is the row id in the
// medicine list. Null when either step finds nothing.
const MedicineItem* RunData::getMedicineItemById(int ccId) {
    const CommonCard* card = getCommonCardById(ccId);
    return card ? firstWithId(GameFiles::instance().medicineItemList, card->subId) : nullptr;
}

// Card types count from 1 and the value table from 0, so type 3 reads index 2. The range test
// comes first and keeps an unknown card (type 0) from reading index -1.
int RunData::cardTypeValue(int ccId) {
    const int type = cardTypeOf(ccId);
    return type >= 1 && type <= static_cast<int>(cardTypeValues.size()) ? cardTypeValueAt(type - 1) : 0;
}

// With isMC the last field repeats ccId; otherwise it holds the instance id, which recordHolds
// later compares with a record's own id. A card without a type value gives empty text, which
// slotOfEntry answers with -1.
std::string RunData::cardEntryText(int ccId, bool isMC, int instanceId) {
    const int typeValue = cardTypeValue(ccId);
    if (typeValue == 0) return {};
    return CardEntry::card(typeValue, ccId, isMC ? ccId : instanceId).text;
}

// Compares the whole entry text, so a card of the same ccId with another last field does not
// match. The lowest matching slot is returned.
int RunData::slotOfEntry(std::string_view entry) const {
    if (entry.empty()) return -1;
    const auto& cards = playerData.boardEntries;
    for (std::size_t i = 0; i < cards.size(); ++i)
        if (cards[i] == entry) return static_cast<int>(i);
    return -1;
}

int RunData::slotOfCard(int ccId, bool isMC, int instanceId) const {
    return slotOfEntry(cardEntryText(ccId, isMC, instanceId));
}

int RunData::slotOfMenuCard(int mType) const { return slotOfEntry(menuCardEntry(mType)); }

int RunData::emptySlotCount() const {
    const auto& cards = playerData.boardEntries;
    return static_cast<int>(std::count(cards.begin(), cards.end(), emptyCardEntry));
}

// An empty slot is stored as an entry of its own, so the ordinary text search finds the lowest
// one; -1 means the board is full.
int RunData::firstEmptySlot() const { return slotOfEntry(emptyCardEntry); }

// Parsing alone does not prove a card: the catalogue must know its ccId, and the type value in the
// text must agree with the catalogue's type. On a mismatch only the kind becomes inert; the parsed
// fields stay. The range checks must stand before cardTypeValueAt, which is given cardType - 1.
CardEntry RunData::readCardEntry(std::string_view text) {
    CardEntry entry = CardEntry::parse(text);
    if (entry.isCard()) {
        const CommonCard* card = getCommonCardById(entry.ccId);
        if (!card || card->cardType < 1 || card->cardType > static_cast<int>(cardTypeValues.size()) ||
            cardTypeValueAt(card->cardType - 1) != entry.typeValue)
            entry.kind = CardEntryKind::inert;
    }
    return entry;
}

// A slot off the board reads as inert, not as empty, so it cannot be mistaken for a free place.
CardEntry RunData::slotEntry(int slot) const {
    const auto& cards = playerData.boardEntries;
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

// Stacks are matched by ccId, single pieces by the unique id in the entry's last field, and maps
// by ecId from that same field. A type with a stored record of its own needs a case here, or its
// card counts as held even when the record is gone.
bool RunData::recordHolds(const PlayerRecord& r, const CardEntry& entry) {
    const int id = entry.lastField;
    auto has = [](const auto& list, auto match) { return std::any_of(list.begin(), list.end(), match); };
    switch (entry.cardType()) {
        case 1: return has(r.mapRecords, [&](const auto& s) { return s.ecId == id; });
        case 2: case 3: case 6: case 7: case 14:
            return has(r.materialRecords, [&](const auto& s) { return s.ccId == entry.ccId; });
        case 5: return has(r.blueprintRecords, [&](const auto& s) { return s.uniqueId == id; });
        case 8: return has(r.medicineFurnaceRecords, [&](const auto& s) { return s.uniqueId == id; });
        case 9: return has(r.equipmentFurnaceRecords, [&](const auto& s) { return s.uniqueId == id; });
        case 10: return has(r.medicineRecords, [&](const auto& s) { return s.ccId == entry.ccId; });
        case 11: return has(r.equipmentRecords, [&](const auto& s) { return s.uniqueId == id; });
        default: return true;  // books, workshops, realm and gift cards carry what they need in the entry
    }
}

// num reaches only pills and the default branch; the other cases pass on just ccId. Pills return
// 0, as their entry is checked by ccId and not by an instance id. Any type not listed goes down
// the material path.
int RunData::addStoredRecord(int ccTypeIdx, int ccId, int num) {
    switch (cardTypeOf(ccId)) {
        case 4: return addBook(ccId);
        case 5: return addBlueprint(ccId);
        case 8: return addMedicineFurnace(ccId);
        case 9: return addEquipmentFurnace(ccId);
        case 10: addOrSetMedicine(ccId, num, false); return 0;
        case 11: return addEquipment(ccId);
        default: return addOrSetMaterial(ccId, ccTypeIdx, num, false);
    }
}

// The steps depend on their order: first the width, then the total, then the list is cut or padded
// to that total, and only then are cards checked and owed ones placed.
void RunData::repairBoardEntries() {
    PlayerRecord& p = playerData;
    auto& cards = boardEntries();
    const auto saved = cards.size();
    const int savedColumns = p.boardColumns;
    const int savedTotal = p.boardSlotCount;

    // The saved numbers are outside input: the board is sized from the
    // columns, kept in the range the game reaches, before any slot is made.
    // A board without a sound width (a save that lacks it) gets a new board's.
    p.boardColumns = p.boardColumns < baseBoardColumns ? maxBoardColumns : std::min(p.boardColumns, maxBoardColumns);
    // A board longer than its size widens to whole columns, as far as the game goes.
    const auto neededColumns = (saved + boardRows - 1) / boardRows;
    // The division rounds up: with 4 rows, 10 entries would need (10 + 3) / 4 = 3 columns. The cap
    // is applied before the cast, so a huge saved list cannot overflow int.
    if (neededColumns > static_cast<std::size_t>(p.boardColumns))
        p.boardColumns = static_cast<int>(std::min<std::size_t>(neededColumns, maxBoardColumns));
    // The total is derived from the columns; the saved total serves only for the comparison and
    // the warning below.
    p.boardSlotCount = boardRows * p.boardColumns;
    updateExtraBoardColumns();
    if (p.boardColumns != savedColumns || p.boardSlotCount != savedTotal)
        logWarning("卡池存档为" + std::to_string(savedColumns) + "列" + std::to_string(savedTotal) + "格，改为" +
                   std::to_string(p.boardColumns) + "列" + std::to_string(p.boardSlotCount) + "格");

    const auto total = static_cast<std::size_t>(p.boardSlotCount);
    if (saved > total) {
        // Still too long: empty slots go first, from the end; cards keep their order.
        std::size_t excess = saved - total;
        // Slots are marked first and closed up afterwards, so choosing from the back does not
        // disturb the order of what stays.
        std::vector<bool> drop(saved, false);
        // The index is tested before it is lowered, which lets the unsigned loop reach slot 0 and
        // stop there. For card, empty, card, empty, empty and a total of 3, the excess is 2: slots
        // 4 and 3 go, and the empty slot 1 stays.
        for (std::size_t i = saved; i-- > 0 && excess > 0;)
            if (cards[i] == emptyCardEntry) {
                drop[i] = true;
                --excess;
            }
        std::size_t kept = 0;
        for (std::size_t i = 0; i < saved; ++i) {
            if (drop[i]) continue;
            // kept never passes i, so an entry only moves toward the front; the test avoids moving
            // a string onto itself.
            if (kept != i) cards[kept] = std::move(cards[i]);
            ++kept;
        }
        cards.resize(kept);
        // True only when the empty slots did not cover the excess, so just cards are left and
        // those past the total are cut. The first of them is logged before the resize, while it
        // still exists.
        if (cards.size() > total) {
            logError("卡池存档的卡比最大的卡池还多，" + std::to_string(cards.size() - total) + "张无处可放，第一张: " +
                     cards[total]);
            cards.resize(total);
        }
        logWarning("卡池存档有" + std::to_string(saved) + "格，已收为" + std::to_string(total) + "格");
    }
    if (cards.size() < total) {
        logWarning("卡池存档只有" + std::to_string(cards.size()) + "格，已补足为" + std::to_string(total) + "格");
        cards.resize(total, std::string(emptyCardEntry));
    }

    // Uses readCardEntry, not slotEntry, so this reports entries that cannot be recognised, not
    // cards whose stored record is missing.
    for (std::size_t i = 0; i < cards.size(); ++i)
        if (readCardEntry(cards[i]).isInert())
            logWarning("卡池第" + std::to_string(i) + "格的卡无法识别，原样保留: " + cards[i]);

    // Comes last because it fills empty slots: the list must have its final length, including the
    // slots just added.
    board().placeOwedCards();
}

}  // namespace lingka
