// The card-pool board's rules: goods arriving, cards leaving, maps and menu
// cards, equipment coming off, the drop of a dragged card, and the cards the
// record says are owed but found no slot. The board screen calls these from
// its event handlers and redraws what each returns.
#include <algorithm>
#include <set>
#include <unordered_set>

#include "core/EventManager.h"
#include "core/ProgressData.h"
#include "core/RunData.h"
#include "core/Services.h"

namespace lingka {

namespace {

// bpId of a stack in the storage ring or a map in the map collection.
constexpr int putAwayFlag = 1;

int typeValue(RunData::commonCardType type) { return static_cast<int>(type); }
int menuValue(RunData::menuType type) { return static_cast<int>(type); }

std::string entryOf(int type, int ccId, int last) {
    return "c-" + std::to_string(type) + "-" + std::to_string(ccId) + "-" + std::to_string(last);
}

std::string mapEntry(int ccId, int ecId) { return entryOf(typeValue(RunData::commonCardType::explore), ccId, ecId); }

std::string eqpmtEntry(const StorageEqpmt& piece) {
    return entryOf(typeValue(RunData::commonCardType::eqpmt), piece.ccId, piece.uniqueId);
}

std::string goodsText(int ccId, int num) {
    const std::string name = RunData::getCommonCardNameById(ccId);
    return num > 1 ? name + "×" + std::to_string(num) : name;
}

BoardChange refused() {
    BoardChange change;
    change.done = false;
    return change;
}

BoardChange refusedWith(std::string text, bool isWarning) {
    BoardChange change = refused();
    change.notice = BoardNotice{std::move(text), isWarning};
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
    const int slot = run.getCommonCardCPIdx(ccId, true, 0);
    if (!isDestroy) {
        if (slot < 0) return refused();
        BoardChange change;
        change.refreshed.push_back(slot);
        return change;
    }
    (run.*deleteRecord)(ccId);
    if (slot < 0) return BoardChange{};
    return run.cpRemoveCard(slot);
}

std::string menuTitle(int menu) {
    return std::string(RunData::menuNames[static_cast<std::size_t>(menu - menuValue(RunData::menuType::maps))]);
}

bool slotOnBoard(const RunData& run, int slot) {
    return slot >= 0 && slot < static_cast<int>(run.playerData.cardPoolList.size());
}

// The slot the goods take: the one given, else the first empty one (-1: none).
int slotFor(const RunData& run, int intoSlot) { return intoSlot >= 0 ? intoSlot : run.getCPEmptyIdx(); }

// The placing helpers below give nothing when the goods need a slot and none
// is free; the board is then as it was.

// A stacking entry backed by a material record: added to the stack in the
// ring or on the board, else a new card.
std::optional<BoardChange> placeAsMaterial(RunData& run, int ccId, int num, bool isFly, int intoSlot) {
    const int type = RunData::getCCTValueByCCId(ccId);
    BoardChange change;
    if (const StorageMaterial* material = run.getSMaterialByCCId(ccId); material && material->bpId == putAwayFlag) {
        run.updateSMaterialById(ccId, type, num, false);
        const int ring = run.getMenuCardCPIdx(menuValue(RunData::menuType::backpack));
        if (isFly && ring >= 0)
            change.fly = FlyCard{ccId, num, ring};
        else
            change.notice = BoardNotice{goodsText(ccId, num) + "已放入储物戒指", false};
        return change;
    }
    if (const int stack = run.getCommonCardCPIdx(ccId, true, 0); stack >= 0) {
        run.updateSMaterialById(ccId, type, num, false);
        change.refreshed.push_back(stack);
        if (isFly) change.fly = FlyCard{ccId, num, stack};
        return change;
    }
    const int slot = slotFor(run, intoSlot);
    if (slot < 0) return std::nullopt;
    run.cpCards()[static_cast<std::size_t>(slot)] = entryOf(type, ccId, ccId);
    run.updateSMaterialById(ccId, type, num, false);
    change.rebuilt.push_back(slot);
    return change;
}

std::optional<BoardChange> placeMedicine(RunData& run, int ccId, int num, int intoSlot) {
    BoardChange change;
    if (const int stack = run.getCommonCardCPIdx(ccId, true, 0); stack >= 0) {
        run.updateSMedicineById(ccId, num, false);
        change.refreshed.push_back(stack);
        return change;
    }
    const int slot = slotFor(run, intoSlot);
    if (slot < 0) return std::nullopt;
    run.cpCards()[static_cast<std::size_t>(slot)] = entryOf(typeValue(RunData::commonCardType::medicine), ccId, ccId);
    run.updateSMedicineById(ccId, num, false);
    change.rebuilt.push_back(slot);
    return change;
}

// A map the player gets: a map already owned (on the board or in the
// collection) needs nothing more; otherwise its card takes a slot and, for
// a new map, its record is created.
std::optional<BoardChange> placeMap(RunData& run, int ccId, int ecId, int intoSlot) {
    const std::string entry = mapEntry(ccId, ecId);
    const StorageExploreCard* owned = run.getSExploreCardById(ecId);
    if (owned && (owned->bpId == putAwayFlag || run.getCPIdxOfEntry(entry) >= 0)) {
        logInfo("已拥有地图: " + std::to_string(ecId));
        return refused();
    }
    const int slot = slotFor(run, intoSlot);
    if (slot < 0) return std::nullopt;
    if (!owned) run.updateSExploreCardById(ecId);
    run.cpCards()[static_cast<std::size_t>(slot)] = entry;
    return rebuiltSlot(slot);
}

// Goods taking their own path onto the board (intoSlot -1: the first empty
// slot). An unknown card is refused and logged.
std::optional<BoardChange> placeGoods(RunData& run, int ccId, int num, bool isFly, int intoSlot = -1) {
    const CommonCard* card = RunData::getCommonCardById(ccId);
    const auto kind = card ? cardKindOfType(card->cardType) : std::nullopt;
    if (!kind) {
        logError("无法放入卡池，找不到卡牌: " + std::to_string(ccId));
        return refused();
    }
    const int type = RunData::getCCTValueByIdx(card->cardType - 1);
    switch (*kind) {
        case CardKind::map: return placeMap(run, ccId, card->subId, intoSlot);
        case CardKind::materialStack: return placeAsMaterial(run, ccId, num, isFly, intoSlot);
        case CardKind::medicineStack: return placeMedicine(run, ccId, num, intoSlot);
        case CardKind::single:
        case CardKind::instance: {
            // One card per arrival, whatever num is.
            const int slot = slotFor(run, intoSlot);
            if (slot < 0) return std::nullopt;
            int last = ccId;
            if (*kind == CardKind::instance)
                last = run.updateStorageDataOnCP(type, ccId, num);
            else if (card->cardType == 4)
                run.addSBookById(ccId);
            run.cpCards()[static_cast<std::size_t>(slot)] = entryOf(type, ccId, last);
            return rebuiltSlot(slot);
        }
    }
    return refused();
}

// Goods that came unasked and found no slot: a material stack goes into the
// ring while it has room; anything else is named as lost.
BoardChange arriveWithoutSlot(RunData& run, int ccId, int num) {
    logInfo(std::string(RunData::cardPoolFullText));
    if (cardKindOfType(RunData::getCardTypeByCCId(ccId)) == CardKind::materialStack && !run.checkBPCapacity()) {
        run.updateSMaterialById(ccId, RunData::getCCTValueByCCId(ccId), num, false);
        run.toggleSMaterialBackpackStat(ccId, true);
        BoardChange change;
        change.notice = BoardNotice{std::string(RunData::cardPoolFullText) + "，" + goodsText(ccId, num) + "已放入储物戒指", false};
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

int RunData::getSlotsNeeded(const std::vector<Goods>& goods) const {
    int needed = 0;
    std::vector<std::pair<CardKind, int>> newStacks;  // stacks that this list itself starts
    auto newStack = [&](CardKind kind, int id) {
        const std::pair<CardKind, int> key{kind, id};
        if (std::find(newStacks.begin(), newStacks.end(), key) != newStacks.end()) return;
        newStacks.push_back(key);
        ++needed;
    };
    for (const Goods& g : goods) {
        const CommonCard* card = getCommonCardById(g.ccId);
        const auto kind = card ? cardKindOfType(card->cardType) : std::nullopt;
        if (!kind) return -1;
        switch (*kind) {
            case CardKind::map: {
                const StorageExploreCard* owned = getSExploreCardById(card->subId);
                if (owned && (owned->bpId == putAwayFlag || getCPIdxOfEntry(mapEntry(g.ccId, card->subId)) >= 0)) break;
                newStack(*kind, card->subId);
                break;
            }
            case CardKind::materialStack: {
                const StorageMaterial* material = getSMaterialByCCId(g.ccId);
                if ((material && material->bpId == putAwayFlag) || getCommonCardCPIdx(g.ccId, true, 0) >= 0) break;
                newStack(*kind, g.ccId);
                break;
            }
            case CardKind::medicineStack:
                if (getCommonCardCPIdx(g.ccId, true, 0) < 0) newStack(*kind, g.ccId);
                break;
            case CardKind::single:
            case CardKind::instance: ++needed; break;
        }
    }
    return needed;
}

bool RunData::canPlaceAll(const std::vector<Goods>& goods) const {
    const int needed = getSlotsNeeded(goods);
    return needed >= 0 && needed <= getCPEmptyNum();
}

bool RunData::canGetoutSMaterial(int ccId) const {
    return getSMaterialByCCId(ccId) && (getCommonCardCPIdx(ccId, true, 0) >= 0 || checkCardPoolContainer());
}

bool RunData::canGetoutExploreCard(int ecId) const {
    const int ccId = getCommonCardIdBySubType(1, ecId);
    return getSExploreCardById(ecId) && ccId != 0 &&
           (getCPIdxOfEntry(mapEntry(ccId, ecId)) >= 0 || checkCardPoolContainer());
}

// ---- Goods arriving ----

void RunData::handOverGoods(const std::vector<Goods>& goods, CardRect from) {
    EventManager& events = EventManager::instance();
    for (const Goods& g : goods) {
        if (cardKindOfType(getCardTypeByCCId(g.ccId)) == CardKind::materialStack)
            events.callExploreCardDropMaterials(g.ccId, g.num, from, false);
        else
            events.callShopCardDropItem(g.ccId, g.num);
    }
}

BoardChange RunData::cpShopCardDropItem(int ccId, int num) {
    std::optional<BoardChange> change = placeGoods(*this, ccId, num, false);
    return change ? *change : arriveWithoutSlot(*this, ccId, num);
}

BoardChange RunData::cpExploreCardDropMaterials(int ccId, int num, bool isFly) {
    // Only stacking goods take the material path; maps, pills, books, realm
    // and gift cards and the instance cards (blueprints, furnaces,
    // equipment) each get their own card as they would from a purchase.
    const auto kind = cardKindOfType(getCardTypeByCCId(ccId));
    std::optional<BoardChange> change = kind == CardKind::materialStack ? placeAsMaterial(*this, ccId, num, isFly, -1)
                                                                        : placeGoods(*this, ccId, num, isFly);
    return change ? *change : arriveWithoutSlot(*this, ccId, num);
}

BoardChange RunData::cpInitMenuCard(const std::string& mStr) {
    const CardEntry entry = CardEntry::parse(mStr);
    if (!entry.isMenu()) {
        logWarning("无法识别的菜单卡: " + mStr);
        return refused();
    }
    if (getMenuCardCPIdx(entry.menuValue) >= 0) return refused();
    const int slot = getCPEmptyIdx();
    if (slot < 0) {
        // A finished map's menu card is placed by placePendingCards once a slot frees.
        logInfo("卡池已满，菜单卡稍后放入: " + mStr);
        return refusedWith(laterText(menuTitle(entry.menuValue)), false);
    }
    cpCards()[static_cast<std::size_t>(slot)] = entry.text;
    return rebuiltSlot(slot);
}

int RunData::checkPlayerExtraLevel() const {
    const PlayerLevelData* row = getPlayerLevelDataByLv(playerData.mainLevel);
    return row ? row->extraLevelCardId : 0;
}

BoardChange RunData::cpCheckPlayerExtraLevel() {
    // Every realm card due at or below the level, not only this level's: one
    // that waited for a slot comes now if it can.
    BoardChange change = placePendingCards();
    std::string waiting;
    for (const int ccId : missingRealmCards()) {
        if (!waiting.empty()) waiting += "、";
        waiting += getCommonCardNameById(ccId);
    }
    if (!waiting.empty()) change.notice = BoardNotice{laterText(waiting), false};
    return change;
}

std::vector<int> RunData::missingRealmCards() const {
    std::vector<int> missing;
    for (const auto& level : ProgressData::instance().playerLevelDataList) {
        const int ccId = level.extraLevelCardId;
        if (level.level > playerData.mainLevel || ccId <= 0 || getCardTypeByCCId(ccId) != 13) continue;
        if (getCPIdxOfEntry(getCPCommonCardStr(ccId, true, 0)) >= 0) continue;
        if (std::find(missing.begin(), missing.end(), ccId) == missing.end()) missing.push_back(ccId);
    }
    return missing;
}

// ---- Maps ----

BoardChange RunData::cpExploreCardFinished(int ecId) {
    if (!checkNextExploreCard(ecId)) return refused();
    const int next = ecId + 1;
    if (getSExploreCardById(next)) {
        logInfo("已拥有地图: " + std::to_string(next));
        return refused();
    }
    const int ccId = getCommonCardIdBySubType(1, next);
    if (ccId == 0) {
        logError("找不到地图卡: " + std::to_string(next));
        return refused();
    }
    updateSExploreCardById(next);
    const int slot = getCPEmptyIdx();
    if (slot < 0) {
        toggleSECBackpackStat(next, true);
        BoardChange change;
        change.notice = BoardNotice{std::string(cardPoolFullText) + "，" + getCommonCardNameById(ccId) + "已放入" +
                                        menuTitle(menuValue(menuType::maps)),
                                    false};
        return change;
    }
    cpCards()[static_cast<std::size_t>(slot)] = mapEntry(ccId, next);
    return rebuiltSlot(slot);
}

BoardChange RunData::cpGetoutExploreCard(int ecId) {
    StorageExploreCard* map = getSExploreCardById(ecId);
    const int ccId = getCommonCardIdBySubType(1, ecId);
    if (!map || ccId == 0) {
        logWarning("无法取出地图: " + std::to_string(ecId));
        return refused();
    }
    const std::string entry = mapEntry(ccId, ecId);
    if (getCPIdxOfEntry(entry) >= 0) {
        map->bpId = inCardPoolFlag;
        return refused();
    }
    const int slot = getCPEmptyIdx();
    if (slot < 0) {
        map->bpId = putAwayFlag;  // stays in the collection
        return refusedWith(std::string(cardPoolFullText), true);
    }
    map->bpId = inCardPoolFlag;
    cpCards()[static_cast<std::size_t>(slot)] = entry;
    return rebuiltSlot(slot);
}

// ---- Materials and pills ----

BoardChange RunData::cpGetoutSMaterialCard(int ccId) {
    const int type = getCCTValueByCCId(ccId);
    if (!getSMaterialByCCId(ccId) || type == 0) {
        logWarning("无法取出材料: " + std::to_string(ccId));
        return refused();
    }
    if (const int stack = getCommonCardCPIdx(ccId, true, 0); stack >= 0) {
        toggleSMaterialBackpackStat(ccId, false);
        BoardChange change;
        change.refreshed.push_back(stack);
        return change;
    }
    const int slot = getCPEmptyIdx();
    if (slot < 0) {
        toggleSMaterialBackpackStat(ccId, true);  // stays in the ring
        return refusedWith(std::string(cardPoolFullText), true);
    }
    toggleSMaterialBackpackStat(ccId, false);
    cpCards()[static_cast<std::size_t>(slot)] = entryOf(type, ccId, ccId);
    return rebuiltSlot(slot);
}

BoardChange RunData::cpUpdateCPMaterialCard(int ccId, bool isDestroy) {
    return updateStackCard(*this, ccId, isDestroy, &RunData::deleteSMaterialById);
}

BoardChange RunData::cpUpdateSMedicineCard(int ccId, bool isDestroy) {
    return updateStackCard(*this, ccId, isDestroy, &RunData::deleteSMedicineById);
}

// ---- Blueprints and equipment ----

BoardChange RunData::cpBlueprintComplete(int pId, int cpIdx) {
    if (!slotOnBoard(*this, cpIdx)) {
        logWarning("图纸位置无效: " + std::to_string(cpIdx));
        return refused();
    }
    cpCards()[static_cast<std::size_t>(cpIdx)] = std::string(emptyCardEntry);
    // The slot given is free, so the product always finds its place.
    BoardChange change = placeGoods(*this, pId, 1, false, cpIdx).value_or(refused());
    change.done = true;  // the blueprint's card is gone in any case
    change.merge(rebuiltSlot(cpIdx));
    // A product that stacked onto its card left the blueprint's slot empty.
    if (cpCards()[static_cast<std::size_t>(cpIdx)] == emptyCardEntry) change.merge(placePendingCards());
    return change;
}

BoardChange RunData::cpReplaceEqpmt(int cpIdx, const StorageEqpmt& oldSE) {
    if (!slotOnBoard(*this, cpIdx)) {
        logWarning("装备位置无效: " + std::to_string(cpIdx));
        return refused();
    }
    cpCards()[static_cast<std::size_t>(cpIdx)] = eqpmtEntry(oldSE);
    return rebuiltSlot(cpIdx);
}

BoardChange RunData::cpUnwearEqpmt(const StorageEqpmt& cntSE) {
    const std::string entry = eqpmtEntry(cntSE);
    if (getCPIdxOfEntry(entry) >= 0) return refused();
    const int slot = getCPEmptyIdx();
    // The piece's record is kept unworn; placePendingCards brings its card back.
    if (slot < 0) return refusedWith(laterText(getCommonCardNameById(cntSE.ccId)), false);
    cpCards()[static_cast<std::size_t>(slot)] = entry;
    return rebuiltSlot(slot);
}

// ---- Cards leaving and moving ----

BoardChange RunData::cpRemoveCard(int cpIdx) {
    if (!slotOnBoard(*this, cpIdx)) {
        logWarning("卡池位置无效: " + std::to_string(cpIdx));
        return refused();
    }
    cpCards()[static_cast<std::size_t>(cpIdx)] = std::string(emptyCardEntry);
    BoardChange change = rebuiltSlot(cpIdx);
    change.merge(placePendingCards());
    return change;
}

bool RunData::cpSwapPositions(int oldIdx, int newIdx) {
    if (!slotOnBoard(*this, oldIdx) || !slotOnBoard(*this, newIdx) || oldIdx == newIdx) return false;
    std::swap(cpCards()[static_cast<std::size_t>(oldIdx)], cpCards()[static_cast<std::size_t>(newIdx)]);
    return true;
}

BoardChange RunData::placePendingCards() {
    BoardChange change = refused();
    auto place = [&](const std::string& entry) {
        const int slot = getCPEmptyIdx();
        if (slot < 0) return false;
        cpCards()[static_cast<std::size_t>(slot)] = entry;
        change.rebuilt.push_back(slot);
        change.done = true;
        return true;
    };

    // Every board carries the market and the player's own card.
    for (const menuType menu : {menuType::shop, menuType::character}) {
        if (getMenuCardCPIdx(menuValue(menu)) >= 0) continue;
        if (!place(addMenuCardToCP(menuValue(menu)))) return change;
    }
    for (const auto& map : sExploreCardList()) {
        if (map.finishBoss != 1) continue;
        const ExploreCard* row = getExploreCardById(map.ecId);
        const int menu = row ? getExtraDropMenuType(row->extraDrop) : 0;
        if (menu == 0 || getMenuCardCPIdx(menu) >= 0) continue;
        if (!place(addMenuCardToCP(menu))) return change;
    }
    for (const int ccId : missingRealmCards())
        if (!place(getCPCommonCardStr(ccId, true, 0))) return change;

    // Goods the record holds on the board but no card shows: equipment taken
    // off, and anything a save lost the card of (a board missing from it).
    // Each record has one entry, so the board's entries are read once.
    std::unordered_set<std::string> shown(cpCards().begin(), cpCards().end());
    auto placeMissing = [&](const std::string& entry) {
        return entry.empty() || !shown.insert(entry).second || place(entry);
    };
    for (const auto& piece : sEqpmtList()) {
        if (piece.isWearing != 0 || getCardTypeByCCId(piece.ccId) != 11) continue;
        if (!placeMissing(eqpmtEntry(piece))) return change;
    }
    // A map's card is known by its map id: an older record may lack the catalogue id.
    std::set<int> mapsShown;
    for (const auto& text : shown)
        if (const CardEntry entry = CardEntry::parse(text); entry.isCard() && entry.cardType() == 1)
            mapsShown.insert(entry.lastField);
    for (const auto& map : sExploreCardList()) {
        if (map.bpId != inCardPoolFlag || !mapsShown.insert(map.ecId).second) continue;
        const int ccId = getCardTypeByCCId(map.ccId) == 1 ? map.ccId : getCommonCardIdBySubType(1, map.ecId);
        if (ccId != 0 && !place(mapEntry(ccId, map.ecId))) return change;
    }
    for (const auto& m : sMaterialList())
        if (m.bpId == inCardPoolFlag && m.cpQuantity > 0 && !placeMissing(getCPCommonCardStr(m.ccId, true, 0)))
            return change;
    for (const auto& m : sMedicineList())
        if (m.bpId == inCardPoolFlag && m.quantity > 0 && !placeMissing(getCPCommonCardStr(m.ccId, true, 0)))
            return change;
    for (const auto& b : sBlueprintList())
        if (b.bpId == inCardPoolFlag && !placeMissing(getCPCommonCardStr(b.ccId, false, b.uniqueId))) return change;
    for (const auto& f : sMFurnaceList())
        if (f.bpId == inCardPoolFlag && !placeMissing(getCPCommonCardStr(f.ccId, false, f.uniqueId))) return change;
    for (const auto& f : sEFurnaceList())
        if (f.bpId == inCardPoolFlag && !placeMissing(getCPCommonCardStr(f.ccId, false, f.uniqueId))) return change;
    return change;
}

// ---- Dropping a dragged card ----

DropAction RunData::resolveDrop(int fromSlot, int toSlot) const {
    if (!slotOnBoard(*this, fromSlot) || !slotOnBoard(*this, toSlot) || fromSlot == toSlot) return DropAction::restore;
    const CardEntry dragged = getCPCardEntry(fromSlot);
    if (dragged.isEmpty()) return DropAction::restore;
    if (!dragged.isCard()) return DropAction::swap;  // menu and inert cards only move

    const CardEntry target = getCPCardEntry(toSlot);
    const int type = dragged.typeValue;
    const bool isMFMaterial = type == typeValue(commonCardType::medicine_furnace_material);
    const bool isEFMaterial = type == typeValue(commonCardType::eqpmt_furnace_material);
    if (target.isMenu()) {
        if (type == typeValue(commonCardType::explore) && target.menuValue == menuValue(menuType::maps))
            return DropAction::putAwayMap;
        if ((isMFMaterial || isEFMaterial) && target.menuValue == menuValue(menuType::backpack)) {
            if (!checkBPCapacity()) return DropAction::putAwayMaterial;
            logInfo("储物戒指满了");
            return DropAction::ringFull;
        }
        return DropAction::swap;
    }
    if (target.isCard()) {
        if (isMFMaterial && target.typeValue == typeValue(commonCardType::medicine_furnace))
            return DropAction::feedMedicineFurnace;
        if (isEFMaterial && target.typeValue == typeValue(commonCardType::eqpmt_furnace))
            return DropAction::feedEqpmtFurnace;
        if (type == typeValue(commonCardType::extra_level_exp) &&
            target.typeValue == typeValue(commonCardType::extra_level) && getCommonCardSubId(target.ccId) == 2)
            return DropAction::feedRealm;
    }
    return DropAction::swap;
}

BoardChange RunData::putAwayCard(int slot) {
    const CardEntry entry = getCPCardEntry(slot);
    if (!entry.isCard()) return refused();
    const int type = entry.typeValue;
    if (type == typeValue(commonCardType::medicine_furnace_material) ||
        type == typeValue(commonCardType::eqpmt_furnace_material)) {
        if (!getSMaterialByCCId(entry.ccId) || checkBPCapacity()) return refused();
        toggleSMaterialBackpackStat(entry.ccId, true);
    } else if (type == typeValue(commonCardType::explore)) {
        if (!getSExploreCardById(entry.lastField)) return refused();
        toggleSECBackpackStat(entry.lastField, true);
    } else {
        return refused();
    }
    return cpRemoveCard(slot);
}

}  // namespace lingka
