// The player record: everything the game remembers about a player, saved as
// one JSON object whose keys are the field names in declaration order. Do
// not reorder, rename or retype a field: the names are the save file's keys.
//
// A constructed record has 0 in every number, empty texts and lists, volumes
// of 0.7 and fresh-id counters of 1; the new-game setup of the run state
// fills in the rest. Times are Unix seconds (std::int64_t fields).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace lingka {

// Each record lists its fields once, in order, for the JSON writer and
// reader: fields(self, visit) calls visit("name", self.name) per field.

// LianQi realm state.
struct ExtralLevelLianQiData {
    int normalRecord = 0;  // ordinary draws today
    int ADRecord = 0;      // rewarded-video draws today
    int expValue = 0;
    int attack = 0;
    int defense = 0;
    int health = 0;
    int accurate = 0;
    int dodge = 0;
    int crit = 0;
    int critDamage = 0;
    int doubleHit = 0;
    int reflect = 0;

    template <class Self, class Visit>
    static void fields(Self& s, Visit& v) {
        v("normalRecord", s.normalRecord);
        v("ADRecord", s.ADRecord);
        v("expValue", s.expValue);
        v("attack", s.attack);
        v("defense", s.defense);
        v("health", s.health);
        v("accurate", s.accurate);
        v("dodge", s.dodge);
        v("crit", s.crit);
        v("critDamage", s.critDamage);
        v("doubleHit", s.doubleHit);
        v("reflect", s.reflect);
    }
    bool operator==(const ExtralLevelLianQiData&) const = default;
};

// DaoJi realm state.
struct ExtraLevelDaoJiData {
    int level = 0;
    int cntExp = 0;
    int totalExp = 0;
    int ADRecord = 0;

    template <class Self, class Visit>
    static void fields(Self& s, Visit& v) {
        v("level", s.level);
        v("cntExp", s.cntExp);
        v("totalExp", s.totalExp);
        v("ADRecord", s.ADRecord);
    }
    bool operator==(const ExtraLevelDaoJiData&) const = default;
};

// JinDan realm state: five attribute levels and their current values.
struct ExtraLevelJinDanData {
    std::vector<int> levels;
    std::vector<int> attrValues;
    int ADRecord = 0;

    template <class Self, class Visit>
    static void fields(Self& s, Visit& v) {
        v("levels", s.levels);
        v("attrValues", s.attrValues);
        v("ADRecord", s.ADRecord);
    }
    bool operator==(const ExtraLevelJinDanData&) const = default;
};

// YuanYing realm state.
struct ExtraLevelYuanYinData {
    int normalRecord = 0;
    int ADRecord = 0;
    int level = 0;

    template <class Self, class Visit>
    static void fields(Self& s, Visit& v) {
        v("normalRecord", s.normalRecord);
        v("ADRecord", s.ADRecord);
        v("level", s.level);
    }
    bool operator==(const ExtraLevelYuanYinData&) const = default;
};

// HuaShen realm state.
struct ExtraLevelHuaShenData {
    int count = 0;
    int normalRecord = 0;
    int ADRecord = 0;
    double expValue = 0;
    int attack = 0;
    int defense = 0;
    int health = 0;

    template <class Self, class Visit>
    static void fields(Self& s, Visit& v) {
        v("count", s.count);
        v("normalRecord", s.normalRecord);
        v("ADRecord", s.ADRecord);
        v("expValue", s.expValue);
        v("attack", s.attack);
        v("defense", s.defense);
        v("health", s.health);
    }
    bool operator==(const ExtraLevelHuaShenData&) const = default;
};

// LianXu realm state: five elements.
struct ExtraLevelLianXuData {
    int normalRecord = 0;
    int ADRecord = 0;
    std::vector<int> levels;
    std::vector<int> exps;
    std::vector<int> values;

    template <class Self, class Visit>
    static void fields(Self& s, Visit& v) {
        v("normalRecord", s.normalRecord);
        v("ADRecord", s.ADRecord);
        v("levels", s.levels);
        v("exps", s.exps);
        v("values", s.values);
    }
    bool operator==(const ExtraLevelLianXuData&) const = default;
};

// HeTi realm state: eight paths.
struct ExtraLevelHeTiData {
    int normalRecord = 0;
    int ADRecord = 0;
    std::vector<int> levels;
    std::vector<int> exps;
    std::vector<int> values;

    template <class Self, class Visit>
    static void fields(Self& s, Visit& v) {
        v("normalRecord", s.normalRecord);
        v("ADRecord", s.ADRecord);
        v("levels", s.levels);
        v("exps", s.exps);
        v("values", s.values);
    }
    bool operator==(const ExtraLevelHeTiData&) const = default;
};

