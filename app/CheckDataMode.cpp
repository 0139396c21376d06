// lingka --check-data [DIR]: checks the content tables under DIR/Texts (the
// source tree's data/ folder when DIR is left out) and prints every problem
// as "Texts/<table>.csv:line:column: message". Exit 1 when there is any.
#include <CLI/CLI.hpp>
#include <cstdio>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "core/data/DataChecker.h"
#include "core/Services.h"
#include "lingka/BuildSettings.h"

namespace lingka::app {

namespace {

class CheckDataMode final : public Mode {
public:
    CLI::Option* declare(CLI::App& cli) override {
        return cli.add_option("--check-data", dir_, "check the content tables in DIR (default: the source data/ folder)")
            ->expected(0, 1)
            ->type_name("[DIR]");
    }
    int run(const engine::AppOptions&) override {
        FolderTextResources texts(dir_.empty() ? std::string(build::kSourceDataDir) : dir_);
        const DataCheckReport report = checkContent(texts);
        for (const TableError& problem : report.problems) std::printf("%s\n", describe(problem).c_str());
        std::printf("%s\n", report.summary().c_str());
        return report.clean() ? 0 : 1;
    }

private:
    std::string dir_;
};

}  // namespace

std::unique_ptr<Mode> makeCheckDataMode() { return std::make_unique<CheckDataMode>(); }

}  // namespace lingka::app
