// The run state: the live player record, the tuning constants of the game and
// the rules that change the record. Every rule is a RunData method; each
// subsystem keeps its methods in its own RunData<Subsystem>.cpp and its own
// section below, so a new subsystem adds a section and a file.
//
// The board and the ten storage lists are the record's own lists, reached
// through cpCards() and sShopList() ... sManufactoryList(): whatever a rule
// puts there is in the next save, and a load that replaces playerData can
// never leave a rule holding the old record's lists.
//
// Time comes from services().clock, draws from MyUtils::getRandomInt, tables
// from ProgressData. Refusals that a player causes are shown by the caller
// through the event hub; these rules only test and change the record.
#pragma once

#include <array>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "core/PlayerGameData.h"
#include "core/Singleton.h"
#include "core/Tables.h"
#include "lingka/BuildSettings.h"

namespace lingka {

// Additions that must never wrap: spirit stones, energy and experience stop
// at the type's limit instead.
int addSaturating(int value, std::int64_t delta);
double addSaturating(double value, double delta);

// What a returning player got for the time away, with the popup's text.
struct OfflineReport {
    std::int64_t seconds = 0;  // time away, uncapped; 0 when the clock went back
    double exp = 0;
    int energy = 0;  // points earned, even those the maximum swallowed
    std::string text;
};

class RunData : public MySingleton<RunData> {
public:
    RunData();

    // ---- Enumerations (card-entry and menu numbers) ----

    enum class menuType : int { maps = 70000, backpack, shop, character, adshop };
    enum class commonCardType : int {
        explore = 50000,
        currency,
        common_material,
        book,
        blueprint,
        medicine_furnace_material,
        eqpmt_furnace_material,
        medicine_furnace,
        eqpmt_furnace,
        medicine,
        eqpmt,
        manufactory,
        extra_level,
        extra_level_exp,
        gift_card,
    };
    // Every commonCardType value in declaration order; element t - 1 is card type t.
    static const std::array<int, 15> cctValues;
    static int getCCTValueByIdx(int idx) { return cctValues.at(static_cast<std::size_t>(idx)); }

    // ---- Constants (times in seconds) ----