// Where a stored card is and what it is; the first two fields of most stored records.
struct StorageParent {
    int bpId = 0;  // 99 on the card pool, 1 put away in the ring or the map collection
    int ccId = 0;  // catalogue id

    template <class Self, class Visit>
    static void fields(Self& s, Visit& v) {
        v("bpId", s.bpId);
        v("ccId", s.ccId);
    }
    bool operator==(const StorageParent&) const = default;
};

// The state of one shop floor.
struct StorageShop {
    int shopId = 0;
    std::vector<int> showItems;
    std::vector<int> repurchaseRecords;

    template <class Self, class Visit>
    static void fields(Self& s, Visit& v) {
        v("shopId", s.shopId);
        v("showItems", s.showItems);
        v("repurchaseRecords", s.repurchaseRecords);
    }
    bool operator==(const StorageShop&) const = default;
};

// A material stack.
struct StorageMaterial : StorageParent {
    int ccTypeId = 0;
    int cpQuantity = 0;

    template <class Self, class Visit>
    static void fields(Self& s, Visit& v) {
        StorageParent::fields(s, v);
        v("ccTypeId", s.ccTypeId);
        v("cpQuantity", s.cpQuantity);
    }
    bool operator==(const StorageMaterial&) const = default;
};

// A pill stack.
struct StorageMedicine : StorageParent {
    int medicineId = 0;
    int useLimit = 0;
    int usedNum = 0;
    int quantity = 0;

    template <class Self, class Visit>
    static void fields(Self& s, Visit& v) {
        StorageParent::fields(s, v);
        v("medicineId", s.medicineId);
        v("useLimit", s.useLimit);
        v("usedNum", s.usedNum);
        v("quantity", s.quantity);
    }
    bool operator==(const StorageMedicine&) const = default;
};

// A technique book being or waiting to be learned.
struct StorageBook : StorageParent {
    int bookId = 0;
    int isComplete = 0;
    int learingStat = 0;
    int cntLevel = 0;
    std::int64_t startTime = 0;

    template <class Self, class Visit>
    static void fields(Self& s, Visit& v) {
        StorageParent::fields(s, v);
        v("bookId", s.bookId);
        v("isComplete", s.isComplete);
        v("learingStat", s.learingStat);
        v("cntLevel", s.cntLevel);
        v("startTime", s.startTime);
    }
    bool operator==(const StorageBook&) const = default;
};

// One piece of equipment with its rolled attributes.
struct StorageEqpmt : StorageParent {
    int uniqueId = 0;
    int type = 0;
    int isWearing = 0;
    std::string attrs;
    std::vector<int> attrValues;

    template <class Self, class Visit>
    static void fields(Self& s, Visit& v) {
        StorageParent::fields(s, v);
        v("uniqueId", s.uniqueId);
        v("type", s.type);
        v("isWearing", s.isWearing);
        v("attrs", s.attrs);
        v("attrValues", s.attrValues);
    }
    bool operator==(const StorageEqpmt&) const = default;
};

// A blueprint with the material units fed into it so far.
struct StorageBlueprint : StorageParent {
    int uniqueId = 0;
    std::vector<int> recordMNum;

    template <class Self, class Visit>
    static void fields(Self& s, Visit& v) {
        StorageParent::fields(s, v);
        v("uniqueId", s.uniqueId);
        v("recordMNum", s.recordMNum);
    }
    bool operator==(const StorageBlueprint&) const = default;
};

// A map and its progress.
struct StorageExploreCard : StorageParent {
    int ecId = 0;
    int isComplete = 0;
    int progress = 0;
    int finishBoss = 0;

    template <class Self, class Visit>
    static void fields(Self& s, Visit& v) {
        StorageParent::fields(s, v);
        v("ecId", s.ecId);
        v("isComplete", s.isComplete);
        v("progress", s.progress);
        v("finishBoss", s.finishBoss);
    }
    bool operator==(const StorageExploreCard&) const = default;
};

// An alchemy furnace.
struct StorageMedicineFurnace : StorageParent {
    int mfId = 0;
    int uniqueId = 0;
    int materialValue = 0;
    int productNum = 0;
    int produceStat = 0;

    template <class Self, class Visit>
    static void fields(Self& s, Visit& v) {
        StorageParent::fields(s, v);
        v("mfId", s.mfId);
        v("uniqueId", s.uniqueId);
        v("materialValue", s.materialValue);
        v("productNum", s.productNum);
        v("produceStat", s.produceStat);
    }
    bool operator==(const StorageMedicineFurnace&) const = default;
};

