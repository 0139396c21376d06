// lingka --balance DAYS [--seed N] [--videos] [--out DIR]: a steady player
// plays DAYS virtual days of the real rules; the report (balance.md) and its
// charts go to DIR (the current folder by default). Exit 1 when the run broke
// a record invariant, could not start, or got stuck, or a chart failed.
#include <CLI/CLI.hpp>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/BalanceCharts.h"
#include "app/Commands.h"
#include "core/BalanceBot.h"
#include "engine/App.h"
#include "lingka/BuildSettings.h"

namespace {

int parseCount(const std::string* text, int fallback, int lo, int hi) {
    if (!text) return fallback;
    // The value is compared as a long before it is narrowed to int. Text that is no number, or too
    // large for a long, makes stol throw and ends in the same -1 as a value outside lo to hi; -1
    // can serve as the failure mark only while lo is 0 or more.
    try {
        const long v = std::stol(*text);
        if (v < lo || v > hi) return -1;
        return static_cast<int>(v);
    } catch (...) {
        return -1;
    }
}

// The game's font, found as the game finds it: --font, the generated assets', the system's.
std::string chartFont(const std::vector<std::string>& args) {
    namespace fs = std::filesystem;
    if (const std::string* font = lingka::app::optionValue(args, "--font")) return *font;
    const std::string* assets = lingka::app::optionValue(args, "--assets");
    const fs::path generated = fs::path(assets ? *assets : lingka::build::kGeneratedAssetDir) / "Fonts/wqy-microhei.ttc";
    std::error_code ec;
    return fs::exists(generated, ec) ? generated.string() : lingka::engine::kDefaultFont;
}

int runBalanceCommand(const std::vector<std::string>& args) {
    using namespace lingka;
    namespace fs = std::filesystem;
    BalanceOptions o;
    // Without a value the run lasts 80 days. Both 0 and 4000 come back as -1 and lead to exit code
    // 2 below.
    o.days = parseCount(app::optionValue(args, "--balance"), 80, 1, 3650);
    const int seed = parseCount(app::optionValue(args, "--seed"), 1, 0, 2'000'000'000);
    if (o.days < 0 || seed < 0) {
        std::fprintf(stderr, "lingka --balance: DAYS is 1 to 3650 and --seed a number from 0\n");
        return 2;
    }
    o.seed = static_cast<unsigned>(seed);
    o.videos = app::hasFlag(args, "--videos");
    o.dataDir = build::kSourceDataDir;
    const std::string* outText = app::optionValue(args, "--out");
    const fs::path out = outText ? fs::path(*outText) : fs::current_path();
    std::error_code ec;
    fs::create_directories(out, ec);
    // The run plays on save files in a folder of its own under the temporary directory. The clock
    // count in the name keeps it apart from the folder of another run, and it must exist before
    // runBalance gets its path.
    const fs::path saves = fs::temp_directory_path() / ("lingka-balance-" + std::to_string(std::chrono::steady_clock::now().time_since_epoch().count()));
    fs::create_directories(saves, ec);
    o.saveFolder = saves;

    // Only the simulation is timed; drawing the charts and writing the report fall outside the
    // figure printed at the end.
    const auto t0 = std::chrono::steady_clock::now();
    const BalanceResult result = runBalance(o);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    // The saves can go at this point because the charts and the report are made from result alone.
    fs::remove_all(saves, ec);

    // The report's name follows the video setting as the chart names do, so runs with and without
    // videos can share one output folder.
    const std::string name = o.videos ? "balance-videos.md" : "balance.md";
    std::string chartError;
    const std::vector<std::string> charts = app::writeBalanceCharts(result, out, chartFont(args), chartError);
    // A failed chart does not stop the report: it is still written, with the charts that were
    // drawn, and the exit code becomes 1 at the end.
    if (!chartError.empty()) std::fprintf(stderr, "lingka --balance: %s\n", chartError.c_str());
    std::ofstream(out / name) << balanceReportMarkdown(result, charts);
    int stuck = 0;
    for (const auto& d : result.days) stuck += d.stuck() ? 1 : 0;
    std::printf("%d days in %.2f s, level %d, %d stuck days, %zu invariant breaks: %s\n", static_cast<int>(result.days.size()),
                seconds, result.days.empty() ? 0 : result.days.back().level, stuck, result.invariantBreaks.size(),
                (out / name).string().c_str());
    // Any one of the four conditions is enough for exit code 1: a failure text, a broken
    // invariant, a stuck day or a chart error.
    return result.failure.empty() && result.invariantBreaks.empty() && stuck == 0 && chartError.empty() ? 0 : 1;
}

lingka::app::CommandRegistrar reg{"--balance",
                                  [](CLI::App& cli) {
                                      // The declaration makes the parser accept the flag and list
                                      // it in the help; its value is not taken from the parser,
                                      // since runBalanceCommand looks for it in the raw arguments.
                                      const std::string videos = "the balance run watches every video";
                                      cli.add_flag("--videos", videos);
                                      return cli.add_option("--balance", "play DAYS virtual days as a steady player and write the report")
                                          ->type_name("DAYS");
                                  },
                                  &runBalanceCommand};

}  // namespace
