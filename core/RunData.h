// RunData: the player's record (playerData), the game's tuning constants and
// the rules that read and change the record. Each subsystem's rules are a
// section below and a file in the subsystem's folder of core/ (progress/,
// crafting/, explore/, realms/, rewards/, shop/, board/), named in the section.
//
// The board and the storage lists are the record's own (boardEntries(),
// shopRecords() ... manufactoryRecords()): what a rule puts there is what the
// next save writes. A rule that refuses the player's action returns an
// Outcome with the message for its caller to show. Time comes from services().clock, draws
// from RandomDraws::intBetween, tables from GameFiles.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/board/CardEntry.h"
#include "core/EventManager.h"
#include "core/Outcome.h"
#include "core/data/PlayerRecord.h"
#include "core/Singleton.h"
#include "core/data/Tables.h"
#include "core/board/Board.h"
#include "lingka/BuildSettings.h"

namespace lingka {

// Additions that must never wrap: spirit stones, energy and experience stop
// at the type's limit instead.
int addSaturating(int value, std::int64_t delta);
double addSaturating(double value, double delta);
// Time arithmetic on saved stamps, which may hold any 64-bit value: the
// result stops at the type's limits instead of wrapping.
std::int64_t addSaturating(std::int64_t a, std::int64_t b);
std::int64_t subSaturating(std::int64_t a, std::int64_t b);

// What a realm action did; done, with the text its popup reveals (empty for
// realms that reveal nothing).
struct RealmOutcome : Outcome {
    std::string text;
};

// A YuanYing roll; done, with what dropped, already on the board.
struct YuanYingRoll : Outcome {
    std::vector<Goods> drops;
};

// What a returning player got for the time away, with the popup's text.
struct OfflineReport {
    std::int64_t seconds = 0;  // time away, uncapped; 0 when the clock went back
    double exp = 0;
    int energy = 0;          // points earned, even those the maximum swallowed
    int energyRestored = 0;  // points that actually came back
    bool capped = false;     // the time away passed the 12-hour limit
    std::string text;
};

// What a player's action on goods did (selling, using, feeding, wearing ...).
// The board's part of it is raised as boardChanged in the same step, so the
// board shows the record.
struct GoodsResult : Outcome {
    BoardChange board;  // what the board redraws (already raised)
};

// A done result; its board part, when it names anything, is raised as
// boardChanged now.
GoodsResult goodsDone(BoardChange board = {});

// The two kinds of furnace; they follow one rule and differ in their tables,
// records and texts.
enum class FurnaceKind { medicine, equipment };

// A furnace's state as its card and popup show it.
struct FurnaceView {
    int ccId = 0;
    int uniqueId = 0;
    int materialValue = 0;
    int productNum = 0;
    int condition = 0;         // value one product takes
    int materialCapacity = 0;  // most value held
    int productCapacity = 0;   // most products waiting
    std::vector<std::pair<int, int>> products;  // ccId and weight, in table order
};

// What the readiness check found.
enum class FurnaceReadiness { missing, producing, started, outputFull, idle };

// A product made by a furnace's cycle.
struct FurnaceMade {
    FurnaceKind kind = FurnaceKind::medicine;
    int uniqueId = 0;
};

// The outcome of using pills or alchemy materials from the pill popup.
struct UseResult : GoodsResult {
    std::string tip;  // "+15攻击 +6防御 " or "+50修为"
    int held = 0;     // what is left afterwards
};

// One attribute row of the equipment popup: the new piece's value, compared
// with the worn piece's value of the same attribute type when one is worn.
struct EquipmentAttrRow {
    int type = 0;  // 1 to 10
    std::string name;
    std::string value;
    int diff = 0;        // new minus worn (0 when nothing is compared)
    bool lost = false;   // only the worn piece has it: replacing gives it up
};

// One element of a drop list cell: catalogue id, count range ("1-3") and weight.
struct DropElement {
    int ccId = 0;
    std::string range;
    int weight = 0;
    bool operator==(const DropElement&) const = default;
};

// What a tap on a map did. A refused tap changed nothing; a drop or a
// battle spent one energy.
struct ExploreTap : Outcome {
    enum class Kind { drop, battle };
    Kind kind = Kind::drop;
    bool dropped() const { return done && kind == Kind::drop; }
    bool fought() const { return done && kind == Kind::battle; }
    Goods drop;           // drop: the goods, already on the board
    bool dropIsPill = false;
    NPCData monster;      // battle
    bool isBoss = false;
};

// What confirming a battle settled.
struct BattleSettlement {
    std::vector<Goods> drops;  // won: what the monster dropped, already handed to the board
    bool bossBeaten = false;   // the map is finished: next map and menu card granted
};

// What one tick of a technique-book slot did. A slot left as it was has no
// levels and neither flag.
struct BookSlotTick {
    int levels = 0;  // levels gained now
    // The book's attribute (1 to 10), its gain a level and its name.
    int attrType = 0;
    int effect = 0;
    std::string name;
    bool finished = false;  // the top level is reached: the book is done, its slot free
    bool stopped = false;   // the book cannot be learned on: its slot was freed
};

// What a cultivation tick did besides the experience.
struct CultivationTick {
    bool healthRestored = false;  // health was below full and came back a little
};

// What the map collection's repair did.
// Done always: with the map granted, or with the notice that nothing needed mending.
struct MapRepair : Outcome {
    int grantedMap = 0;  // the map granted (37); 0 when nothing was mended
    BoardChange board;   // the board's part of a grant, already raised
};

// Where the market's previous or next button leads: refused (it stays
// where it is), or the shop to show.
struct ShopStep : Outcome {
    int shopId = 0;
};

// One purchase of a shop's goods: what arrives and what it costs.
struct ShopPurchase {
    bool valid = false;  // false: the shop does not sell it (that way)
    int ccId = 0;
    int count = 0;  // items delivered
    int cost = 0;   // spirit stones
    bool onceOnly = false;
};

class RunData : public Singleton<RunData> {
public:
    RunData();

    // ---- Enumerations (card-entry and menu numbers) ----

    enum class menuType : int { maps = 70000, storageRing, shop, character, videoShop };
    enum class commonCardType : int {
        explore = 50000,
        currency,
        common_material,
        book,
        blueprint,
        medicine_furnace_material,
        equipment_furnace_material,
        medicine_furnace,
        equipment_furnace,
        medicine,
        equipment,
        manufactory,
        extra_level,
        extra_level_exp,
        gift_card,
    };
    // Every commonCardType value in declaration order; element t - 1 is card type t.
    static const std::array<int, 15> cardTypeValues;
    static int cardTypeValueAt(int idx) { return cardTypeValues.at(static_cast<std::size_t>(idx)); }

    // ---- Constants (times in seconds) ----