// A forging furnace.
struct StorageEqpmtFurnace : StorageParent {
    int efId = 0;
    int uniqueId = 0;
    int materialValue = 0;
    int productNum = 0;
    int produceStat = 0;

    template <class Self, class Visit>
    static void fields(Self& s, Visit& v) {
        StorageParent::fields(s, v);
        v("efId", s.efId);
        v("uniqueId", s.uniqueId);
        v("materialValue", s.materialValue);
        v("productNum", s.productNum);
        v("produceStat", s.produceStat);
    }
    bool operator==(const StorageEqpmtFurnace&) const = default;
};

// A workshop.
struct StorageManufactory : StorageParent {
    int type = 0;
    int isActive = 0;
    int cntLevel = 0;
    std::int64_t activeTime = 0;
    std::int64_t harvestTime = 0;
    std::int64_t offlineTime = 0;

    template <class Self, class Visit>
    static void fields(Self& s, Visit& v) {
        StorageParent::fields(s, v);
        v("type", s.type);
        v("isActive", s.isActive);
        v("cntLevel", s.cntLevel);
        v("activeTime", s.activeTime);
        v("harvestTime", s.harvestTime);
        v("offlineTime", s.offlineTime);
    }
    bool operator==(const StorageManufactory&) const = default;
};

struct PlayerGameData {
    // Settings, identity and clocks.
    float bgmVolume = 0.7f;     // 0 to 1
    float soundsVolume = 0.7f;  // 0 to 1
    int giftRecord = 0;         // 1 once the one-time gift card was claimed
    std::string playerName;
    int newPlayer = 0;      // 1 once the main game has been entered
    int cntBPCapacity = 0;  // material records put away in the storage ring
    std::vector<int> signRecords;      // per sign-in day: 1 claimed
    std::vector<int> giftCodeRewards;  // per gift code: 1 redeemed
    int adStat = 0;  // 1 while the doubled-cultivation bonus runs
    std::int64_t adLastFreshTime = 0;  // last daily refresh
    std::vector<int> adRecords;        // videos watched today by kind (5 kinds)
    int adCountTimes = 0;              // videos watched in all
    std::vector<int> adCountRecords;   // per count reward: 1 claimed
    std::int64_t adStartTime = 0;
    std::int64_t adExpiredTime = 0;
    std::int64_t registerTime = 0;  // creation of the record; origin of the game clock
    std::int64_t offlineTime = 0;   // last pause or quit
    int cardPoolColumns = 0;
    int cardPoolTotalNum = 0;
    int cntEnergy = 0;
    int maxEnergy = 0;
    int mainCurrency = 0;  // spirit stones
    std::string cHash;     // integrity marker: the save passphrase
    std::int64_t lastUpdateTimestamp = 0;  // last change of mainCurrency
    std::vector<int> advMaterials;         // kept in the save, read by no rule

    // Cultivation and attributes.
    int autoExp = 0;    // 1 while automatic cultivation is on
    float expCD = 0;    // seconds between cultivation ticks
    double cntExp = 0;  // experience towards the next level
    int cntHealth = 0;
    int finalExpValue = 0;  // experience per cultivation tick
    int finalAttack = 0;
    int finalDefense = 0;
    int finalHealth = 0;
    int finalAccurate = 0;
    int finalDodge = 0;
    int finalCrit = 0;
    int finalCritDamage = 0;
    int finalDoubleHitChance = 0;
    int finalReflectChance = 0;
    int mainLevel = 0;  // 1 to 100
    std::string levelTitle;
    int levelStage = 0;
    double upgradeExp = 0;  // experience needed to leave the level
    int expValue = 0;       // the level's base experience per tick
    int levelAttack = 0;
    int levelDefense = 0;
    int levelHealth = 0;
    int levelAccurate = 0;
    int levelDodge = 0;
    int levelCrit = 0;
    int levelCritDamage = 0;
    int levelDoubleHitChance = 0;
    int levelReflectChance = 0;
    int eqpmtAttack = 0;
    int eqpmtDefense = 0;
    int eqpmtHealth = 0;
    int eqpmtAccurate = 0;
    int eqpmtDodge = 0;
    int eqpmtCrit = 0;
    int eqpmtCritDamage = 0;
    int eqpmtDoubleHitChance = 0;
    int eqpmtReflectChance = 0;
    int bookExpValue = 0;
    int bookAttack = 0;
    int bookDefense = 0;
    int bookHealth = 0;
    int bookAccurate = 0;
    int bookDodge = 0;
    int bookCrit = 0;
    int bookCritDamage = 0;
    int bookDoubleHitChance = 0;
    int bookReflectChance = 0;
    std::vector<int> bookUnlockList;  // per book slot: 1 unlocked
    std::vector<int> bookLearnList;   // per book slot: ccId being learned, 0 free
    int medicineAttack = 0;
    int medicineDefense = 0;
    int medicineHealth = 0;
    int medicineAccurate = 0;
    int medicineDodge = 0;
    int medicineCrit = 0;
    int medicineCritDamage = 0;
    int medicineDoubleHitChance = 0;
    int medicineReflectChance = 0;

