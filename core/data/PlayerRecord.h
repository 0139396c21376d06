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
struct LianQiRecord {
    int normalRecord = 0;  // ordinary draws today
    int videoRecord = 0;      // rewarded-video draws today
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
        v("ADRecord", s.videoRecord);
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
    bool operator==(const LianQiRecord&) const = default;
};

// DaoJi realm state.
struct DaoJiRecord {
    int level = 0;
    int currentExp = 0;
    int totalExp = 0;
    int videoRecord = 0;

    template <class Self, class Visit>
    static void fields(Self& s, Visit& v) {
        v("level", s.level);
        v("cntExp", s.currentExp);
        v("totalExp", s.totalExp);
        v("ADRecord", s.videoRecord);
    }
    bool operator==(const DaoJiRecord&) const = default;
};

// JinDan realm state: five attribute levels and their current values.
struct JinDanRecord {
    std::vector<int> levels;
    std::vector<int> attrValues;
    int videoRecord = 0;

    template <class Self, class Visit>
    static void fields(Self& s, Visit& v) {
        v("levels", s.levels);
        v("attrValues", s.attrValues);
        v("ADRecord", s.videoRecord);
    }
    bool operator==(const JinDanRecord&) const = default;
};

// YuanYing realm state.
struct YuanYingRecord {
    int normalRecord = 0;
    int videoRecord = 0;
    int level = 0;

    template <class Self, class Visit>
    static void fields(Self& s, Visit& v) {
        v("normalRecord", s.normalRecord);
        v("ADRecord", s.videoRecord);
        v("level", s.level);
    }
    bool operator==(const YuanYingRecord&) const = default;
};

// HuaShen realm state.
struct HuaShenRecord {
    int count = 0;
    int normalRecord = 0;
    int videoRecord = 0;
    double expValue = 0;
    int attack = 0;
    int defense = 0;
    int health = 0;

    template <class Self, class Visit>
    static void fields(Self& s, Visit& v) {
        v("count", s.count);
        v("normalRecord", s.normalRecord);
        v("ADRecord", s.videoRecord);
        v("expValue", s.expValue);
        v("attack", s.attack);
        v("defense", s.defense);
        v("health", s.health);
    }
    bool operator==(const HuaShenRecord&) const = default;
};

// LianXu realm state: five elements.
struct LianXuRecord {
    int normalRecord = 0;
    int videoRecord = 0;
    std::vector<int> levels;
    std::vector<int> exps;
    std::vector<int> values;

    template <class Self, class Visit>
    static void fields(Self& s, Visit& v) {
        v("normalRecord", s.normalRecord);
        v("ADRecord", s.videoRecord);
        v("levels", s.levels);
        v("exps", s.exps);
        v("values", s.values);
    }
    bool operator==(const LianXuRecord&) const = default;
};

// HeTi realm state: eight paths.
struct HeTiRecord {
    int normalRecord = 0;
    int videoRecord = 0;
    std::vector<int> levels;
    std::vector<int> exps;
    std::vector<int> values;

    template <class Self, class Visit>
    static void fields(Self& s, Visit& v) {
        v("normalRecord", s.normalRecord);
        v("ADRecord", s.videoRecord);
        v("levels", s.levels);
        v("exps", s.exps);
        v("values", s.values);
    }
    bool operator==(const HeTiRecord&) const = default;
};

// Where a stored card is and what it is; the first two fields of most stored records.
struct StoredCard {
    int location = 0;  // 99 on the card pool, 1 put away in the ring or the map collection
    int ccId = 0;  // catalogue id

    template <class Self, class Visit>
    static void fields(Self& s, Visit& v) {
        v("bpId", s.location);
        v("ccId", s.ccId);
    }
    bool operator==(const StoredCard&) const = default;
};

// The state of one shop floor.
struct ShopRecord {
    int shopId = 0;
    std::vector<int> showItems;
    std::vector<int> repurchaseRecords;

    template <class Self, class Visit>
    static void fields(Self& s, Visit& v) {
        v("shopId", s.shopId);
        v("showItems", s.showItems);
        v("repurchaseRecords", s.repurchaseRecords);
    }
    bool operator==(const ShopRecord&) const = default;
};

// A material stack.
struct MaterialRecord : StoredCard {
    int typeValue = 0;
    int quantity = 0;

