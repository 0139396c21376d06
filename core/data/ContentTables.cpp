// The table half of GameFiles; the save half is in ProgressSave.cpp.
#include "core/data/GameFiles.h"

#include "core/data/IdPools.h"
#include "core/Services.h"

namespace lingka {

// The key is set up before a table is read, and the id pools are loaded once the tables are in.
// When a table fails, the pools are left as they were and the caller gets false.
bool GameFiles::initGameData(const PlayerRecord& heldRecord) {
    initEncryptionKey();
    if (!loadTables()) return false;
    IdPools::instance().loadFrom(heldRecord);
    return true;
}

// visit must accept a vector of each record type, so callers pass a generic lambda. A new table
// has to be added to this chain, or neither loadTables nor loadTablesCollectingErrors will see it.
template <class Visit>
bool GameFiles::forEachTable(Visit&& visit) {
    // Load order; && stops at the first table that fails.
    return visit(commonCardList) && visit(exploreCardList) && visit(blueprintRecipeList) &&
           visit(medicineFurnaceList) && visit(equipmentFurnaceList) && visit(medicineItemList) &&
           visit(equipmentItemList) && visit(playerLevelDataList) && visit(npcDataList) && visit(shopDataList) &&
           visit(shopItemList) && visit(bookItemList) && visit(videoShopItemList) && visit(manufactoryItemList) &&
           visit(extraLianQi) && visit(extraDaoJi) && visit(extraJinDan) && visit(extraYuanYing) &&
           visit(extraHuaShen) && visit(signRewards) && visit(videoCountRewards) && visit(giftCodeRewards);
}

bool GameFiles::loadTables() {
    return forEachTable([this](auto& list) { return readForGame(list); });
}

// The visitor returns true even for a table that failed, so the chain runs to its end and errors
// gathers the problems of all tables.
std::vector<TableError> GameFiles::loadTablesCollectingErrors() {
    std::vector<TableError> errors;
    forEachTable([&](auto& list) {
        readTable(list, errors, TableReadMode::CollectAllErrors);
        return true;
    });
    return errors;
}

template <class Record>
bool GameFiles::readTable(std::vector<Record>& list, std::vector<TableError>& errors, TableReadMode mode) {
    constexpr TableInfo info = TableOf<Record>::info;
    // A member that holds the cell count of the table read last; each read overwrites it.
    tableCells = info.cells;
    const std::string name(info.name);
    const auto text = getTextData(name);
    if (!text) {
        // Line and column 0 mean that the table as a whole could not be read.
        errors.push_back({name, 0, 0, "找不到数据表 Texts/" + name});
        return false;
    }
    return readTableText(*text, list, errors, mode);
}

// Reads one table in the way the game needs it: the first error ends the read, is logged, and is
// kept for the caller.
template <class Record>
bool GameFiles::readForGame(std::vector<Record>& list) {
    std::vector<TableError> errors;
    if (readTable(list, errors, TableReadMode::StopAtFirstError)) return true;
    logError("数据表加载失败: " + describe(errors.front()));
    // The first failure is kept; later ones are logged but do not replace it.
    if (!tableError_) tableError_ = errors.front();
    return false;
}

std::optional<std::string> GameFiles::getTextData(const std::string& name) const {
    return services().texts->load("Texts/" + name);
}

// Gives the position of a row's cell in a flat list of cells, with uselessCols rows skipped at the
// start. With 5 cells to a row, index 3, 1 skipped row and offset 2, that is 2 + 5 * (3 + 1) = 22.
int GameFiles::getCurrentRowIndex(int tableCells, int currentIdx, int uselessCols, int offsetIdx) {
    return offsetIdx + tableCells * (currentIdx + uselessCols);
}

// Each of these getters reloads a single list through readForGame, with the same logging and the
// same first-error rule as a full load.
bool GameFiles::getCommonCardList() { return readForGame(commonCardList); }
bool GameFiles::getExploreCard() { return readForGame(exploreCardList); }
bool GameFiles::getBlueprintRecipe() { return readForGame(blueprintRecipeList); }
bool GameFiles::getMedicineFurnace() { return readForGame(medicineFurnaceList); }
bool GameFiles::getEquipmentFurnace() { return readForGame(equipmentFurnaceList); }
bool GameFiles::getMedicineItem() { return readForGame(medicineItemList); }
bool GameFiles::getEquipmentItem() { return readForGame(equipmentItemList); }
bool GameFiles::getPlayerLevelData() { return readForGame(playerLevelDataList); }
bool GameFiles::getNPCData() { return readForGame(npcDataList); }
bool GameFiles::getShopData() { return readForGame(shopDataList); }
bool GameFiles::getShopItem() { return readForGame(shopItemList); }
bool GameFiles::getBookItem() { return readForGame(bookItemList); }
bool GameFiles::getVideoShopItem() { return readForGame(videoShopItemList); }
bool GameFiles::getManufactoryItem() { return readForGame(manufactoryItemList); }
bool GameFiles::getExtraLevelLianQi() { return readForGame(extraLianQi); }
bool GameFiles::getExtraLevelDaoJi() { return readForGame(extraDaoJi); }
bool GameFiles::getExtraLevelJinDan() { return readForGame(extraJinDan); }
bool GameFiles::getExtraLevelYuanYing() { return readForGame(extraYuanYing); }
bool GameFiles::getExtraLevelHuaShen() { return readForGame(extraHuaShen); }
bool GameFiles::getSignReward() { return readForGame(signRewards); }
bool GameFiles::getVideoCountReward() { return readForGame(videoCountRewards); }
bool GameFiles::getGiftCodeReward() { return readForGame(giftCodeRewards); }

}  // namespace lingka
