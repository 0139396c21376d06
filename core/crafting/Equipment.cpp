// Blueprints and equipment: the instance records behind their cards, the
// completion and sale of a blueprint, the attribute rolls of a new piece,
// wearing, replacing, taking off and selling a piece, and the rows of the
// equipment popup.
#include <charconv>
#include <cstdio>

#include "core/EventManager.h"
#include "core/data/InstanceRecords.h"
#include "core/data/IdPools.h"
#include "core/RandomDraws.h"
#include "core/RunData.h"
#include "core/Services.h"

namespace lingka {

// Reads "2_4_5" as 2, 4, 5. An unreadable or overflowing piece becomes 0 and is not skipped, so
// "2__5" gives 2, 0, 5: positions must stay in step with the attribute values stored beside the
// list. Empty text gives an empty list.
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

// The record starts with nothing fed and takes its unique id from the blueprint pool;
// deleteBlueprint passes the matching release function, so both must name the same pool.
int RunData::addBlueprint(int ccId) {
    BlueprintRecord blueprint;
    blueprint.materialsFed = {0, 0, 0};
    return addInstance(blueprintRecords(), std::move(blueprint), ccId, IdPools::instance().takeBlueprintId(playerData));
}

BlueprintRecord* RunData::findBlueprint(int ccId, int uId) {
    return findInstance(blueprintRecords(), &BlueprintRecord::ccId, ccId, uId);
}

void RunData::deleteBlueprint(int ccId, int uiId) {
    removeInstance(blueprintRecords(), &BlueprintRecord::ccId, ccId, uiId, &IdPools::releaseBlueprintId);
}

// Keeps the order of the recipe's three material columns and leaves out those whose id is 0 or
// less.
std::vector<std::pair<int, int>> RunData::getBlueprintMaterials(const BlueprintRecipe& row) {
    std::vector<std::pair<int, int>> materials;
    for (const auto& [id, num] : {std::pair{row.material1, row.material1Num}, std::pair{row.material2, row.material2Num},
                                  std::pair{row.material3, row.material3Num}})
        if (id > 0) materials.emplace_back(id, num);
    return materials;
}

// All refusals come before the first change, so a refused completion costs neither materials nor
// the blueprint.
GoodsResult RunData::completeBlueprint(int ccId, int uiId) {
    const BlueprintRecipe* row = getBlueprintRecipe(cardSubIdOf(ccId));
    if (!findBlueprint(ccId, uiId) || !row) {
        logWarning("无法合成图纸: " + std::to_string(ccId) + "-" + std::to_string(uiId));
        return refusedQuietly<GoodsResult>();
    }
    // The product goes into the blueprint's own slot, so the slot is looked up while the blueprint
    // is still there and no empty slot is needed.
    const int slot = slotOfCard(ccId, false, uiId);
    if (slot < 0) {
        logWarning("图纸不在卡池中: " + std::to_string(ccId) + "-" + std::to_string(uiId));
        return refusedQuietly<GoodsResult>();
    }
    const auto materials = getBlueprintMaterials(*row);
    // Every material is checked before one is spent; otherwise a shortage of the second would be
    // found after the first was gone.
    for (const auto& [id, needed] : materials)
        if (materialCount(id) < needed) return refused<GoodsResult>("缺少材料");

    // The materials count wherever they lie: on the board or in the ring.
    BoardChange change;
    for (const auto& [id, needed] : materials) {
        // Holding 5 with 3 needed leaves 2, which is written back as the new count; at 0 the board
        // is also told that the material has run out.
        const int left = materialCount(id) - needed;
        addOrSetMaterial(id, cardTypeValue(id), left, true);
        change.merge(board().materialCountChanged(id, left <= 0));
    }
    deleteBlueprint(ccId, uiId);
    change.merge(board().replaceBlueprint(slot, row->product));
    change.done = true;
    GoodsResult result = goodsDone(change);
    EventManager::instance().callUpdateStorageRing();
    return result;
}

// A blueprint without a catalogue row is sold for 0, and one without a board slot is sold with an
// empty board change.
GoodsResult RunData::sellBlueprint(int ccId, int uiId) {
    if (!findBlueprint(ccId, uiId)) {
        logWarning("无法出售图纸: " + std::to_string(ccId) + "-" + std::to_string(uiId));
        return refusedQuietly<GoodsResult>();
    }
    const CommonCard* card = getCommonCardById(ccId);
    updateCurrency(card ? card->sellPrice : 0, true);
    const int slot = slotOfCard(ccId, false, uiId);
    deleteBlueprint(ccId, uiId);
    GoodsResult result = goodsDone(slot >= 0 ? board().clear(slot) : BoardChange{});
    EventManager::instance().callUpdateHUDCurrency();
    return result;
}

// Draws between the item's own limits for that attribute. Types outside 2 to 10 give 0, which
// still fills a place in the value list.
int RunData::rollEquipmentAttr(const EquipmentItem& item, int aType) {
    switch (aType) {
        case 2: return RandomDraws::intBetween(item.minAttack, item.maxAttack);
        case 3: return RandomDraws::intBetween(item.minDefense, item.maxDefense);
        case 4: return RandomDraws::intBetween(item.minHealth, item.maxHealth);
        case 5: return RandomDraws::intBetween(item.minDodge, item.maxDodge);
        case 6: return RandomDraws::intBetween(item.minAccurate, item.maxAccurate);
        case 7: return RandomDraws::intBetween(item.minCrit, item.maxCrit);
        case 8: return RandomDraws::intBetween(item.minCritDamage, item.maxCritDamage);
        case 9: return RandomDraws::intBetween(item.minDoubleHit, item.maxDoubleHit);
        case 10: return RandomDraws::intBetween(item.minReflect, item.maxReflect);
        default: return 0;
    }
}

// Rolls one value per entry of the type list, in the same order: types "2_5" give an attack value
// and then a dodge value. Wearing and the popup rows pair the two lists by index, so neither may
// be reordered alone. Without an item row the error is logged and the piece is still added, with
// no attributes.
int RunData::addEquipment(int ccId) {
    EquipmentRecord piece;
    piece.isWearing = 0;
    if (const EquipmentItem* item = getEquipmentItemById(cardSubIdOf(ccId))) {
        piece.type = item->slotType;
        piece.attrs = item->attrTypes;
        for (int aType : splitTypeList(piece.attrs)) piece.attrValues.push_back(rollEquipmentAttr(*item, aType));
    } else {
        logError("找不到装备数据: " + std::to_string(ccId));
    }
    return addInstance(equipmentRecords(), std::move(piece), ccId, IdPools::instance().takeEquipmentId(playerData));
}

EquipmentRecord* RunData::findEquipment(int ccId, int uiId) {
    return findInstance(equipmentRecords(), &EquipmentRecord::ccId, ccId, uiId);
}

void RunData::deleteEquipment(int ccId, int uiId) {
    removeInstance(equipmentRecords(), &EquipmentRecord::ccId, ccId, uiId, &IdPools::releaseEquipmentId);
}

// Returns the stored record itself, so changes through the pointer reach the player's data. Null
// means that nothing of this type is worn.
EquipmentRecord* RunData::wornEquipment(int eType) {
    for (auto& piece : equipmentRecords())
        if (piece.type == eType && piece.isWearing == 1) return &piece;
    return nullptr;
}

const EquipmentRecord* RunData::wornEquipment(int eType) const {
    for (const auto& piece : playerData.equipmentRecords)
        if (piece.type == eType && piece.isWearing == 1) return &piece;
    return nullptr;
}

// Adds to or takes from the player's running sum for one attribute; a type outside 2 to 10 changes
// nothing.
void RunData::addEquipmentAttr(int aType, int aValue, bool isPlus) {
    PlayerRecord& p = playerData;
    int* field = nullptr;
    switch (aType) {
        case 2: field = &p.equipmentAttack; break;
        case 3: field = &p.equipmentDefense; break;
        case 4: field = &p.equipmentHealth; break;
        case 5: field = &p.equipmentDodge; break;
        case 6: field = &p.equipmentAccurate; break;
        case 7: field = &p.equipmentCrit; break;
        case 8: field = &p.equipmentCritDamage; break;
        case 9: field = &p.equipmentDoubleHitChance; break;
        case 10: field = &p.equipmentReflectChance; break;
        // The value is widened to 64 bits before the minus sign, since the lowest int has no
        // positive counterpart in an int.
        default: return;
    }
    *field = addSaturating(*field, isPlus ? aValue : -static_cast<std::int64_t>(aValue));
}

// Sets the worn flag and moves the piece's values into or out of the player's sums. It does not
// look at the old flag, so call it just once per change of state: a second call with the same
// isPlus would count the values twice.
void RunData::applyWornEquipment(EquipmentRecord& cntSE, bool isPlus) {
    cntSE.isWearing = isPlus ? 1 : 0;
    const std::vector<int> types = splitTypeList(cntSE.attrs);
    // A damaged record with fewer values than types adds only what it has.
    const std::size_t n = std::min(types.size(), cntSE.attrValues.size());
    for (std::size_t i = 0; i < n; ++i) addEquipmentAttr(types[i], cntSE.attrValues[i], isPlus);
    // The player's attributes are updated from the new equipment sums first, and health is clamped
    // after that.
    updatePlayerAttrs();
    clampHealth();
}

// Precondition: the piece is not worn yet, which wearEquipment checks. The other piece of the same
// type comes off first, so two are never worn in one place.
EquipmentRecord* RunData::swapWornEquipment(int ccId, int uiId) {
    EquipmentRecord* piece = findEquipment(ccId, uiId);
    if (!piece) return nullptr;
    if (EquipmentRecord* worn = wornEquipment(piece->type); worn && worn != piece) applyWornEquipment(*worn, false);
    applyWornEquipment(*piece, true);
    return piece;
}

// The piece must be unworn and have its card on the board, because that card's slot is either
// emptied or given to the piece it replaces.
GoodsResult RunData::wearEquipment(int ccId, int uiId) {
    EquipmentRecord* piece = findEquipment(ccId, uiId);
    const int slot = slotOfCard(ccId, false, uiId);
    if (!piece || piece->isWearing == 1 || slot < 0) {
        logWarning("无法穿戴装备: " + std::to_string(ccId) + "-" + std::to_string(uiId));
        return refusedQuietly<GoodsResult>();
    }
    wornEquipmentChanged = true;
    BoardChange change;
    if (const EquipmentRecord* worn = wornEquipment(piece->type)) {
        // A copy is taken before the swap, since the swap clears the flag in the stored record;
        // the copy still describes the piece as it was when worn.
        const EquipmentRecord oldSE = *worn;
        swapWornEquipment(ccId, uiId);
        // The old piece goes into the slot of the new one, so a swap works on a full board too.
        change = board().putTakenOffInSlot(slot, oldSE);
    } else {
        applyWornEquipment(*piece, true);
        change = board().clear(slot);
    }
    return goodsDone(change);
}

GoodsResult RunData::takeOffEquipment(int ccId, int uiId) {
    EquipmentRecord* piece = findEquipment(ccId, uiId);
    if (!piece || piece->isWearing != 1) {
        logWarning("没有穿戴这件装备: " + std::to_string(ccId) + "-" + std::to_string(uiId));
        return refusedQuietly<GoodsResult>();
    }
    // Asked before anything moves: the piece stays on until its card has a slot.
    if (!hasEmptySlot()) return refused<GoodsResult>(std::string(cardPoolFullText));
    // Set only after the last refusal, so a refused request does not mark the worn equipment as
    // changed.
    wornEquipmentChanged = true;
    applyWornEquipment(*piece, false);
    return goodsDone(board().returnTakenOff(*piece));
}

GoodsResult RunData::sellEquipment(int ccId, int uiId) {
    const EquipmentRecord* piece = findEquipment(ccId, uiId);
    const CommonCard* card = getCommonCardById(ccId);
    // A worn piece is refused because deleting its record would leave its values in the player's
    // sums with nothing to take them out again.
    if (!piece || !card || piece->isWearing == 1) {
        logWarning("无法出售装备: " + std::to_string(ccId) + "-" + std::to_string(uiId));
        return refusedQuietly<GoodsResult>();
    }
    // A price of 0 means that the piece cannot be sold; unlike a blueprint, it is then kept.
    if (card->sellPrice == 0) return refusedQuietly<GoodsResult>();
    updateCurrency(card->sellPrice, true);
    const int slot = slotOfCard(ccId, false, uiId);
    deleteEquipment(ccId, uiId);
    GoodsResult result = goodsDone(slot >= 0 ? board().clear(slot) : BoardChange{});
    EventManager::instance().callUpdateHUDCurrency();
    return result;
}

// The value counts tenths of a percent: 125 gives "12.5%", and 120 gives "12%", or "12.0%" when
// keepDecimal is set.
std::string RunData::formatTenthsPercent(std::int64_t value, bool keepDecimal) {
    char text[40];
    if (value % 10 == 0 && !keepDecimal)
        std::snprintf(text, sizeof text, "%lld%%", static_cast<long long>(value / 10));
    else
        std::snprintf(text, sizeof text, "%.1f%%", static_cast<double>(value) / 10.0);
    return text;
}

// Types 5 to 10 are shown as percentages and the others as plain numbers. With a worn value the
// difference follows in brackets: attack 12 against 10 gives "12(+2)", dodge 125 against 150 gives
// "12.5%(-2.5%)". A negative number brings its own sign, so only the plus is added here.
std::string RunData::equipmentAttrText(int type, int value, std::optional<int> worn) {
    const bool percent = type >= 5 && type <= 10;
    if (!worn) return percent ? formatTenthsPercent(value, true) : std::to_string(value);
    // Widened to 64 bits, so two ints far apart cannot overflow in the subtraction.
    const std::int64_t diff = static_cast<std::int64_t>(value) - *worn;
    if (!percent) {
        if (diff == 0) return std::to_string(value);
        return std::to_string(value) + "(" + (diff > 0 ? "+" : "") + std::to_string(diff) + ")";
    }
    const std::string shown = formatTenthsPercent(value);
    if (diff == 0) return shown;
    return shown + "(" + (diff > 0 ? "+" : "") + formatTenthsPercent(diff) + ")";
}

// Lists the piece's attributes in their stored order, each compared with the worn piece of the
// same type, and then those that only the worn piece has.
std::vector<EquipmentAttrRow> RunData::equipmentAttrRows(const EquipmentRecord& piece) const {
    const std::vector<int> types = splitTypeList(piece.attrs);
    const EquipmentRecord* worn = wornEquipment(piece.type);
    // The piece may be a copy of the worn record, so the ids are compared as well as the address.
    // Compared with itself, a percentage of 120 would show as "12%" and not as "12.0%".
    if (worn == &piece || (worn && worn->uniqueId == piece.uniqueId && worn->ccId == piece.ccId)) worn = nullptr;
    std::vector<int> wornTypes;
    if (worn) wornTypes = splitTypeList(worn->attrs);
    // The worn piece's value of an attribute type; 0 when it has none.
    auto wornValue = [&](int type) {
        for (std::size_t i = 0; i < wornTypes.size() && i < worn->attrValues.size(); ++i)
            if (wornTypes[i] == type) return worn->attrValues[i];
        return 0;
    };
    // Types count from 1 and the name table from 0, so type 2 reads index 1. A type outside 1 to
    // 10 gets an empty name.
    auto name = [](int type) {
        return type >= 1 && type <= 10 ? std::string(commonAttrs[static_cast<std::size_t>(type - 1)]) : std::string();
    };

    std::vector<EquipmentAttrRow> rows;
    for (std::size_t i = 0; i < types.size(); ++i) {
        const int type = types[i];
        // A type with no stored value still gets its row, with 0.
        const int value = i < piece.attrValues.size() ? piece.attrValues[i] : 0;
        EquipmentAttrRow row{type, name(type), "", 0, false};
        if (worn) {
            // An attribute the worn piece lacks counts as 0 there, so an attack of 12 shows as
            // "12(+12)".
            const int before = wornValue(type);
            row.diff = value - before;
            row.value = equipmentAttrText(type, value, before);
        } else {
            row.value = equipmentAttrText(type, value, std::nullopt);
        }
        rows.push_back(std::move(row));
    }
    // What only the worn piece gives is lost by replacing it.
    for (std::size_t i = 0; worn && i < wornTypes.size() && i < worn->attrValues.size(); ++i) {
        const int type = wornTypes[i];
        // Types that both pieces have already got their row above.
        if (std::find(types.begin(), types.end(), type) != types.end()) continue;
        // The new value is 0 here: a worn defense of 8 shows as "0(-8)" with a diff of -8.
        rows.push_back(EquipmentAttrRow{type, name(type), equipmentAttrText(type, 0, worn->attrValues[i]),
                                    -worn->attrValues[i], true});
    }
    return rows;
}

}  // namespace lingka
