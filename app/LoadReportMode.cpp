// --load-report: loads the tables the way start-up does and reports what it
// loaded, table by table.
#include <CLI/CLI.hpp>
#include <cstdio>
#include <string>

#include "app/CommandLine.h"
#include "core/data/GameFiles.h"
#include "core/Services.h"
#include "lingka/BuildSettings.h"

namespace lingka::app {

namespace {

int loadReport(const std::string& dir) {
    // Declared ahead of the scope below, so the texts outlive it: locals are destroyed in reverse
    // order.
    FolderTextResources texts(dir.empty() ? std::string(build::kSourceDataDir) : dir);
    Services replacement;
    replacement.texts = &texts;
    // loadTables takes no argument, so the folder to read has to be in place through the services
    // before it is called.
    ScopedServices scope(replacement);

    GameFiles data;
    if (!data.loadTables()) {
        // Relies on tableError being set whenever loadTables returns false.
        std::fprintf(stderr, "加载失败: %s\n", describe(*data.tableError()).c_str());
        return 1;
    }
    // Paired with kTables by index alone: the entries must stand in the order of kTables, and a
    // table added there needs its count at the same position here. A swapped pair would compile
    // and print counts under the wrong names.
    const std::size_t counts[] = {
        data.commonCardList.size(),  data.exploreCardList.size(),     data.blueprintRecipeList.size(),
        data.medicineFurnaceList.size(), data.equipmentFurnaceList.size(), data.medicineItemList.size(),
        data.equipmentItemList.size(),   data.playerLevelDataList.size(), data.npcDataList.size(),
        data.shopDataList.size(),    data.shopItemList.size(),        data.bookItemList.size(),
        data.videoShopItemList.size(),  data.manufactoryItemList.size(), data.extraLianQi.size(),
        data.extraDaoJi.size(),      data.extraJinDan.size(),         data.extraYuanYing.size(),
        data.extraHuaShen.size(),    data.signRewards.size(),         data.videoCountRewards.size(),
        data.giftCodeRewards.size(),
    };
    std::printf("%s 数据表 (%s):\n", build::kVersionText, texts.root().string().c_str());
    std::size_t total = 0;
    // The bound comes from kTables, so counts needs at least as many entries.
    for (std::size_t i = 0; i < kTables.size(); ++i) {
        std::printf("  %-20s %6zu 行\n", std::string(kTables[i].name).c_str(), counts[i]);
        total += counts[i];
    }
    std::printf("共 %zu 行\n", total);
    return 0;
}

class LoadReportMode final : public Mode {
public:
    CLI::Option* declare(CLI::App& cli) override {
        const std::string about = "load the 22 tables and list their row counts";
        CLI::Option* mode = cli.add_flag("--load-report", about);
        // Because of needs, --data without --load-report is a parse error, which parseCommandLine
        // turns into exit code 2.
        cli.add_option("--data", dir_, "with --load-report: the folder holding Texts/")->type_name("DIR")->needs(mode);
        return mode;
    }
    // The shared options are ignored; dir_ stays empty when --data is not given, and loadReport
    // then falls back to the source data folder.
    int run(const engine::AppOptions&) override { return loadReport(dir_); }

private:
    std::string dir_;
};

}  // namespace

std::unique_ptr<Mode> makeLoadReportMode() { return std::make_unique<LoadReportMode>(); }

}  // namespace lingka::app
