/*
 * Turns a finished balance run into three PNG line charts and leaves a CSV list of the day each
 * level was reached. writeBalanceCharts writes that list, then looks in the same folder for the
 * list of the run with the opposite video setting. The two runs meet only through these files:
 * each list opens with a key line built from the options and a digest of the tables, and the other
 * curve is drawn only when the keys are equal. The level chart sets the runs against the design
 * pace; the two flow charts plot this run's daily figures.
 */
#include "app/BalanceCharts.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>

#include "engine/harness/LineChart.h"

namespace lingka::app {

namespace {

namespace fs = std::filesystem;
using engine::ChartSeries;
using engine::Color;
using engine::LineChart;
using engine::Vec2;

constexpr int kWidth = 1080;
constexpr int kHeight = 700;
constexpr Color kDesign = Color::rgb(0x3E9C7F);
// Tied to the video setting, not to "this run" and "the other", so a curve keeps its colour
// whichever run draws the chart.
constexpr Color kPlayed = Color::rgb(0xC23B22);
constexpr Color kPlayedVideos = Color::rgb(0x2F6FA8);
constexpr Color kHeld = Color::rgb(0x2F5D8A);
constexpr Color kGained = Color::rgb(0x3E9C7F);
constexpr Color kSpent = Color::rgb(0xC23B22);

// Passing the negated setting gives the other run's file names, which is how its level list is
// found.
std::string baseName(bool videos) { return videos ? "balance-videos" : "balance"; }
const char* runLabel(bool videos) { return videos ? "实玩（看全部视频）" : "实玩（不看视频）"; }

// The tables the run played on, as a digest: a level list of other tables
// is not drawn next to this one.
std::string tablesDigest(const fs::path& dataDir) {
    std::vector<fs::path> files;
    std::error_code ec;
    // With the error code, a folder that cannot be opened yields no files and the digest stays at
    // its starting value.
    for (const auto& e : fs::directory_iterator(dataDir / "Texts", ec))
        if (e.path().extension() == ".csv") files.push_back(e.path());
    // Directory order is unspecified; without the sort, equal tables could give different digests.
    std::sort(files.begin(), files.end());
    std::uint64_t h = 0xcbf29ce484222325ull;
    for (const fs::path& f : files) {
        std::ifstream in(f, std::ios::binary);
        const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // The name is hashed with the bytes, so renaming a table changes the digest too.
        for (const std::string& part : {f.filename().string(), bytes})
            for (unsigned char c : part) h = (h ^ c) * 0x100000001b3ull;
    }
    char buf[20];
    std::snprintf(buf, sizeof buf, "%016llx", static_cast<unsigned long long>(h));
    return buf;
}

// What two runs must share to be drawn on one chart.
std::string runKey(const BalanceOptions& o) {
    std::ostringstream k;
    // The video setting is left out on purpose: it is what the two runs differ in. The key must
    // stay on one line, since readLevels compares it with a single line of the file.
    k << "# lingka --balance levels: days=" << o.days << " seed=" << o.seed << " sessions=" << o.sessionsPerDay << "x"
      << o.sessionSeconds << "s tables=" << tablesDigest(o.dataDir);
    return k.str();
}

// Level 1 from day 0, then each level from the day it was reached, held to the last day.
std::vector<Vec2> levelSteps(const std::map<int, double>& levelDay, int days) {
    // With days = 80 and levels {2: 0.5, 3: 1.25} the points are (0,1), (0.5,2), (1.25,3), (80,3);
    // with no levels they are (0,1), (80,1).
    std::vector<Vec2> points{{0, 1}};
    for (const auto& [level, day] : levelDay)
        if (level > 1) points.push_back({static_cast<float>(day), static_cast<float>(level)});
    points.push_back({static_cast<float>(days), points.back().y});
    return points;
}

void writeLevels(const fs::path& file, const std::string& key, const std::map<int, double>& levelDay) {
    std::ofstream out(file);
    out << key << "\nlevel,day\n";
    char buf[48];
    for (const auto& [level, day] : levelDay) {
        // Days are rounded to four decimals, so 12.34567 comes back as 12.3457 in the other run's
        // chart.
        std::snprintf(buf, sizeof buf, "%d,%.4f\n", level, day);
        out << buf;
    }
}

// The other run's levels, when it played the same tables, days and seed.
std::optional<std::map<int, double>> readLevels(const fs::path& file, const std::string& key) {
    std::ifstream in(file);
    std::string line;
    // A missing file fails at the first read, a list from other settings at the comparison; the
    // last read steps over the column names.
    if (!std::getline(in, line) || line != key || !std::getline(in, line)) return std::nullopt;
    std::map<int, double> levels;
    while (std::getline(in, line)) {
        int level = 0;
        double day = 0;
        // One malformed row, even a blank one, drops the whole list, so no partial curve is drawn.
        if (std::sscanf(line.c_str(), "%d,%lf", &level, &day) != 2) return std::nullopt;
        levels[level] = day;
    }
    return levels;
}

LineChart levelChart(const BalanceResult& r, const std::optional<std::map<int, double>>& other) {
    LineChart c;
    c.title = "等级与天数：设计与实玩";
    c.xLabel = "天";
    c.yLabel = "等级";
    c.xMax = static_cast<float>(r.options.days);
    c.minXStep = 1;
    c.yMax = 100;
    c.yTicks.push_back({1, "1"});
    ChartSeries design{"设计", kDesign, {{0, 1}}, false, true, true, 4};
    // Each pace mark adds both a labelled tick on the level axis and a point on the design curve.
    for (const PaceMark& m : kDesignPace) {
        c.yTicks.push_back({static_cast<float>(m.level), std::to_string(m.level) + " " + m.name});
        design.points.push_back({static_cast<float>(m.designDay), static_cast<float>(m.level)});
    }
    c.series.push_back(design);
    // Without videos first, so both charts list the runs in one order.
    const bool videos = r.options.videos;
    // A map keyed by bool iterates false before true, which gives the fixed order whichever run is
    // this one.
    std::map<bool, std::vector<Vec2>> played{{videos, levelSteps(r.levelDay, r.options.days)}};
    if (other) played[!videos] = levelSteps(*other, r.options.days);
    for (const auto& [v, points] : played) c.series.push_back({runLabel(v), v ? kPlayedVideos : kPlayed, points, true});
    return c;
}

template <typename Field>
std::vector<Vec2> daily(const BalanceResult& r, Field field) {
    std::vector<Vec2> points;
    for (const BalanceDay& d : r.days) points.push_back({static_cast<float>(d.day), static_cast<float>(field(d))});
    return points;
}

LineChart flowChart(const BalanceResult& r, const std::string& what, std::vector<Vec2> held, std::vector<Vec2> in,
                    std::vector<Vec2> out) {
    LineChart c;
    c.title = what + "：每日所得、所用与日终持有（" + (r.options.videos ? "看全部视频" : "不看视频") + "）";
    c.xLabel = "天";
    c.yLabel = what;
    c.xMax = static_cast<float>(r.options.days);
    c.minXStep = 1;
    c.series.push_back({"日终持有", kHeld, std::move(held), false, false, false, 5});
    c.series.push_back({"当日所得", kGained, std::move(in), false, false, false, 3});
    c.series.push_back({"当日所用", kSpent, std::move(out), false, false, true, 3});
    return c;
}

}  // namespace

std::vector<std::string> writeBalanceCharts(const BalanceResult& r, const fs::path& out, const std::string& fontFile,
                                            std::string& error) {
    const bool videos = r.options.videos;
    const std::string key = runKey(r.options);
    // The folder must exist by now, as opening a stream does not create it.
    writeLevels(out / (baseName(videos) + "-levels.csv"), key, r.levelDay);
    const auto other = readLevels(out / (baseName(!videos) + "-levels.csv"), key);

    const std::string base = baseName(videos);
    // The level chart's name lacks the run's prefix, so both runs write the same file and the
    // later one replaces it; the flow charts are kept apart by the prefix.
    const std::vector<std::pair<std::string, LineChart>> charts{
        {"balance-level.png", levelChart(r, other)},
        {base + "-stones.png",
         flowChart(r, "灵石", daily(r, [](const BalanceDay& d) { return d.stones; }),
                   daily(r, [](const BalanceDay& d) { return d.stonesGained; }),
                   daily(r, [](const BalanceDay& d) { return d.stonesSpent; }))},
        {base + "-energy.png",
         flowChart(r, "灵力", daily(r, [](const BalanceDay& d) { return d.energy; }),
                   daily(r, [](const BalanceDay& d) { return d.energyGained; }),
                   daily(r, [](const BalanceDay& d) { return d.energySpent; }))},
    };
    std::vector<std::string> written;
    for (const auto& [name, chart] : charts) {
        std::string why;
        // A failed chart does not stop the rest. Only the first reason is kept, so the caller
        // should pass in an empty error.
        if (engine::writeLineChartPng(chart, kWidth, kHeight, out / name, fontFile, why)) written.push_back(name);
        else if (error.empty()) error = why;
    }
    return written;
}

}  // namespace lingka::app
