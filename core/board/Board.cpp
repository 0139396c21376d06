// The card-pool board's rules: goods arriving, cards leaving, maps and menu
// cards, equipment coming off, the drop of a dragged card, and the cards the
// record says are owed but found no slot.
#include "core/board/Board.h"

#include <algorithm>
#include <set>
#include <unordered_set>

#include "core/EventManager.h"
#include "core/data/GameFiles.h"
#include "core/RunData.h"
#include "core/Services.h"

namespace lingka {

namespace {

// location of a stack in the storage ring or a map in the map collection.
constexpr int putAwayFlag = 1;

int typeValue(RunData::commonCardType type) { return static_cast<int>(type); }
int menuValue(RunData::menuType type) { return static_cast<int>(type); }

std::string entryOf(int type, int ccId, int last) { return CardEntry::card(type, ccId, last).text; }

std::string mapEntry(int ccId, int ecId) { return entryOf(typeValue(RunData::commonCardType::explore), ccId, ecId); }

std::string equipmentEntry(const EquipmentRecord& piece) {
    return entryOf(typeValue(RunData::commonCardType::equipment), piece.ccId, piece.uniqueId);
}

std::string goodsText(int ccId, int num) {
    const std::string name = RunData::cardNameOf(ccId);
    return num > 1 ? name + "×" + std::to_string(num) : name;
}

BoardChange refused() {
    BoardChange change;
    change.done = false;
    return change;
}

BoardChange refusedWith(std::string text, bool isWarning) {
    BoardChange change = refused();
    change.notices.push_back(BoardNotice{std::move(text), isWarning});
    return change;
}

BoardChange rebuiltSlot(int slot) {
    BoardChange change;
    change.rebuilt.push_back(slot);
    return change;
}

// A stack's card redrawn, or its record deleted and the card taken away. A
// stack kept in the ring has no card to take away.
BoardChange updateStackCard(RunData& run, int ccId, bool isDestroy, void (RunData::*deleteRecord)(int)) {
    const int slot = run.slotOfCard(ccId, true, 0);
    if (!isDestroy) {
        if (slot < 0) return refused();
        BoardChange change;
        change.refreshed.push_back(slot);
        return change;
    }
    (run.*deleteRecord)(ccId);
    if (slot < 0) return BoardChange{};
    return Board(run).clear(slot);
}

std::string menuTitle(int menu) {
    return std::string(RunData::menuNames[static_cast<std::size_t>(menu - menuValue(RunData::menuType::maps))]);
}

bool slotOnBoard(const RunData& run, int slot) {
    return slot >= 0 && slot < static_cast<int>(run.playerData.boardEntries.size());
}

// The slot the goods take: the one given, else the first empty one (-1: none).
int slotFor(const RunData& run, int intoSlot) { return intoSlot >= 0 ? intoSlot : run.firstEmptySlot(); }

// The placing helpers below give nothing when the goods need a slot and none
// is free; the board is then as it was.

// A stacking entry backed by a material record: added to the stack in the
// ring or on the board, else a new card.
std::optional<BoardChange> placeAsMaterial(RunData& run, int ccId, int num, std::optional<CardRect> flyFrom,
                                           int intoSlot) {
    const int type = RunData::cardTypeValue(ccId);
    BoardChange change;
    if (const MaterialRecord* material = run.findMaterial(ccId); material && material->location == putAwayFlag) {
        run.addOrSetMaterial(ccId, type, num, false);
        const int ring = run.slotOfMenuCard(menuValue(RunData::menuType::storageRing));
        if (flyFrom && ring >= 0)
            change.fly = FlyCard{ccId, num, ring, *flyFrom};
        else
            change.notices.push_back(BoardNotice{goodsText(ccId, num) + "已放入储物戒指", false});
        return change;
    }
    if (const int stack = run.slotOfCard(ccId, true, 0); stack >= 0) {
        run.addOrSetMaterial(ccId, type, num, false);
        change.refreshed.push_back(stack);
        if (flyFrom) change.fly = FlyCard{ccId, num, stack, *flyFrom};
        return change;
    }
    const int slot = slotFor(run, intoSlot);
    if (slot < 0) return std::nullopt;
    run.boardEntries()[static_cast<std::size_t>(slot)] = entryOf(type, ccId, ccId);
    run.addOrSetMaterial(ccId, type, num, false);
    change.rebuilt.push_back(slot);
    return change;
}

std::optional<BoardChange> placeMedicine(RunData& run, int ccId, int num, int intoSlot) {
    BoardChange change;
    if (const int stack = run.slotOfCard(ccId, true, 0); stack >= 0) {
        run.addOrSetMedicine(ccId, num, false);
        change.refreshed.push_back(stack);
        return change;
    }
    const int slot = slotFor(run, intoSlot);
    if (slot < 0) return std::nullopt;
    run.boardEntries()[static_cast<std::size_t>(slot)] = entryOf(typeValue(RunData::commonCardType::medicine), ccId, ccId);
    run.addOrSetMedicine(ccId, num, false);
    change.rebuilt.push_back(slot);
    return change;
}

// A map the player gets: a map already owned (on the board or in the
// collection) needs nothing more; otherwise its card takes a slot and, for
// a new map, its record is created.
std::optional<BoardChange> placeMap(RunData& run, int ccId, int ecId, int intoSlot) {
    const std::string entry = mapEntry(ccId, ecId);
    const MapRecord* owned = run.findMap(ecId);
    if (owned && (owned->location == putAwayFlag || run.slotOfEntry(entry) >= 0)) {
        logInfo("已拥有地图: " + std::to_string(ecId));
        return refused();
    }
    const int slot = slotFor(run, intoSlot);
    if (slot < 0) return std::nullopt;
    if (!owned) run.addMapRecord(ecId);
    run.boardEntries()[static_cast<std::size_t>(slot)] = entry;
    return rebuiltSlot(slot);
}

// Goods taking their own path onto the board (intoSlot -1: the first empty
// slot). An unknown card is refused and logged.
std::optional<BoardChange> placeGoods(RunData& run, int ccId, int num, std::optional<CardRect> flyFrom,
                                      int intoSlot = -1) {
    const CommonCard* card = RunData::getCommonCardById(ccId);
    const auto kind = card ? cardKindOfType(card->cardType) : std::nullopt;
    if (!kind) {
        logError("无法放入卡池，找不到卡牌: " + std::to_string(ccId));
        return refused();
    }
    const int type = RunData::cardTypeValueAt(card->cardType - 1);
    switch (*kind) {
        case CardKind::map: return placeMap(run, ccId, card->subId, intoSlot);
        case CardKind::materialStack: return placeAsMaterial(run, ccId, num, flyFrom, intoSlot);
        case CardKind::medicineStack: return placeMedicine(run, ccId, num, intoSlot);
        case CardKind::single:
        case CardKind::instance: {
            // One card per arrival, whatever num is.
            const int slot = slotFor(run, intoSlot);
            if (slot < 0) return std::nullopt;
            int last = ccId;
            if (*kind == CardKind::instance)
                last = run.addStoredRecord(type, ccId, num);
            else if (card->cardType == 4)
                run.addBook(ccId);
            run.boardEntries()[static_cast<std::size_t>(slot)] = entryOf(type, ccId, last);
            return rebuiltSlot(slot);
        }
    }
    return refused();
}

// Goods that came unasked and found no slot: a material stack goes into the
// ring while it has room; anything else is named as lost.
BoardChange arriveWithoutSlot(RunData& run, int ccId, int num) {
    logInfo(std::string(RunData::cardPoolFullText));
    if (cardKindOfType(RunData::cardTypeOf(ccId)) == CardKind::materialStack && !run.isRingFull()) {
        run.addOrSetMaterial(ccId, RunData::cardTypeValue(ccId), num, false);
        run.putMaterialInRing(ccId, true);
        BoardChange change;
        change.notices.push_back(BoardNotice{std::string(RunData::cardPoolFullText) + "，" + goodsText(ccId, num) + "已放入储物戒指", false});
        return change;
    }
    const std::string lost = goodsText(ccId, num);
    logWarning("卡池已满，丢失: " + lost);
    return refusedWith(std::string(RunData::cardPoolFullText) + "，" + lost + "已丢失", true);
}

std::string laterText(const std::string& name) {
    return std::string(RunData::cardPoolFullText) + "，" + name + "将在卡池有空位时放入";
}

}  // namespace

// ---- Asking before spending ----

int Board::slotsNeeded(const std::vector<Goods>& goods) const {
    int needed = 0;
    std::vector<std::pair<CardKind, int>> newStacks;  // stacks that this list itself starts
    auto newStack = [&](CardKind kind, int id) {
        const std::pair<CardKind, int> key{kind, id};
        if (std::find(newStacks.begin(), newStacks.end(), key) != newStacks.end()) return;
        newStacks.push_back(key);
        ++needed;
    };
    for (const Goods& g : goods) {
        const CommonCard* card = RunData::getCommonCardById(g.ccId);
        const auto kind = card ? cardKindOfType(card->cardType) : std::nullopt;
        if (!kind) return -1;
        switch (*kind) {
            case CardKind::map: {
                const MapRecord* owned = std::as_const(run_).findMap(card->subId);
                if (owned && (owned->location == putAwayFlag || run_.slotOfEntry(mapEntry(g.ccId, card->subId)) >= 0))
                    break;
                newStack(*kind, card->subId);
                break;
            }
            case CardKind::materialStack: {
                const MaterialRecord* material = std::as_const(run_).findMaterial(g.ccId);
                if ((material && material->location == putAwayFlag) || run_.slotOfCard(g.ccId, true, 0) >= 0) break;
                newStack(*kind, g.ccId);
                break;
            }
            case CardKind::medicineStack:
                if (run_.slotOfCard(g.ccId, true, 0) < 0) newStack(*kind, g.ccId);
                break;
            case CardKind::single:
            case CardKind::instance: ++needed; break;
        }
    }
    return needed;
}

bool Board::canPlaceAll(const std::vector<Goods>& goods) const {
    const int needed = slotsNeeded(goods);
    return needed >= 0 && needed <= run_.emptySlotCount();
}


bool Board::canTakeOutMaterial(int ccId) const {
    return std::as_const(run_).findMaterial(ccId) &&
           (run_.slotOfCard(ccId, true, 0) >= 0 || run_.hasEmptySlot());
}

bool Board::canTakeOutMap(int ecId) const {
    const int ccId = RunData::cardIdBySubId(1, ecId);
    return std::as_const(run_).findMap(ecId) && ccId != 0 &&
           (run_.slotOfEntry(mapEntry(ccId, ecId)) >= 0 || run_.hasEmptySlot());
}

// ---- Goods arriving ----

BoardChange Board::receiveBought(int ccId, int num) {
    std::optional<BoardChange> change = placeGoods(run_, ccId, num, std::nullopt);
    return change ? *change : arriveWithoutSlot(run_, ccId, num);
}

BoardChange Board::receiveFound(int ccId, int num, std::optional<CardRect> flyFrom) {
    // Only stacking goods take the material path; maps, pills, books, realm
    // and gift cards and the instance cards (blueprints, furnaces,
    // equipment) each get their own card as they would from a purchase.
    const auto kind = cardKindOfType(RunData::cardTypeOf(ccId));
    std::optional<BoardChange> change = kind == CardKind::materialStack
                                            ? placeAsMaterial(run_, ccId, num, flyFrom, -1)
                                            : placeGoods(run_, ccId, num, flyFrom);
    return change ? *change : arriveWithoutSlot(run_, ccId, num);
}

BoardChange Board::receiveGranted(const std::vector<Goods>& goods) {
    BoardChange all = refused();
    for (const Goods& g : goods) {
        const bool stacking = cardKindOfType(RunData::cardTypeOf(g.ccId)) == CardKind::materialStack;
        const BoardChange change = stacking ? receiveFound(g.ccId, g.num) : receiveBought(g.ccId, g.num);
        all.done = all.done || change.done;
        all.merge(change);
    }
    return all;
}

BoardChange Board::grantMenuCard(int menu) {
    if (menu < menuValue(RunData::menuType::maps) || menu > menuValue(RunData::menuType::videoShop)) {
        logWarning("无法识别的菜单卡: " + std::to_string(menu));
        return refused();
    }
    if (run_.slotOfMenuCard(menu) >= 0) return refused();
    const int slot = run_.firstEmptySlot();
    const std::string entry = CardEntry::menu(menu).text;
    if (slot < 0) {
        // A finished map's menu card is placed by placeOwedCards once a slot frees.
        logInfo("卡池已满，菜单卡稍后放入: " + entry);
        return refusedWith(laterText(menuTitle(menu)), false);
    }
    run_.boardEntries()[static_cast<std::size_t>(slot)] = entry;
    return rebuiltSlot(slot);
}

BoardChange Board::grantDueRealmCards() {
    // Every realm card due at or below the level, not only this level's: one
    // that waited for a slot comes now if it can.
    BoardChange change = placeOwedCards();
    std::string waiting;
    for (const int ccId : missingRealmCards()) {
        if (!waiting.empty()) waiting += "、";
        waiting += RunData::cardNameOf(ccId);
    }
    if (!waiting.empty()) change.notices.push_back(BoardNotice{laterText(waiting), false});
    return change;
}

std::vector<int> Board::missingRealmCards() const {
    std::vector<int> missing;
    for (const auto& level : GameFiles::instance().playerLevelDataList) {
        const int ccId = level.extraLevelCardId;
        if (level.level > run_.playerData.mainLevel || ccId <= 0 || RunData::cardTypeOf(ccId) != 13) continue;
        if (run_.slotOfEntry(RunData::cardEntryText(ccId, true, 0)) >= 0) continue;
        if (std::find(missing.begin(), missing.end(), ccId) == missing.end()) missing.push_back(ccId);
    }
    return missing;
}

// ---- Maps ----

BoardChange Board::grantNextMap(int ecId) {
    if (!run_.hasNextMap(ecId)) return refused();
    const int next = ecId + 1;
    if (run_.findMap(next)) {
        logInfo("已拥有地图: " + std::to_string(next));
        return refused();
    }
    const int ccId = RunData::cardIdBySubId(1, next);
    if (ccId == 0) {
        logError("找不到地图卡: " + std::to_string(next));
        return refused();
    }
    run_.addMapRecord(next);
    const int slot = run_.firstEmptySlot();
    if (slot < 0) {
        run_.putMapInCollection(next, true);
        BoardChange change;
        change.notices.push_back(BoardNotice{std::string(RunData::cardPoolFullText) + "，" + RunData::cardNameOf(ccId) +
                                        "已放入" + menuTitle(menuValue(RunData::menuType::maps)),
                                    false});
        return change;
    }
    run_.boardEntries()[static_cast<std::size_t>(slot)] = mapEntry(ccId, next);
    return rebuiltSlot(slot);
}

BoardChange Board::takeOutMap(int ecId) {
    MapRecord* map = run_.findMap(ecId);
    const int ccId = RunData::cardIdBySubId(1, ecId);
    if (!map || ccId == 0) {
        logWarning("无法取出地图: " + std::to_string(ecId));
        return refused();
    }
    const std::string entry = mapEntry(ccId, ecId);
    if (run_.slotOfEntry(entry) >= 0) {
        map->location = RunData::onBoardLocation;
        return refused();
    }
    const int slot = run_.firstEmptySlot();
    if (slot < 0) {
        map->location = putAwayFlag;  // stays in the collection
        return refusedWith(std::string(RunData::cardPoolFullText), true);
    }
    map->location = RunData::onBoardLocation;
    run_.boardEntries()[static_cast<std::size_t>(slot)] = entry;
    return rebuiltSlot(slot);
}

// ---- Materials and pills ----

BoardChange Board::takeOutMaterial(int ccId) {
    const int type = RunData::cardTypeValue(ccId);
    if (!run_.findMaterial(ccId) || type == 0) {
        logWarning("无法取出材料: " + std::to_string(ccId));
        return refused();
    }
    if (const int stack = run_.slotOfCard(ccId, true, 0); stack >= 0) {
        run_.putMaterialInRing(ccId, false);
        BoardChange change;
        change.refreshed.push_back(stack);
        return change;
    }
    const int slot = run_.firstEmptySlot();
    if (slot < 0) {
        run_.putMaterialInRing(ccId, true);  // stays in the ring
        return refusedWith(std::string(RunData::cardPoolFullText), true);
    }
    run_.putMaterialInRing(ccId, false);
    run_.boardEntries()[static_cast<std::size_t>(slot)] = entryOf(type, ccId, ccId);
    return rebuiltSlot(slot);
}

BoardChange Board::materialCountChanged(int ccId, bool usedUp) {
    return updateStackCard(run_, ccId, usedUp, &RunData::deleteMaterial);
}

BoardChange Board::pillCountChanged(int ccId, bool usedUp) {
    return updateStackCard(run_, ccId, usedUp, &RunData::deleteMedicine);
}

// ---- Blueprints and equipment ----

BoardChange Board::replaceBlueprint(int slot, int productCcId) {
    if (!slotOnBoard(run_, slot)) {
        logWarning("图纸位置无效: " + std::to_string(slot));
        return refused();
    }
    run_.boardEntries()[static_cast<std::size_t>(slot)] = std::string(RunData::emptyCardEntry);
    // The slot given is free, so the product always finds its place.
    BoardChange change = placeGoods(run_, productCcId, 1, std::nullopt, slot).value_or(refused());
    change.done = true;  // the blueprint's card is gone in any case
    change.merge(rebuiltSlot(slot));
    // A product that stacked onto its card left the blueprint's slot empty.
    if (run_.boardEntries()[static_cast<std::size_t>(slot)] == RunData::emptyCardEntry) change.merge(placeOwedCards());
    return change;
}

BoardChange Board::putTakenOffInSlot(int slot, const EquipmentRecord& takenOff) {
    if (!slotOnBoard(run_, slot)) {
        logWarning("装备位置无效: " + std::to_string(slot));
        return refused();
    }
    run_.boardEntries()[static_cast<std::size_t>(slot)] = equipmentEntry(takenOff);
    return rebuiltSlot(slot);
}

BoardChange Board::returnTakenOff(const EquipmentRecord& piece) {
    const std::string entry = equipmentEntry(piece);
    if (run_.slotOfEntry(entry) >= 0) return refused();
    const int slot = run_.firstEmptySlot();
    // The piece's record is kept unworn; placeOwedCards brings its card back.
    if (slot < 0) return refusedWith(laterText(RunData::cardNameOf(piece.ccId)), false);
    run_.boardEntries()[static_cast<std::size_t>(slot)] = entry;
    return rebuiltSlot(slot);
}

// ---- Cards leaving and moving ----

BoardChange Board::clear(int slot) {
    if (!slotOnBoard(run_, slot)) {
        logWarning("卡池位置无效: " + std::to_string(slot));
        return refused();
    }
    run_.boardEntries()[static_cast<std::size_t>(slot)] = std::string(RunData::emptyCardEntry);
    BoardChange change = rebuiltSlot(slot);
    change.merge(placeOwedCards());
    return change;
}

bool Board::swap(int slotA, int slotB) {
    if (!slotOnBoard(run_, slotA) || !slotOnBoard(run_, slotB) || slotA == slotB) return false;
    std::swap(run_.boardEntries()[static_cast<std::size_t>(slotA)], run_.boardEntries()[static_cast<std::size_t>(slotB)]);
    return true;
}

BoardChange Board::placeOwedCards() {
    BoardChange change = refused();
    auto& cards = run_.boardEntries();
    auto place = [&](const std::string& entry) {
        const int slot = run_.firstEmptySlot();
        if (slot < 0) return false;
        cards[static_cast<std::size_t>(slot)] = entry;
        change.rebuilt.push_back(slot);
        change.done = true;
        return true;
    };
    auto menuEntry = [](int menu) { return CardEntry::menu(menu).text; };

    // Every board carries the market and the player's own card.
    for (const RunData::menuType menu : {RunData::menuType::shop, RunData::menuType::character}) {
        if (run_.slotOfMenuCard(menuValue(menu)) >= 0) continue;
        if (!place(menuEntry(menuValue(menu)))) return change;
    }
    for (const auto& map : run_.mapRecords()) {
        if (map.finishBoss != 1) continue;
        const ExploreCard* row = RunData::mapRow(map.ecId);
        const int menu = row ? RunData::extraDropMenu(row->extraDrop) : 0;
        if (menu == 0 || run_.slotOfMenuCard(menu) >= 0) continue;
        if (!place(menuEntry(menu))) return change;
    }
    for (const int ccId : missingRealmCards())
        if (!place(RunData::cardEntryText(ccId, true, 0))) return change;

    // Goods the record holds on the board but no card shows: equipment taken
    // off, and anything a save lost the card of (a board missing from it).
    // Each record has one entry, so the board's entries are read once.
    std::unordered_set<std::string> shown(cards.begin(), cards.end());
    auto placeMissing = [&](const std::string& entry) {
        return entry.empty() || !shown.insert(entry).second || place(entry);
    };
    for (const auto& piece : run_.equipmentRecords()) {
        if (piece.isWearing != 0 || RunData::cardTypeOf(piece.ccId) != 11) continue;
        if (!placeMissing(equipmentEntry(piece))) return change;
    }
    // A map's card is known by its map id: an older record may lack the catalogue id.
    std::set<int> mapsShown;
    for (const auto& text : shown)
        if (const CardEntry entry = CardEntry::parse(text); entry.isCard() && entry.cardType() == 1)
            mapsShown.insert(entry.lastField);
    for (const auto& map : run_.mapRecords()) {
        if (map.location != RunData::onBoardLocation || !mapsShown.insert(map.ecId).second) continue;
        const int ccId =
            RunData::cardTypeOf(map.ccId) == 1 ? map.ccId : RunData::cardIdBySubId(1, map.ecId);
        if (ccId != 0 && !place(mapEntry(ccId, map.ecId))) return change;
    }
    auto stackEntry = [](int ccId) { return RunData::cardEntryText(ccId, true, 0); };
    auto instanceEntry = [](int ccId, int uniqueId) { return RunData::cardEntryText(ccId, false, uniqueId); };
    for (const auto& m : run_.materialRecords())
        if (m.location == RunData::onBoardLocation && m.quantity > 0 && !placeMissing(stackEntry(m.ccId))) return change;
    for (const auto& m : run_.medicineRecords())
        if (m.location == RunData::onBoardLocation && m.quantity > 0 && !placeMissing(stackEntry(m.ccId))) return change;
    for (const auto& b : run_.blueprintRecords())
        if (b.location == RunData::onBoardLocation && !placeMissing(instanceEntry(b.ccId, b.uniqueId))) return change;
    for (const auto& f : run_.medicineFurnaceRecords())
        if (f.location == RunData::onBoardLocation && !placeMissing(instanceEntry(f.ccId, f.uniqueId))) return change;
    for (const auto& f : run_.equipmentFurnaceRecords())
        if (f.location == RunData::onBoardLocation && !placeMissing(instanceEntry(f.ccId, f.uniqueId))) return change;
    return change;
}

// ---- Dropping a dragged card ----

DropAction Board::resolveDrop(int fromSlot, int toSlot) const {
    if (!slotOnBoard(run_, fromSlot) || !slotOnBoard(run_, toSlot) || fromSlot == toSlot) return DropAction::restore;
    const CardEntry dragged = run_.slotEntry(fromSlot);
    if (dragged.isEmpty()) return DropAction::restore;
    if (!dragged.isCard()) return DropAction::swap;  // menu and inert cards only move

    using Type = RunData::commonCardType;
    const CardEntry target = run_.slotEntry(toSlot);
    const int type = dragged.typeValue;
    const bool isMFMaterial = type == typeValue(Type::medicine_furnace_material);
    const bool isEFMaterial = type == typeValue(Type::equipment_furnace_material);
    if (target.isMenu()) {
        if (type == typeValue(Type::explore) && target.menuValue == menuValue(RunData::menuType::maps))
            return DropAction::putAwayMap;
        if ((isMFMaterial || isEFMaterial) && target.menuValue == menuValue(RunData::menuType::storageRing)) {
            if (!run_.isRingFull()) return DropAction::putAwayMaterial;
            logInfo("储物戒指满了");
            return DropAction::ringFull;
        }
        return DropAction::swap;
    }
    if (target.isCard()) {
        if (isMFMaterial && target.typeValue == typeValue(Type::medicine_furnace)) return DropAction::feedMedicineFurnace;
        if (isEFMaterial && target.typeValue == typeValue(Type::equipment_furnace)) return DropAction::feedEquipmentFurnace;
        if (type == typeValue(Type::extra_level_exp) && target.typeValue == typeValue(Type::extra_level) &&
            RunData::cardSubIdOf(target.ccId) == 2)
            return DropAction::feedRealm;
    }
    return DropAction::swap;
}

BoardChange Board::putAway(int slot) {
    const CardEntry entry = run_.slotEntry(slot);
    if (!entry.isCard()) return refused();
    const int type = entry.typeValue;
    using Type = RunData::commonCardType;
    if (type == typeValue(Type::medicine_furnace_material) || type == typeValue(Type::equipment_furnace_material)) {
        if (!run_.findMaterial(entry.ccId) || run_.isRingFull()) return refused();
        run_.putMaterialInRing(entry.ccId, true);
    } else if (type == typeValue(Type::explore)) {
        if (!run_.findMap(entry.lastField)) return refused();
        run_.putMapInCollection(entry.lastField, true);
    } else {
        return refused();
    }
    return clear(slot);
}

const BoardChange& announce(const BoardChange& change) {
    if (change.namesSomething()) EventManager::instance().callBoardChanged(change);
    return change;
}

}  // namespace lingka
