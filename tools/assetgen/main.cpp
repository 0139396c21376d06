// assetgen: draws every image and synthesises every sound of the game into a folder,
// with a manifest of what it wrote. Runs headless; the same input gives the same files.
//
//   assetgen --out <dir> [--data <data dir>] [--font <ttf>] [--verify] [--no-sheet]
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <thread>

#include "Content.h"
#include "Generators.h"
#include "Output.h"

namespace fs = std::filesystem;
using namespace lingka::assetgen;

namespace {

// Worker threads share one counter and claim jobs by index, so jobs start in list order but may
// finish in another. The function returns after the joins, which is why the lambda may capture the
// locals by reference and why main can rely on finished jobs. Jobs run side by side, so what they
// share has to stand that, and an exception leaving a job would end the program.
void runJobs(const Jobs& jobs) {
    std::atomic<std::size_t> next{0};
    // hardware_concurrency may return 0 when the count is unknown; the outer max then still gives
    // one worker. With 16 hardware threads the inner min gives 8.
    const unsigned workers = std::max(1u, std::min(8u, std::thread::hardware_concurrency()));
    std::vector<std::thread> threads;
    for (unsigned i = 0; i < workers; ++i)
        threads.emplace_back([&] {
            // The atomic post-increment hands each index to one worker. With 3 jobs and 2 workers,
            // indexes 0, 1 and 2 run, and drawing 3 and 4 ends the two loops.
            for (std::size_t j = next++; j < jobs.size(); j = next++) jobs[j]();
        });
    for (auto& t : threads) t.join();
}

// Every file of the manifest exists and is not empty, and every icon the tables
// name is there in each folder the game looks in.
int verify(const fs::path& root, const std::vector<IconRequest>& requests) {
    std::ifstream in(root / "manifest.txt");
    if (!in) {
        std::fprintf(stderr, "verify: no manifest\n");
        return 1;
    }
    int bad = 0, files = 0;
    std::set<std::string> listed;
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#' || line[0] == '@') continue;
        // Without a tab, find returns npos and substr keeps the whole line, so a bare path works
        // as well as a path followed by further columns.
        const std::string rel = line.substr(0, line.find('\t'));
        listed.insert(rel);
        ++files;
        std::error_code ec;
        // Existence is tested first because file_size reports an error as the largest value, not
        // 0; a missing file would pass the size test alone.
        if (!fs::exists(root / rel) || fs::file_size(root / rel, ec) == 0) {
            std::fprintf(stderr, "verify: missing %s\n", rel.c_str());
            ++bad;
        }
    }
    const char* required[] = {"Textures/Icons/currency.qoi", "Textures/Icons/blueprint1.qoi",
                              "Textures/Icons/furnace_medicine.qoi", "Textures/Icons/furnace_eqpmt.qoi",
                              "Music/bgm_main.wav", "Sounds/btnPressSound.wav"};
    // Checking the list is enough here, since the loop above has already looked for each listed
    // file on disk.
    for (const char* r : required)
        if (!listed.count(r)) {
            std::fprintf(stderr, "verify: manifest lacks %s\n", r);
            ++bad;
        }
    for (const IconRequest& r : requests)
        for (const std::string& folder : iconFoldersFor(r.cardType)) {
            // No separator is added between folder and icon, so a folder name has to bring its own
            // trailing slash.
            const std::string rel = "Textures/Icons/" + folder + r.icon + ".qoi";
            if (!listed.count(rel) || !fs::exists(root / rel)) {
                std::fprintf(stderr, "verify: icon %s not drawn\n", rel.c_str());
                ++bad;
            }
        }
    std::printf("verify: %d files listed, %d problems\n", files, bad);
    return bad == 0 ? 0 : 1;
}

}  // namespace

// Exit codes: 2 for a bad command line, 1 for failed writes or a failed check, 0 otherwise.
int main(int argc, char** argv) {
    fs::path outDir, dataDir;
    bool check = false, sheet = true;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        // An option that takes a value but stands last fails the i + 1 test, falls through to the
        // usage text and exits with 2.
        if (a == "--out" && i + 1 < argc) outDir = argv[++i];
        else if (a == "--data" && i + 1 < argc) dataDir = argv[++i];
        else if (a == "--font" && i + 1 < argc) Glyphs::setFontPath(argv[++i]);
        else if (a == "--verify") check = true;
        else if (a == "--no-sheet") sheet = false;
        else {
            std::fprintf(stderr, "usage: assetgen --out <dir> [--data <dir>] [--font <ttf>] [--verify] [--no-sheet]\n");
            return 2;
        }
    }
    if (outDir.empty()) {
        std::fprintf(stderr, "assetgen: --out is required\n");
        return 2;
    }
    const auto start = std::chrono::steady_clock::now();
    fs::create_directories(outDir);
    // Content may still be on its way: a missing table only means fewer icons.
    const std::vector<IconRequest> requests = dataDir.empty() ? std::vector<IconRequest>{} : readIconRequests(dataDir);

    Output out(outDir);
    Jobs jobs;
    // Jobs are claimed in list order, so starting the longest one first keeps it from running on
    // alone at the end while the other workers idle.
    addMusicJobs(jobs, out);  // the longest job first
    addSceneJobs(jobs, out);
    addIconJobs(jobs, out, requests);
    addCardJobs(jobs, out);
    addUiJobs(jobs, out);
    addSoundJobs(jobs, out);
    // Blocks until the jobs are done; the manifest and the sheets below depend on their results.
    runJobs(jobs);
    writePaletteNotes(out);
    out.writeManifest();
    if (sheet) {
        writeContactSheet(out);
        // Each pair is a card frame and the icon that goes with it; an empty second text means no
        // icon.
        std::vector<std::pair<std::string, std::string>> cards = {
            {"Textures/Cards/menu_70002.qoi", ""}, {"Textures/Cards/menu_70003.qoi", ""},
            {"Textures/Cards/card_type_01.qoi", "Textures/Icons/furnace_medicine.qoi"},
            {"Textures/Cards/card_type_02.qoi", "Textures/Icons/currency.qoi"}};
        for (const IconRequest& r : requests) {
            // The four fixed cards leave room for ten requests; further ones are passed over, as
            // is card type 0.
            if (r.cardType == 0 || cards.size() >= 14) continue;
            // Pads the type to two digits: 3 gives card_type_03, 12 gives card_type_12.
            const std::string frame = "Textures/Cards/card_type_" + std::string(r.cardType < 10 ? "0" : "") +
                                      std::to_string(r.cardType) + ".qoi";
            cards.push_back({frame, "Textures/Icons/" + iconFoldersFor(r.cardType).front() + r.icon + ".qoi"});
        }
        writeMockScreen(out, cards);
    }

    const double secs = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("assetgen: %zu icon requests, %.1f s, into %s\n", requests.size(), secs, outDir.string().c_str());
    // Failed writes end the run with 1 before the optional check is reached.
    if (out.failures() > 0) {
        std::fprintf(stderr, "assetgen: %d files could not be written\n", out.failures());
        return 1;
    }
    return check ? verify(outDir, requests) : 0;
}