    static constexpr std::string_view versionText = build::kVersionText;
    static constexpr bool releaseMode = build::kReleaseMode;
    static constexpr std::string_view tapReviewUrl = build::kReviewUrl;
    static constexpr std::int64_t releaseTime = build::kReleaseTime;  // Unix seconds
    static constexpr float autosaveInterval = 10;
    static constexpr float dailyCheckInterval = 15;
    static constexpr int offlineTimeLimit = 43200;
    static constexpr float hudClockInterval = 2;
    static constexpr float energyInterval = 300;  // seconds per energy point
    static constexpr int ringCapacity = 24;
    static constexpr int lastMapId = 45;
    static constexpr int highestShownShop = 10;
    static constexpr int dragPlaceholderCount = 5;
    static constexpr int boardRows = 6;
    static constexpr int baseBoardColumns = 4;
    // The most columns the game grants: a new board has them all.
    static constexpr int maxBoardColumns = 12;
    static constexpr int onBoardLocation = 99;
    static constexpr int expVideosPerDay = 8;
    static constexpr int energyVideosPerDay = 5;
    static constexpr int otherVideosPerDay = 3;
    static constexpr std::int64_t videoBonusSeconds = 10800;
    static constexpr int videoBaseEnergy = 30;
    static constexpr int videoBaseStones = 10000;
    static constexpr int videoMaterialCount = 30;
    static constexpr std::array<std::string_view, 5> menuNames{"坤舆万图集", "储物戒指", "坊市", "修仙人物", "天道商店"};
    static constexpr int manufactoryMaxPileSeconds = 43200;
    static constexpr std::array<std::string_view, 3> manufactoryTypeNames{"灵脉", "灵药园", "矿脉"};
    static constexpr std::array<int, 3> manufactoryMaxLevels{13, 13, 13};
    static constexpr int manufactoryCycleSeconds = 120;
    static constexpr std::array<std::string_view, 10> commonAttrs{"修炼速度", "攻击", "防御", "生命", "闪避",
                                                                  "命中",     "暴击", "爆伤", "连击", "反伤"};
    static constexpr std::array<std::string_view, 11> medicineAttrs{"修为", "疗伤", "攻击", "防御", "生命", "闪避",
                                                                    "命中", "爆伤", "暴击", "连击", "反伤"};
    static constexpr std::array<std::string_view, 10> lianqiAttrs{"修为", "攻击", "防御", "生命", "闪避",
                                                                  "命中", "暴击", "爆伤", "连击", "反伤"};
    static constexpr int shopShowNum = 12;
    static constexpr std::array<std::string_view, 6> equipmentSlotNames{"武器", "衣服", "项链", "手镯", "戒指", "鞋子"};
    static constexpr int bookTotalNum = 5;
    static constexpr std::array<int, 5> bookUnlockLevels{1, 1, 31, 41, 51};
    static constexpr float reflectDamageShare = 0.05f;
    static constexpr float furnaceCycleSeconds = 5;
    static constexpr std::array<int, 9> tipLevels{11, 21, 31, 41, 51, 61, 71, 81, 91};
    static constexpr std::array<std::string_view, 9> tipLevelNames{"炼气", "道基", "金丹", "元婴", "化神",
                                                                   "练虚", "合体", "大乘", "散仙"};
    static constexpr int lianqiDrawsPerDay = 8;
    static constexpr int lianqiVideosPerDay = 5;
    static constexpr std::array<int, 9> lianqiCosts{1000, 2000, 5000, 20000, 50000, 200000, 500000, 2000000, 9999};
    static constexpr int daojiVideosPerDay = 3;
    static constexpr int jindanVideosPerDay = 3;
    static constexpr int jindanMaxLevel = 300;
    static constexpr std::array<int, 5> jindanMaterialIds{91, 89, 93, 90, 92};
    static constexpr int yuanyingCost = 20;
    static constexpr int yuanyingRollsPerDay = 3;
    static constexpr int yuanyingVideosPerDay = 3;
    static constexpr int huashenCost = 20;
    static constexpr int huashenInsightsPerDay = 2;
    static constexpr int huashenVideosPerDay = 3;
    static constexpr std::array<std::string_view, 5> lianxuLawNames{"金", "木", "水", "火", "土"};
    static constexpr int lianxuDrawPrice = 50000;
    static constexpr std::array<int, 2> lianxuDrawPoints{3, 8};  // inclusive range
    static constexpr std::array<int, 2> lianxuVideoPoints{5, 8};      // inclusive range
    static constexpr int lianxuPointsPerLevel = 10;
    static constexpr int lianxuVideosPerDay = 5;
    static constexpr std::array<std::string_view, 8> hetiLawNames{"金之", "木之", "水之", "火之",
                                                                 "土之", "时间", "空间", "轮回"};
    static constexpr int hetiDrawPrice = 100000;
    static constexpr std::array<int, 2> hetiDrawPoints{9, 14};  // inclusive range
    static constexpr std::array<int, 2> hetiVideoPoints{11, 14};     // inclusive range
    static constexpr int hetiPointsPerLevel = 10;
    static constexpr int hetiAdvancedPointsPerLevel = 30;
    static constexpr int hetiVideosPerDay = 5;
    static const std::array<std::string_view, 78> firstNames;
    static const std::array<std::string_view, 108> lastNames;

    // The top main level: a rule, not a table value.
    static constexpr int maxMainLevel = 100;
    // The card entry of an empty slot.
    static constexpr std::string_view emptyCardEntry = "n";

    // ---- Live state ----

    PlayerRecord playerData;  // replaced wholesale by a successful load

    // The record's board and storage lists, in the order of shopRecords ... manufactoryRecords.
    std::vector<std::string>& boardEntries() { return playerData.boardEntries; }
    std::vector<ShopRecord>& shopRecords() { return playerData.shopRecords; }
    std::vector<MaterialRecord>& materialRecords() { return playerData.materialRecords; }
    std::vector<MedicineRecord>& medicineRecords() { return playerData.medicineRecords; }
    std::vector<BookRecord>& bookRecords() { return playerData.bookRecords; }
    std::vector<EquipmentRecord>& equipmentRecords() { return playerData.equipmentRecords; }
    std::vector<BlueprintRecord>& blueprintRecords() { return playerData.blueprintRecords; }
    std::vector<MapRecord>& mapRecords() { return playerData.mapRecords; }
    std::vector<MedicineFurnaceRecord>& medicineFurnaceRecords() { return playerData.medicineFurnaceRecords; }
    std::vector<EquipmentFurnaceRecord>& equipmentFurnaceRecords() { return playerData.equipmentFurnaceRecords; }
    std::vector<ManufactoryRecord>& manufactoryRecords() { return playerData.manufactoryRecords; }

