// The 22 content tables as plain records, one struct per table. Fields are in
// the order of the table's cells (MedicineItem is the one exception: see
// there). Records are read once at start-up by GameFiles and never change.
//
// Combat attributes other than attack, defense and health (dodge, accurate,
// crit, critDamage, doubleHit, reflect) are in thousandths everywhere.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace lingka {

// A packaging error in a table, or one problem found by the content checker.
struct TableError {
    std::string table;    // resource name without "Texts/", e.g. "common_card"
    int line = 0;         // 1-based line of the file; 0 when the whole table is at fault
    int column = 0;       // 1-based cell of that line; 0 when the whole line is at fault
    std::string message;
    bool operator==(const TableError&) const = default;
};

// "Texts/common_card.csv:5:3: message", the form editors and terminals link.
std::string describe(const TableError& error);

// The catalogue of every card, addressed by `id` (called ccId everywhere).
struct CommonCard {
    int id = 0;
    std::string name;
    int cardType = 0;  // 1 to 15
    int subId = 0;     // id in the card type's detail table
    int tier = 0;      // read, used by no rule
    std::string icon;
    int stackNum = 0;  // read, used by no rule
    int sellPrice = 0;  // spirit stones per unit
    int bpType = 0;    // read, used by no rule
    std::string desc;
    int effect1 = 0;   // material value of one unit in a furnace or realm (optional cell)
    int effect2 = 0;   // health restored per unit used (optional cell)
    int effect3 = 0;   // experience per unit used (optional cell)
    bool operator==(const CommonCard&) const = default;
};

// One map to explore.
struct ExploreCard {
    int id = 0;
    std::string name;
    int progressValue = 0;  // progress per won ordinary battle; full is 1000
    int battleChance = 0;   // thousandths
    std::string monsterIDs;  // list cell of NPCData ids
    int bossID = 0;
    std::string dropItems;  // list cell: ccId_min-max_weight;
    std::string extraDrop;  // name of the menu card the first boss win grants
    bool operator==(const ExploreCard&) const = default;
};

// A blueprint's recipe. Materials 2 and 3 are optional pairs: a blank id
// leaves both the id and its count 0.
struct BlueprintRecipe {
    int id = 0;
    std::string name;
    int product = 0;  // ccId
    int material1 = 0;
    int material1Num = 0;
    int material2 = 0;
    int material2Num = 0;
    int material3 = 0;
    int material3Num = 0;
    bool operator==(const BlueprintRecipe&) const = default;
};

// An alchemy furnace model.
struct MedicineFurnace {
    int id = 0;
    std::string name;
    int condition = 0;         // material value consumed by one product
    int materialCapacity = 0;  // most material value held
    int productCapacity = 0;   // most finished products stored
    std::string products;      // list cell: ccId_weight;
    bool operator==(const MedicineFurnace&) const = default;
};

// A forging furnace model; same fields as MedicineFurnace.
struct EquipmentFurnace {
    int id = 0;
    std::string name;
    int condition = 0;
    int materialCapacity = 0;
    int productCapacity = 0;
    std::string products;
    bool operator==(const EquipmentFurnace&) const = default;
};

// A pill. Cell 11 holds critDamageValue and cell 12 critValue, the other way
// round from the fields, to follow the order of the pill effect names.
struct MedicineItem {
    int id = 0;
    std::string name;
    int useNumLimit = 0;     // total uses allowed, 0 for no limit
    std::string attrEffect;  // effect types joined by "_"
    int expValue = 0;
    int cureValue = 0;
    int attackValue = 0;
    int defenseValue = 0;
    int healthValue = 0;
    int dodgeValue = 0;
    int accurateValue = 0;
    int critValue = 0;        // from cell 12
    int critDamageValue = 0;  // from cell 11
    int doubleHitValue = 0;
    int reflectValue = 0;
    bool operator==(const MedicineItem&) const = default;
};

// An equipment model with the roll range of each attribute.
struct EquipmentItem {
    int id = 0;
    std::string name;
    int slotType = 0;       // slot 1 to 6
    std::string attrTypes;  // attribute types joined by "_"
    int minAttack = 0;
    int maxAttack = 0;
    int minDefense = 0;
    int maxDefense = 0;
    int minHealth = 0;
    int maxHealth = 0;
    int minDodge = 0;
    int maxDodge = 0;
    int minAccurate = 0;
    int maxAccurate = 0;
    int minCrit = 0;
    int maxCrit = 0;
    int minCritDamage = 0;
    int maxCritDamage = 0;
    int minDoubleHit = 0;
    int maxDoubleHit = 0;
    int minReflect = 0;
    int maxReflect = 0;
    bool operator==(const EquipmentItem&) const = default;
};

