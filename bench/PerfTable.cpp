// The performance table in one run, every figure beside its reference:
//   start      CPU from exec to the first presented frame of a returning
//              player with a full board, beside the bare SDL floor program
//   frame      --bench-frames: the richest screen beside an empty frame
//   idle       CPU share and wake-ups per second of the idle main screen
//              with a full board, in real time, per thread
//   memory     peak resident memory of that idle run, beside the floor's
// Usage: perf_table [--runs N] [--idle-seconds S] [--frames N]
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

// POSIX leaves this declaration to the program. It is handed to posix_spawn so that the SDL
// variables set in main() reach the children.
extern char** environ;

namespace {

namespace fs = std::filesystem;

// The status of -1 stays when a child could not be started or waited for, so it is not taken for
// success. Otherwise it holds the raw wait status, in which an exit code of 1 reads as 256.
struct Outcome {
    int status = -1;
    double cpuSeconds = 0;
    double maxRssMb = 0;
};

double seconds(const timeval& t) { return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6; }

pid_t spawn(const std::vector<std::string>& args, const std::string& outFile) {
    std::vector<char*> argv;
    // posix_spawn wants pointers to non-const char. They point into args, which outlives the call,
    // and the list must end with a null pointer.
    for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Standard output goes to the given file, emptied first, and standard error is discarded, so
    // the children's messages do not mix with the table.
    posix_spawn_file_actions_addopen(&actions, 1, outFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = -1;
    if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) != 0) pid = -1;
    posix_spawn_file_actions_destroy(&actions);
    return pid;
}

Outcome reap(pid_t pid) {
    Outcome o;
    rusage ru{};
    // The check on pid matters because wait4 with -1 would wait for any child. The usage it
    // returns belongs to this child, so each run is measured separately; Linux gives ru_maxrss in
    // KiB, hence the division by 1024.
    if (pid > 0 && wait4(pid, &o.status, 0, &ru) == pid) {
        o.cpuSeconds = seconds(ru.ru_utime) + seconds(ru.ru_stime);
        o.maxRssMb = static_cast<double>(ru.ru_maxrss) / 1024.0;
    }
    return o;
}

Outcome run(const std::vector<std::string>& args, const std::string& outFile = "/dev/null") {
    return reap(spawn(args, outFile));
}

// Takes a copy, so the sort leaves the caller's list alone. For an even count the upper middle
// value is used: {1, 2, 3, 4} gives index 2, which is 3.
double median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