    static constexpr std::string_view qmvsVersion = build::kVersionText;
    static constexpr bool releaseMode = build::kReleaseMode;
    static constexpr std::string_view tapReviewUrl = build::kReviewUrl;
    static constexpr std::int64_t releaseTime = build::kReleaseTime;  // Unix seconds
    static constexpr float sgInterval = 10;
    static constexpr float checkDailyADRefreshInterval = 15;
    static constexpr int offlineTimeLimit = 43200;
    static constexpr float hudGTInterval = 2;
    static constexpr float energyInterval = 300;  // seconds per energy point
    static constexpr int bpMaxCapacity = 24;
    static constexpr int gvMapLimit = 45;
    static constexpr int gvShopLimit = 10;
    static constexpr int tmpCardNum = 5;
    static constexpr int baseCPRows = 6;
    static constexpr int baseCPColumns = 4;
    static constexpr int cpWidth = 178;   // layout units
    static constexpr int cpHeight = 1348;  // layout units
    static constexpr int inCardPoolFlag = 99;
    static constexpr int adExpDailyTimes = 8;
    static constexpr int adEnergyDailyTimes = 5;
    static constexpr int adOtherDailyTimes = 3;
    static constexpr std::int64_t adEffectTime = 10800;
    static constexpr int adBaseEnergy = 30;
    static constexpr int adBaseCurrency = 10000;
    static constexpr int adMaterialNum = 30;
    static constexpr std::array<std::string_view, 5> menuNames{"坤舆万图集", "储物戒指", "坊市", "修仙人物", "天道商店"};
    static constexpr int manufactoryLimitTime = 43200;
    static constexpr std::array<std::string_view, 3> manufactoryTypeNames{"灵脉", "灵药园", "矿脉"};
    static constexpr std::array<int, 3> mfMaxLevelList{13, 13, 13};
    static constexpr int manufactoryCD = 120;
    static constexpr std::array<int, 3> uiCardList{8, 9, 11};
    static constexpr std::array<std::string_view, 10> commonAttrs{"修炼速度", "攻击", "防御", "生命", "闪避",
                                                                  "命中",     "暴击", "爆伤", "连击", "反伤"};
    static constexpr std::array<std::string_view, 11> medicineAttrs{"修为", "疗伤", "攻击", "防御", "生命", "闪避",
                                                                    "命中", "爆伤", "暴击", "连击", "反伤"};
    static constexpr std::array<std::string_view, 10> lianqiAttrs{"修为", "攻击", "防御", "生命", "闪避",
                                                                  "命中", "暴击", "爆伤", "连击", "反伤"};
    static constexpr int shopShowNum = 12;
    static constexpr std::array<std::string_view, 6> eqpmtNames{"武器", "衣服", "项链", "手镯", "戒指", "鞋子"};
    static constexpr int bookTotalNum = 5;
    static constexpr std::array<int, 5> bookUnlockLevels{1, 1, 31, 41, 51};
    static constexpr float reflectDmg = 0.05f;
    static constexpr float produceCD = 5;
    static constexpr std::array<int, 9> tipLevels{11, 21, 31, 41, 51, 61, 71, 81, 91};
    static constexpr std::array<std::string_view, 9> tipLevelNames{"炼气", "道基", "金丹", "元婴", "化神",
                                                                   "练虚", "合体", "大乘", "散仙"};
    static constexpr int lqNormalDailyTimes = 8;
    static constexpr int lqADDailyTimes = 5;
    static constexpr std::array<int, 9> lianqiCosts{1000, 2000, 5000, 20000, 50000, 200000, 500000, 2000000, 9999};
    static constexpr int djADDailyTimes = 3;
    static constexpr int jdADDailyTimes = 3;
    static constexpr int jindanMaxLevel = 300;
    static constexpr std::array<int, 5> jindanMaterialCCId{91, 89, 93, 90, 92};
    static constexpr int yuanyingCost = 20;
    static constexpr int yyNormalDailyTimes = 3;
    static constexpr int yyADDailyTimes = 3;
    static constexpr int huashenCost = 20;
    static constexpr int hsNormalDailyTimes = 2;
    static constexpr int hsADDailyTimes = 3;
    static constexpr std::array<std::string_view, 5> lxAttrNames{"金", "木", "水", "火", "土"};
    static constexpr int lxNormalCost = 50000;
    static constexpr std::array<int, 2> lxNormalExp{3, 8};  // inclusive range
    static constexpr std::array<int, 2> lxADExp{5, 8};      // inclusive range
    static constexpr int lxUpgradeValue = 10;
    static constexpr int lxADDailyTimes = 5;
    static constexpr int lxValue = 1;
    static constexpr std::array<std::string_view, 8> htAttrNames{"金之", "木之", "水之", "火之",
                                                                 "土之", "时间", "空间", "轮回"};
    static constexpr int htNormalCost = 100000;
    static constexpr std::array<int, 2> htNormalExp{9, 14};  // inclusive range
    static constexpr std::array<int, 2> htADExp{11, 14};     // inclusive range
    static constexpr int htBaseUpgradeValue = 10;
    static constexpr int htAdvUpgradeValue = 30;
    static constexpr int htADDailyTimes = 5;
    static constexpr int htValue = 1;
    static const std::array<std::string_view, 78> firstNameArr;
    static const std::array<std::string_view, 108> lastNameArr;

    // The top main level: a rule, not a table value.
    static constexpr int maxMainLevel = 100;
    // The card entry of an empty slot.
    static constexpr std::string_view emptyCardEntry = "n";

    // ---- Live state ----

    PlayerGameData playerData;  // replaced wholesale by a successful load

