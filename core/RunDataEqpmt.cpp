// Blueprints and equipment: the instance records behind their cards, the
// completion and sale of a blueprint, the attribute rolls of a new piece,
// wearing, replacing, taking off and selling a piece, and the rows of the
// equipment popup.
#include <charconv>
#include <cstdio>

#include "core/EventManager.h"
#include "core/InstanceRecords.h"
#include "core/MyUtils.h"
#include "core/RunData.h"
#include "core/Services.h"

namespace lingka {

// Splits on '_' and keeps a number for each piece, so positions still line up with the attrValues
// rolled beside them. "2_5" gives {2, 5}; "2__5" gives {2, 0, 5}, because an empty, non-numeric or
// overflowing piece becomes 0 instead of being dropped. Empty text gives an empty list, not a
// single 0.
std::vector<int> RunData::splitTypeList(std::string_view text) {
    std::vector<int> numbers;
    if (text.empty()) return numbers;
    std::size_t start = 0;
    for (;;) {
        const auto bar = text.find('_', start);
        const auto piece = text.substr(start, bar == std::string_view::npos ? std::string_view::npos : bar - start);
        int value = 0;
        if (std::from_chars(piece.data(), piece.data() + piece.size(), value).ec != std::errc{}) value = 0;
        numbers.push_back(value);
        if (bar == std::string_view::npos) return numbers;
        start = bar + 1;
    }
}

// A new blueprint starts with its three material counters at 0, and its unique id is drawn from
// the pool kept for the player's blueprints.
int RunData::addSBluePrintById(int ccId) {
    StorageBlueprint blueprint;
    blueprint.recordMNum = {0, 0, 0};
    return addInstance(sBlueprintList(), std::move(blueprint), ccId, MyUtils::instance().getBlueprintUID(playerData));
}

StorageBlueprint* RunData::getSBlueprintById(int ccId, int uId) {
    return findInstance(sBlueprintList(), &StorageBlueprint::ccId, ccId, uId);
}

void RunData::deleteSBlueprintByIds(int ccId, int uiId) {
    removeInstance(sBlueprintList(), &StorageBlueprint::ccId, ccId, uiId, &MyUtils::recycleBPUID);
}

// The row has three fixed material slots; a slot whose id is 0 or less is unused and left out. The
// result therefore holds zero to three pairs of id and amount, in slot order.
std::vector<std::pair<int, int>> RunData::getBlueprintMaterials(const BluePrintCard& row) {
    std::vector<std::pair<int, int>> materials;
    for (const auto& [id, num] : {std::pair{row.material1, row.material1Num}, std::pair{row.material2, row.material2Num},
                                  std::pair{row.material3, row.material3Num}})
        if (id > 0) materials.emplace_back(id, num);
    return materials;
}

// Every refusal comes before the first change, so a refused blueprint leaves materials, record and
// board as they were. After that the materials are spent, the record is deleted and the product
// takes the blueprint's slot.
GoodsResult RunData::completeBlueprint(int ccId, int uiId) {
    const BluePrintCard* row = getBluePrintCardById(getCommonCardSubId(ccId));
    if (!getSBlueprintById(ccId, uiId) || !row) {
        logWarning("无法合成图纸: " + std::to_string(ccId) + "-" + std::to_string(uiId));
        return refusedQuietly<GoodsResult>();
    }
    // Found while the blueprint's record still exists. The product is put into this same slot, so
    // completing needs no free space on the board.
    const int slot = getCommonCardCPIdx(ccId, false, uiId);
    if (slot < 0) {
        logWarning("图纸不在卡池中: " + std::to_string(ccId) + "-" + std::to_string(uiId));
        return refusedQuietly<GoodsResult>();
    }
    const auto materials = getBlueprintMaterials(*row);
    for (const auto& [id, needed] : materials)
        if (getSMaterialNumByCCId(id) < needed) return refused<GoodsResult>("缺少材料");

    // The materials count wherever they lie: on the board or in the ring.
    BoardChange change;
    // Each material is written back as an absolute remainder, not as a difference: holding 5 with
    // 3 needed stores 2. The board is told separately whether the remainder reached 0, and all its
    // changes are merged into the one result.
    for (const auto& [id, needed] : materials) {
        const int left = getSMaterialNumByCCId(id) - needed;
        updateSMaterialById(id, getCCTValueByCCId(id), left, true);
        change.merge(board().materialCountChanged(id, left <= 0));
    }
    deleteSBlueprintByIds(ccId, uiId);
    change.merge(board().replaceBlueprint(slot, row->product));
    change.done = true;
    GoodsResult result = goodsDone(change);
    EventManager::instance().callUpdateBackpackHUD();
    return result;
}

// A blueprint whose common card is not found still sells, for 0. It need not lie on the board
// either: without a slot the record goes and the board change stays empty.
GoodsResult RunData::sellBlueprint(int ccId, int uiId) {
    if (!getSBlueprintById(ccId, uiId)) {
        logWarning("无法出售图纸: " + std::to_string(ccId) + "-" + std::to_string(uiId));
        return refusedQuietly<GoodsResult>();
    }
    const CommonCard* card = getCommonCardById(ccId);
    updateCurrency(card ? card->sellPrice : 0, true);
    // The slot is looked up by unique id, so this comes before the record carrying that id is
    // deleted.
    const int slot = getCommonCardCPIdx(ccId, false, uiId);
    deleteSBlueprintByIds(ccId, uiId);
    GoodsResult result = goodsDone(slot >= 0 ? board().clear(slot) : BoardChange{});
    EventManager::instance().callUpdateHUDCurrency();
    return result;
}

// The type numbers 2 to 10 are the ones updateEqpmtAttrValueByType switches on, and the two lists
// must stay in step. Any other type, including the 0 that splitTypeList gives for a bad piece,
// rolls 0.
int RunData::generateEqpmtAttrValue(const EqpmtItem& item, int aType) {
    switch (aType) {
        case 2: return MyUtils::getRandomInt(item.minAttack, item.maxAttack);
        case 3: return MyUtils::getRandomInt(item.minDefense, item.maxDefense);
        case 4: return MyUtils::getRandomInt(item.minHealth, item.maxHealth);
        case 5: return MyUtils::getRandomInt(item.minDodge, item.maxDodge);
        case 6: return MyUtils::getRandomInt(item.minAccurate, item.maxAccurate);
        case 7: return MyUtils::getRandomInt(item.minCrit, item.maxCrit);
        case 8: return MyUtils::getRandomInt(item.minCritDamage, item.maxCritDamage);
        case 9: return MyUtils::getRandomInt(item.minDoubleHit, item.maxDoubleHit);
        case 10: return MyUtils::getRandomInt(item.minReflect, item.maxReflect);
        default: return 0;
    }
}

// The rolls happen once, here, and are stored with the piece. Without an item row the piece is
// still added, but with no attributes, and the error is logged.
int RunData::addSEqpmtById(int ccId) {
    StorageEqpmt piece;
    piece.isWearing = 0;
    if (const EqpmtItem* item = getEqpmtItemById(getCommonCardSubId(ccId))) {
        piece.type = item->eqpmtType;
        piece.attrs = item->eqpmtAttrs;
        // One value is pushed per type, even for an unknown one, so attrValues[i] belongs to the
        // i-th type in attrs. With "2_7" the attack roll lands at index 0 and the crit roll at
        // index 1.
        for (int aType : splitTypeList(piece.attrs)) piece.attrValues.push_back(generateEqpmtAttrValue(*item, aType));
    } else {
        logError("找不到装备数据: " + std::to_string(ccId));
    }
    return addInstance(sEqpmtList(), std::move(piece), ccId, MyUtils::instance().getEqpmtUID(playerData));
}

StorageEqpmt* RunData::getSEqpmtByIds(int ccId, int uiId) {
    return findInstance(sEqpmtList(), &StorageEqpmt::ccId, ccId, uiId);
}

void RunData::deleteSEqpmtByIds(int ccId, int uiId) {
    removeInstance(sEqpmtList(), &StorageEqpmt::ccId, ccId, uiId, &MyUtils::recycleEUID);
}

// Returns the first worn piece of the type in list order, or null. This relies on at most one
// piece per type being worn, which wearEqpmt keeps by taking the old one off in the same step.
StorageEqpmt* RunData::wearingSEqpmt(int eType) {
    for (auto& piece : sEqpmtList())
        if (piece.type == eType && piece.isWearing == 1) return &piece;
    return nullptr;
}

const StorageEqpmt* RunData::wearingSEqpmt(int eType) const {
    for (const auto& piece : playerData.strgEqpmtList)
        if (piece.type == eType && piece.isWearing == 1) return &piece;
    return nullptr;
}

// Adds one attribute value to the player's equipment totals, or takes it back. Types outside 2 to
// 10 are ignored, which matches their roll of 0.
void RunData::updateEqpmtAttrValueByType(int aType, int aValue, bool isPlus) {
    PlayerGameData& p = playerData;
    int* field = nullptr;
    switch (aType) {
        case 2: field = &p.eqpmtAttack; break;
        case 3: field = &p.eqpmtDefense; break;
        case 4: field = &p.eqpmtHealth; break;
        case 5: field = &p.eqpmtDodge; break;
        case 6: field = &p.eqpmtAccurate; break;
        case 7: field = &p.eqpmtCrit; break;
        case 8: field = &p.eqpmtCritDamage; break;
        case 9: field = &p.eqpmtDoubleHitChance; break;
        case 10: field = &p.eqpmtReflectChance; break;
        default: return;
    }
    *field = addSaturating(*field, isPlus ? aValue : -static_cast<std::int64_t>(aValue));
}

// Changes the worn flag and the equipment totals together, so neither should be set elsewhere on
// its own. It does not look at the old flag: putting on a piece that is already worn would count
// its values twice, so callers check first.
void RunData::updatePlayerEqpmtData(StorageEqpmt& cntSE, bool isPlus) {
    cntSE.isWearing = isPlus ? 1 : 0;
    const std::vector<int> types = splitTypeList(cntSE.attrs);
    // A damaged record with fewer values than types adds only what it has.
    const std::size_t n = std::min(types.size(), cntSE.attrValues.size());
    for (std::size_t i = 0; i < n; ++i) updateEqpmtAttrValueByType(types[i], cntSE.attrValues[i], isPlus);
    // The totals are complete by now; the player's attributes are refreshed once for the whole
    // piece instead of once per value, and the current health is checked after that.
    updatePlayerAttrs();
    checkCntHealth();
}

// Takes the worn piece of the same type off before putting the new one on. An unknown piece
// returns null and changes nothing. The new piece must not be worn already, which wearEqpmt has
// checked.
StorageEqpmt* RunData::replaceSEqpmtTypeStatByIds(int ccId, int uiId) {
    StorageEqpmt* piece = getSEqpmtByIds(ccId, uiId);
    if (!piece) return nullptr;
    if (StorageEqpmt* worn = wearingSEqpmt(piece->type); worn && worn != piece) updatePlayerEqpmtData(*worn, false);
    updatePlayerEqpmtData(*piece, true);
    return piece;
}

// The piece must exist, be unworn and have its card on the board. Its slot is either given to the
// piece it replaces or cleared, so wearing never needs a free slot.
GoodsResult RunData::wearEqpmt(int ccId, int uiId) {
    StorageEqpmt* piece = getSEqpmtByIds(ccId, uiId);
    const int slot = getCommonCardCPIdx(ccId, false, uiId);
    if (!piece || piece->isWearing == 1 || slot < 0) {
        logWarning("无法穿戴装备: " + std::to_string(ccId) + "-" + std::to_string(uiId));
        return refusedQuietly<GoodsResult>();
    }
    refreshPEqpmt = true;
    BoardChange change;
    if (const StorageEqpmt* worn = wearingSEqpmt(piece->type)) {
        // Copied before the swap, so the copy handed to the board still has isWearing at 1, while
        // the stored record is set to 0 by the next call.
        const StorageEqpmt oldSE = *worn;
        replaceSEqpmtTypeStatByIds(ccId, uiId);
        change = board().putTakenOffInSlot(slot, oldSE);
    } else {
        updatePlayerEqpmtData(*piece, true);
        change = board().clear(slot);
    }
    return goodsDone(change);
}

// Unlike a swap, taking a piece off leaves no slot behind for its card, so this can be refused on
// a full board.
GoodsResult RunData::takeOffEqpmt(int ccId, int uiId) {
    StorageEqpmt* piece = getSEqpmtByIds(ccId, uiId);
    if (!piece || piece->isWearing != 1) {
        logWarning("没有穿戴这件装备: " + std::to_string(ccId) + "-" + std::to_string(uiId));
        return refusedQuietly<GoodsResult>();
    }
    // Asked before anything moves: the piece stays on until its card has a slot.
    if (!checkCardPoolContainer()) return refused<GoodsResult>(std::string(cardPoolFullText));
    refreshPEqpmt = true;
    updatePlayerEqpmtData(*piece, false);
    return goodsDone(board().returnTakenOff(*piece));
}

// A worn piece cannot be sold: deleting its record does not subtract its values, so they would
// stay in the player's totals.
GoodsResult RunData::sellEqpmt(int ccId, int uiId) {
    const StorageEqpmt* piece = getSEqpmtByIds(ccId, uiId);
    const CommonCard* card = getCommonCardById(ccId);
    if (!piece || !card || piece->isWearing == 1) {
        logWarning("无法出售装备: " + std::to_string(ccId) + "-" + std::to_string(uiId));
        return refusedQuietly<GoodsResult>();
    }
    // A price of 0 marks a piece that is not for sale. It is refused without a log entry, whereas
    // sellBlueprint accepts a price of 0.
    if (card->sellPrice == 0) return refusedQuietly<GoodsResult>();
    updateCurrency(card->sellPrice, true);
    const int slot = getCommonCardCPIdx(ccId, false, uiId);
    deleteSEqpmtByIds(ccId, uiId);
    GoodsResult result = goodsDone(slot >= 0 ? board().clear(slot) : BoardChange{});
    EventManager::instance().callUpdateHUDCurrency();
    return result;
}

// The value is in tenths of a percent: 125 shows as "12.5%" and 120 as "12%", or as "12.0%" when
// keepDecimal is set.
std::string RunData::formatTenthsPercent(std::int64_t value, bool keepDecimal) {
    char text[40];
    if (value % 10 == 0 && !keepDecimal)
        std::snprintf(text, sizeof text, "%lld%%", static_cast<long long>(value / 10));
    else
        std::snprintf(text, sizeof text, "%.1f%%", static_cast<double>(value) / 10.0);
    return text;
}

// Types 5 to 10 are tenths of a percent, the others plain numbers. With a worn value the
// difference follows in brackets: attack 30 against 25 gives "30(+5)", crit 125 against 100 gives
// "12.5%(+2.5%)". Only a gain needs its sign added; a loss brings its own minus. Equal values show
// no brackets.
std::string RunData::formatEqpmtAttrValue(int type, int value, std::optional<int> worn) {
    const bool percent = type >= 5 && type <= 10;
    if (!worn) return percent ? formatTenthsPercent(value, true) : std::to_string(value);
    const std::int64_t diff = static_cast<std::int64_t>(value) - *worn;
    if (!percent) {
        if (diff == 0) return std::to_string(value);
        return std::to_string(value) + "(" + (diff > 0 ? "+" : "") + std::to_string(diff) + ")";
    }
    const std::string shown = formatTenthsPercent(value);
    if (diff == 0) return shown;
    return shown + "(" + (diff > 0 ? "+" : "") + formatTenthsPercent(diff) + ")";
}

// Lists the piece's own attributes first, in their stored order, then those that only the worn
// piece of the same type has. With nothing to compare against, the rows carry plain values and a
// diff of 0.
std::vector<EqpmtAttrRow> RunData::getEqpmtAttrRows(const StorageEqpmt& piece) const {
    const std::vector<int> types = splitTypeList(piece.attrs);
    const StorageEqpmt* worn = wearingSEqpmt(piece.type);
    // A worn piece is not compared with itself. The ids are checked as well as the address,
    // because the caller may pass a copy of the record.
    if (worn == &piece || (worn && worn->uniqueId == piece.uniqueId && worn->ccId == piece.ccId)) worn = nullptr;
    std::vector<int> wornTypes;
    // Left empty when nothing is worn; the loops over it then never reach worn, which is null in
    // that case.
    if (worn) wornTypes = splitTypeList(worn->attrs);
    // The worn piece's value of an attribute type; 0 when it has none.
    auto wornValue = [&](int type) {
        for (std::size_t i = 0; i < wornTypes.size() && i < worn->attrValues.size(); ++i)
            if (wornTypes[i] == type) return worn->attrValues[i];
        return 0;
    };
    // Attribute types count from 1 while commonAttrs counts from 0. A type outside 1 to 10 gets an
    // empty name instead of an index out of range.
    auto name = [](int type) {
        return type >= 1 && type <= 10 ? std::string(commonAttrs[static_cast<std::size_t>(type - 1)]) : std::string();
    };

    std::vector<EqpmtAttrRow> rows;
    for (std::size_t i = 0; i < types.size(); ++i) {
        const int type = types[i];
        // A record with fewer values than types still shows a row for each type, with 0 for the
        // missing value.
        const int value = i < piece.attrValues.size() ? piece.attrValues[i] : 0;
        EqpmtAttrRow row{type, name(type), "", 0, false};
        if (worn) {
            const int before = wornValue(type);
            row.diff = value - before;
            row.value = formatEqpmtAttrValue(type, value, before);
        } else {
            row.value = formatEqpmtAttrValue(type, value, std::nullopt);
        }
        rows.push_back(std::move(row));
    }
    // What only the worn piece gives is lost by replacing it.
    for (std::size_t i = 0; worn && i < wornTypes.size() && i < worn->attrValues.size(); ++i) {
        const int type = wornTypes[i];
        // Types the new piece also has were already compared above; a second row would show them
        // twice.
        if (std::find(types.begin(), types.end(), type) != types.end()) continue;
        // The new value counts as 0, so a lost attack of 25 reads "0(-25)" with a diff of -25. The
        // final true sets these rows apart from the piece's own.
        rows.push_back(EqpmtAttrRow{type, name(type), formatEqpmtAttrValue(type, 0, worn->attrValues[i]),
                                    -worn->attrValues[i], true});
    }
    return rows;
}

}  // namespace lingka