    int extraBoardColumns = 0;  // board columns beyond baseBoardColumns
    int expMultiplier = 1;      // cultivation multiplier: 2 while the video bonus runs
    std::vector<ShopData> openShops;  // shops open at the player's level, in table order
    int openShopCount = 1;                       // number of open shops
    bool wornEquipmentChanged = false;  // worn equipment changed: the player screen rebuilds it
    std::vector<int> lianqiNormalWeights;  // tier weights of the ordinary LianQi draw (tiers 1 to 6)
    std::vector<int> lianqiVideoWeights;      // tier weights of the video LianQi draw (tiers 3 to 6)
    ExtraLevelDaoJi daojiLevelRow;  // the DaoJi row of the player's DaoJi level; blank at level 0

    // ---- Run state and new game (RunData.cpp) ----

    // The device clock is not before the release moment.
    bool isClockAfterRelease() const;
    // New game: player setup, board, sign-in and video-count records.
    void startNewGame();
    void initPlayerRecord();
    // A loaded record (enteredMainGame != 0) is bound; a new one gets the first board.
    void initBoard();
    // Binds the run state to the record now in playerData. The record is outside
    // input (anyone can sign a save), so first it is repaired: the board's size
    // brought into the range the game reaches, mainLevel into the level table,
    // every level-derived field rebuilt from the level row and the final
    // attributes from their sources, and the cards every board carries put back.
    void bindLoadedRecord();
    // The level part of that repair; false (and nothing changed) without a level table.
    bool repairLevelData();
    // LianQi weights, the first map's record and the open shops, at every start.
    void initPlayerResources();
    // Puts the run state into the record before a save at pause or exit.
    void storeRunState();
    // Seconds since the record was created.
    std::int64_t playerGameSeconds() const;
    // A random name, also stored as the player's name.
    std::string getRandomName();
    void setMusicVolume(float v) { playerData.bgmVolume = v; }
    void setSoundsVolume(float v) { playerData.soundsVolume = v; }

    // ---- Experience, levels and attributes (progress/Level.cpp) ----

    // First row of that level, or null.
    static const PlayerLevelData* levelRow(int lv);
    // Copies the row of the current mainLevel (lv is not used); false, with an
    // error log and nothing changed, when the row is missing.
    bool applyLevelRow(int lv = 0);
    bool hasExpForNextLevel() const { return playerData.currentExp >= playerData.upgradeExp; }
    bool isBelowMaxLevel() const { return playerData.mainLevel < maxMainLevel; }
    // The breakthrough; the surplus experience carries over. False when refused
    // (top level, or a level row missing from the table).
    bool playerUpgrade();
    // One tick's experience, at the video bonus's multiplier.
    void playerGainExp();
    // The cultivation timer's tick (every expInterval of game time): the experience
    // and, while health is not full, its recovery.
    CultivationTick tickCultivation();
    bool isAutoCultivating() const { return playerData.autoExp == 1; }
    void setAutoCultivating(bool on) { playerData.autoExp = on ? 1 : 0; }
    // Recomputes the ten final attributes from every contribution.
    void updatePlayerAttrs();
    // After a battle: hp when won, 1 when lost.
    void storeBattleHealth(bool playerWin, int hp) { playerData.currentHealth = playerWin ? hp : 1; }
    // True while health is not full.
    bool isHealthBelowFull() const { return playerData.currentHealth < playerData.finalHealth; }
    // 1 % of the final health per tick, truncated.
    void restoreHealth();
    void clampHealth();
    // The level-up tip lines: cultivation, attack, defense, health, dodge,
    // accuracy, crit, crit damage, double hit, reflect. Empty when the
    // current or the previous level row is missing.
    std::vector<std::string> getPlayerUpgradeTips() const;

    // ---- Energy, currency, offline progress and daily refresh (progress/EnergyAndDaily.cpp) ----

    // A gain is capped at maxEnergy; a spend is not tested (callers test first).
    void updateEnergy(int n, bool isObtain);
    // The energy timer's point: +1 below the maximum; false (logged) when full.
    bool tickEnergy();
    bool hasEnergy() const { return playerData.currentEnergy > 0; }
    bool isEnergyFull() const { return playerData.currentEnergy >= playerData.maxEnergy; }
    bool hasEnergyFor(int cost) const { return playerData.currentEnergy >= cost; }
    std::string energyText() const;  // "灵力:{0}/{1}"
    void clearEnergy() { playerData.currentEnergy = 0; }
    int stonesHeld() const { return playerData.mainCurrency; }
    bool canAfford(int price) const { return playerData.mainCurrency >= price; }
    // A negative price always lowers the stones; a spend is not tested here.
    void updateCurrency(int price, bool isObtain);
    void clearCurrency() { playerData.mainCurrency = 0; }
    // Seconds since the game last went to the background or quit.
    std::int64_t secondsAway() const;
    // Experience for the time away (at most offlineTimeLimit), added to currentExp.
    double addOfflineExp();
    // Energy points for the time away (at most offlineTimeLimit), added up to the maximum.
    int addOfflineEnergy();
    // The offline settlement of a returning player, in the popup's order:
    // time away, experience, energy; the time away is then paid up to now
    // (offlineTime = now), so no later start pays it twice. Raises
    // updateHUDExp, and updateHUDEnergy when energy came back.
    OfflineReport settleOfflineRewards();
    // Today's local date is later than that of the last refresh.
    bool isNewDay() const;
    void refreshDailyRecords();
    // The main loop's check: refreshes when a new day began; true when it did.
    // A refresh stamp later than now (a clock once far ahead) is brought back
    // to now without a refresh, so the next real new day refreshes.
    bool refreshIfNewDay();

    // ---- Realms: what they share (realms/Realms.cpp) ----
    //
    // A realm's ordinary and video actions are whole rules here: a refused one
    // changes nothing and names its warning. A video action is asked first
    // (…ADRefusal, before the video is shown) and granted after the video in
    // one step (…ADReward), whether or not its popup is still open.

    // The first index of tipLevels above the main level; 0 past the last.
    int nextRealmTipIdx() const;
    // The player screen's line: the levels to the next realm card, from 91 to
    // 99 the levels to the top, at the top its message.
    std::string getLevelTipText() const;

    // ---- LianQi realm (realms/LianQi.cpp) ----

    void initLianQiNormalWeights();
    void initLianQiVideoWeights();
    bool lianqiDrawsUsedUp() const { return playerData.lianqiData.normalRecord >= lianqiDrawsPerDay; }
    void countLianQiDraw() { ++playerData.lianqiData.normalRecord; }
    bool lianqiVideosUsedUp() const { return playerData.lianqiData.videoRecord >= lianqiVideosPerDay; }
    void countLianQiVideo() { ++playerData.lianqiData.videoRecord; }
    // The price of the next ordinary draw; 9999 once the day's draws are made.
    // A counter out of range (a tampered save) reads as the nearest end.
    int lianqiDrawPrice() const;
    // Spends the price of the next draw; false, changing nothing, when the stones are short.
    bool payLianQiDraw();
    // Adds the gain of one attribute type of the row (1 to 10; others do nothing).
    void addLianQiGain(int type, const ExtraLevelLianQi& row);
    // A draw picks a tier by weight (tiers 1 to 6, or 3 to 6 for a video
    // draw), then one of its rows at random, and adds the row's gains; a tier
    // with no row refuses the draw with nothing spent. The text is the row's desc.
    // The ordinary draw: the day's limit, the price, then the draw; the row is
    // picked before the price is paid.
    RealmOutcome lianqiNormalDraw();
    Outcome lianqiVideoRefusal() const;
    RealmOutcome lianqiVideoReward();

