// Blueprints and equipment: the instance records behind their cards. For now
// creating, finding and removing them, with the attribute rolls of a new
// piece; completing, wearing and selling join them here.
#include <charconv>

#include "core/InstanceRecords.h"
#include "core/MyUtils.h"
#include "core/RunData.h"
#include "core/Services.h"

namespace lingka {

namespace {

// The numbers of an "_"-joined list such as "2_4_7"; a piece that is not a
// number counts as 0, so the values stay in step with the text.
std::vector<int> splitUnderscoreNumbers(std::string_view text) {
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

}  // namespace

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

int RunData::addSEqpmtById(int ccId) {
    StorageEqpmt piece;
    piece.isWearing = 0;
    if (const EqpmtItem* item = getEqpmtItemById(getCommonCardSubId(ccId))) {
        piece.type = item->eqpmtType;
        piece.attrs = item->eqpmtAttrs;
        for (int aType : splitUnderscoreNumbers(piece.attrs)) piece.attrValues.push_back(generateEqpmtAttrValue(*item, aType));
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

}  // namespace lingka