    // The record's board and storage lists, in the order of strgShopList ... strgManufactory.
    std::vector<std::string>& cpCards() { return playerData.cardPoolList; }
    std::vector<StorageShop>& sShopList() { return playerData.strgShopList; }
    std::vector<StorageMaterial>& sMaterialList() { return playerData.strgMaterialList; }
    std::vector<StorageMedicine>& sMedicineList() { return playerData.strgMedicineList; }
    std::vector<StorageBook>& sBookList() { return playerData.strgBookList; }
    std::vector<StorageEqpmt>& sEqpmtList() { return playerData.strgEqpmtList; }
    std::vector<StorageBlueprint>& sBlueprintList() { return playerData.strgBlueprintList; }
    std::vector<StorageExploreCard>& sExploreCardList() { return playerData.strgExploreCardList; }
    std::vector<StorageMedicineFurnace>& sMFurnaceList() { return playerData.strgMFurnaceList; }
    std::vector<StorageEqpmtFurnace>& sEFurnaceList() { return playerData.strgEFurnaceList; }
    std::vector<StorageManufactory>& sManufactoryList() { return playerData.strgManufactory; }

    int extraCPColumns = 0;  // board columns beyond baseCPColumns
    int adExpBonus = 1;      // cultivation multiplier: 2 while the video bonus runs
    std::vector<ShopData> accessShopList;  // shops open at the player's level, in table order
    int shopNum = 1;                       // number of open shops
    int cntSShopRPRId = 0;  // shop whose bought-once list the market shows (cntSShopRPR())
    bool refreshPEqpmt = false;  // worn equipment changed: the player screen rebuilds it
    std::vector<int> lianqiNormalWeights;  // tier weights of the ordinary LianQi draw (tiers 1 to 6)
    std::vector<int> lianqiADWeights;      // tier weights of the video LianQi draw (tiers 3 to 6)
    ExtraLevelDaoJi cntDaoji;  // the DaoJi row of the player's DaoJi level; blank at level 0

    // ---- Run state and new game (RunData.cpp) ----

    // The device clock is not before the release moment.
    bool isRegisterTimeValid() const;
    // New game: player setup, board, sign-in and video-count records.
    void initGameData();
    void initPlayerGameData();
    // A loaded record (newPlayer != 0) is bound; a new one gets the first board.
    void initCardPool();
    // Binds the run state to the record now in playerData.
    void loadPlayerGameData();
    // LianQi weights, the first map's record and the open shops, at every start.
    void initPlayerResources();
    // Puts the run state into the record before a save at pause or exit.
    void updatePlayerGameData();
    // Seconds since the record was created.
    std::int64_t getPlayerGameTime() const;
    // A random name, also stored as the player's name.
    std::string getRandomName();
    void updateBGMVolume(float v) { playerData.bgmVolume = v; }
    void updateSoundsVolume(float v) { playerData.soundsVolume = v; }

    // ---- Experience, levels and attributes (RunDataLevel.cpp) ----

    // First row of that level, or null.
    static const PlayerLevelData* getPlayerLevelDataByLv(int lv);
    // Copies the row of the current mainLevel (lv is not used); false, with an
    // error log and nothing changed, when the row is missing.
    bool setPlayerlevelData(int lv = 0);
    bool checkPlayerExp() const { return playerData.cntExp >= playerData.upgradeExp; }
    bool checkPlayerMaxLevel() const { return playerData.mainLevel < maxMainLevel; }
    // The breakthrough; the surplus experience carries over. False when refused
    // (top level, or a level row missing from the table).
    bool playerUpgrade();
    // One cultivation tick.
    void playerGainExp();
    bool checkPlayerAutoExp() const { return playerData.autoExp == 1; }
    void togglePlayerAutoExp(bool on) { playerData.autoExp = on ? 1 : 0; }
    // Recomputes the ten final attributes from every contribution.
    void updatePlayerAttrs();
    // After a battle: hp when won, 1 when lost.
    void updatePlayerCntHealth(bool playerWin, int hp) { playerData.cntHealth = playerWin ? hp : 1; }
    // True while health is not full.
    bool checkHPFullStat() const { return playerData.cntHealth < playerData.finalHealth; }
    // 1 % of the final health per tick, truncated.
    void restoreHP();
    void checkCntHealth();
    // The level-up tip lines: cultivation, attack, defense, health, dodge,
    // accuracy, crit, crit damage, double hit, reflect. Empty when the
    // current or the previous level row is missing.
    std::vector<std::string> getPlayerUpgradeTips() const;

    // ---- Energy, currency, offline progress and daily refresh (RunDataEnergy.cpp) ----