    // ---- DaoJi realm (realms/DaoJi.cpp) ----

    void setDaoJiAttrs();
    // The row of the DaoJi level; null at level 0.
    const ExtraLevelDaoJi* daojiRow() const;
    // The row of the next level; null at the top level.
    const ExtraLevelDaoJi* daojiNextRow() const;
    // Adds DaoJi experience and rises every level it pays for; at the top it only accumulates.
    void updateDaoJiExp(std::int64_t exp);
    // One level (currentExp untouched); false, changing nothing, at the top level.
    bool upgradeDaoJi();
    bool daojiVideosUsedUp() const { return playerData.daojiData.videoRecord >= daojiVideosPerDay; }
    void countDaoJiVideo() { ++playerData.daojiData.videoRecord; }
    // A realm-experience stack let go over the DaoJi card: all of it goes in
    // (count x effect1), its record is deleted and its card leaves the
    // board. Returns the experience added, 0 when there was no such stack.
    std::int64_t feedDaoJi(int ccId);
    Outcome daojiVideoRefusal() const;
    RealmOutcome daojiVideoReward();

    // ---- JinDan realm (realms/JinDan.cpp) ----

    void initJinDanAttrs();
    // The row of level lv; null outside 1 to 300.
    static const ExtraLevelJinDan* jindanRow(int lv);
    // attrValues[idx] = the idx column of the row of level lv (0 without a row).
    void setJinDanAttrValue(int idx, int lv);
    int jindanMaterialHeld(int idx) const;
    // True while the attribute is below the top level.
    bool isJinDanAttrBelowMax(int idx) const;
    // The material in hand pays for the attribute's next level.
    bool canUpgradeJinDanAttr(int idx) const;
    // One level of attribute idx paid with its material (checked first); the
    // material's count is lowered in place, and a stack used up leaves the
    // board. True when the material is used up.
    bool upgradeJinDanAttr(int idx);
    // The video's free level on every attribute below the top.
    void jindanVideoUpgrade();
    int jindanAttrLevel(int idx) const;
    int jindanAttrValue(int idx) const;
    bool jindanVideosUsedUp() const { return playerData.jindanData.videoRecord >= jindanVideosPerDay; }
    void countJinDanVideo() { ++playerData.jindanData.videoRecord; }
    Outcome jindanVideoRefusal() const;
    RealmOutcome jindanVideoReward();

    // ---- YuanYing realm (realms/YuanYing.cpp) ----

    // The row of the YuanYing level; null at level 0.
    const ExtraLevelYuanYing* yuanyingRow() const;
    // The row of the next level; null at the top.
    const ExtraLevelYuanYing* yuanyingNextRow() const;
    bool hasNoYuanYingLevel() const { return playerData.yuanyingData.level <= 0; }  // no level yet
    // The pills in hand pay for the next level.
    bool canPayYuanYingUpgrade() const;
    // One level paid with the next row's pills: "已满级", "材料不足", or done
    // (the pill's count is lowered; the board then refreshes or removes its card).
    RealmOutcome upgradeYuanYing();
    bool yuanyingRollsUsedUp() const { return playerData.yuanyingData.normalRecord >= yuanyingRollsPerDay; }
    void countYuanYingRoll() { ++playerData.yuanyingData.normalRecord; }
    bool yuanyingVideosUsedUp() const { return playerData.yuanyingData.videoRecord >= yuanyingVideosPerDay; }
    void countYuanYingVideo() { ++playerData.yuanyingData.videoRecord; }
    // Why a roll (isAD: a video roll) may not go ahead: "先升级", the day's
    // limit, too little energy, a board that could not take what it may drop.
    Outcome yuanyingRollRefusal(bool isAD) const;
    // The rolls: checked, paid, rolled and handed to the board in one step.
    YuanYingRoll yuanyingNormalRoll();
    YuanYingRoll yuanyingVideoRoll();

    // ---- HuaShen realm (realms/HuaShen.cpp) ----

    // The next insight's count: + 1, at most 300.
    void upgradeHuaShenLevel();
    // The row of the insight count; null when the table has none.
    const ExtraLevelHuaShen* huashenRow() const;
    // The gains of the count's row, for good.
    void upgradeHuaShen();
    bool huashenInsightsUsedUp() const { return playerData.huashenData.normalRecord >= huashenInsightsPerDay; }
    void countHuaShenInsight() { ++playerData.huashenData.normalRecord; }
    bool huashenVideosUsedUp() const { return playerData.huashenData.videoRecord >= huashenVideosPerDay; }
    void countHuaShenVideo() { ++playerData.huashenData.videoRecord; }
    // The outcome's text of a row.
    static std::string huashenResultText(const ExtraLevelHuaShen& row);
    // The energy insight: the day's limit, 20 energy, then the next row (refused
    // with nothing spent when the table lacks it).
    RealmOutcome huashenNormalInsight();
    Outcome huashenVideoRefusal() const;
    RealmOutcome huashenVideoReward();

    // ---- LianXu and HeTi, the law realms (realms/LawRealms.cpp) ----
    //
    // One rule with two sets of parameters: five element laws (LianXu) or
    // eight laws (HeTi). A draw adds a random gain of insight to a random law.
    // The ordinary draw costs price x the day's counter, read at the moment
    // of the press.

    void initLianXuData();
    int lianxuDrawCost() const;
    RealmOutcome lianxuNormalDraw();
    Outcome lianxuVideoRefusal() const;
    RealmOutcome lianxuVideoReward();

    void initHeTiData();
    int hetiDrawCost() const;
    RealmOutcome hetiNormalDraw();
    Outcome hetiVideoRefusal() const;
    RealmOutcome hetiVideoReward();

    // ---- Rewarded-video counters and bonus (rewards/Videos.cpp) ----
    //
    // The five offers of the video shop, by their index in videosToday. What a
    // video pays for is checked before the video is shown (limit, a board
    // slot, a table row) and granted in one step once it paid: the popup
    // that asked may be closed by then.

