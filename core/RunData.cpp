// The run state itself: constants, the new player, the first board, binding a
// loaded record and putting the run state back before a save.
#include "core/RunData.h"

#include <algorithm>
#include <cmath>

#include "core/data/IdPools.h"
#include "core/RandomDraws.h"
#include "core/TextFormat.h"
#include "core/data/GameFiles.h"
#include "core/Services.h"

namespace lingka {

// The delta is first cut to the full width of int, 4,294,967,295 either way, which still carries
// any value to the far limit, so the cut never changes the result. With value 2,000,000,000 and
// delta 500,000,000 the sum is held at 2,147,483,647.
int addSaturating(int value, std::int64_t delta) {
    constexpr std::int64_t lo = std::numeric_limits<int>::min();
    constexpr std::int64_t hi = std::numeric_limits<int>::max();
    // delta is at most 64 bits wide; clamp it first so the sum cannot overflow.
    const std::int64_t d = delta < lo - hi ? lo - hi : (delta > hi - lo ? hi - lo : delta);
    const std::int64_t sum = static_cast<std::int64_t>(value) + d;
    return static_cast<int>(sum < lo ? lo : (sum > hi ? hi : sum));
}

std::int64_t addSaturating(std::int64_t a, std::int64_t b) {
    std::int64_t out = 0;
    if (!__builtin_add_overflow(a, b, &out)) return out;
    return b > 0 ? std::numeric_limits<std::int64_t>::max() : std::numeric_limits<std::int64_t>::min();
}

// A difference overflows only when a and b have opposite signs, so the test on b is the reverse of
// the addition's: 0 minus the lowest value has b below 0 and stops at the maximum.
std::int64_t subSaturating(std::int64_t a, std::int64_t b) {
    std::int64_t out = 0;
    if (!__builtin_sub_overflow(a, b, &out)) return out;
    return b < 0 ? std::numeric_limits<std::int64_t>::max() : std::numeric_limits<std::int64_t>::min();
}

double addSaturating(double value, double delta) {
    const double sum = value + delta;
    // An infinite sum is pulled back to the largest finite double of its sign; NaN has no side to
    // stop at and is returned as it is.
    if (std::isfinite(sum) || std::isnan(sum)) return sum;
    return sum > 0 ? std::numeric_limits<double>::max() : std::numeric_limits<double>::lowest();
}

// Counting up from explore gives 50000 to 50014. This matches commonCardType only while its values
// stay consecutive, so a gap or a new type there needs a change here.
const std::array<int, 15> RunData::cardTypeValues = [] {
    std::array<int, 15> values{};
    for (std::size_t i = 0; i < values.size(); ++i)
        values[i] = static_cast<int>(commonCardType::explore) + static_cast<int>(i);
    return values;
}();

const std::array<std::string_view, 78> RunData::firstNames{
    "风",   "云",   "凌",   "墨",   "萧",   "叶",   "苏",   "林",   "沈",   "顾",   "柳",   "白",   "洛",
    "花",   "燕",   "秦",   "谢",   "陆",   "江",   "闻",   "雪",   "月",   "星",   "霜",   "泉",   "溪",
    "竹",   "松",   "枫",   "鹤",   "岚",   "崖",   "舟",   "镜",   "琴",   "玉",   "钟",   "剑",   "药",
    "丹",   "玄",   "澹台", "即墨", "扶摇", "太叔", "钟离", "百里", "闻人", "南宫", "独孤", "慕容", "澹台",
    "公羊", "诸葛", "东方", "北堂", "司空", "司命", "墨离", "归海", "太一", "归元", "玄同", "希夷", "坐忘",
    "冲虚", "清微", "洞灵", "璇玑", "天衡", "昭明", "玄览", "守一", "广成", "南华", "冲默", "湛然", "全真",
};

const std::array<std::string_view, 108> RunData::lastNames{
    "忘忧", "问道", "守拙", "知微", "无为", "通明", "见素", "抱朴", "栖云", "观澜", "听雨", "踏雪",
    "扶摇", "乘虚", "步天", "凌虚", "御风", "摘星", "含光", "守静", "归一", "洞玄", "忘尘", "出尘",
    "知白", "若愚", "闻道", "希声", "无涯", "渡厄", "青锋", "无垢", "长生", "不惑", "无妄", "天衍",
    "太初", "归一", "两仪", "三生", "四象", "五行", "六合", "七弦", "八荒", "九歌", "十方", "百川",
    "千嶂", "万壑", "长明", "不夜", "无相", "无形", "天机", "玄黄", "洪荒", "太素", "承影", "含光",
    "清羽", "疏影", "寒舟", "晚亭", "孤鸿", "绝尘", "惊蛰", "断岳", "破军", "斩风", "啸天", "凌霄",
    "琉璃", "璎珞", "流萤", "霓裳", "步摇", "惊鸿", "北辰", "紫微", "天枢", "瑶光", "破军", "文曲",
    "启明", "长庚", "荧惑", "镇星", "辰宿", "星澜", "银河", "天河", "云汉", "霄汉", "清辉", "月华",
    "曦和", "望舒", "羲和", "金乌", "玉兔", "蟾宫", "晦明", "朔望", "启蛰", "清霜", "惊蛰", "谷雨",
};

RunData::RunData() = default;

bool RunData::isClockAfterRelease() const { return services().clock->now() >= releaseTime; }

// The player record must come first: initBoard reads enteredMainGame and boardSlotCount, which it
// sets to 0 and 72.
void RunData::startNewGame() {
    initPlayerRecord();
    initBoard();
    initSignRecords();
    initVideoCountRewards();
}

void RunData::initPlayerRecord() {
    PlayerRecord& p = playerData;
    const std::int64_t now = services().clock->now();

    p.giftCardClaimed = 0;
    p.enteredMainGame = 0;
    p.playerName = getRandomName();

    p.ringItemCount = 0;
    p.videoBonusOn = 0;
    p.lastDailyRefresh = now;
    p.videosToday.assign(5, 0);
    p.videosWatched = 0;
    p.videoBonusStart = 0;
    p.registerTime = now;

    p.boardColumns = 12;
    p.boardSlotCount = boardRows * p.boardColumns;
    extraBoardColumns = p.boardColumns - baseBoardColumns;

    p.currentEnergy = 200;
    p.maxEnergy = 200;
    p.mainCurrency = 0;
    p.integrityMarker = build::kSavePassphrase;
    p.advMaterials.assign(5, 0);

    p.autoExp = 0;
    p.expInterval = 3;
    p.currentExp = 0;
    p.mainLevel = 1;
    applyLevelRow();  // maxEnergy becomes the row's limit; currentEnergy stays 200

    p.equipmentAttack = p.equipmentDefense = p.equipmentHealth = p.equipmentAccurate = p.equipmentDodge = 0;
    p.equipmentCrit = p.equipmentCritDamage = p.equipmentDoubleHitChance = p.equipmentReflectChance = 0;
    p.bookExpValue = 0;
    p.bookAttack = p.bookDefense = p.bookHealth = p.bookAccurate = p.bookDodge = 0;
    p.bookCrit = p.bookCritDamage = p.bookDoubleHitChance = p.bookReflectChance = 0;
    p.bookUnlockList = {1, 1, 0, 0, 0};
    p.bookLearnList.assign(bookTotalNum, 0);
    p.medicineAttack = p.medicineDefense = p.medicineHealth = p.medicineAccurate = p.medicineDodge = 0;
    p.medicineCrit = p.medicineCritDamage = p.medicineDoubleHitChance = p.medicineReflectChance = 0;

    p.lianqiData = {};
    p.daojiData = {};
    setDaoJiAttrs();
    p.jindanData = {};
    initJinDanAttrs();
    p.yuanyingData = {};
    p.huashenData = {};
    p.lianxuData = {};
    // The price of an ordinary law draw is multiplied by this counter, so it starts at 1: the
    // first LianXu draw costs 50000 x 1, where 0 would make it free. HeTi below follows the same
    // rule with 100000.
    p.lianxuData.normalRecord = 1;
    initLianXuData();
    p.hetiData = {};
    p.hetiData.normalRecord = 1;
    initHeTiData();

    // Runs after the contributions above are reset, since the health given on the next line is the
    // finalHealth computed here.
    updatePlayerAttrs();
    p.currentHealth = p.finalHealth;

    initManufactory(1);
    initManufactory(2);
    initManufactory(3);

    initPlayerResources();
}

void RunData::initBoard() {
    if (playerData.enteredMainGame != 0) {
        bindLoadedRecord();
    } else {
        auto& cards = boardEntries();
        cards.push_back(CardEntry::menu(static_cast<int>(menuType::shop)).text);
        cards.push_back(CardEntry::menu(static_cast<int>(menuType::character)).text);
        cards.push_back(CardEntry::card(static_cast<int>(commonCardType::explore), 1, 1).text);
        // A new board gets 69 empty entries after its three cards. Without the floor of 0, a
        // negative slot count would become a huge unsigned size and the loop would fill memory.
        while (cards.size() < static_cast<std::size_t>(std::max(playerData.boardSlotCount, 0)))
            cards.emplace_back(emptyCardEntry);
    }
    initGiftCodeRewards();
    initSignRecords();
}

void RunData::bindLoadedRecord() {
    // The board and storage lists are playerData's own, so binding is only
    // the derived values, after the record is repaired and the board checked.
    PlayerRecord& p = playerData;
    // Goes first because later steps build on a valid mainLevel: the final attributes, the book
    // slots and the open shops.
    repairLevelData();
    // Cultivation ticks need a period; every player has had 3 seconds.
    if (!(p.expInterval > 0)) {
        logWarning("存档的修炼间隔无效，改为3秒");
        p.expInterval = 3;
    }
    const std::int64_t now = services().clock->now();
    // isNewDay compares today's date with this stamp, so a stamp in the future would report no new
    // day until its own date had passed.
    if (p.lastDailyRefresh > now) {
        logWarning("存档的每日刷新时间在未来，改为现在");
        p.lastDailyRefresh = now;
    }
    // May change boardColumns, so the extra columns are worked out only afterwards.
    repairBoardEntries();
    extraBoardColumns = p.boardColumns - baseBoardColumns;
    setDaoJiAttrs();
    updatePlayerAttrs();
    clampHealth();
    unlockBookSlots();
    updateOpenShops();
}

// In a table of levels 1 to 100 a saved 250 becomes 100 and a saved -5 becomes 1. The rows need no
// order, as all are scanned. A level within the range can still lack its row; applyLevelRow then
// returns false.
bool RunData::repairLevelData() {
    const auto& levels = GameFiles::instance().playerLevelDataList;
    if (levels.empty()) return false;
    int lowest = levels.front().level;
    int highest = levels.front().level;
    for (const auto& row : levels) {
        lowest = std::min(lowest, row.level);
        highest = std::max(highest, row.level);
    }
    highest = std::min(highest, maxMainLevel);
    PlayerRecord& p = playerData;
    // The inner max keeps the bounds in order, as std::clamp requires: were the table to start at
    // 110, highest would be 100 and the level would settle at 110.
    const int level = std::clamp(p.mainLevel, lowest, std::max(lowest, highest));
    if (level != p.mainLevel) {
        logWarning("存档的境界等级" + std::to_string(p.mainLevel) + "超出范围，改为" + std::to_string(level));
        p.mainLevel = level;
    }
    return applyLevelRow();
}

void RunData::initPlayerResources() {
    initLianQiNormalWeights();
    initLianQiVideoWeights();
    // addMapRecord appends without looking, so a second run on the same record would store map 1
    // twice.
    addMapRecord(1);
    updateOpenShops();
}

// IdPools holds the released ids while the game runs, so a save made without this call would carry
// an outdated snapshot of them. The offlineTime written here is where the time away starts.
void RunData::storeRunState() {
    const std::int64_t now = services().clock->now();
    playerData.offlineTime = now;
    logInfo("offlineTime:" + std::to_string(now) + "|time:" + TextFormat::dateTimeText(now));
    IdPools::instance().storeInto(playerData);
    stampManufactoryOfflineTime();
}

std::int64_t RunData::playerGameSeconds() const {
    return subSaturating(services().clock->now(), playerData.registerTime);
}

std::string RunData::getRandomName() {
    // intBetween includes both ends, hence size - 1: indexes 0 to 77 here and 0 to 107 below. A
    // scripted source must supply the two numbers in this order.
    const auto& first = firstNames[static_cast<std::size_t>(RandomDraws::intBetween(0, int(firstNames.size()) - 1))];
    const auto& last = lastNames[static_cast<std::size_t>(RandomDraws::intBetween(0, int(lastNames.size()) - 1))];
    playerData.playerName = std::string(first) + std::string(last);
    return playerData.playerName;
}

}  // namespace lingka