    // A gain is capped at maxEnergy; a spend is not tested (callers test first).
    void updateEnergy(int n, bool isObtain);
    bool checkEnergy() const { return playerData.cntEnergy > 0; }
    bool checkEnergyIsFull() const { return playerData.cntEnergy >= playerData.maxEnergy; }
    bool checkExtraLevelEnergy(int cost) const { return playerData.cntEnergy >= cost; }
    std::string getPlayerEnergy() const;  // "灵力:{0}/{1}"
    void clearEnergy() { playerData.cntEnergy = 0; }
    int getCurrency() const { return playerData.mainCurrency; }
    bool checkCurrencyEnough(int price) const { return playerData.mainCurrency >= price; }
    // A negative price always lowers the stones; a spend is not tested here.
    void updateCurrency(int price, bool isObtain);
    void clearCurrency() { playerData.mainCurrency = 0; }
    // Seconds since the game last went to the background or quit.
    std::int64_t getOfflineTime() const;
    // Experience for the time away (at most offlineTimeLimit), added to cntExp.
    double playerOfflineExp();
    // Energy points for the time away (at most offlineTimeLimit), added up to the maximum.
    int playerOfflineEnergy();
    // The offline settlement of a returning player, in the popup's order:
    // time away, experience, energy. Raises updateHUDEnergy when energy came back.
    OfflineReport settleOfflineRewards();
    // Today's local date is later than that of the last refresh.
    bool checkIsNewDay() const;
    void refreshDailyRecords();
    // The main loop's check: refreshes when a new day began; true when it did.
    bool checkDailyRefresh();

    // ---- LianQi realm (RunDataLianQi.cpp) ----

    void initLianQiNormalWeights();
    void initLianQiADWeights();

    // ---- DaoJi realm (RunDataDaoJi.cpp) ----

    void setDaoJiAttrs();

    // ---- JinDan realm (RunDataJinDan.cpp) ----

    void initJinDanAttrs();

    // ---- LianXu realm (RunDataLianXu.cpp) ----

    void initLianXuData();

    // ---- HeTi realm (RunDataHeTi.cpp) ----

    void initHeTiData();

    // ---- Rewarded-video counters and bonus (RunDataAD.cpp) ----

    // On: 2x cultivation for adEffectTime more; off: back to 1x, times cleared.
    void toggleADStat(bool isOn);
    std::int64_t getADExpRemainingTime() const;  // seconds
    bool checkADExpIsExpired() const { return getADExpRemainingTime() <= 0; }
    // Pads adCountRecords with 0s to the number of count-reward rows.
    void initADCountRewards();

    // ---- Sign-in calendar (RunDataSign.cpp) ----

    // One 0 per day row, when the list is still empty.
    void initSignRecords();

    // ---- Gift codes (RunDataGiftCode.cpp) ----

    // Pads giftCodeRewards with 0s to the number of gift-code rows.
    void initGiftCodeRewards();

    // ---- Technique books (RunDataBook.cpp) ----

    // Opens every slot whose unlock level is reached; slots never close.
    void checkBookUnlock();
    // At the start of a returning player's main game: the slots whose book is
    // still being learned get their learning routine back (toggleAutoLearnBook).
    void offlineLearningBooks();

    // ---- Workshops (RunDataManufactory.cpp) ----

    void initManufactoryByType(int mType);
    // Stamps offlineTime on every active workshop (the save step at pause or exit).
    void updateSManufactoryOfflineTime();

    // ---- Exploration cards and maps (RunDataExplore.cpp) ----

    // Appends a new map record on the board; does not look for an existing one.
    void updateSExploreCardById(int ecId);
    // Weighted lottery: the first index whose running sum exceeds a draw in
    // [0, total); 0 when every weight is 0.
    static int getLotteryResult(const std::vector<int>& weights);

    // ---- Shops (RunDataShop.cpp) ----

    // Rebuilds the open shops from the player's level.
    void updateAccessShopList();
    // Creates the stored shop of sId unless it exists.
    void initSShopById(int sId);
    // The stored shop of the highest open shop, or null while none is open.
    StorageShop* latestSShop();
    // The bought-once list of the shop the market shows, or null.
    std::vector<int>* cntSShopRPR();
};

}  // namespace lingka