    enum class VideoOffer : int { exp = 0, energy, currency, medicineMaterial, equipmentMaterial };
    static constexpr int videoOfferCount = 5;
    static constexpr int videoShopMaxStage = 8;  // the highest stage with its own materials
    // Daily videos of offer idx (0 to 4); 0 for any other index.
    static int videoOfferLimit(int idx);
    // Offer idx reached its daily limit (an index outside 0 to 4 always has).
    bool videoOfferUsedUp(int idx) const;
    void countOfferVideo(int idx);
    // Every rewarded video that paid, realms included, counts once.
    void countPaidVideo();
    // On: 2x cultivation for videoBonusSeconds more, from now or from the running
    // bonus's end, whichever is later; off: back to 1x, times cleared.
    void setVideoBonus(bool isOn);
    std::int64_t videoBonusSecondsLeft() const;  // seconds
    bool isVideoBonusOver() const { return videoBonusSecondsLeft() <= 0; }
    // The clock's look at the bonus: a running one past its end is switched
    // off (setVideoBonus(false)); true when it ended now.
    bool endExpiredVideoBonus();
    // The row of material type mType (6 alchemy, 7 forging) for the stage
    // (above 8 counts as 8); null when the table has none.
    static const VideoShopItem* videoShopMaterial(int mType, int stage);
    static int videoEnergyGain(int stage) { return videoBaseEnergy + 2 * std::max(stage, 0); }
    static int videoStonesGain(int stage) { return videoBaseStones + 2000 * std::max(stage, 0); }
    // Whether offer idx can be watched for now: "今日已看满", "卡池已满", or
    // "暂无奖励" for a material the table lacks. The cooldown and the video's
    // readiness are the caller's.
    Outcome videoOfferRefusal(int idx, int stage) const;
    // A paid shop video: counted, granted, and the lifetime total raised.
    // False (nothing changed) for an index outside 0 to 4 or a missing row.
    bool grantOfferVideo(int idx, int stage);

    // Pads videoCountRewardsClaimed with 0s to the number of count-reward rows.
    void initVideoCountRewards();
    static const std::vector<VideoCountReward>& getVideoCountReward();
    void markVideoCountRewardClaimed(int adcId);
    // The count reward at position idx: "已领取", "未到达该次数", "卡池已满",
    // or granted and marked.
    Outcome claimVideoCountReward(int idx);

    // Whether a reward's goods would all arrive: "卡池已满", or "没有该奖励"
    // (logged) for a card the catalogue does not know.
    Outcome rewardGoodsRefusal(const std::vector<Goods>& goods) const;

    // ---- Sign-in calendar (rewards/SignIn.cpp) ----
    //
    // Days count in China time (UTC+8) whatever the device's zone: day d
    // opens at 08:00 China time, d - 1 days after the registration date.

    static constexpr std::int64_t signZoneOffset = 8 * 3600;
    static constexpr std::int64_t signOpenHour = 8;
    // Pads signRecords with 0s to the number of day rows (a new game and every load).
    void initSignRecords();
    static const std::vector<SignReward>& getSignRewards();
    // Day d's opening moment has come.
    bool isSignInDayOpen(int cntDay) const;
    // It is 08:00 China time or later (d is not used).
    bool isPastSignInHour(int cntDay) const;
    void markSignInClaimed(int cntDay);
    // Day d: "已领取", "没到时间", "没到刷新时间", "卡池已满", or granted and marked.
    Outcome claimSignInReward(int cntDay);

    // ---- Gift codes and the gift card (rewards/GiftCodes.cpp) ----

    // What the gift card gives, once per player.
    static constexpr std::array<Goods, 3> giftCardRewards{Goods{3, 10000}, Goods{119, 30}, Goods{128, 30}};

    // Pads giftCodeRewards with 0s to the number of gift-code rows.
    void initGiftCodeRewards();
    // The id of the first row whose code is exactly gcStr; -1 when none.
    static int findGiftCodeId(std::string_view gcStr);
    // The row of gcId unless it was redeemed (or gcId is no row's); null then.
    const GiftCodeReward* unredeemedGiftCode(int gcId) const;
    // Past its date in the device's local calendar; a date that does not
    // read as YYYY-MM-DD counts as expired. "always" is the caller's.
    static bool isGiftCodeExpired(const GiftCodeReward& row);
    void markGiftCodeRedeemed(int gcId);
    // A row's one to three rewards.
    static std::vector<Goods> getGiftCodeGoods(const GiftCodeReward& row);
    // What the settings popup's button does with the typed text, in order:
    // "请输入兑换码", "无效兑换码", "已领取", "兑换已失效", "卡池已满"; or
    // the row, marked and granted.
    struct GiftCodeResult : Outcome {
        std::vector<Goods> goods;  // granted
    };
    GiftCodeResult redeemGiftCode(std::string_view input);
    bool isGiftCardUnclaimed() const { return playerData.giftCardClaimed == 0; }
    void markGiftCardClaimed() { playerData.giftCardClaimed = 1; }
    // The gift card's reward: "已领取", "卡池已满", or granted and marked.
    Outcome claimGiftCard();
    // A gift card, claimed, leaves its slot when its popup closes; nothing
    // when that slot holds no gift card any more.
    void removeGiftCard(int slot);
    static constexpr int giftCardType = 15;

    // ---- Card catalogue and card entries (board/BoardEntries.cpp) ----

    // Catalogue and detail lookups: the first row that matches, or null.
    static const CommonCard* getCommonCardById(int ccId);
    static std::string cardNameOf(int ccId);  // "" when unknown
    static int cardSubIdOf(int ccId);             // 0 when unknown
    static int cardTypeOf(int ccId);              // 0 when unknown
    // 0 when no catalogue card has that type and subId.
    static int cardIdBySubId(int cType, int ccsId);
    static const BlueprintRecipe* getBlueprintRecipe(int bpcId);
    static const MedicineFurnace* getMedicineFurnaceById(int furnaceId);
    static const EquipmentFurnace* getEquipmentFurnaceById(int furnaceId);
    static const EquipmentItem* getEquipmentItemById(int eId);
    static const BookItem* getBookItemById(int bId);
    static const MedicineItem* getMedicineItemById(int ccId);
    // The type value of ccId's card (50000 to 50014), 0 when unknown.
    static int cardTypeValue(int ccId);

    // "c-" + type value + "-" + ccId + "-" + (isMC ? ccId : instanceId); isMC for a
    // stacking card. "" (which no slot matches) when ccId is unknown.
    static std::string cardEntryText(int ccId, bool isMC, int instanceId);
    // The first slot holding exactly that entry, or -1.
    int slotOfCard(int ccId, bool isMC, int instanceId) const;
    static std::string menuCardEntry(int mType) { return CardEntry::menu(mType).text; }
    // The first slot holding menu card mType, or -1.
    int slotOfMenuCard(int mType) const;
    // The first slot holding exactly this entry text, or -1.
    int slotOfEntry(std::string_view entry) const;
    bool hasEmptySlot() const { return firstEmptySlot() >= 0; }
    int emptySlotCount() const;
    int firstEmptySlot() const;  // -1 on a full board
    void updateExtraBoardColumns() { extraBoardColumns = playerData.boardColumns - baseBoardColumns; }

