// --bench-frames: CPU milliseconds per frame of the richest screen, drawn in
// full every frame and as the game draws it (the changed regions only),
// beside an empty frame (clear and present only).
#pragma once

#include <string>
#include <vector>

namespace lingka::engine {

class App;
class GameHooks;

struct FrameStats {
    double medianMs = 0;
    double p95Ms = 0;
};

// The median and 95th percentile of per-frame CPU times in milliseconds.
FrameStats frameStats(std::vector<double> samplesMs);

// Prints both lines to stdout; returns the process exit code.
int runFrameBench(App& app, GameHooks& hooks, int frames);

}  // namespace lingka::engine
