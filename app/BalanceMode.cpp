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
#include "app/CommandLine.h"
#include "balance/BalanceBot.h"
#include "engine/App.h"
#include "lingka/BuildSettings.h"

namespace lingka::app {

namespace {

// The game's font, found as the game finds it: --font, the generated assets', the system's.
std::string chartFont(const engine::AppOptions& options) {
    namespace fs = std::filesystem;
    if (options.fontFile) return options.fontFile->string();
    const fs::path generated = options.assetDir.value_or(build::kGeneratedAssetDir) / "Fonts/wqy-microhei.ttc";
    std::error_code ec;
    return fs::exists(generated, ec) ? generated.string() : engine::kDefaultFont;
}

class BalanceMode final : public Mode {
public:
    CLI::Option* declare(CLI::App& cli) override {
        cli.add_flag("--videos", videos_, "the balance run watches every video");
        return cli.add_option("--balance", days_, "play DAYS virtual days as a steady player and write the report")
            ->type_name("DAYS")
            ->check(CLI::Range(1, 3650));
    }
    int run(const engine::AppOptions& options) override {
        namespace fs = std::filesystem;
        BalanceOptions o;
        o.days = days_;
        const std::uint64_t seed = options.seed.value_or(1);
        if (seed > 2'000'000'000) {
            std::fprintf(stderr, "lingka --balance: DAYS is 1 to 3650 and --seed a number from 0\n");
            return 2;
        }
        o.seed = static_cast<unsigned>(seed);
        o.videos = videos_;
        o.dataDir = build::kSourceDataDir;
        const fs::path out = options.outDir.value_or(fs::current_path());
        std::error_code ec;
        fs::create_directories(out, ec);
        const fs::path saves = fs::temp_directory_path() /
                               ("lingka-balance-" + std::to_string(std::chrono::steady_clock::now().time_since_epoch().count()));
        fs::create_directories(saves, ec);
        o.saveFolder = saves;

        const auto t0 = std::chrono::steady_clock::now();
        const BalanceResult result = runBalance(o);
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        fs::remove_all(saves, ec);

        const std::string name = o.videos ? "balance-videos.md" : "balance.md";
        std::string chartError;
        const std::vector<std::string> charts = writeBalanceCharts(result, out, chartFont(options), chartError);
        if (!chartError.empty()) std::fprintf(stderr, "lingka --balance: %s\n", chartError.c_str());
        std::ofstream(out / name) << balanceReportMarkdown(result, charts);
        int stuck = 0;
        for (const auto& d : result.days) stuck += d.stuck() ? 1 : 0;
        std::printf("%d days in %.2f s, level %d, %d stuck days, %zu invariant breaks: %s\n",
                    static_cast<int>(result.days.size()), seconds, result.days.empty() ? 0 : result.days.back().level, stuck,
                    result.invariantBreaks.size(), (out / name).string().c_str());
        return result.failure.empty() && result.invariantBreaks.empty() && stuck == 0 && chartError.empty() ? 0 : 1;
    }

private:
    int days_ = 80;
    bool videos_ = false;
};

}  // namespace

std::unique_ptr<Mode> makeBalanceMode() { return std::make_unique<BalanceMode>(); }

}  // namespace lingka::app