    // Realms, board and storage.
    ExtralLevelLianQiData lianqiData;
    ExtraLevelDaoJiData daojiData;
    ExtraLevelJinDanData jindanData;
    ExtraLevelYuanYinData yuanyinData;
    ExtraLevelHuaShenData huashenData;
    ExtraLevelLianXuData lianxuData;
    ExtraLevelHeTiData hetiData;
    std::vector<std::string> cardPoolList;  // one card entry per slot
    int uBPId = 1;  // next fresh blueprint unique id
    int uEId = 1;   // next fresh equipment unique id
    int uMFId = 1;  // next fresh alchemy-furnace unique id
    int uEFId = 1;  // next fresh forging-furnace unique id
    std::vector<int> blueprintRIds;  // released ids, a snapshot of the id pools
    std::vector<int> eqpmtRIds;
    std::vector<int> medicineFurnaceRIds;
    std::vector<int> eqpmtFurnaceRIds;
    std::vector<StorageShop> strgShopList;
    std::vector<StorageMaterial> strgMaterialList;
    std::vector<StorageMedicine> strgMedicineList;
    std::vector<StorageBook> strgBookList;
    std::vector<StorageEqpmt> strgEqpmtList;
    std::vector<StorageBlueprint> strgBlueprintList;
    std::vector<StorageExploreCard> strgExploreCardList;
    std::vector<StorageMedicineFurnace> strgMFurnaceList;
    std::vector<StorageEqpmtFurnace> strgEFurnaceList;
    std::vector<StorageManufactory> strgManufactory;

    template <class Self, class Visit>
    static void fields(Self& s, Visit& v);

    bool operator==(const PlayerGameData&) const = default;
};

// The record as JSON, keys in declaration order.
nlohmann::ordered_json toJson(const PlayerGameData& record);
// The compact JSON text the save file carries.
std::string toJsonText(const PlayerGameData& record);

// Reads a record back by key: missing keys keep their constructed values,
// unknown keys are ignored, and a value of the wrong JSON type (or an integer
// outside its field's range) throws std::runtime_error naming the key. The
// lists the rules index by position are then padded (padFixedLists).
PlayerGameData fromJson(const nlohmann::ordered_json& json);
// Throws std::runtime_error on text that is not JSON, too.
PlayerGameData fromJsonText(std::string_view text);

// Lists that the rules index by position have a fixed length from the new
// game on (adRecords, advMaterials, the two book lists: 5; JinDan and LianXu
// lists: 5; HeTi lists: 8). A shorter list, from an older or trimmed save, is
// padded with the new-game values so that no rule reads past its end.
void padFixedLists(PlayerGameData& record);