std::string slurp(const fs::path& p) {
    std::ifstream in(p);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Per thread: name -> (CPU ticks, voluntary switches: the times it went to sleep and woke).
struct ThreadSample {
    long long ticks = 0;
    long long switches = 0;
};
std::map<std::string, ThreadSample> sampleThreads(pid_t pid) {
    std::map<std::string, ThreadSample> out;
    // With the error code, a process that is already gone gives an empty range instead of an
    // exception.
    std::error_code ec;
    for (const auto& task : fs::directory_iterator(fs::path("/proc") / std::to_string(pid) / "task", ec)) {
        std::istringstream status(slurp(task.path() / "status"));
        std::string line, name;
        long long sw = 0;
        while (std::getline(status, line)) {
            if (line.rfind("Name:", 0) == 0) name = line.substr(line.find_first_not_of(" \t", 5));
            else if (line.rfind("voluntary_ctxt_switches:", 0) == 0)
                sw += std::atoll(line.substr(line.find(':') + 1).c_str());
        }
        // utime and stime are fields 14 and 15 of stat, after the name in parentheses.
        const std::string stat = slurp(task.path() / "stat");
        std::istringstream rest(stat.substr(stat.rfind(')') + 2));
        std::string field;
        long long ticks = 0;
        // Counting begins at 3 because the text after the name starts with the third field; the
        // two fields added up are user and system time, in clock ticks.
        for (int i = 3; i <= 15 && rest >> field; ++i)
            if (i >= 14) ticks += std::atoll(field.c_str());
        // Threads with the same name are added into one entry, so a row of the table can stand for
        // several threads.
        ThreadSample& s = out[name];
        s.ticks += ticks;
        s.switches += sw;
    }
    return out;
}

// The number after `key` on the line of the bench output that starts with `prefix`.
double benchFigure(const std::string& out, const std::string& prefix, const std::string& key) {
    // A line "empty frame: median 0.80 ms" with the prefix "empty frame" and the key "median "
    // gives 0.8. Matching lines without the key are passed over, and 0 means that no figure was
    // found.
    std::istringstream lines(out);
    std::string line;
    while (std::getline(lines, line)) {
        if (line.rfind(prefix, 0) != 0) continue;
        const auto at = line.find(key);
        if (at != std::string::npos) return std::atof(line.c_str() + at + key.size());
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    int runs = 5, frames = 300;
    double idleSeconds = 10;
    // Arguments are read as pairs of name and value. Each number is held to a minimum, so at least
    // one start, two idle seconds and ten frames are measured.
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string a = argv[i];
        if (a == "--runs") runs = std::max(1, std::atoi(argv[i + 1]));
        else if (a == "--idle-seconds") idleSeconds = std::max(2.0, std::atof(argv[i + 1]));
        else if (a == "--frames") frames = std::max(10, std::atoi(argv[i + 1]));
    }
    const std::string lingka = LINGKA_BINARY, floorProgram = FLOOR_BINARY, fixture = FULL_BOARD_SAVE;
    // Set before the first child starts, since each one inherits the environment as it is at that
    // moment; they then run without a display or a sound device.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    // The process id in the name gives each run of this program its own working folder.
    const fs::path work = fs::temp_directory_path() / ("lingka-perf-" + std::to_string(getpid()));
    fs::remove_all(work);
    fs::create_directories(work / "data");
    const std::string data = (work / "data").string();
    // Empties the data folder and encodes the fixture into it again, so that nothing an earlier
    // run saved is carried into the next measurement. A status of 0 means that the child ended
    // normally with exit code 0.
    auto freshSave = [&] {
        fs::remove_all(work / "data");
        fs::create_directories(work / "data");
        return run({lingka, "--encode-save", fixture, (work / "data" / "qmvs.json").string()}).status == 0;
    };
    if (!freshSave()) {
        std::fprintf(stderr, "perf_table: could not make the save from %s\n", fixture.c_str());
        return 1;
    }

    // --- start ---
    std::vector<double> floorCpu, floorRss, startCpu;
    // Floor program and game take turns within one loop, so both medians cover the same stretch of
    // time and a slow spell on the machine weighs on both.
    for (int i = 0; i < runs; ++i) {
        const Outcome f = run({floorProgram});
        floorCpu.push_back(f.cpuSeconds);
        floorRss.push_back(f.maxRssMb);
        freshSave();
        startCpu.push_back(run({lingka, "--bench-start", "--data-dir", data}).cpuSeconds);
    }

    // --- frame ---
    const fs::path benchOut = work / "bench.txt";
    run({lingka, "--bench-frames", std::to_string(frames), "--data-dir", data}, benchOut.string());
    const std::string bench = slurp(benchOut);
    // The key ends with a space so that the number follows it directly. The three prefixes pick
    // different lines of the same bench output.
    const double richMs = benchFigure(bench, "screen", "median ");
    const double richP95 = benchFigure(bench, "screen", "p95 ");
    const double emptyMs = benchFigure(bench, "empty frame", "median ");
    const double drawnMs = benchFigure(bench, "as drawn", "median ");

    // --- idle, and the peak memory of the same run ---
    freshSave();
    const fs::path script = work / "idle.script";
    {
        std::ofstream s(script);
        // The script has to outlast the second sample. With 10 idle seconds it waits 0.5 + 14 =
        // 14.5 s besides the start itself, while the samples are taken about 3.5 s and 13.5 s
        // after the spawn, which leaves a second to spare. A change to the sleep before the first
        // sample needs a matching change here.
        const double settle = 3;
        s << "# start: main\nwait 0.5\ntapbutton 收下\nwait " << (settle + idleSeconds + 1) << "\n";
    }
    const pid_t pid = spawn({lingka, "--headless", "--realtime", "--script", script.string(), "--data-dir", data}, "/dev/null");
    // Measured between two samples, once the start and the offline popup are behind.
    std::this_thread::sleep_for(std::chrono::duration<double>(3.5));
    const auto t0 = std::chrono::steady_clock::now();
    const auto a = sampleThreads(pid);
    std::this_thread::sleep_for(std::chrono::duration<double>(idleSeconds));
    const auto b = sampleThreads(pid);
    // The real elapsed time is the divisor, not the requested one, as a sleep can run long and
    // reading /proc takes time too.
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    // This waits for the script to finish, so both samples must be taken before it: once the child
    // is reaped, its /proc entry is gone. The peak memory covers the child's whole life, the start
    // included.
    const Outcome idle = reap(pid);
    const double tick = static_cast<double>(sysconf(_SC_CLK_TCK));
    double idleTicks = 0, idleSwitches = 0;
    std::string perThread;
    for (const auto& [name, s] : b) {
        const auto before = a.find(name);
        // A thread that appeared after the first sample is counted from zero. One that ended
        // before the second is missing from b and adds nothing.
        const ThreadSample was = before == a.end() ? ThreadSample{} : before->second;
        const double ticks = static_cast<double>(s.ticks - was.ticks), sw = static_cast<double>(s.switches - was.switches);
        idleTicks += ticks;
        idleSwitches += sw;
        char buf[160];
        // Ticks become seconds through the clock rate, then a share of the elapsed time: 5 ticks
        // at 100 per second over 10 s are 0.05 s, or 0.5 % of a core.
        std::snprintf(buf, sizeof buf, "    thread %-16s %5.2f %% of a core, %5.1f wake-ups/s\n", name.c_str(),
                      100.0 * ticks / tick / wall, sw / wall);
        perThread += buf;
    }
    // The sum over all threads is still measured against one core, so several busy threads could
    // take it above 100.
    const double idlePercent = 100.0 * idleTicks / tick / wall;
    fs::remove_all(work);

    const double floorS = median(floorCpu), startS = median(startCpu);
    std::printf("LingKa performance (release build, software renderer 1080x1920, full board, returning player)\n");
    std::printf("%-34s %12s   %-26s %8s   %s\n", "what", "now", "reference", "ratio", "goal");
    std::printf("%-34s %10.3f s   floor program %8.3f s   %7.1fx   <= 5x the floor\n", "start to first presented frame",
                startS, floorS, startS / floorS);
    std::printf("%-34s %9.2f ms   empty frame %8.2f ms     %7.1fx   <= 5x the empty frame\n",
                "richest frame, drawn in full", richMs, emptyMs, richMs / emptyMs);
    // benchFigure returns 0 when the bench printed no such line, and the row is then left out.
    if (drawnMs > 0)
        std::printf("%-34s %9.2f ms   empty frame %8.2f ms     %7.1fx   (the frames the game draws there)\n",
                    "richest screen, as drawn", drawnMs, emptyMs, drawnMs / emptyMs);
    std::printf("%-34s %9.2f ms\n", "richest frame in full, p95", richP95);
    // Adding 0.5 before the cast rounds the measured seconds to the nearest whole number.
    std::printf("%-34s %10.2f %%   %-26s %8s   <= 0.5 %%\n", "idle main screen, CPU", idlePercent,
                ("over " + std::to_string(static_cast<int>(wall + 0.5)) + " s").c_str(), "");
    std::printf("%-34s %8.1f /s\n", "idle main screen, wake-ups", idleSwitches / wall);
    std::printf("%s", perThread.c_str());
    std::printf("%-34s %9.1f MB   floor program %7.1f MB              <= 40 MB\n", "peak memory", idle.maxRssMb,
                median(floorRss));
    // The idle run's raw wait status is printed with the figures: 0 tells the reader that the
    // script ran to a normal end, and any other value puts the idle and memory rows in doubt.
    std::printf("(median of %d starts; %d bench frames; the idle run's status %d)\n", runs, frames, idle.status);
    return 0;
}