    template <class Self, class Visit>
    static void fields(Self& s, Visit& v) {
        StoredCard::fields(s, v);
        v("ccTypeId", s.typeValue);
        v("cpQuantity", s.quantity);
    }
    bool operator==(const MaterialRecord&) const = default;
};

// A pill stack.
struct MedicineRecord : StoredCard {
    int medicineId = 0;
    int useLimit = 0;
    int usedNum = 0;
    int quantity = 0;

    template <class Self, class Visit>
    static void fields(Self& s, Visit& v) {
        StoredCard::fields(s, v);
        v("medicineId", s.medicineId);
        v("useLimit", s.useLimit);
        v("usedNum", s.usedNum);
        v("quantity", s.quantity);
    }
    bool operator==(const MedicineRecord&) const = default;
};

// A technique book being or waiting to be learned.
struct BookRecord : StoredCard {
    int bookId = 0;
    int isComplete = 0;
    int learningStat = 0;
    int level = 0;
    std::int64_t startTime = 0;

    template <class Self, class Visit>
    static void fields(Self& s, Visit& v) {
        StoredCard::fields(s, v);
        v("bookId", s.bookId);
        v("isComplete", s.isComplete);
        v("learingStat", s.learningStat);
        v("cntLevel", s.level);
        v("startTime", s.startTime);
    }
    bool operator==(const BookRecord&) const = default;
};

// One piece of equipment with its rolled attributes.
struct EquipmentRecord : StoredCard {
    int uniqueId = 0;
    int type = 0;
    int isWearing = 0;
    std::string attrs;
    std::vector<int> attrValues;

    template <class Self, class Visit>
    static void fields(Self& s, Visit& v) {
        StoredCard::fields(s, v);
        v("uniqueId", s.uniqueId);
        v("type", s.type);
        v("isWearing", s.isWearing);
        v("attrs", s.attrs);
        v("attrValues", s.attrValues);
    }
    bool operator==(const EquipmentRecord&) const = default;
};

// A blueprint with the material units fed into it so far.
struct BlueprintRecord : StoredCard {
    int uniqueId = 0;
    std::vector<int> materialsFed;

    template <class Self, class Visit>
    static void fields(Self& s, Visit& v) {
        StoredCard::fields(s, v);
        v("uniqueId", s.uniqueId);
        v("recordMNum", s.materialsFed);
    }
    bool operator==(const BlueprintRecord&) const = default;
};

// A map and its progress.
struct MapRecord : StoredCard {
    int ecId = 0;
    int isComplete = 0;
    int progress = 0;
    int finishBoss = 0;

    template <class Self, class Visit>
    static void fields(Self& s, Visit& v) {
        StoredCard::fields(s, v);
        v("ecId", s.ecId);
        v("isComplete", s.isComplete);
        v("progress", s.progress);
        v("finishBoss", s.finishBoss);
    }
    bool operator==(const MapRecord&) const = default;
};

// An alchemy furnace.
struct MedicineFurnaceRecord : StoredCard {
    int furnaceId = 0;
    int uniqueId = 0;
    int materialValue = 0;
    int productNum = 0;
    int produceStat = 0;

    template <class Self, class Visit>
    static void fields(Self& s, Visit& v) {
        StoredCard::fields(s, v);
        v("mfId", s.furnaceId);
        v("uniqueId", s.uniqueId);
        v("materialValue", s.materialValue);
        v("productNum", s.productNum);
        v("produceStat", s.produceStat);
    }
    bool operator==(const MedicineFurnaceRecord&) const = default;
};

// A forging furnace.
struct EquipmentFurnaceRecord : StoredCard {
    int furnaceId = 0;
    int uniqueId = 0;
    int materialValue = 0;
    int productNum = 0;
    int produceStat = 0;

    template <class Self, class Visit>
    static void fields(Self& s, Visit& v) {
        StoredCard::fields(s, v);
        v("efId", s.furnaceId);
        v("uniqueId", s.uniqueId);
        v("materialValue", s.materialValue);
        v("productNum", s.productNum);
        v("produceStat", s.produceStat);
    }
    bool operator==(const EquipmentFurnaceRecord&) const = default;
};

// A workshop.
struct ManufactoryRecord : StoredCard {
    int type = 0;
    int isActive = 0;
    int level = 0;
    std::int64_t activeTime = 0;
    std::int64_t harvestTime = 0;
    std::int64_t offlineTime = 0;

