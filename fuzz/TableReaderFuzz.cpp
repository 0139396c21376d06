// Any bytes as one of the 22 tables (the first byte picks which), in both the
// game's and the content checker's read: rows or errors, never a crash.
#include <tuple>

#include "core/data/TableReader.h"
#include "fuzz/FuzzWorld.h"

namespace {

using namespace lingka;

using AllTables =
    std::tuple<CommonCard, ExploreCard, BlueprintRecipe, MedicineFurnace, EquipmentFurnace, MedicineItem, EquipmentItem,
               PlayerLevelData, NPCData, ShopData, ShopItem, BookItem, VideoShopItem, ManufactoryItem, ExtraLevelLianQi,
               ExtraLevelDaoJi, ExtraLevelJinDan, ExtraLevelYuanYing, ExtraLevelHuaShen, SignReward, VideoCountReward,
               GiftCodeReward>;

template <class Record>
void readBoth(std::string_view text) {
    std::vector<Record> rows;
    std::vector<TableError> errors;
    (void)readTableText(text, rows, errors, TableReadMode::StopAtFirstError);
    rows.clear();
    errors.clear();
    (void)readTableText(text, rows, errors, TableReadMode::CollectAllErrors);
}

template <std::size_t... I>
void readTable(std::size_t which, std::string_view text, std::index_sequence<I...>) {
    ((which == I ? readBoth<std::tuple_element_t<I, AllTables>>(text) : void()), ...);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::enterWorld();
    if (size == 0) return 0;
    constexpr std::size_t count = std::tuple_size_v<AllTables>;
    readTable(data[0] % count, fuzz::bytesOf(data + 1, size - 1), std::make_index_sequence<count>{});
    return 0;
}