template <class Self, class Visit>
void PlayerGameData::fields(Self& s, Visit& v) {
    v("bgmVolume", s.bgmVolume);
    v("soundsVolume", s.soundsVolume);
    v("giftRecord", s.giftRecord);
    v("playerName", s.playerName);
    v("newPlayer", s.newPlayer);
    v("cntBPCapacity", s.cntBPCapacity);
    v("signRecords", s.signRecords);
    v("giftCodeRewards", s.giftCodeRewards);
    v("adStat", s.adStat);
    v("adLastFreshTime", s.adLastFreshTime);
    v("adRecords", s.adRecords);
    v("adCountTimes", s.adCountTimes);
    v("adCountRecords", s.adCountRecords);
    v("adStartTime", s.adStartTime);
    v("adExpiredTime", s.adExpiredTime);
    v("registerTime", s.registerTime);
    v("offlineTime", s.offlineTime);
    v("cardPoolColumns", s.cardPoolColumns);
    v("cardPoolTotalNum", s.cardPoolTotalNum);
    v("cntEnergy", s.cntEnergy);
    v("maxEnergy", s.maxEnergy);
    v("mainCurrency", s.mainCurrency);
    v("cHash", s.cHash);
    v("lastUpdateTimestamp", s.lastUpdateTimestamp);
    v("advMaterials", s.advMaterials);
    v("autoExp", s.autoExp);
    v("expCD", s.expCD);
    v("cntExp", s.cntExp);
    v("cntHealth", s.cntHealth);
    v("finalExpValue", s.finalExpValue);
    v("finalAttack", s.finalAttack);
    v("finalDefense", s.finalDefense);
    v("finalHealth", s.finalHealth);
    v("finalAccurate", s.finalAccurate);
    v("finalDodge", s.finalDodge);
    v("finalCrit", s.finalCrit);
    v("finalCritDamage", s.finalCritDamage);
    v("finalDoubleHitChance", s.finalDoubleHitChance);
    v("finalReflectChance", s.finalReflectChance);
    v("mainLevel", s.mainLevel);
    v("levelTitle", s.levelTitle);
    v("levelStage", s.levelStage);
    v("upgradeExp", s.upgradeExp);
    v("expValue", s.expValue);
    v("levelAttack", s.levelAttack);
    v("levelDefense", s.levelDefense);
    v("levelHealth", s.levelHealth);
    v("levelAccurate", s.levelAccurate);
    v("levelDodge", s.levelDodge);
    v("levelCrit", s.levelCrit);
    v("levelCritDamage", s.levelCritDamage);
    v("levelDoubleHitChance", s.levelDoubleHitChance);
    v("levelReflectChance", s.levelReflectChance);
    v("eqpmtAttack", s.eqpmtAttack);
    v("eqpmtDefense", s.eqpmtDefense);
    v("eqpmtHealth", s.eqpmtHealth);
    v("eqpmtAccurate", s.eqpmtAccurate);
    v("eqpmtDodge", s.eqpmtDodge);
    v("eqpmtCrit", s.eqpmtCrit);
    v("eqpmtCritDamage", s.eqpmtCritDamage);
    v("eqpmtDoubleHitChance", s.eqpmtDoubleHitChance);
    v("eqpmtReflectChance", s.eqpmtReflectChance);
    v("bookExpValue", s.bookExpValue);
    v("bookAttack", s.bookAttack);
    v("bookDefense", s.bookDefense);
    v("bookHealth", s.bookHealth);
    v("bookAccurate", s.bookAccurate);
    v("bookDodge", s.bookDodge);
    v("bookCrit", s.bookCrit);
    v("bookCritDamage", s.bookCritDamage);
    v("bookDoubleHitChance", s.bookDoubleHitChance);
    v("bookReflectChance", s.bookReflectChance);
    v("bookUnlockList", s.bookUnlockList);
    v("bookLearnList", s.bookLearnList);
    v("medicineAttack", s.medicineAttack);
    v("medicineDefense", s.medicineDefense);
    v("medicineHealth", s.medicineHealth);
    v("medicineAccurate", s.medicineAccurate);
    v("medicineDodge", s.medicineDodge);
    v("medicineCrit", s.medicineCrit);
    v("medicineCritDamage", s.medicineCritDamage);
    v("medicineDoubleHitChance", s.medicineDoubleHitChance);
    v("medicineReflectChance", s.medicineReflectChance);
    v("lianqiData", s.lianqiData);
    v("daojiData", s.daojiData);
    v("jindanData", s.jindanData);
    v("yuanyinData", s.yuanyinData);
    v("huashenData", s.huashenData);
    v("lianxuData", s.lianxuData);
    v("hetiData", s.hetiData);
    v("cardPoolList", s.cardPoolList);
    v("uBPId", s.uBPId);
    v("uEId", s.uEId);
    v("uMFId", s.uMFId);
    v("uEFId", s.uEFId);
    v("blueprintRIds", s.blueprintRIds);
    v("eqpmtRIds", s.eqpmtRIds);
    v("medicineFurnaceRIds", s.medicineFurnaceRIds);
    v("eqpmtFurnaceRIds", s.eqpmtFurnaceRIds);
    v("strgShopList", s.strgShopList);
    v("strgMaterialList", s.strgMaterialList);
    v("strgMedicineList", s.strgMedicineList);
    v("strgBookList", s.strgBookList);
    v("strgEqpmtList", s.strgEqpmtList);
    v("strgBlueprintList", s.strgBlueprintList);
    v("strgExploreCardList", s.strgExploreCardList);
    v("strgMFurnaceList", s.strgMFurnaceList);
    v("strgEFurnaceList", s.strgEFurnaceList);
    v("strgManufactory", s.strgManufactory);
}

}  // namespace lingka
