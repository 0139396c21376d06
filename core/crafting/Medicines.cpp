// Pills: the stacks behind the pill cards, their use limits and effects on
// the player, and the pill popup's use and sale (which serves alchemy
// materials too).
#include <algorithm>

#include "core/EventManager.h"
#include "core/RunData.h"
#include "core/Services.h"

namespace lingka {

MedicineRecord* RunData::findMedicine(int ccId) {
    for (auto& medicine : medicineRecords())
        if (medicine.ccId == ccId) return &medicine;
    return nullptr;
}

// Answers 0 both for an unknown pill and for a record whose stack is empty.
int RunData::medicineCount(int ccId) const {
    for (const auto& medicine : playerData.medicineRecords)
        if (medicine.ccId == ccId) return medicine.quantity;
    return 0;
}

// With isModify the count is set, otherwise it is added with a cap: 5 held and num 3 give 3 or 8.
// An existing record keeps its usedNum and useLimit either way.
void RunData::addOrSetMedicine(int ccId, int num, bool isModify) {
    if (MedicineRecord* medicine = findMedicine(ccId)) {
        medicine->quantity = isModify ? num : addSaturating(medicine->quantity, num);
        medicine->location = onBoardLocation;
        return;
    }
    MedicineRecord fresh;
    fresh.location = onBoardLocation;
    fresh.ccId = ccId;
    fresh.quantity = num;
    // The limit is copied from the table into the new record, and the use checks read it there.
    // Without a table row the record is still added, with its default id and limit.
    if (const MedicineItem* item = getMedicineItemById(ccId)) {
        fresh.medicineId = item->id;
        fresh.useLimit = item->useNumLimit;
    } else {
        logError("找不到丹药数据: " + std::to_string(ccId));
    }
    medicineRecords().push_back(fresh);
}

void RunData::deleteMedicine(int ccId) {
    auto& list = medicineRecords();
    const auto it = std::find_if(list.begin(), list.end(), [ccId](const auto& m) { return m.ccId == ccId; });
    // A pill with a use limit stays in the list after its last card is gone, because the record
    // carries usedNum; erasing it would let the next pill of this kind start again from 0.
    if (it != list.end() && it->useLimit == 0) list.erase(it);
}

namespace {

// "+{0}{1}": a gain and what grew.
std::string gainText(std::int64_t amount, std::string_view what) {
    std::string text(1, '+');
    text += std::to_string(amount);
    text += what;
    return text;
}

}  // namespace

bool RunData::hasUseLimit(int ccId) const {
    for (const auto& medicine : playerData.medicineRecords)
        if (medicine.ccId == ccId) return medicine.useLimit > 0;
    return false;
}

// A limit of 5 with 3 used gives 2. A pill without a limit has useLimit 0 and also gives 0, so the
// caller must first know that the pill is limited.
int RunData::usesLeft(int ccId) const {
    for (const auto& medicine : playerData.medicineRecords)
        if (medicine.ccId == ccId) return std::max(0, medicine.useLimit - medicine.usedNum);
    return 0;
}

// Adds in 64 bits and stops at useLimit, so usesLeft can come down to 0.
void RunData::addMedicineUses(int ccId, int useNum) {
    if (MedicineRecord* medicine = findMedicine(ccId))
        medicine->usedNum = static_cast<int>(
            std::min<std::int64_t>(medicine->useLimit, static_cast<std::int64_t>(medicine->usedNum) + useNum));
}

// maIdx counts from 0 while effect types count from 1, hence the type - 1 in useMedicine.
std::string RunData::medicineAttrName(int maIdx) {
    if (maIdx < 0 || maIdx >= static_cast<int>(medicineAttrs.size())) return "";
    return std::string(medicineAttrs[static_cast<std::size_t>(maIdx)]);
}

// The case numbers match those of useMedicineByType, which applies the value read here. A new
// effect needs a case in both and an entry in medicineAttrs, whose size bounds the types that
// useMedicine accepts.
int RunData::getMedicineEffectValue(const MedicineItem& item, int mType) {
    switch (mType) {
        case 1: return item.expValue;
        case 2: return item.cureValue;
        case 3: return item.attackValue;
        case 4: return item.defenseValue;
        case 5: return item.healthValue;
        case 6: return item.dodgeValue;
        case 7: return item.accurateValue;
        case 8: return item.critDamageValue;
        case 9: return item.critValue;
        case 10: return item.doubleHitValue;
        case 11: return item.reflectValue;
        default: return 0;
    }
}

void RunData::useMedicineByType(int mType, int aValue, int mNum) {
    // Widened before the multiplication, as value times count can exceed int.
    const std::int64_t a = static_cast<std::int64_t>(aValue) * mNum;
    PlayerRecord& p = playerData;
    // Healing stops at finalHealth: 80 of 100 plus 50 gives 100.
    auto heal = [&] {
        p.currentHealth = static_cast<int>(std::min<std::int64_t>(p.finalHealth, static_cast<std::int64_t>(p.currentHealth) + a));
    };
    switch (mType) {
        case 1: p.currentExp = addSaturating(p.currentExp, static_cast<double>(a)); break;
        case 2: heal(); break;
        case 3: p.medicineAttack = addSaturating(p.medicineAttack, a); break;
        case 4: p.medicineDefense = addSaturating(p.medicineDefense, a); break;
        case 5:
            p.medicineHealth = addSaturating(p.medicineHealth, a);
            heal();  // still capped by the maximum before it grows
            break;
        case 6: p.medicineDodge = addSaturating(p.medicineDodge, a); break;
        case 7: p.medicineAccurate = addSaturating(p.medicineAccurate, a); break;
        case 8: p.medicineCritDamage = addSaturating(p.medicineCritDamage, a); break;
        case 9: p.medicineCrit = addSaturating(p.medicineCrit, a); break;
        case 10: p.medicineDoubleHitChance = addSaturating(p.medicineDoubleHitChance, a); break;
        case 11: p.medicineReflectChance = addSaturating(p.medicineReflectChance, a); break;
        default: break;
    }
    // Comes last, when the stored medicine bonuses already hold their new values.
    updatePlayerAttrs();
}

// Lookups and the count are checked first, then the pills are taken, the effects applied, and the
// board told last of the new count.
UseResult RunData::useMedicine(int ccId, int n) {
    UseResult use = refusedQuietly<UseResult>();
    MedicineRecord* medicine = findMedicine(ccId);
    const MedicineItem* item = getMedicineItemById(ccId);
    if (!medicine || !item) {
        logWarning("无法使用丹药: " + std::to_string(ccId));
        return use;
    }
    const int held = medicine->quantity;
    if (n < 1 || held < n) {
        // Assigns the GoodsResult part alone, so the held and tip of the UseResult are left as
        // they are.
        static_cast<GoodsResult&>(use) = refused<GoodsResult>("数量不足");
        use.held = held;
        return use;
    }
    const bool limited = medicine->useLimit > 0;
    // With a limit of 5, 3 used, 10 held and n 4, remaining is 2, the stack drops to 6, effective
    // is 2 and usedNum becomes 5. An effect value of 20 then shows as +40.
    const int remaining = limited ? usesLeft(ccId) : 0;
    addOrSetMedicine(ccId, held - n, true);  // all n are consumed
    int effective = n;
    if (limited) {
        effective = std::min(n, remaining);
        addMedicineUses(ccId, effective);
    }
    for (int type : splitTypeList(item->attrEffect)) {
        // Skipping types outside medicineAttrs keeps type - 1 a valid index below.
        if (type < 1 || type > static_cast<int>(medicineAttrs.size())) continue;
        const int value = getMedicineEffectValue(*item, type);
        useMedicineByType(type, value, effective);
        EventManager::instance().callUseMedicineByType(type);
        use.tip += '+';
        use.tip += std::to_string(static_cast<std::int64_t>(value) * effective);
        use.tip += medicineAttrName(type - 1);
        use.tip += ' ';
    }
    use.held = held - n;
    static_cast<GoodsResult&>(use) = goodsDone(board().pillCountChanged(ccId, use.held <= 0));
    return use;
}

// Follows the steps of useMedicine for a material, but without a use limit, and takes its two
// effects from the card: effect2 restores health, effect3 adds to currentExp.
UseResult RunData::useMedicineMaterial(int ccId, int n) {
    UseResult use = refusedQuietly<UseResult>();
    const MaterialRecord* material = findMaterial(ccId);
    const CommonCard* card = getCommonCardById(ccId);
    if (!material || !card) {
        logWarning("无法使用材料: " + std::to_string(ccId));
        return use;
    }
    const int held = material->quantity;
    // Set before the returns below so that they report the stack too.
    use.held = held;
    if (card->effect2 <= 0 && card->effect3 <= 0) return use;  // a material without effect: the button does nothing
    if (n < 1 || held < n) {
        static_cast<GoodsResult&>(use) = refused<GoodsResult>("数量不足");
        return use;
    }
    // typeValue is passed back unchanged because addOrSetMaterial writes it on each call.
    addOrSetMaterial(ccId, material->typeValue, held - n, true);
    if (card->effect2 > 0) {
        useMaterialByType(2, card->effect2, n);
        EventManager::instance().callUseMaterialByType(2);
        use.tip = gainText(static_cast<std::int64_t>(card->effect2) * n, "生命");
    }
    if (card->effect3 > 0) {
        useMaterialByType(3, card->effect3, n);
        EventManager::instance().callUseMaterialByType(3);
        use.tip = gainText(static_cast<std::int64_t>(card->effect3) * n, "修为");
    }
    use.held = held - n;
    static_cast<GoodsResult&>(use) = goodsDone(board().materialCountChanged(ccId, use.held <= 0));
    // An emptied stack may have lain in the ring, so the ring's display is told as well.
    if (use.held <= 0) EventManager::instance().callUpdateStorageRing();
    return use;
}

GoodsResult RunData::sellFromMedicinePopup(int ccId, int n) {
    const CommonCard* card = getCommonCardById(ccId);
    // The card type decides which list is searched, so at most one of medicine and material is
    // non-null; below, a null medicine means a material is being sold.
    const bool isPill = card && card->cardType == 10;
    MedicineRecord* medicine = isPill ? findMedicine(ccId) : nullptr;
    const MaterialRecord* material = isPill ? nullptr : findMaterial(ccId);
    if (!card || (!medicine && !material)) {
        logWarning("无法出售: " + std::to_string(ccId));
        return refusedQuietly<GoodsResult>();
    }
    const int held = medicine ? medicine->quantity : material->quantity;
    if (n < 1 || n > held) return refused<GoodsResult>("数量不足");
    // n is now between 1 and held, so the price covers cards that are in the stack.
    updateCurrency(totalPrice(card->sellPrice, n), true);
    GoodsResult result;
    if (n < held) {
        if (medicine) {
            addOrSetMedicine(ccId, held - n, true);
            result = goodsDone(board().pillCountChanged(ccId, false));
        } else {
            addOrSetMaterial(ccId, material->typeValue, held - n, true);
            result = goodsDone(board().materialCountChanged(ccId, false));
        }
    } else if (medicine) {
        medicine->quantity = 0;  // a limited pill keeps its record and usedNum
        result = goodsDone(board().pillCountChanged(ccId, true));
    } else {
        // The board change deletes the material's record, so material must not be read after this.
        result = goodsDone(board().materialCountChanged(ccId, true));
        EventManager::instance().callUpdateStorageRing();
    }
    EventManager::instance().callUpdateHUDCurrency();
    return result;
}

}  // namespace lingka
