/*
 * Keeps four queues of released unique ids in memory and provides stateless helpers for random
 * numbers, list cells, times, large numbers and colours. Ids travel in a loop: initRecycleIds
 * fills the queues from the player record, the get methods drain them before touching the record's
 * counters, and storeRecycleIds copies what is left back. The load has to come before the first
 * get and the store before the record is saved, or the saved lists no longer match the ids in use.
 * Clock and random source are reached through services(), so those must be set up first.
 */
#include "core/MyUtils.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdio>

#include "core/Services.h"

namespace lingka {

namespace {

// The counter is a reference into the player record, so advancing it is saved with the record.
// With pool {4, 2} and counter 7, three calls give 4, 2 and 7 and leave the counter at 8.
int takeId(std::deque<int>& pool, int& counter) {
    if (!pool.empty()) {
        const int id = pool.front();
        pool.pop_front();
        return id;
    }
    return counter++;
}

// The arguments go through C varargs, so each one must match its conversion in the pattern
// exactly; hence the casts at the call sites.
template <class... Args>
std::string format(const char* pattern, Args... args) {
    char buf[512];  // room for any double written with "%.2f"
    const int n = std::snprintf(buf, sizeof buf, pattern, args...);
    // snprintf returns the length the full text would have had, which can exceed the buffer, so it
    // is capped at 511. A negative result means failure and gives an empty text.
    return std::string(buf, n < 0 ? 0 : std::min<std::size_t>(static_cast<std::size_t>(n), sizeof buf - 1));
}

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Names must be lower case here, because the lookup lower-cases its input first. The value is
// 0xRRGGBB without alpha.
struct NamedColor {
    std::string_view name;
    std::uint32_t rgb;
};
// The common HTML colour names.
constexpr std::array<NamedColor, 22> kNamedColors{{
    {"red", 0xFF0000},      {"cyan", 0x00FFFF},      {"blue", 0x0000FF},   {"darkblue", 0x00008B},
    {"lightblue", 0xADD8E6}, {"purple", 0x800080},   {"yellow", 0xFFFF00}, {"lime", 0x00FF00},
    {"fuchsia", 0xFF00FF},  {"white", 0xFFFFFF},     {"silver", 0xC0C0C0}, {"grey", 0x808080},
    {"gray", 0x808080},     {"black", 0x000000},     {"orange", 0xFFA500}, {"brown", 0xA52A2A},
    {"maroon", 0x800000},   {"green", 0x008000},     {"olive", 0x808000},  {"navy", 0x000080},
    {"teal", 0x008080},     {"magenta", 0xFF00FF},
}};

}  // namespace

// Each pool must stay paired with the counter of its own kind. Mixing two kinds could hand out an
// id that a live record already carries.
int MyUtils::getBlueprintUID(PlayerGameData& record) { return takeId(_blueprintRecyclesIds, record.uBPId); }
int MyUtils::getEqpmtUID(PlayerGameData& record) { return takeId(_eqpmtRecyclesIds, record.uEId); }
int MyUtils::getMFurnaceUID(PlayerGameData& record) { return takeId(_mfurnaceRecyclesIds, record.uMFId); }
int MyUtils::getEFurnaceUID(PlayerGameData& record) { return takeId(_efurnaceRecyclesIds, record.uEFId); }

// assign replaces the old contents, so ids left from a previously loaded record do not leak into
// this one.
void MyUtils::initRecycleIds(const PlayerGameData& record) {
    _blueprintRecyclesIds.assign(record.blueprintRIds.begin(), record.blueprintRIds.end());
    _eqpmtRecyclesIds.assign(record.eqpmtRIds.begin(), record.eqpmtRIds.end());
    _mfurnaceRecyclesIds.assign(record.medicineFurnaceRIds.begin(), record.medicineFurnaceRIds.end());
    _efurnaceRecyclesIds.assign(record.eqpmtFurnaceRIds.begin(), record.eqpmtFurnaceRIds.end());
}

// The pools are left as they are, so play can go on after a save. The counters need no copying,
// since the get methods advance them in the record itself.
void MyUtils::storeRecycleIds(PlayerGameData& record) const {
    record.blueprintRIds.assign(_blueprintRecyclesIds.begin(), _blueprintRecyclesIds.end());
    record.eqpmtRIds.assign(_eqpmtRecyclesIds.begin(), _eqpmtRecyclesIds.end());
    record.medicineFurnaceRIds.assign(_mfurnaceRecyclesIds.begin(), _mfurnaceRecyclesIds.end());
    record.eqpmtFurnaceRIds.assign(_efurnaceRecyclesIds.begin(), _efurnaceRecyclesIds.end());
}

int MyUtils::getRandomInt(int min, int max) {
    if (min > max) {
        logWarning("getRandomInt: 最小值 " + std::to_string(min) + " 大于最大值 " + std::to_string(max) +
                   "，按最小值处理");
        return min;
    }
    return services().random->uniformInt(min, max);
}

// Empty pieces between separators are kept: "a;;b;" gives "a", "" and "b". Callers that turn
// pieces into numbers have to expect that.
std::vector<std::string> MyUtils::formatStrToArr(std::string_view text) {
    std::vector<std::string> out;
    std::size_t start = 0;
    // Only pieces followed by ";" are elements; what follows the last ";" is dropped.
    for (auto semi = text.find(';'); semi != std::string_view::npos; semi = text.find(';', start)) {
        out.emplace_back(text.substr(start, semi - start));
        start = semi + 1;
    }
    return out;
}

std::int64_t MyUtils::getNowTimestamp() { return services().clock->now(); }

std::string MyUtils::formatTimestampToDateTime(std::int64_t unixSeconds) {
    using namespace std::chrono;
    // The offset is added first and the result then split as if it were UTC, so no time zone data
    // is needed.
    const std::int64_t local = unixSeconds + 8 * 3600;
    std::int64_t days = local / 86400;
    std::int64_t secondsOfDay = local % 86400;
    // Division truncates towards zero, so a moment before 1970 leaves a negative remainder. A
    // local value of -1 gives day 0 and second -1, which becomes day -1 and second 86399, or
    // 1969-12-31 23:59:59.
    if (secondsOfDay < 0) {
        secondsOfDay += 86400;
        --days;
    }
    const year_month_day ymd{sys_days{std::chrono::days{days}}};
    return format("%04d-%02u-%02u %02d:%02d:%02d", static_cast<int>(ymd.year()),
                  static_cast<unsigned>(ymd.month()), static_cast<unsigned>(ymd.day()),
                  static_cast<int>(secondsOfDay / 3600), static_cast<int>(secondsOfDay % 3600 / 60),
                  static_cast<int>(secondsOfDay % 60));
}

// Plain range checks keep the locale out of it and leave the bytes of multi-byte UTF-8 characters
// alone.
std::string MyUtils::upperAscii(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return out;
}

std::string MyUtils::FormatExperience(double x) {
    // "%.15g" drops trailing zeros, so 500 shows as "500" and 12.5 as "12.5". Negative values take
    // this branch too.
    if (x < 10000) return format("%.15g", x);
    // Rounded to two decimals before the unit is picked: 99 999 950 is 1.00亿, not 10000.00万.
    if (std::round(x / 100) < 1000000) return format("%.2f", x / 10000) + "万";
    // 99 999 949 / 100 rounds to 999 999 and stays "9999.99万"; 99 999 950 / 100 rounds to 1 000
    // 000 and lands here.
    return format("%.2f", x / 100000000) + "亿";
}

std::string MyUtils::convertGameTime(std::int64_t s) {
    // A clock set back before the record's creation shows the first day, not negative dates.
    if (s < 0) s = 0;
    // One game year takes 720 real seconds. For s = 800, d is 400: year 1, day of year 40, so
    // month 1 and day 10. Months and days count from 0.
    const double d = static_cast<double>(s) * 0.5;
    const auto years = static_cast<std::int64_t>(d / 360);
    const auto dayOfYear = static_cast<int>(std::fmod(d, 360));
    const int month = dayOfYear / 30;
    const int day = dayOfYear % 30;
    if (years >= 10000) return format("%.2f", static_cast<double>(years) / 10000) + format("万年%d月%d日", month, day);
    return format("%lld年%d月%d日", static_cast<long long>(years), month, day);
}

std::string MyUtils::updateTimeDisplay(float seconds) {
    // A countdown that ran past zero shows zero.
    const double floored = std::floor(static_cast<double>(seconds));
    // The comparison is also false for NaN, so the cast sees only positive values. 3661.9 becomes
    // 3661 and shows as "01:01:01".
    const auto s = floored > 0 ? static_cast<long long>(floored) : 0LL;
    return format("%02lld:%02lld:%02lld", s / 3600, s % 3600 / 60, s % 60);
}

// Units that are zero are left out: 86405 gives "1天5秒" and 3600 gives "1时".
std::string MyUtils::formatSecondsToDate(std::int64_t s) {
    if (s <= 0) return "0秒";
    std::string out;
    if (s >= 86400) out += std::to_string(s / 86400) + "天";
    if (s % 86400 >= 3600) out += std::to_string(s % 86400 / 3600) + "时";
    if (s % 3600 >= 60) out += std::to_string(s % 3600 / 60) + "分";
    if (s % 60 != 0 || out.empty()) out += std::to_string(s % 60) + "秒";
    return out;
}

Color MyUtils::getColorFromHex(std::string_view text) {
    const Color white{};
    auto channel = [](std::uint32_t v) { return static_cast<float>(v) / 255.0f; };
    if (!text.empty() && text.front() == '#') {
        const auto hex = text.substr(1);
        // Only the six and eight digit forms are read; the short "#RGB" form counts as unreadable.
        if (hex.size() != 6 && hex.size() != 8) return white;
        std::uint32_t value = 0;
        for (char c : hex) {
            const int d = hexDigit(c);
            if (d < 0) return white;
            value = value << 4 | static_cast<std::uint32_t>(d);
        }
        // Appending a full alpha byte brings both forms to the RRGGBBAA layout, so "#FF8000"
        // becomes 0xFF8000FF and one unpacking line serves both.
        if (hex.size() == 6) value = value << 8 | 0xFF;
        return {channel(value >> 24), channel(value >> 16 & 0xFF), channel(value >> 8 & 0xFF), channel(value & 0xFF)};
    }
    // Names match in any letter case, but surrounding spaces are not trimmed, so " red" ends up
    // white.
    std::string lower(text);
    for (auto& c : lower)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    for (const auto& named : kNamedColors)
        if (named.name == lower)
            return {channel(named.rgb >> 16), channel(named.rgb >> 8 & 0xFF), channel(named.rgb & 0xFF), 1.0f};
    return white;
}

}  // namespace lingka