// One level of the player's level curve.
struct PlayerLevelData {
    int level = 0;
    int stage = 0;
    std::string title;
    double upgradeExp = 0;  // experience needed to leave this level
    int expEfficiency = 0;  // base experience per cultivation tick
    int attack = 0;
    int defense = 0;
    int health = 0;
    int dodge = 0;
    int accurate = 0;
    int crit = 0;
    int critDamage = 0;
    int doubleHit = 0;
    int reflect = 0;
    int energyDailyReward = 0;
    int energyLimit = 0;
    int energyUpgradeReward = 0;
    int extraLevelCardId = 0;  // ccId of the realm card this level opens, 0 for none (optional cell)
    bool operator==(const PlayerLevelData&) const = default;
};

// A monster.
struct NPCData {
    int id = 0;
    std::string name;
    std::string icon;
    int attack = 0;
    int defense = 0;
    int health = 0;
    int dodge = 0;
    int accurate = 0;
    int crit = 0;
    int critDamage = 0;
    int doubleHit = 0;
    int reflect = 0;
    std::string dropItems;  // list cell of drops after a won battle
    bool operator==(const NPCData&) const = default;
};

// One shop floor.
struct ShopData {
    int id = 0;
    std::string name;
    int conditionLv = 0;  // player level from which the shop is open
    int refreshCost = 0;  // spirit stones
    int itemsNum = 0;     // read, used by no rule
    bool operator==(const ShopData&) const = default;
};

// A good on sale on a shop floor.
struct ShopItem {
    int id = 0;
    int shopId = 0;
    int sIdx = 0;  // read, used by no rule
    int ccId = 0;
    int number = 0;       // units per purchase
    int price = 0;        // spirit stones per purchase
    int repurchase = 0;   // 0: once only
    int purchaseNum = 0;  // units of the bulk purchase, 0 for none
    bool operator==(const ShopItem&) const = default;
};

// A technique book.
struct BookItem {
    int id = 0;
    std::string name;
    int attrType = 0;  // 1 to 10
    int effect = 0;    // added to the attribute per book level
    int learnCD = 0;   // seconds of learning per level
    int maxLevel = 0;
    bool operator==(const BookItem&) const = default;
};

// The material a rewarded-video shop slot offers at a level stage.
struct VideoShopItem {
    int id = 0;
    int type = 0;   // card type of the material: 6 alchemy, 7 forging
    int stage = 0;  // player level stage
    int materialID = 0;  // ccId
    std::string materialName;
    bool operator==(const VideoShopItem&) const = default;
};

// One level of a workshop type.
struct ManufactoryItem {
    int id = 0;
    std::string name;
    int type = 0;  // 1 to 3
    int level = 0;
    int productId = 0;  // ccId
    int amount = 0;     // output per production period
    int upgradeCost = 0;  // spirit stones
    int upgradeMaterial = 0;  // ccId, 0 for none (optional cell)
    int materialNum = 0;      // optional cell
    bool operator==(const ManufactoryItem&) const = default;
};

// One possible outcome of a LianQi draw. The nine attributes are optional cells.
struct ExtraLevelLianQi {
    int id = 0;
    int tier = 0;    // 1 to 6
    int weight = 0;  // weight of the tier, given by its first row
    std::string attrEffect;  // attribute types joined by "_"
    int exp = 0;
    int attack = 0;
    int defense = 0;
    int health = 0;
    int dodge = 0;
    int accurate = 0;
    int crit = 0;
    int critDamage = 0;
    int doubleHit = 0;
    int reflect = 0;
    std::string desc;
    bool operator==(const ExtraLevelLianQi&) const = default;
};

// One DaoJi level; the row of level L is the cost of reaching L.
struct ExtraLevelDaoJi {
    int level = 0;
    std::string name;
    int upgradeExp = 0;
    int expBonus = 0;  // experience per tick added at this level
    int attack = 0;
    int defense = 0;
    int health = 0;
    int dodge = 0;
    int accurate = 0;
    bool operator==(const ExtraLevelDaoJi&) const = default;
};

