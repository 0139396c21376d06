// lingka --check-data [DIR]: checks the content tables under DIR/Texts (the
// source tree's data/ folder when DIR is left out) and prints every problem
// as "Texts/<table>.csv:line:column: message". Exit 1 when there is any.
#include <CLI/CLI.hpp>
#include <cstdio>
#include <string>
#include <vector>

#include "app/Commands.h"
#include "core/DataChecker.h"
#include "core/Services.h"
#include "lingka/BuildSettings.h"

namespace {

int runCheckData(const std::vector<std::string>& args) {
    using namespace lingka;
    std::string dir(build::kSourceDataDir);
    for (std::size_t i = 0; i + 1 < args.size(); ++i)
        if (args[i] == "--check-data" && args[i + 1].rfind("--", 0) != 0) dir = args[i + 1];

    FolderTextResources texts(dir);
    const DataCheckReport report = checkContent(texts);
    for (const TableError& problem : report.problems) std::printf("%s\n", describe(problem).c_str());
    std::printf("%s\n", report.summary().c_str());
    return report.clean() ? 0 : 1;
}

lingka::app::CommandRegistrar reg{"--check-data",
                                  [](CLI::App& cli) {
                                      return cli
                                          .add_option("--check-data",
                                                      "check the content tables in DIR (default: the source data/ folder)")
                                          ->expected(0, 1)
                                          ->type_name("[DIR]");
                                  },
                                  &runCheckData};

}  // namespace
