// Texts the game writes from numbers and times (game texts, kept exact),
// and the reading of a table's list cells.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace lingka {

class TextFormat {
public:
    // The elements of a list cell: split on ";" and drop the last piece, so
    // "1001;1002;" gives 1001 and 1002, "a;b" only a, and "" nothing.
    static std::vector<std::string> splitListCell(std::string_view text);

    // Upper-cases the ASCII letters only; every other byte stays as typed.
    static std::string upperAscii(std::string_view text);

    // "yyyy-MM-dd HH:mm:ss" at the fixed offset UTC+8, whatever the device's zone.
    static std::string dateTimeText(std::int64_t unixSeconds);
    // v / d in 32-bit float; thousandths are shown with d = 10.
    static float attrValue(int v, int d) { return static_cast<float>(v) / static_cast<float>(d); }
    // 9999 -> "9999", 10000 -> "1.00万", 123456789 -> "1.23亿".
    static std::string largeNumberText(double x);
    // The game calendar of s seconds since the record was created: half a
    // game day per second, 12 months of 30 days; "1年0月0日", "1.00万年0月0日".
    static std::string gameCalendarText(std::int64_t s);
    // Whole seconds as "HH:MM:SS"; hours are not wrapped.
    static std::string clockText(float seconds);
    // "1天1时1分1秒"; nothing but "0秒" for s <= 0.
    static std::string durationText(std::int64_t s);
};

}  // namespace lingka