// One JinDan attribute level.
struct ExtraLevelJinDan {
    int level = 0;
    int upgradeExp = 0;  // units of the attribute's material to rise to this level
    int expSpeed = 0;
    int attack = 0;
    int defense = 0;
    int health = 0;
    int critDamage = 0;  // optional cell
    bool operator==(const ExtraLevelJinDan&) const = default;
};

// One YuanYing level; the row of level L is the cost of reaching L.
struct ExtraLevelYuanYing {
    int level = 0;
    int upgradeMaterial = 0;  // ccId
    int materialNum = 0;
    std::string products;  // text shown as the level's products
    std::string drops;     // list cell of drops granted
    bool operator==(const ExtraLevelYuanYing&) const = default;
};

// One HuaShen level.
struct ExtraLevelHuaShen {
    int level = 0;
    int expReward = 0;
    int attack = 0;
    int defense = 0;
    int health = 0;
    bool operator==(const ExtraLevelHuaShen&) const = default;
};

// One day of the sign-in calendar.
struct SignReward {
    int id = 0;  // day index
    int ccId = 0;
    std::string name;
    int number = 0;
    bool operator==(const SignReward&) const = default;
};

// A reward for a total number of rewarded videos watched.
struct VideoCountReward {
    int id = 0;
    int count = 0;  // videos needed
    int ccId = 0;
    std::string name;
    int number = 0;
    bool operator==(const VideoCountReward&) const = default;
};

// A gift code. Rewards 2 and 3 are optional pairs.
struct GiftCodeReward {
    int id = 0;
    std::string code;
    int r1Id = 0;
    int r1Num = 0;
    int r2Id = 0;
    int r2Num = 0;
    int r3Id = 0;
    int r3Num = 0;
    std::string expirationDate;  // last valid date, or "always"
    bool operator==(const GiftCodeReward&) const = default;
};

// A table's resource name and its number of cells per line.
struct TableInfo {
    std::string_view name;
    int cells;
};

// The 22 tables in load order.
inline constexpr std::array<TableInfo, 22> kTables{{
    {"common_card", 13},      {"explore_card", 8},       {"blueprint_card", 9},
    {"medicine_furnace", 6},  {"eqpmt_furnace", 6},      {"medicine_item", 15},
    {"eqpmt_item", 22},       {"player_level_data", 18}, {"npc_data", 13},
    {"shop_data", 5},         {"shop_item", 8},          {"book_item", 6},
    {"ad_shop_item", 5},      {"manufactory_item", 9},   {"extralevel_lianqi", 15},
    {"extralevel_daoji", 9},  {"extralevel_jindan", 7},  {"extralevel_yuanyin", 5},
    {"extralevel_huashen", 5}, {"reward_sign", 4},       {"reward_adcount", 5},
    {"reward_giftcode", 9},
}};

// The table of a record type: TableOf<CommonCard>::info is {"common_card", 13}.
template <class Record>
struct TableOf;

#define LINGKA_TABLE_OF(Record, index) \
    template <>                        \
    struct TableOf<Record> {           \
        static constexpr TableInfo info = kTables[index]; \
    }
LINGKA_TABLE_OF(CommonCard, 0);
LINGKA_TABLE_OF(ExploreCard, 1);
LINGKA_TABLE_OF(BlueprintRecipe, 2);
LINGKA_TABLE_OF(MedicineFurnace, 3);
LINGKA_TABLE_OF(EquipmentFurnace, 4);
LINGKA_TABLE_OF(MedicineItem, 5);
LINGKA_TABLE_OF(EquipmentItem, 6);
LINGKA_TABLE_OF(PlayerLevelData, 7);
LINGKA_TABLE_OF(NPCData, 8);
LINGKA_TABLE_OF(ShopData, 9);
LINGKA_TABLE_OF(ShopItem, 10);
LINGKA_TABLE_OF(BookItem, 11);
LINGKA_TABLE_OF(VideoShopItem, 12);
LINGKA_TABLE_OF(ManufactoryItem, 13);
LINGKA_TABLE_OF(ExtraLevelLianQi, 14);
LINGKA_TABLE_OF(ExtraLevelDaoJi, 15);
LINGKA_TABLE_OF(ExtraLevelJinDan, 16);
LINGKA_TABLE_OF(ExtraLevelYuanYing, 17);
LINGKA_TABLE_OF(ExtraLevelHuaShen, 18);
LINGKA_TABLE_OF(SignReward, 19);
LINGKA_TABLE_OF(VideoCountReward, 20);
LINGKA_TABLE_OF(GiftCodeReward, 21);
#undef LINGKA_TABLE_OF

}  // namespace lingka
