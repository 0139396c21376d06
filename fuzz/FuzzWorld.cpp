/*
 * Installs one fixed set of services per process, guarded by a static initialiser.
 */
#include "fuzz/FuzzWorld.h"

#include <memory>
#include <system_error>
#include <unistd.h>

#include "core/RunData.h"

namespace lingka::fuzz {

void enterWorld() {
    static const bool entered = [] {
        // These are static because Services holds their addresses after the lambda has returned.
        static ManualClock clock{RunData::releaseTime + 10 * 86400, 8 * 3600};
        static StdRandom random{7};
        static SilentLog log;
        static FolderTextResources texts{LINGKA_DATA_DIR};
        std::error_code ec;
        // The process id keeps fuzzers running side by side out of each other's folder.
        const auto folder =
            std::filesystem::temp_directory_path(ec) / ("lingka-fuzz-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder, ec);
        static ScopedServices scope{Services{&clock, &random, &log, &texts, folder}};
        return true;
    }();
    (void)entered;
}

}  // namespace lingka::fuzz
