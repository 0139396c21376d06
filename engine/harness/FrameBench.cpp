/*
 * Times a run of frames three ways (a screen redrawn in full, the same screen drawn as the game
 * does, and an empty frame) and prints median and 95th percentile for each. The hooks put the
 * screen up first; measure then takes one CPU time per frame, and frameStats sorts each batch and
 * reads its ranks.
 */
#include "engine/harness/FrameBench.h"

#include <algorithm>
#include <cstdio>
#include <ctime>

#include "engine/App.h"
#include "engine/harness/GameHooks.h"

namespace lingka::engine {

namespace {
// CPU time of the main thread: the game's own work, not the audio mixer's.
double threadCpuMs() {
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return static_cast<double>(ts.tv_sec) * 1000.0 + static_cast<double>(ts.tv_nsec) / 1e6;
}

template <class F>
std::vector<double> measure(int frames, F&& oneFrame) {
    std::vector<double> ms;
    ms.reserve(static_cast<std::size_t>(frames));
    for (int i = 0; i < frames; ++i) {
        const double t0 = threadCpuMs();
        oneFrame();
        ms.push_back(threadCpuMs() - t0);
    }
    return ms;
}
}  // namespace

FrameStats frameStats(std::vector<double> s) {
    // Must come before the lambda below, where s.size() - 1 would wrap around on an empty batch;
    // the caller gets zeros.
    if (s.empty()) return {};
    std::sort(s.begin(), s.end());
    auto at = [&](double q) {
        // Nearest rank, rounded by the added half: of 100 samples, 0.95 * 99 + 0.5 = 94.55 picks
        // index 94; of 4 samples the median is index 2, the upper of the middle two.
        const std::size_t i = static_cast<std::size_t>(q * static_cast<double>(s.size() - 1) + 0.5);
        return s[std::min(i, s.size() - 1)];
    };
    return {at(0.5), at(0.95)};
}

int runFrameBench(App& app, GameHooks& hooks, int frames) {
    hooks.startBench(app);
    // Warm the caches (glyph textures, images) before measuring.
    for (int i = 0; i < 10; ++i) app.frame(kFrameSeconds, kFrameSeconds, true);
    const std::string name = app.ui().top() ? app.ui().top()->name : "none";
    const FrameStats rich = frameStats(measure(frames, [&] { app.frame(kFrameSeconds, kFrameSeconds, true); }));
    // The same screen as the game draws it: only the regions that changed.
    app.frame(kFrameSeconds, kFrameSeconds, true);
    const FrameStats drawn = frameStats(measure(frames, [&] { app.frame(kFrameSeconds, kFrameSeconds); }));
    const FrameStats empty = frameStats(measure(frames, [&] { app.drawEmptyFrame(); }));
    std::printf("frames: %d (CPU time of the main thread, 1080x1920 software renderer)\n", frames);
    std::printf("screen %-12s median %.3f ms  p95 %.3f ms  (drawn in full)\n", name.c_str(), rich.medianMs, rich.p95Ms);
    std::printf("as drawn            median %.3f ms  p95 %.3f ms  (the changed regions only)\n", drawn.medianMs,
                drawn.p95Ms);
    std::printf("empty frame         median %.3f ms  p95 %.3f ms\n", empty.medianMs, empty.p95Ms);
    return 0;
}

}  // namespace lingka::engine