    template <class Self, class Visit>
    static void fields(Self& s, Visit& v) {
        StoredCard::fields(s, v);
        v("type", s.type);
        v("isActive", s.isActive);
        v("cntLevel", s.level);
        v("activeTime", s.activeTime);
        v("harvestTime", s.harvestTime);
        v("offlineTime", s.offlineTime);
    }
    bool operator==(const ManufactoryRecord&) const = default;
};

struct PlayerRecord {
    // Settings, identity and clocks.
    float bgmVolume = 0.7f;     // 0 to 1
    float soundsVolume = 0.7f;  // 0 to 1
    int giftCardClaimed = 0;         // 1 once the one-time gift card was claimed
    std::string playerName;
    int enteredMainGame = 0;      // 1 once the main game has been entered
    int ringItemCount = 0;  // material records put away in the storage ring
    std::vector<int> signRecords;      // per sign-in day: 1 claimed
    std::vector<int> giftCodeRewards;  // per gift code: 1 redeemed
    int videoBonusOn = 0;  // 1 while the doubled-cultivation bonus runs
    std::int64_t lastDailyRefresh = 0;  // last daily refresh
    std::vector<int> videosToday;        // videos watched today by kind (5 kinds)
    int videosWatched = 0;              // videos watched in all
    std::vector<int> videoCountRewardsClaimed;   // per count reward: 1 claimed
    std::int64_t videoBonusStart = 0;
    std::int64_t videoBonusEnd = 0;
    std::int64_t registerTime = 0;  // creation of the record; origin of the game clock
    std::int64_t offlineTime = 0;   // last pause or quit
    int boardColumns = 0;
    int boardSlotCount = 0;
    int currentEnergy = 0;
    int maxEnergy = 0;
    int mainCurrency = 0;  // spirit stones
    std::string integrityMarker;     // integrity marker: the save passphrase
    std::int64_t lastUpdateTimestamp = 0;  // last change of mainCurrency
    std::vector<int> advMaterials;         // kept in the save, read by no rule

    // Cultivation and attributes.
    int autoExp = 0;    // 1 while automatic cultivation is on
    float expInterval = 0;    // seconds between cultivation ticks
    double currentExp = 0;  // experience towards the next level
    int currentHealth = 0;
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
    int equipmentAttack = 0;
    int equipmentDefense = 0;
    int equipmentHealth = 0;
    int equipmentAccurate = 0;
    int equipmentDodge = 0;
    int equipmentCrit = 0;
    int equipmentCritDamage = 0;
    int equipmentDoubleHitChance = 0;
    int equipmentReflectChance = 0;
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
    LianQiRecord lianqiData;
    DaoJiRecord daojiData;
    JinDanRecord jindanData;
    YuanYingRecord yuanyingData;
    HuaShenRecord huashenData;
    LianXuRecord lianxuData;
    HeTiRecord hetiData;
    std::vector<std::string> boardEntries;  // one card entry per slot
    int nextBlueprintId = 1;  // next fresh blueprint unique id
    int nextEquipmentId = 1;   // next fresh equipment unique id
    int nextMedicineFurnaceId = 1;  // next fresh alchemy-furnace unique id
    int nextEquipmentFurnaceId = 1;  // next fresh forging-furnace unique id
    std::vector<int> releasedBlueprintIds;  // released ids, a snapshot of the id pools
    std::vector<int> releasedEquipmentIds;
    std::vector<int> releasedMedicineFurnaceIds;
    std::vector<int> releasedEquipmentFurnaceIds;
    std::vector<ShopRecord> shopRecords;
    std::vector<MaterialRecord> materialRecords;
    std::vector<MedicineRecord> medicineRecords;
    std::vector<BookRecord> bookRecords;
    std::vector<EquipmentRecord> equipmentRecords;
    std::vector<BlueprintRecord> blueprintRecords;
    std::vector<MapRecord> mapRecords;
    std::vector<MedicineFurnaceRecord> medicineFurnaceRecords;
    std::vector<EquipmentFurnaceRecord> equipmentFurnaceRecords;
    std::vector<ManufactoryRecord> manufactoryRecords;

    template <class Self, class Visit>
    static void fields(Self& s, Visit& v);

    bool operator==(const PlayerRecord&) const = default;
};

