// A skipped battle resolves every remaining strike in one frame, and a map
// tap runs on every tap of the first card a player touches: both on the main
// thread, with the shipped tables and a new player.
#include <benchmark/benchmark.h>

#include "core/explore/BattleEngine.h"
#include "core/EventManager.h"
#include "core/GameStartup.h"
#include "core/data/IdPools.h"
#include "core/data/GameFiles.h"
#include "core/RunData.h"
#include "core/Services.h"
#include "tests/core/TestSupport.h"

namespace {

using namespace lingka;

struct NewPlayer {
    test::TempFolder folder;
    MemoryLog log;
    FolderTextResources shipped{LINGKA_DATA_DIR};
    StdRandom random{11};
    ScopedServices scope{Services{nullptr, &random, &log, &shipped, folder.path()}};
    bool ready = false;
    NewPlayer() {
        RunData::resetInstance();
        GameFiles::resetInstance();
        IdPools::resetInstance();
        EventManager::resetInstance();
        ready = runLoadSequence().ready();
    }
};

// The player of `level`'s row against monster mId, skipped from the first strike.
void skippedBattle(benchmark::State& state, int level, int mId) {
    NewPlayer world;
    const NPCData* npc = RunData::monsterRow(mId);
    const PlayerLevelData* row = RunData::levelRow(level);
    if (!world.ready || !npc || !row) {
        state.SkipWithError("tables missing");
        return;
    }
    PlayerRecord p = RunData::instance().playerData;
    p.finalAttack = row->attack;
    p.finalDefense = row->defense;
    p.finalHealth = p.currentHealth = row->health;
    p.finalDodge = row->dodge;
    p.finalAccurate = row->accurate;
    p.finalCrit = row->crit;
    p.finalCritDamage = row->critDamage;
    p.finalDoubleHitChance = row->doubleHit;
    p.finalReflectChance = row->reflect;
    std::size_t entries = 0;
    for (auto _ : state) {
        BattleEngine battle(Combatant::fromPlayer(p), Combatant::fromMonster(*npc));
        battle.skip(false);
        entries = battle.logCount();
        benchmark::DoNotOptimize(battle);
    }
    state.counters["report_entries"] = static_cast<double>(entries);
}

// The first map's dog at level 1: a handful of strikes.
void BM_SkippedBattle_FirstMap(benchmark::State& state) { skippedBattle(state, 1, 11); }
BENCHMARK(BM_SkippedBattle_FirstMap)->Unit(benchmark::kMicrosecond);

// The first map's boss at level 1, fought to the end.
void BM_SkippedBattle_FirstBoss(benchmark::State& state) { skippedBattle(state, 1, 19); }
BENCHMARK(BM_SkippedBattle_FirstBoss)->Unit(benchmark::kMicrosecond);

// Neither side can hit: the skip runs to its cap of 100 000 pairs.
void BM_SkippedBattle_Capped(benchmark::State& state) {
    Combatant a;
    a.maxHealth = a.currentHealth = 100;
    a.attack = 10;
    a.dodge = 1000;
    Combatant b = a;
    for (auto _ : state) {
        BattleEngine battle(a, b);
        battle.skip(true);
        benchmark::DoNotOptimize(battle);
    }
}
BENCHMARK(BM_SkippedBattle_Capped)->Unit(benchmark::kMillisecond);

// One tap on the first map with its goods handed to the board, as the map card does.
void BM_MapTap(benchmark::State& state) {
    NewPlayer world;
    if (!world.ready) {
        state.SkipWithError("tables missing");
        return;
    }
    RunData& run = RunData::instance();
    int battles = 0;
    for (auto _ : state) {
        run.playerData.currentEnergy = 100;
        const ExploreTap tap = run.tapMap(1);
        if (tap.dropped())
            benchmark::DoNotOptimize(run.board().receiveFound(tap.drop.ccId, tap.drop.num, CardRect{}));
        else
            ++battles;
    }
    state.counters["battles"] = static_cast<double>(battles);
}
BENCHMARK(BM_MapTap)->Unit(benchmark::kMicrosecond);

}  // namespace
