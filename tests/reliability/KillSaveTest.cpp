// Kills the game (SIGKILL, no warning) at random moments while it autosaves
// every 10 s of virtual time and saves on every trip to the background, then
// starts it again and checks what that start reads: always the last save
// written or the one before it (the backup), never a refused or missing one.
//
//   kill_save_test LINGKA WORK [ROUNDS] [SEED]
//
// Each round plays the same script from the save the previous round left.
// The record's experience only grows, so the check run must see at least the
// experience of the backup present at the moment of the kill. The check run
// is a driver script, so the record it read must also keep its invariants.
#include <signal.h>
#include <sys/wait.h>
#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/data/GameFiles.h"
#include "core/Services.h"

namespace fs = std::filesystem;
using namespace lingka;

namespace {

class QuietLog final : public LogSink {
public:
    void write(LogLevel, std::string_view) override {}
};

pid_t start(const std::vector<std::string>& args) {
    const pid_t pid = ::fork();
    if (pid == 0) {
        std::vector<char*> argv;
        for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        const int null = ::open("/dev/null", O_WRONLY);
        ::dup2(null, 1);
        ::dup2(null, 2);
        ::setenv("SDL_VIDEODRIVER", "offscreen", 1);
        ::setenv("SDL_AUDIODRIVER", "dummy", 1);
        ::execv(argv[0], argv.data());
        std::_Exit(127);
    }
    return pid;
}

int waitFor(pid_t pid) {
    int status = 0;
    ::waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::optional<PlayerRecord> decodeFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    try {
        return GameFiles::instance().decodeSave(text);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

bool anyRejected(const fs::path& folder) {
    for (const auto& e : fs::directory_iterator(folder))
        if (e.path().filename().string().find(".rejected-") != std::string::npos) return true;
    return false;
}

void writeFile(const fs::path& path, const std::string& text) { std::ofstream(path) << text; }

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s LINGKA WORK [ROUNDS] [SEED]\n", argv[0]);
        return 2;
    }
    const std::string lingka = argv[1];
    const fs::path work = argv[2];
    const int rounds = argc > 3 ? std::atoi(argv[3]) : 20;
    const unsigned seed = argc > 4 ? static_cast<unsigned>(std::atoi(argv[4])) : 1;

    QuietLog log;
    ScopedServices scope{Services{nullptr, nullptr, &log, nullptr, {}}};

    fs::remove_all(work);
    const fs::path data = work / "data";
    const fs::path out = work / "out";
    fs::create_directories(data);
    fs::create_directories(out);
    // Cultivation on from the first frame, saves at every 10 s and at each trip to the background.
    std::string play = "# start: main\nwait 1\n";
    for (int i = 0; i < 400; ++i) play += "wait 7\nbackground\nforeground\n";
    writeFile(work / "play.script", play);
    writeFile(work / "check.script", "# start: main\ndump loaded.json\nkill\n");

    std::mt19937 rng(seed);
    std::uniform_int_distribution<int> delayMs(60, 900);
    int passed = 0, failed = 0;
    for (int round = 1; round <= rounds; ++round) {
        const pid_t game = start({lingka, "--headless", "--script", (work / "play.script").string(), "--data-dir",
                                  data.string(), "--out", out.string(), "--seed", std::to_string(round)});
        std::this_thread::sleep_for(std::chrono::milliseconds(delayMs(rng)));
        ::kill(game, SIGKILL);
        waitFor(game);

        const auto last = decodeFile(data / GameFiles::kSaveFileName);
        const auto before = decodeFile(data / GameFiles::kBackupFileName);
        const bool lastExists = fs::exists(data / GameFiles::kSaveFileName);
        std::string why;
        if (lastExists && !last) why = "the save on disk cannot be read";
        if (!lastExists && !before && round > 1) why = "neither the save nor its backup is there";

        fs::remove(out / "loaded.json");
        const int rc = waitFor(start({lingka, "--headless", "--script", (work / "check.script").string(),
                                      "--data-dir", data.string(), "--out", out.string()}));
        if (why.empty() && rc != 0) why = "the next start ended with " + std::to_string(rc);
        if (why.empty() && anyRejected(data)) why = "the next start refused a save";
        if (why.empty()) {
            std::ifstream in(out / "loaded.json");
            const auto loaded = nlohmann::json::parse(in, nullptr, false);
            const double floor = last ? last->currentExp : before ? before->currentExp : 0;
            if (loaded.is_discarded()) why = "the next start could not dump its record";
            else if (loaded.value("cntExp", 0.0) + 1e-9 < floor && (!before || loaded.value("cntExp", 0.0) + 1e-9 < before->currentExp))
                why = "the next start read a save older than the one before the last";
        }
        if (why.empty()) {
            ++passed;
        } else {
            ++failed;
            std::printf("round %d: %s\n", round, why.c_str());
        }
    }
    std::printf("%d passed, %d failed\n", passed, failed);
    return failed == 0 ? 0 : 1;
}
