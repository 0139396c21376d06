/*
 * Turns numbers, moments and durations into display text, and splits or upper-cases short strings.
 * Each function works from its arguments alone, so there is no shared state and no order of calls.
 * Most number texts pass through one bounded printf-style helper; durationText joins its parts
 * itself.
 */
#include "core/TextFormat.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>

namespace lingka {

namespace {

// The arguments go through C varargs, so their types must match the pattern exactly; hence the
// casts at the call sites.
template <class... Args>
std::string format(const char* pattern, Args... args) {
    char buf[512];  // room for any double written with "%.2f"
    const int n = std::snprintf(buf, sizeof buf, pattern, args...);
    // snprintf returns the length it wanted, which may exceed the buffer, so it is capped at what
    // was written; an error gives an empty string.
    return std::string(buf, n < 0 ? 0 : std::min<std::size_t>(static_cast<std::size_t>(n), sizeof buf - 1));
}

}  // namespace

std::vector<std::string> TextFormat::splitListCell(std::string_view text) {
    std::vector<std::string> out;
    std::size_t start = 0;
    // Only pieces followed by ";" are elements; what follows the last ";" is dropped.
    for (auto semi = text.find(';'); semi != std::string_view::npos; semi = text.find(';', start)) {
        // Empty pieces are kept: "a;;b;" gives "a", "" and "b".
        out.emplace_back(text.substr(start, semi - start));
        start = semi + 1;
    }
    return out;
}

std::string TextFormat::dateTimeText(std::int64_t unixSeconds) {
    using namespace std::chrono;
    const std::int64_t local = unixSeconds + 8 * 3600;
    std::int64_t days = local / 86400;
    std::int64_t secondsOfDay = local % 86400;
    // Division truncates toward zero, so moments before 1970 need a borrow: local second -1
    // becomes day -1, 23:59:59.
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

std::string TextFormat::upperAscii(std::string_view text) {
    std::string out(text);
    // Bytes of multi-byte UTF-8 characters fall outside a to z and pass unchanged.
    for (char& c : out)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return out;
}

std::string TextFormat::largeNumberText(double x) {
    // Negative numbers of any size also end here, without a unit.
    if (x < 10000) return format("%.15g", x);
    // Rounded to two decimals before the unit is picked: 99 999 950 is 1.00亿, not 10000.00万.
    if (std::round(x / 100) < 1000000) return format("%.2f", x / 10000) + "万";
    return format("%.2f", x / 100000000) + "亿";
}

std::string TextFormat::gameCalendarText(std::int64_t s) {
    // A clock set back before the record's creation shows the first day, not negative dates.
    if (s < 0) s = 0;
    // 720 seconds make a 360-day year. Months and days count from 0: 725 seconds is 362.5 days,
    // shown as 1年0月2日.
    const double d = static_cast<double>(s) * 0.5;
    const auto years = static_cast<std::int64_t>(d / 360);
    const auto dayOfYear = static_cast<int>(std::fmod(d, 360));
    const int month = dayOfYear / 30;
    const int day = dayOfYear % 30;
    if (years >= 10000) return format("%.2f", static_cast<double>(years) / 10000) + format("万年%d月%d日", month, day);
    return format("%lld年%d月%d日", static_cast<long long>(years), month, day);
}

std::string TextFormat::clockText(float seconds) {
    // A countdown that ran past zero shows zero.
    const double floored = std::floor(static_cast<double>(seconds));
    const auto s = floored > 0 ? static_cast<long long>(floored) : 0LL;
    // 90061.9 seconds gives 25:01:01.
    return format("%02lld:%02lld:%02lld", s / 3600, s % 3600 / 60, s % 60);
}

std::string TextFormat::durationText(std::int64_t s) {
    if (s <= 0) return "0秒";
    std::string out;
    // Units that come to zero are left out: 86405 seconds reads 1天5秒.
    if (s >= 86400) out += std::to_string(s / 86400) + "天";
    if (s % 86400 >= 3600) out += std::to_string(s % 86400 / 3600) + "时";
    if (s % 3600 >= 60) out += std::to_string(s % 3600 / 60) + "分";
    if (s % 60 != 0 || out.empty()) out += std::to_string(s % 60) + "秒";
    return out;
}

}  // namespace lingka
