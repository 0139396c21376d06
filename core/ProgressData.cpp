// The table half of ProgressData; the save half is in ProgressSave.cpp.
#include "core/ProgressData.h"

#include "core/MyUtils.h"
#include "core/Services.h"

namespace lingka {

// The key comes first and the id pools last: a packaging error returns before initRecycleIds is
// reached, so no pools are set up from a run whose tables are incomplete.
bool ProgressData::initGameData(const PlayerGameData& heldRecord) {
    initEncryptionKey();
    if (!loadTables()) return false;
    MyUtils::instance().initRecycleIds(heldRecord);
    return true;
}

// The lists have different element types, so the visitor must be callable on each of them, which
// is why it is a template argument and the callers pass generic lambdas. A new list has to be
// added to this chain to be loaded at start-up.
template <class Visit>
bool ProgressData::forEachTable(Visit&& visit) {
    // Load order; && stops at the first table that fails.
    return visit(commonCardList) && visit(exploreCardList) && visit(bluePrintCardList) &&
           visit(medicineFurnaceList) && visit(eqpmtFurnaceList) && visit(medicineItemList) &&
           visit(eqpmtItemList) && visit(playerLevelDataList) && visit(npcDataList) && visit(shopDataList) &&
           visit(shopItemList) && visit(bookItemList) && visit(adShopItemList) && visit(manufactoryItemList) &&
           visit(extraLianQi) && visit(extraDaoJi) && visit(extraJinDan) && visit(extraYuanYin) &&
           visit(extraHuaShen) && visit(signRewards) && visit(adCountRewards) && visit(giftCodeRewards);
}

// On failure the lists earlier in the chain keep the rows they have already received; nothing is
// rolled back here.
bool ProgressData::loadTables() {
    return forEachTable([this](auto& list) { return readForGame(list); });
}

std::vector<TableError> ProgressData::loadTablesCollectingErrors() {
    std::vector<TableError> errors;
    // The result of readTable is dropped and true returned, so the chain runs on even past a
    // missing table. Going around readForGame leaves tableError_ unset, and that field is what
    // makes writeSave refuse.
    forEachTable([&](auto& list) {
        readTable(list, errors, TableReadMode::CollectAllErrors);
        return true;
    });
    return errors;
}

template <class Record>
bool ProgressData::readTable(std::vector<Record>& list, std::vector<TableError>& errors, TableReadMode mode) {
    // The element type alone selects the table's name and line width. tableRows is set before the
    // text is fetched, so after a failure it holds the width of the table that failed.
    constexpr TableInfo info = TableOf<Record>::info;
    tableRows = info.cells;
    const std::string name(info.name);
    const auto text = getTextData(name);
    // A missing resource is reported as an ordinary error entry, so both read modes can handle it,
    // and the list is left untouched.
    if (!text) {
        errors.push_back({name, 0, 0, "找不到数据表 Texts/" + name});
        return false;
    }
    return readTableText(*text, list, errors, mode);
}

template <class Record>
bool ProgressData::readForGame(std::vector<Record>& list) {
    // errors.front() below needs at least one entry, so a path of readTable that returns false
    // must have pushed an error first.
    std::vector<TableError> errors;
    if (readTable(list, errors, TableReadMode::StopAtFirstError)) return true;
    logError("数据表加载失败: " + describe(errors.front()));
    // The first error wins: a later failing reader is logged but does not replace it. Nothing here
    // clears it again, so saving stays blocked.
    if (!tableError_) tableError_ = errors.front();
    return false;
}

std::optional<std::string> ProgressData::getTextData(const std::string& name) const {
    return services().texts->load("Texts/" + name);
}

int ProgressData::getCurrentRowIndex(int tableRows, int currentIdx, int uselessCols, int offsetIdx) {
    return offsetIdx + tableRows * (currentIdx + uselessCols);
}

bool ProgressData::getCommonCardList() { return readForGame(commonCardList); }
bool ProgressData::getExploreCard() { return readForGame(exploreCardList); }
bool ProgressData::getBluePrintCard() { return readForGame(bluePrintCardList); }
bool ProgressData::getMedicineFurnace() { return readForGame(medicineFurnaceList); }
bool ProgressData::getEqpmtFurnace() { return readForGame(eqpmtFurnaceList); }
bool ProgressData::getMedicineItem() { return readForGame(medicineItemList); }
bool ProgressData::getEqpmtItem() { return readForGame(eqpmtItemList); }
bool ProgressData::getPlayerLevelData() { return readForGame(playerLevelDataList); }
bool ProgressData::getNPCData() { return readForGame(npcDataList); }
bool ProgressData::getShopData() { return readForGame(shopDataList); }
bool ProgressData::getShopItem() { return readForGame(shopItemList); }
bool ProgressData::getBookItem() { return readForGame(bookItemList); }
bool ProgressData::getADShopItem() { return readForGame(adShopItemList); }
bool ProgressData::getManufactoryItem() { return readForGame(manufactoryItemList); }
bool ProgressData::getExtraLevelLianQi() { return readForGame(extraLianQi); }
bool ProgressData::getExtraLevelDaoJi() { return readForGame(extraDaoJi); }
bool ProgressData::getExtraLevelJinDan() { return readForGame(extraJinDan); }
bool ProgressData::getExtraLevelYuanYin() { return readForGame(extraYuanYin); }
bool ProgressData::getExtraLevelHuaShen() { return readForGame(extraHuaShen); }
bool ProgressData::getSignReward() { return readForGame(signRewards); }
bool ProgressData::getADCountReward() { return readForGame(adCountRewards); }
bool ProgressData::getGiftCodeReward() { return readForGame(giftCodeRewards); }

}  // namespace lingka