    // The entry of a slot read against the tables: a catalogue entry whose
    // card is missing, or whose card type is not the entry's, is inert. A
    // slot outside the board reads as inert too.
    // A catalogue card whose record is missing (a damaged save) reads as inert too.
    CardEntry slotEntry(int slot) const;
    static CardEntry readCardEntry(std::string_view text);
    // Whether the record holds what a catalogue card's entry stands for: its
    // map, stack, pill or unique piece (the other kinds carry it in the entry).
    static bool recordHolds(const PlayerRecord& record, const CardEntry& entry);

    // The stored record of a card entering the board, by its card type; returns
    // the entry's last field for an instance card (unique id), the bookId for
    // a book, 0 for a pill and ccId for the rest. ccTypeIdx is the type value.
    int addStoredRecord(int ccTypeIdx, int ccId, int num);

    // After a load: the columns are brought between baseBoardColumns and
    // maxBoardColumns (a width below the base becomes a new board's) and
    // boardSlotCount made boardRows x columns before any slot is made; a board shorter than that is padded with "n", a longer one
    // widens up to the most columns and then gives up empty slots from its end
    // (a card past the largest board is logged as lost); every inert entry is
    // logged and kept, and cards owed to the player are placed.
    void repairBoardEntries();

    // ---- Materials and the storage ring (crafting/Materials.cpp) ----

    MaterialRecord* findMaterial(int ccId);
    const MaterialRecord* findMaterial(int ccId) const;
    int materialCount(int ccId) const;
    // Creates the record when there is none (on the board, count 0), then sets
    // (isModify) or adds mNum. A record kept in the ring stays there. Returns ccId.
    int addOrSetMaterial(int ccId, int typeValue, int mNum, bool isModify);
    // Removes the record; one kept in the ring frees its place there.
    void deleteMaterial(int ccId);
    bool isRingFull() const { return playerData.ringItemCount >= ringCapacity; }  // the ring is full
    // Puts the record into the ring or takes it out; nothing when there is
    // no record or it is already where asked.
    void putMaterialInRing(int ccId, bool putIn);
    std::vector<MaterialRecord> materialsInRing() const;
    // unitPrice × n stones, held within an int.
    static int totalPrice(int unitPrice, std::int64_t n);
    // mType 2: health, capped at finalHealth; anything else: experience.
    void useMaterialByType(int mType, int aValue, int mNum);
    // The common-material popup: everything (keepOne false), or all but one;
    // keep-one on a stack of 1 or less sells nothing ("只剩1张").
    GoodsResult sellMaterial(int ccId, bool keepOne);
    // Out of the ring onto the board, whole; refused with cardPoolFullText on
    // a full board, and then nothing moves.
    GoodsResult takeMaterialOutOfRing(int ccId);

    // ---- Pills (crafting/Medicines.cpp) ----

    MedicineRecord* findMedicine(int ccId);
    int medicineCount(int ccId) const;
    // Creates the record when there is none, then sets (isModify) or adds num.
    void addOrSetMedicine(int ccId, int num, bool isModify);
    // Removes the record, unless the pill has a use limit (usedNum is kept).
    void deleteMedicine(int ccId);
    bool hasUseLimit(int ccId) const;  // the pill has a use limit
    int usesLeft(int ccId) const;  // uses left of the limit
    void addMedicineUses(int ccId, int useNum);
    // Effect type mType (1 to 11) of aValue for mNum pills, then updatePlayerAttrs.
    void useMedicineByType(int mType, int aValue, int mNum);
    static std::string medicineAttrName(int maIdx);
    // The numbers of an "_"-joined list of types ("3_4"); a piece that is no
    // number counts as 0, so values stay in step with their types.
    static std::vector<int> splitTypeList(std::string_view text);
    // The value a pill's row holds for effect type 1 to 11 (0 otherwise).
    static int getMedicineEffectValue(const MedicineItem& item, int mType);
    // The pill popup: n pills used (past the limit they are consumed without
    // effect), or n alchemy materials of card type 6 used.
    UseResult useMedicine(int ccId, int n);
    UseResult useMedicineMaterial(int ccId, int n);
    // The pill popup's sale of n pills or n alchemy materials (n < 1 or more
    // than held is refused with "数量不足").
    GoodsResult sellFromMedicinePopup(int ccId, int n);

    // ---- Alchemy and forging furnaces (crafting/Furnaces.cpp) ----

    // A new furnace of that catalogue card; returns its unique id.
    int addMedicineFurnace(int ccId);
    int addEquipmentFurnace(int ccId);
    MedicineFurnaceRecord* findMedicineFurnace(int furnaceId, int uiId);
    EquipmentFurnaceRecord* findEquipmentFurnace(int furnaceId, int uiId);
    // Removes the furnace and releases its unique id.
    void deleteMedicineFurnace(int furnaceId, int uiId);
    void deleteEquipmentFurnace(int furnaceId, int uiId);

    // The furnace of that kind and unique id with its table row; none when
    // the record or the row is missing.
    std::optional<FurnaceView> getFurnaceView(FurnaceKind kind, int uniqueId) const;
    // A material card let go over the furnace: as many whole items as fit
    // go in. done when any went in; board names the material's card (gone
    // when all of it went in) and the furnace's. Refused with "材料已放满"
    // when the furnace is full, and quietly (logged) for a material of no
    // value or of the other kind.
    GoodsResult feedFurnace(FurnaceKind kind, int uniqueId, int materialCcId);
    // Starts the furnace's cycle when it holds enough and has room for its
    // product; a furnace already producing goes on as it is.
    FurnaceReadiness startFurnaceIfReady(FurnaceKind kind, int uniqueId);
    // Game time passes for every producing furnace; each finished cycle adds
    // a product and the furnace goes on while it can. The products made, in order.
    std::vector<FurnaceMade> advanceFurnaces(double seconds);
    bool anyFurnaceProducing() const { return !furnaceCycles_.empty(); }
    // How far the running cycle is (0 to 1); none while the furnace is idle.
    std::optional<double> furnaceCycleProgress(FurnaceKind kind, int uniqueId) const;
    // Takes out min(waiting, 5, empty slots) products, each drawn by weight,
    // and places them on the board in this one step; the ccIds in order.
    // Refused with "没有丹药" / "没有装备" or cardPoolFullText.
    GoodsResult takeFurnaceProducts(FurnaceKind kind, int uniqueId, std::vector<int>& productsOut);
    // Sold for its price unless products wait; its material value is lost.
    GoodsResult sellFurnace(FurnaceKind kind, int uniqueId);
    static constexpr int furnaceTakeOutMax = 5;

    // ---- Blueprints and equipment (crafting/Equipment.cpp) ----

