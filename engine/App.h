// The running game as the engine sees it: SDL, the window (or, headless, an
// offscreen surface of the full 1080 x 1920), the services core reads, fonts,
// audio, the routines, the screens and the loop. The loop draws only when
// something changed and otherwise sleeps until the next routine is due or
// input arrives.
//
// The application's lifecycle has one place: enterBackground(),
// enterForeground(), backKey() and requestQuit() are what SDL's events and the
// headless driver both call.
#pragma once

#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/Services.h"
#include "engine/AppOptions.h"
#include "engine/Assets.h"
#include "engine/Audio.h"
#include "engine/Fonts.h"
#include "engine/Routines.h"
#include "engine/SdlCanvas.h"
#include "engine/SdlHandles.h"
#include "engine/UiRoot.h"
#include "platform/Log.h"
#include "platform/Platform.h"

namespace lingka::engine {

class GameHooks;

inline constexpr double kFrameSeconds = 1.0 / 60.0;
inline constexpr const char* kDefaultFont = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";

class App {
public:
    explicit App(AppOptions options);
    ~App();
    App(const App&) = delete;
    App& operator=(const App&) = delete;

    // False with the reason when the game cannot start.
    bool init(std::string& error);
    void setHooks(GameHooks* hooks) { hooks_ = hooks; }
    GameHooks* hooks() const { return hooks_; }

    const AppOptions& options() const { return options_; }
    UiRoot& ui() { return *ui_; }
    Scheduler& scheduler() { return scheduler_; }
    Audio& audio() { return *audio_; }
    Assets& assets() { return *assets_; }
    Fonts& fonts() { return *fonts_; }
    platform::PlatformServices& platform() { return platform_; }
    const std::filesystem::path& dataFolder() const { return dataFolder_; }
    // The virtual wall clock of a headless run; null otherwise.
    ManualClock* manualClock() { return manualClock_.get(); }
    // Every log line of a headless run.
    const MemoryLog& capturedLog() const { return captured_; }
    // The random source core draws from: the seeded generator, with the
    // draws a script queued (`draws`) answered first.
    ScriptedRandom& random() { return *random_; }

    // --- lifecycle ---
    void enterBackground();
    void enterForeground();
    bool inBackground() const { return background_; }
    void backKey();
    void requestQuit() { quit_ = true; }
    bool quitRequested() const { return quit_; }

    // --- frames ---
    // Work done every frame on the main thread, after the routines, for as
    // long as `owner` lives: a queue that other threads fill is drained here.
    void addFrameTask(std::weak_ptr<void> owner, std::function<void()> task);
    // Any thread: a loop asleep waiting for input runs its next frame now.
    void wakeFromAnyThread();
    // One frame: the deltas in seconds. Draws when something changed, or always when forced.
    bool frame(double gameDelta, double realDelta, bool forceDraw = false);
    // A frame as the mode runs them: 1/60 s of virtual time, or paced by the real clock.
    void step();
    // Frames for `seconds`: virtual, or real time with the loop sleeping when idle.
    void runFor(double seconds);
    bool drawIfDirty(bool force = false);
    // Clear and present only: the bench's empty frame.
    void drawEmptyFrame();
    // The plain texts drawn in the last frame.
    const std::vector<std::string>& visibleTexts() const { return visibleTexts_; }
    bool screenshot(const std::filesystem::path& file, std::string& error);
    // The frame as it stands, RGBA, without drawing anything.
    std::vector<std::uint32_t> readPixels();
    // On: everything drawn the plain way, in full every frame, as the reference
    // that the fast drawing must look like.
    void setReferenceDrawing(bool on);
    // The share of the screen the last drawn frame repainted: 0 when it
    // presented nothing, 1 when it drew everything.
    double lastRepaintedShare() const { return repainted_; }
    // Pixels in every frame of a fast headless run too (tests that look at them).
    void setPixelsEveryFrame(bool on) { pixelsEveryFrame_ = on; }
    // Milliseconds the loop may sleep now, at most capMs; 0 when a frame is due at once.
    int idleWaitMs(int capMs) const;

    // --- the interactive loop ---
    void handleEvent(const SDL_Event& e);
    int runWindowed();

    Color clearColor = Color::rgb(0x20170F);

private:
    struct SdlSession {
        bool started = false;
        ~SdlSession();
    };
    void advanceWallClock(double seconds);
    void runFrameTasks();
    double realNow() const;
    void resetCanvas();

    AppOptions options_;
    SdlSession sdl_;
    // Services, in the order core reads them.
    MemoryLog captured_;
    StderrLog stderrLog_;
    std::unique_ptr<platform::FileLog> fileLog_;
    platform::TeeLog log_;
    std::unique_ptr<ManualClock> manualClock_;
    SystemClock systemClock_;
    std::unique_ptr<ScriptedRandom> random_;
    std::unique_ptr<RwTextResources> texts_;
    std::filesystem::path dataFolder_;
    std::optional<ScopedServices> services_;
    // Drawing.
    WindowPtr window_;
    SurfacePtr surface_;
    RendererPtr renderer_;
    bool vsync_ = false;
    // A fast headless run draws pixels only for screenshots and the bench.
    bool pixelsEveryFrame_ = true;
    bool reference_ = false;
    // The renderer keeps the last frame (software), so a frame may repaint
    // only what changed; and the last frame was drawn with its pixels.
    bool retained_ = false;
    bool pixelsValid_ = false;
    double repainted_ = 0;
    std::unique_ptr<Assets> assets_;
    std::unique_ptr<Fonts> fonts_;
    std::unique_ptr<SdlCanvas> canvas_;
    std::unique_ptr<Audio> audio_;
    platform::PlatformServices platform_;
    Scheduler scheduler_;
    std::unique_ptr<UiRoot> ui_;
    GameHooks* hooks_ = nullptr;
    std::vector<std::string> visibleTexts_;
    struct FrameTask {
        std::weak_ptr<void> owner;
        std::function<void()> task;
    };
    std::deque<FrameTask> frameTasks_;  // a task may add another while it runs
    std::uint32_t wakeEvent_ = 0;  // SDL event type that only wakes the loop; 0 headless

    bool background_ = false;
    bool quit_ = false;
    double wallFraction_ = 0;  // virtual seconds not yet whole on the wall clock
    std::uint64_t pacedFrom_ = 0;
    Vec2 mouse_;
};

}  // namespace lingka::engine
