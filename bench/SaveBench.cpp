// The save runs every 10 seconds on the main thread and the tables load once
// at start-up: both must stay well inside a frame budget.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "core/data/GameFiles.h"
#include "core/Services.h"
#include "tests/core/PlayerRecordFixture.h"
#include "tests/core/TestSupport.h"

namespace {

using namespace lingka;

struct SaveSetup {
    test::TempFolder folder;
    MemoryLog log;
    ScopedServices scope{{.log = &log, .dataFolder = folder.path()}};
    GameFiles data;
    PlayerRecord record = test::heavyPlayerRecord();
};

// Serialise, digest, encrypt and encode, without touching the disk.
void BM_EncodeSave(benchmark::State& state) {
    SaveSetup s;
    std::size_t bytes = 0;
    for (auto _ : state) {
        auto text = s.data.encodeSave(s.record);
        bytes = text.size();
        benchmark::DoNotOptimize(text);
    }
    // The counter shows the size of the last encoded text, set beside the timings and not divided
    // by the iterations.
    state.counters["file_bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_EncodeSave)->Unit(benchmark::kMicrosecond);

// The whole saveGame, with the flushed write and the rename.
void BM_SaveGame(benchmark::State& state) {
    SaveSetup s;
    for (auto _ : state) {
        // Reporting an error keeps a save that fails early from being read as a fast one.
        if (!s.data.saveGame(s.record)) state.SkipWithError("save failed");
    }
}
BENCHMARK(BM_SaveGame)->Unit(benchmark::kMicrosecond);

void BM_LoadGame(benchmark::State& state) {
    SaveSetup s;
    // One save before the loop gives loadGame a file to read; its cost is not timed.
    if (!s.data.saveGame(s.record)) state.SkipWithError("save failed");
    for (auto _ : state) {
        auto loaded = s.data.loadGame();
        if (!loaded) state.SkipWithError("load failed");
        benchmark::DoNotOptimize(loaded);
    }
}
BENCHMARK(BM_LoadGame)->Unit(benchmark::kMicrosecond);

// The shipped tables, every one of them.
void BM_LoadAllTables(benchmark::State& state) {
    FolderTextResources folder(LINGKA_DATA_DIR);
    MemoryLog log;
    ScopedServices scope({.log = &log, .texts = &folder});
    std::size_t rows = 0;
    for (auto _ : state) {
        GameFiles data;
        if (!data.loadTables()) state.SkipWithError("table load failed");
        rows = data.commonCardList.size() + data.playerLevelDataList.size() + data.extraJinDan.size();
        benchmark::DoNotOptimize(data);
    }
    state.SetLabel("data/Texts");
    state.counters["sample_rows"] = static_cast<double>(rows);
}
BENCHMARK(BM_LoadAllTables)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