    // A new blueprint of that catalogue card; returns its unique id.
    int addBlueprint(int ccId);
    BlueprintRecord* findBlueprint(int ccId, int uId);
    void deleteBlueprint(int ccId, int uiId);
    // A roll from the type's range, both ends included; 0 outside types 2 to 10.
    static int rollEquipmentAttr(const EquipmentItem& item, int aType);
    // A new piece with freshly rolled attributes; returns its unique id.
    int addEquipment(int ccId);
    EquipmentRecord* findEquipment(int ccId, int uiId);
    void deleteEquipment(int ccId, int uiId);
    // The blueprint's materials as (ccId, needed), skipping ids of 0.
    static std::vector<std::pair<int, int>> getBlueprintMaterials(const BlueprintRecipe& row);
    // Consumes the materials (wherever they lie) and turns the blueprint's
    // card into its product in the same slot; "缺少材料" when one falls short.
    GoodsResult completeBlueprint(int ccId, int uiId);
    GoodsResult sellBlueprint(int ccId, int uiId);
    // The piece worn in slot eType (1 to 6), or null.
    EquipmentRecord* wornEquipment(int eType);
    const EquipmentRecord* wornEquipment(int eType) const;
    bool isEquipmentSlotWorn(int eType) const { return wornEquipment(eType) != nullptr; }
    // Marks the piece worn (isPlus) or not and adds or takes away its values.
    void applyWornEquipment(EquipmentRecord& cntSE, bool isPlus);
    void addEquipmentAttr(int aType, int aValue, bool isPlus);
    // The worn piece of the new piece's slot off, the new one on; the new piece.
    EquipmentRecord* swapWornEquipment(int ccId, int uiId);
    // The equipment popup's wear button: worn in an empty slot, or in place
    // of the piece worn there, whose card takes the new piece's slot.
    GoodsResult wearEquipment(int ccId, int uiId);
    // The player screen's take-off: refused with cardPoolFullText on a full
    // board, before anything moves.
    GoodsResult takeOffEquipment(int ccId, int uiId);
    // A piece of price 0 cannot be sold (not done, no message).
    GoodsResult sellEquipment(int ccId, int uiId);
    // The popup's rows for the piece, compared by attribute type with the
    // piece worn in its slot when there is one.
    std::vector<EquipmentAttrRow> equipmentAttrRows(const EquipmentRecord& piece) const;
    // 1 to 4 as integers; 5 to 10 in tenths of a percent ("2.5%"), with
    // the difference to a worn value when one is given ("2.5%(-0.5%)").
    static std::string equipmentAttrText(int type, int value, std::optional<int> worn);
    // Tenths of a percent: 15 → "1.5%", 20 → "2%" ("2.0%" with keepDecimal).
    static std::string formatTenthsPercent(std::int64_t value, bool keepDecimal = false);

    // ---- Technique books (progress/Books.cpp) ----

    // Opens every slot whose unlock level is reached; slots never close.
    void unlockBookSlots();
    // At the start of a returning player's main game: every slot's book gets
    // the levels due since it started (tickBookSlot: finished books complete,
    // a slot whose book cannot be learned on is freed), and the slots still
    // learning get their routine back (toggleAutoLearnBook).
    void catchUpBooks();
    // A new book record of that catalogue card; returns its bookId.
    int addBook(int ccId);
    bool isBookSlotUnlocked(int bIdx) const;
    // A book's name in its brackets, 《吐纳诀》, never doubled.
    static std::string bookTitle(const std::string& name);
    // The lowest open free slot, or -1.
    int firstFreeBookSlot() const;
    // The catalogue id learned in slot bIdx, 0 for a free slot or one off the list.
    int bookInSlot(int bIdx) const;
    // A slot learns ccId already.
    bool isBookBeingLearned(int ccId) const;
    // Slot pIdx takes ccId; the first copy not being learned starts now.
    void startLearnBook(int pIdx, int ccId);
    // The book popup's learn button for the card at boardSlot: refused while no
    // open slot is free or a copy of the book is being learned (a record is
    // never shared by two slots). Takes one copy off the board, starts the
    // slot and its routine (startLearnBook, toggleAutoLearnBook).
    Outcome learnBookFromCard(int ccId, int boardSlot);
    // Frees a slot whose book can no longer be learned; false when it was free.
    bool stopBookSlot(int pIdx);
    // Seconds until the book's next level is due (negative once overdue).
    std::int64_t secondsToNextBookLevel(const BookRecord& book, const BookItem& row) const;

    // ---- Book learning, the main loop's part (progress/BookLearning.cpp) ----
    //
    // One tick of a slot's learning, and what it uses. The running game's
    // routine, the catch-up at launch and the balance bot all tick through
    // tickBookSlot; the book's own rules (starting it) stay in the
    // technique-books section.

    // Slot pIdx at `now`: its book gets the levels due since it started
    // (one each learnCD, at most mostLevels of them; none while the clock is
    // behind), and a book at its top level is finished (completeLearnBook).
    // A book without a record or table row, or whose row cannot be learned
    // (learnCD, top level or attribute type invalid), is logged
    // ("功法学习中断") and its slot freed. Nothing for a free slot. The caller
    // raises the events and shows the notices.
    BookSlotTick tickBookSlot(int pIdx, std::int64_t now, int mostLevels = std::numeric_limits<int>::max());
    // Seconds until the slot's routine ticks: the rest of the period of a
    // level caught up at launch, as the player screen counts it down, else a
    // whole period (an overdue level too). None for a free slot, or one whose
    // book cannot be learned on (a tick now frees it).
    std::optional<std::int64_t> getBookSlotWait(int pIdx);

    // The book record with that catalogue id: the copy being learned when
    // there is one, else the first; null when none.
    BookRecord* findBook(int ccId);
    // level becomes upgradeLv (isModify) or grows by it; the book's
    // attribute grows by effect x upgradeLv and the final attributes are
    // recomputed. False, with nothing changed, for an attribute type outside 1 to 10.
    bool levelUpBook(BookRecord& book, const BookItem& row, int upgradeLv, bool isModify);
    // The book is finished: marked done, removed from the book list, its slot
    // freed. The record must not be used afterwards.
    void completeLearnBook(int pIdx, const BookRecord& book);

    // ---- Workshops (crafting/Manufactories.cpp) ----

    void initManufactory(int mType);
    // Stamps offlineTime on every active workshop (the save step at pause or exit).
    void stampManufactoryOfflineTime();
    ManufactoryRecord* findManufactory(int mType);
    // The table row of that type and level, or null.
    static const ManufactoryItem* manufactoryRow(int mType, int mLv);
    bool isManufactoryActive(int mType);
    // Starts the workshop's first accumulation; nothing when it works already.
    void activateManufactory(int mType);
    void upgradeManufactory(int mType);
    // Cycles ready: min(nowTime - harvestTime, 12 h) / 120 s; 0 when the clock
    // is behind the last harvest or the workshop is not working.
    int manufactoryCyclesReady(std::int64_t nowTime, int mType);
    void stampManufactoryHarvest(int mType);
    // At its top level (or unknown): no upgrade.
    bool isManufactoryAtMaxLevel(int mType);
    // Items ready now at the current level's amount.
    int getManufactoryPending(int mType);
    // The harvest button: the items ready go to the board (from the popup's
    // rectangle) and the accumulation restarts now. Refused with nothing
    // ready, or when the board could not take them (the clock is kept).
    Outcome harvestManufactory(int mType);
    // The upgrade button: spends upgradeCost and the level's material, one
    // level up. Nothing at the top level; refused with "材料不足" when short.
    Outcome upgradeManufactoryWithCost(int mType);

