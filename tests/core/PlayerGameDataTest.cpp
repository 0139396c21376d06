/*
 * Pins down how a player record becomes JSON text and comes back. Writing is checked for exact key
 * names, their order and the form of the values, as stored names can differ from the C++ fields.
 * In reading, absent keys leave the constructed values and short fixed lists are filled up, while
 * a value of the wrong type ends the read with an exception. The filled record from the shared
 * fixture is then taken through both directions.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "core/data/PlayerRecord.h"
#include "tests/core/PlayerRecordFixture.h"

namespace lingka {
namespace {

using Json = nlohmann::ordered_json;

// Relies on ordered_json, which iterates in insertion order; the library's plain json type sorts
// its keys and would hide the written order.
std::vector<std::string> keysOf(const Json& object) {
    std::vector<std::string> keys;
    for (const auto& [key, value] : object.items()) keys.push_back(key);
    return keys;
}

TEST(PlayerRecord, KeysInDeclarationOrder) {
    // Compared as a whole list, so a key that is missing, extra, renamed or moved fails. A new
    // stored field has to be added here at its place in the declaration.
    const std::vector<std::string> expected{
        "bgmVolume", "soundsVolume", "giftRecord", "playerName", "newPlayer", "cntBPCapacity", "signRecords",
        "giftCodeRewards", "adStat", "adLastFreshTime", "adRecords", "adCountTimes", "adCountRecords",
        "adStartTime", "adExpiredTime", "registerTime", "offlineTime", "cardPoolColumns", "cardPoolTotalNum",
        "cntEnergy", "maxEnergy", "mainCurrency", "cHash", "lastUpdateTimestamp", "advMaterials", "autoExp",
        "expCD", "cntExp", "cntHealth", "finalExpValue", "finalAttack", "finalDefense", "finalHealth",
        "finalAccurate", "finalDodge", "finalCrit", "finalCritDamage", "finalDoubleHitChance",
        "finalReflectChance", "mainLevel", "levelTitle", "levelStage", "upgradeExp", "expValue", "levelAttack",
        "levelDefense", "levelHealth", "levelAccurate", "levelDodge", "levelCrit", "levelCritDamage",
        "levelDoubleHitChance", "levelReflectChance", "eqpmtAttack", "eqpmtDefense", "eqpmtHealth",
        "eqpmtAccurate", "eqpmtDodge", "eqpmtCrit", "eqpmtCritDamage", "eqpmtDoubleHitChance",
        "eqpmtReflectChance", "bookExpValue", "bookAttack", "bookDefense", "bookHealth", "bookAccurate",
        "bookDodge", "bookCrit", "bookCritDamage", "bookDoubleHitChance", "bookReflectChance", "bookUnlockList",
        "bookLearnList", "medicineAttack", "medicineDefense", "medicineHealth", "medicineAccurate",
        "medicineDodge", "medicineCrit", "medicineCritDamage", "medicineDoubleHitChance",
        "medicineReflectChance", "lianqiData", "daojiData", "jindanData", "yuanyinData", "huashenData",
        "lianxuData", "hetiData", "cardPoolList", "uBPId", "uEId", "uMFId", "uEFId", "blueprintRIds",
        "eqpmtRIds", "medicineFurnaceRIds", "eqpmtFurnaceRIds", "strgShopList", "strgMaterialList",
        "strgMedicineList", "strgBookList", "strgEqpmtList", "strgBlueprintList", "strgExploreCardList",
        "strgMFurnaceList", "strgEFurnaceList", "strgManufactory"};
    const Json json = toJson(PlayerRecord{});
    EXPECT_EQ(keysOf(json), expected);
    EXPECT_EQ(keysOf(json["lianqiData"]),
              (std::vector<std::string>{"normalRecord", "ADRecord", "expValue", "attack", "defense", "health",
                                        "accurate", "dodge", "crit", "critDamage", "doubleHit", "reflect"}));
    EXPECT_EQ(keysOf(json["huashenData"]), (std::vector<std::string>{"count", "normalRecord", "ADRecord",
                                                                    "expValue", "attack", "defense", "health"}));
}

TEST(PlayerRecord, ConstructedValues) {
    const std::string text = toJsonText(PlayerRecord{});
    // Floats are written by their short form; the empty lists are arrays, never null.
    EXPECT_NE(text.find(R"("bgmVolume":0.7,"soundsVolume":0.7,)"), std::string::npos) << text;
    EXPECT_NE(text.find(R"("adRecords":[],)"), std::string::npos);
    EXPECT_NE(text.find(R"("uBPId":1,"uEId":1,"uMFId":1,"uEFId":1,)"), std::string::npos);
    // A constructed record has these lists empty; it is reading that pads them, attrValues to five
    // entries.
    EXPECT_NE(text.find(R"("jindanData":{"levels":[],"attrValues":[],"ADRecord":0})"), std::string::npos);
    EXPECT_EQ(text.find("null"), std::string::npos);
}

TEST(PlayerRecord, StoredRecordsListBaseFieldsFirst) {
    PlayerRecord record;
    record.materialRecords.push_back({});
    record.equipmentRecords.push_back({});
    record.finalAttack = 123;
    record.finalDefense = 45;
    const Json json = toJson(record);
    EXPECT_EQ(keysOf(json["strgMaterialList"][0]),
              (std::vector<std::string>{"bpId", "ccId", "ccTypeId", "cpQuantity"}));
    EXPECT_EQ(keysOf(json["strgEqpmtList"][0]),
              (std::vector<std::string>{"bpId", "ccId", "uniqueId", "type", "isWearing", "attrs", "attrValues"}));
    // Checked by type, because in this JSON library 123.0 would compare equal to 123.
    EXPECT_TRUE(json["finalAttack"].is_number_integer());
    EXPECT_TRUE(json["finalDefense"].is_number_integer());
}

TEST(PlayerRecord, RoundTripOfAHeavyRecord) {
    const PlayerRecord record = test::heavyPlayerRecord();
    const PlayerRecord back = fromJsonText(toJsonText(record));
    // Equality needs the fixture's fixed-length lists at full length, since reading pads shorter
    // ones and the copy would then differ. The second check compares the texts, so the copy must
    // also be written exactly as the first record was.
    EXPECT_EQ(back, record);
    EXPECT_EQ(toJsonText(back), toJsonText(record));
}

TEST(PlayerRecord, MissingKeysKeepConstructedValues) {
    // The unknown key is passed over, and a list element is completed like the record itself: only
    // ccId is given, so location stays 0.
    const PlayerRecord record = fromJson(Json::parse(R"({"playerName":"澹台忘忧","mainLevel":7,"unknown":[1,2],
        "strgMaterialList":[{"ccId":101}]})"));
    EXPECT_EQ(record.playerName, "澹台忘忧");
    EXPECT_EQ(record.mainLevel, 7);
    EXPECT_FLOAT_EQ(record.bgmVolume, 0.7f);
    EXPECT_EQ(record.nextEquipmentFurnaceId, 1);
    ASSERT_EQ(record.materialRecords.size(), 1u);
    EXPECT_EQ(record.materialRecords[0].ccId, 101);
    EXPECT_EQ(record.materialRecords[0].location, 0);
}

TEST(PlayerRecord, ShortFixedListsArePadded) {
    const PlayerRecord record = fromJson(Json::parse(R"({"bookUnlockList":[1],"bookLearnList":[0,0,0,0,0,9],
        "hetiData":{"levels":[3,4]},"jindanData":{"attrValues":[1,2,3]}})"));
    // The filling is not plain zeros: the single 1 given here becomes 1, 1, 0, 0, 0.
    EXPECT_EQ(record.bookUnlockList, (std::vector<int>{1, 1, 0, 0, 0}));
    EXPECT_EQ(record.bookLearnList, (std::vector<int>{0, 0, 0, 0, 0, 9})) << "a longer list stays as it is";
    EXPECT_EQ(record.hetiData.levels, (std::vector<int>{3, 4, 0, 0, 0, 0, 0, 0}));
    // No exps were given, and lianxuData had no key at all, yet their lists still reach the full
    // lengths of 8 and 5.
    EXPECT_EQ(record.hetiData.exps.size(), 8u);
    EXPECT_EQ(record.jindanData.attrValues, (std::vector<int>{1, 2, 3, 0, 0}));
    EXPECT_EQ(record.lianxuData.values.size(), 5u);
    EXPECT_EQ(record.videosToday, (std::vector<int>{0, 0, 0, 0, 0}));
    EXPECT_EQ(record.advMaterials.size(), 5u);
}

TEST(PlayerRecord, WrongTypesFail) {
    // A null is not treated as a missing key, and numbers are not cut to fit: 1.5 is no int,
    // 3000000000 passes the int maximum of 2147483647, and 1e400 is beyond a double.
    const char* cases[] = {
        R"({"finalAttack":1.5})",
        R"({"playerName":5})",
        R"({"mainCurrency":3000000000})",
        R"({"registerTime":null})",
        R"({"bgmVolume":"loud"})",
        R"({"cardPoolList":"n"})",
        R"({"cardPoolList":["n",7]})",
        R"({"hetiData":[]})",
        R"({"strgMaterialList":[{"ccId":"101"}]})",
        R"({"signRecords":[true]})",
        R"({"cntExp":1e400})",
        R"([])",
    };
    for (const char* c : cases) EXPECT_THROW(fromJsonText(c), std::runtime_error) << c;
    // Cut-off text must surface as the same exception type, although the JSON library's own parse
    // errors do not derive from std::runtime_error.
    EXPECT_THROW(fromJsonText("{\"playerName\":"), std::runtime_error);
    try {
        // Element 0 is an empty object, which is valid, so the message has to name index 1,
        // counted from zero, and the path down to the field.
        fromJsonText(R"({"strgMaterialList":[{},{"ccId":"x"}]})");
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("strgMaterialList[1].ccId"), std::string::npos) << e.what();
    }
    // Big times are fine in the 64-bit fields.
    EXPECT_EQ(fromJsonText(R"({"offlineTime":4102444800})").offlineTime, 4102444800);
}

}  // namespace
}  // namespace lingka
