// The unique-id pools of the instance cards and the shared helpers: random
// numbers through services().random, list-cell splitting, shuffling, and the
// texts of times and large numbers (those are game texts, kept exact).
//
// The pools hand out released ids first, oldest first, else the fresh-id
// counter kept in the player record, which is therefore passed in.
#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/PlayerGameData.h"
#include "core/Singleton.h"

namespace lingka {

// A colour with channels 0 to 1.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;
    bool operator==(const Color&) const = default;
};

class MyUtils : public MySingleton<MyUtils> {
public:
    MyUtils() = default;

    // Released unique ids waiting for reuse, first released first.
    std::deque<int> _blueprintRecyclesIds;
    std::deque<int> _eqpmtRecyclesIds;
    std::deque<int> _mfurnaceRecyclesIds;
    std::deque<int> _efurnaceRecyclesIds;

    // Each get takes the oldest released id, else the record's counter (which it advances).
    int getBlueprintUID(PlayerGameData& record);
    int getEqpmtUID(PlayerGameData& record);
    int getMFurnaceUID(PlayerGameData& record);
    int getEFurnaceUID(PlayerGameData& record);
    // Called exactly when the stored record carrying the id is removed.
    void recycleBPUID(int id) { _blueprintRecyclesIds.push_back(id); }
    void recycleEUID(int id) { _eqpmtRecyclesIds.push_back(id); }
    void recycleMFUID(int id) { _mfurnaceRecyclesIds.push_back(id); }
    void recycleEFUID(int id) { _efurnaceRecyclesIds.push_back(id); }

    // Each pool = the record's matching list (blueprintRIds ...), in list order.
    void initRecycleIds(const PlayerGameData& record);
    // The record's four lists = the pools' contents, oldest first (before a save at pause or exit).
    void storeRecycleIds(PlayerGameData& record) const;

    // Uniform in [min, max]. A range with min > max (a content typo) is logged and gives min.
    static int getRandomInt(int min, int max);

    // In-place shuffle: while n > 1, k = random in [0, n), n -= 1, swap n and k.
    template <class T>
    static void shuffleList(std::vector<T>& list) {
        auto n = static_cast<int>(list.size());
        while (n > 1) {
            const int k = getRandomInt(0, n - 1);
            --n;
            std::swap(list[static_cast<std::size_t>(n)], list[static_cast<std::size_t>(k)]);
        }
    }

    template <class T>
    static void SwapElements(std::vector<T>& list, std::size_t i, std::size_t j) {
        std::swap(list.at(i), list.at(j));
    }

    // The elements of a list cell: split on ";" and drop the last piece, so
    // "1001;1002;" gives 1001 and 1002, "a;b" only a, and "" nothing.
    static std::vector<std::string> formatStrToArr(std::string_view text);

    // Upper-cases the ASCII letters only; every other byte stays as typed.
    static std::string upperAscii(std::string_view text);

    // Unix seconds from services().clock.
    static std::int64_t getNowTimestamp();
    // "yyyy-MM-dd HH:mm:ss" at the fixed offset UTC+8, whatever the device's zone.
    static std::string formatTimestampToDateTime(std::int64_t unixSeconds);
    // v / d in 32-bit float; thousandths are shown with d = 10.
    static float formatAttrValue(int v, int d) { return static_cast<float>(v) / static_cast<float>(d); }
    // 9999 -> "9999", 10000 -> "1.00万", 123456789 -> "1.23亿".
    static std::string FormatExperience(double x);
    // The game calendar of s seconds since the record was created: half a
    // game day per second, 12 months of 30 days; "1年0月0日", "1.00万年0月0日".
    static std::string convertGameTime(std::int64_t s);
    // Whole seconds as "HH:MM:SS"; hours are not wrapped.
    static std::string updateTimeDisplay(float seconds);
    // "1天1时1分1秒"; nothing but "0秒" for s <= 0.
    static std::string formatSecondsToDate(std::int64_t s);
    static float EaseOutQuad(float t) { return (2 - t) * t; }
    // "#RRGGBB", "#RRGGBBAA" or a colour name; opaque white when unreadable.
    static Color getColorFromHex(std::string_view text);
};

}  // namespace lingka