    // ---- Card-pool board (core/board/Board.cpp) ----
    //
    // The board's own rules are Board's; every rule here that moves cards
    // calls them and announces the change, so the board view only draws it.

    static constexpr std::string_view cardPoolFullText = "卡池已满";

    Board board() { return Board(*this); }
    const Board board() const { return Board(const_cast<RunData&>(*this)); }

    // ---- Exploration cards and maps (explore/Maps.cpp) ----

    // Appends a new map record on the board; does not look for an existing one.
    void addMapRecord(int ecId);
    static const ExploreCard* mapRow(int ecId);
    MapRecord* findMap(int ecId);
    const MapRecord* findMap(int ecId) const;
    // Into the map collection (location 1) or back on the board (99); nothing without a record.
    void putMapInCollection(int ecId, bool putIn);
    bool hasNextMap(int ecId) const { return ecId + 1 <= lastMapId; }
    // The menu value a finished map's extraDrop grants ("maps", "videoShop",
    // "storageRing" in any case, surrounding blanks and line breaks ignored), 0 for none.
    static int extraDropMenu(std::string_view extraDrop);
    // Weighted lottery: the first index whose running sum exceeds a draw in
    // [0, total); 0 when every weight is 0.
    static int weightedPick(const std::vector<int>& weights);
    static const NPCData* monsterRow(int mId);
    // The first map card (card type 1) of that explore-card id, or null.
    static const CommonCard* mapCardOf(int ecId);
    // The maps kept in the map collection, in the order they were granted.
    std::vector<MapRecord> mapsInCollection() const;
    // The repair test: exactly 36 map records, all with the boss unlocked.
    bool mapsNeedRepair() const;
    // The map collection's repair: a record stuck after map 36 is granted map
    // 37 as a boss win would (Board::grantNextMap(36)), its board change
    // raised (boardChanged); any other record gets "没有问题，无需修复".
    MapRepair repairMaps();
    // A map's progress line on its card and in the map collection:
    // "探索完成", "挑战Boss", or the percentage in its shortest form ("12.5%", "30%").
    static std::string mapProgressText(const MapRecord& map);

    // A drop list cell ("ccId_min-max_weight;" elements). An element that is
    // not three fields is skipped with an error log (the checker refuses it).
    static std::vector<DropElement> parseDropList(std::string_view text);
    // The count of a range "min-max": from min up to but not including max,
    // min when the two are equal (1-3 gives 1 or 2, 5-5 gives 5); 0 for text
    // that is not a range.
    static int rollCount(std::string_view range);

    // A tap on map ecId: refused when what it could bring needs more empty
    // slots than the board has (slotsATapMayNeed), without energy, or for a
    // map whose row cannot be played; otherwise 1 energy is spent and the
    // map's state decides. Exploring: a draw r in [0, 999], r <= battleChance
    // fights one of the map's monsters, else one drop by weighted lottery;
    // boss ready: the boss; finished: a drop. A drop is placed on the board
    // at once, flying from `from` (the card) to its stack.
    ExploreTap tapMap(int ecId, std::optional<CardRect> from = std::nullopt);
    // The most empty slots a tap could need, whatever it draws: one find, or
    // everything a won fight may drop together with a boss's next map.
    int slotsATapMayNeed(const ExploreCard& row, const MapRecord& map) const;
    // A battle's result on its map: an ordinary win adds progressValue (the
    // boss unlocks at 1000, capped there), a boss win finishes the map, any
    // defeat sends it back to 0. True for the win that finished the map.
    bool applyBattleToMap(int ecId, bool isBoss, bool isPlayerWin);

    // ---- Battle rewards (explore/Maps.cpp) ----

    // THE roll of a reward drop list, shared by won battles and the YuanYing
    // realm: every element ("ccId_min-max_chance;", chance out of 10000) is
    // tested on its own, in list order: it drops at 10000, or when the chance
    // is at least a draw in [0, 10000]; its count is rollCount. Returns
    // what dropped, in list order; the caller hands it to the board.
    std::vector<Goods> rollDrops(std::string_view dropItems);
    // The confirm of a battle, in one step: the player's health stored
    // (health left after a win, 1 after a defeat), the map's result, and for
    // a win the monster's drops rolled and placed. A boss win then grants the
    // next map and the map's menu card, each of which waits (in the map
    // collection, or as an owed card) when the drops took the last slots.
    BattleSettlement confirmBattle(int ecId, const NPCData& monster, bool isBoss, bool playerWin,
                                   std::int64_t playerHealth);

    // ---- Shops (shop/Shop.cpp) ----

    // Rebuilds the open shops from the player's level.
    void updateOpenShops();
    // Creates the stored shop of sId unless it exists.
    void initShop(int sId);
    // The stored shop of the highest open shop, or null while none is open.
    ShopRecord* latestShop();
    static const ShopData* shopRow(int sId);
    // The shop's goods in table order.
    static std::vector<ShopItem> shopGoods(int sId);
    // The first goods row of that shop with that ccId, or null.
    static const ShopItem* shopGoodsRow(int shopId, int ccId);
    ShopRecord* findShop(int sId);
    // The display becomes the first shopShowNum ccIds of the list.
    void setShownGoods(int sId, const std::vector<int>& ccIds);
    // The goods can be bought only once.
    static bool isOnceOnly(int sId, int ccId);
    // Records a once-only purchase of that shop.
    void recordOnceOnlyPurchase(int sId, int ccId);
    // A once-only good of that shop already bought.
    bool isOnceOnlyBought(int sId, int ccId);
    // The shop the market opens on: the highest open one, at most highestShownShop; 0 while none is open.
    int shopToShow();
    ShopStep getPrevShop(int shownId) const;
    ShopStep getNextShop(int shownId) const;
    // Reshuffle: spends refreshCost, shuffles all the shop's goods and shows the first 12.
    Outcome refreshShop(int sId);
    // The single (number for price) or bulk (purchaseNum for purchaseNum x price) purchase.
    static ShopPurchase getShopPurchase(int sId, int ccId, bool bulk);
    // A purchase: refused when sold out (once-only), when the board cannot
    // take it (before anything is paid) or without the stones; otherwise
    // paid, recorded and placed on the board (Board::receiveBought).
    Outcome buyShopItem(int sId, int ccId, bool bulk);

private:
    // The running production cycles, by furnace kind and unique id: the
    // seconds of the cycle gone by. Not saved; a cycle under way when the
    // game closes is lost.
    std::map<std::pair<FurnaceKind, int>, double> furnaceCycles_;
};

}  // namespace lingka