// The record as JSON, keys in declaration order.
nlohmann::ordered_json toJson(const PlayerRecord& record);
// The compact JSON text the save file carries.
std::string toJsonText(const PlayerRecord& record);

// Reads a record back by key: missing keys keep their constructed values,
// unknown keys are ignored, and a value of the wrong JSON type (or an integer
// outside its field's range) throws std::runtime_error naming the key. The
// lists the rules index by position are then padded (padFixedLists).
PlayerRecord fromJson(const nlohmann::ordered_json& json);
// Throws std::runtime_error on text that is not JSON, too.
PlayerRecord fromJsonText(std::string_view text);

// Lists that the rules index by position have a fixed length from the new
// game on (videosToday, advMaterials, the two book lists: 5; JinDan and LianXu
// lists: 5; HeTi lists: 8). A shorter list, from an older or trimmed save, is
// padded with the new-game values so that no rule reads past its end.
void padFixedLists(PlayerRecord& record);

template <class Self, class Visit>
void PlayerRecord::fields(Self& s, Visit& v) {
    v("bgmVolume", s.bgmVolume);
    v("soundsVolume", s.soundsVolume);
    v("giftRecord", s.giftCardClaimed);
    v("playerName", s.playerName);
    v("newPlayer", s.enteredMainGame);
    v("cntBPCapacity", s.ringItemCount);
    v("signRecords", s.signRecords);
    v("giftCodeRewards", s.giftCodeRewards);
    v("adStat", s.videoBonusOn);
    v("adLastFreshTime", s.lastDailyRefresh);
    v("adRecords", s.videosToday);
    v("adCountTimes", s.videosWatched);
    v("adCountRecords", s.videoCountRewardsClaimed);
    v("adStartTime", s.videoBonusStart);
    v("adExpiredTime", s.videoBonusEnd);
    v("registerTime", s.registerTime);
    v("offlineTime", s.offlineTime);
    v("cardPoolColumns", s.boardColumns);
    v("cardPoolTotalNum", s.boardSlotCount);
    v("cntEnergy", s.currentEnergy);
    v("maxEnergy", s.maxEnergy);
    v("mainCurrency", s.mainCurrency);
    v("cHash", s.integrityMarker);
    v("lastUpdateTimestamp", s.lastUpdateTimestamp);
    v("advMaterials", s.advMaterials);
    v("autoExp", s.autoExp);
    v("expCD", s.expInterval);
    v("cntExp", s.currentExp);
    v("cntHealth", s.currentHealth);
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
    v("eqpmtAttack", s.equipmentAttack);
    v("eqpmtDefense", s.equipmentDefense);
    v("eqpmtHealth", s.equipmentHealth);
    v("eqpmtAccurate", s.equipmentAccurate);
    v("eqpmtDodge", s.equipmentDodge);
    v("eqpmtCrit", s.equipmentCrit);
    v("eqpmtCritDamage", s.equipmentCritDamage);
    v("eqpmtDoubleHitChance", s.equipmentDoubleHitChance);
    v("eqpmtReflectChance", s.equipmentReflectChance);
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
    v("yuanyinData", s.yuanyingData);
    v("huashenData", s.huashenData);
    v("lianxuData", s.lianxuData);
    v("hetiData", s.hetiData);
    v("cardPoolList", s.boardEntries);
    v("uBPId", s.nextBlueprintId);
    v("uEId", s.nextEquipmentId);
    v("uMFId", s.nextMedicineFurnaceId);
    v("uEFId", s.nextEquipmentFurnaceId);
    v("blueprintRIds", s.releasedBlueprintIds);
    v("eqpmtRIds", s.releasedEquipmentIds);
    v("medicineFurnaceRIds", s.releasedMedicineFurnaceIds);
    v("eqpmtFurnaceRIds", s.releasedEquipmentFurnaceIds);
    v("strgShopList", s.shopRecords);
    v("strgMaterialList", s.materialRecords);
    v("strgMedicineList", s.medicineRecords);
    v("strgBookList", s.bookRecords);
    v("strgEqpmtList", s.equipmentRecords);
    v("strgBlueprintList", s.blueprintRecords);
    v("strgExploreCardList", s.mapRecords);
    v("strgMFurnaceList", s.medicineFurnaceRecords);
    v("strgEFurnaceList", s.equipmentFurnaceRecords);
    v("strgManufactory", s.manufactoryRecords);
}

}  // namespace lingka
