/*
 * Owns the SDL session, the window or off-screen surface, the services and the UI, and drives them
 * frame by frame. init has to succeed before any frame runs, as frames use the canvas and UI it
 * sets up. runWindowed, step and runFor all end in frame(), which moves the clocks and scheduler,
 * runs tasks, settles audio, updates the UI and finally calls drawIfDirty. The UI's dirty flag
 * decides whether anything is drawn, and idleWaitMs reads the same flag to decide how long a loop
 * may sleep. Headless runs take the same path with a manual clock and a software renderer.
 */
#include "engine/App.h"

#include <SDL_image.h>

#include <cmath>
#include <random>
#include <system_error>

#include "engine/harness/GameHooks.h"
#include "lingka/BuildSettings.h"
#include "platform/DataFolder.h"

namespace lingka::engine {

App::SdlSession::~SdlSession() {
    // Set only once SDL_Init has succeeded, so an App that never got that far shuts nothing down.
    if (!started) return;
    IMG_Quit();
    SDL_Quit();
}

App::App(AppOptions options) : options_(std::move(options)), ui_(std::make_unique<UiRoot>(scheduler_)) {}

App::~App() {
    // Screens first: their routines and nodes may use everything else.
    ui_.reset();
}

bool App::init(std::string& error) {
    // Either benchmark option implies headless, even when headless itself wasn't asked for.
    const bool headless = options_.headless || options_.benchFrames.has_value() || options_.benchStart;
    if (headless) {
        // Never reach for a display or a sound card, whatever the environment says.
        SDL_setenv("SDL_VIDEODRIVER", "offscreen", 0);
        // The final 0 means don't overwrite, so a driver already set in the environment stays.
        SDL_setenv("SDL_AUDIODRIVER", "dummy", 0);
    }
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");  // a touch is the pointer
    // Without this a mouse press could also arrive as a touch.
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    // Android's back button then arrives as the SDLK_AC_BACK key, which handleEvent passes to
    // backKey, and doesn't close the activity.
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) {
        error = std::string("SDL failed to start: ") + SDL_GetError();
        return false;
    }
    sdl_.started = true;
    IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);

    // The log first, so that everything after can report.
    log_.add(&stderrLog_);
    if (headless) log_.add(&captured_);
    std::string folderError;
    auto folder = platform::prepareDataFolder(options_.dataDir, folderError);
    if (!folder) {
        error = folderError;
        return false;
    }
    dataFolder_ = *folder;
    fileLog_ = std::make_unique<platform::FileLog>(dataFolder_ / "lingka.log");
    // If the file can't be opened, logging goes on to the outputs already added.
    if (fileLog_->isOpen()) log_.add(fileLog_.get());

    Clock* clock = &systemClock_;
    if (headless) {
        // Headless time starts at a given moment and moves only through advanceWallClock, so it
        // follows the frames and not the real clock.
        manualClock_ = std::make_unique<ManualClock>(options_.clockStart.value_or(systemClock_.now()));
        clock = manualClock_.get();
    }
    const std::uint64_t seed = options_.seed.value_or(std::random_device{}());
    random_ = std::make_unique<ScriptedRandom>(seed);
    texts_ = std::make_unique<RwTextResources>(options_.contentDir.value_or(build::kSourceDataDir));
    services_.emplace(Services{clock, random_.get(), &log_, texts_.get(), dataFolder_});
    logInfo("data folder: " + dataFolder_.string());
    // Passing the logged number back as the seed option starts the random source from the same
    // seed.
    if (headless) logInfo("random seed: " + std::to_string(seed));

    if (headless) {
        // The surface has the logical size, so one logical unit is one pixel and nothing is
        // scaled.
        surface_.reset(SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(kLogicalWidth), static_cast<int>(kLogicalHeight),
                                                      32, SDL_PIXELFORMAT_RGBA32));
        if (surface_) renderer_.reset(SDL_CreateSoftwareRenderer(surface_.get()));
    } else {
        window_.reset(SDL_CreateWindow("灵卡", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 540, 960,
                                       SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
        if (!window_) {
            error = std::string("no window: ") + SDL_GetError();
            return false;
        }
        renderer_.reset(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC));
        // Falls back to drawing on the CPU when no accelerated renderer can be made.
        if (!renderer_) renderer_.reset(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_SOFTWARE));
        // PRESENTVSYNC is only a request. What the renderer reports decides whether runWindowed
        // must pace itself.
        SDL_RendererInfo info{};
        if (renderer_ && SDL_GetRendererInfo(renderer_.get(), &info) == 0)
            vsync_ = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
    }
    if (!renderer_) {
        error = std::string("no renderer: ") + SDL_GetError();
        return false;
    }
    SDL_RendererInfo info{};
    // A software renderer draws into a surface that keeps its pixels after presenting; with others
    // the old frame can't be relied on. drawIfDirty repaints only regions when this is true.
    retained_ = SDL_GetRendererInfo(renderer_.get(), &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    // SDL also converts mouse positions to this size, so handleEvent can pass them to the UI
    // unchanged.
    SDL_RenderSetLogicalSize(renderer_.get(), static_cast<int>(kLogicalWidth), static_cast<int>(kLogicalHeight));
    SDL_SetRenderDrawBlendMode(renderer_.get(), SDL_BLENDMODE_BLEND);
    // SDL may start with text input on. It stays off until the UI asks for it through onTextEntry
    // below.
    SDL_StopTextInput();

    assets_ = std::make_unique<Assets>(options_.assetDir.value_or(build::kGeneratedAssetDir));
    std::string font = kDefaultFont;
    if (options_.fontFile) font = options_.fontFile->string();
    else if (assets_->open("Fonts/wqy-microhei.ttc")) font = (assets_->root() / "Fonts/wqy-microhei.ttc").string();
    fonts_ = std::make_unique<Fonts>(font);
    // Tests the option and not the local headless, so a benchmark started without that option
    // still paints. A plain headless run skips the pixels until something forces a draw.
    pixelsEveryFrame_ = !options_.headless || options_.realtime;
    resetCanvas();
    audio_ = std::make_unique<Audio>(*assets_);
    platform_ = headless ? platform::makeFakePlatform() : platform::makeDesktopPlatform();
    ui_->onTextEntry = [](bool on) {
        if (on) SDL_StartTextInput();
        else SDL_StopTextInput();
    };
    if (!headless) {
        const Uint32 wake = SDL_RegisterEvents(1);
        // -1 means SDL had no event number left; wakeEvent_ is then not set.
        if (wake != static_cast<Uint32>(-1)) wakeEvent_ = wake;
    }
    pacedFrom_ = SDL_GetPerformanceCounter();
    return true;
}

// Textures belong to the renderer, so after a device reset the cached ones are useless. The fonts
// drop theirs, a new canvas starts over, and the UI is marked to draw again.
void App::resetCanvas() {
    fonts_->dropTextures();
    canvas_ = std::make_unique<SdlCanvas>(renderer_.get(), *assets_, *fonts_);
    canvas_->setPreparedCopies(!reference_);
    ui_->markDirty();
}

void App::enterBackground() {
    // SDL reports both that the app will enter and that it did enter the background, and
    // minimizing lands here too. The guard makes the screens pause once.
    if (background_) return;
    background_ = true;
    scheduler_.setGamePaused(true);
    logInfo("application in the background");
    ui_->pause();
}

void App::enterForeground() {
    if (!background_) return;
    background_ = false;
    scheduler_.setGamePaused(false);
    logInfo("application in the foreground");
    ui_->resume();
    // The window's contents may have been lost meanwhile, so the next frame draws even if no
    // screen changed.
    ui_->markDirty();
}

void App::backKey() {
    if (!ui_->back()) logInfo("back key: no screen took it");
}

void App::advanceWallClock(double seconds) {
    if (!manualClock_) return;
    wallFraction_ += seconds;
    // The manual clock counts whole seconds, so the fraction is carried over: 0.7 and then 0.7
    // more advance it by 1 and leave 0.4. The tiny addition lets sixty frames of 1/60 s count as a
    // second even if their sum falls just short.
    const double whole = std::floor(wallFraction_ + 1e-9);
    if (whole >= 1) {
        manualClock_->advance(static_cast<std::int64_t>(whole));
        wallFraction_ -= whole;
    }
}

bool App::frame(double gameDelta, double realDelta, bool forceDraw) {
    advanceWallClock(realDelta);
    // The scheduler moves first because the sign-in poll and the audio below read its real time.
    scheduler_.advance(gameDelta, realDelta);
    // The sign-in service's answers come on the main thread, between frames.
    if (platform_.login) platform_.login->poll(scheduler_.now(TimeKind::Real));
    runFrameTasks();
    if (audio_) audio_->settle(scheduler_.now(TimeKind::Real));
    // In the background the UI gets no game time, but real time keeps running.
    ui_->update(background_ ? 0.0 : gameDelta, realDelta);
    ui_->endFrame();
    return drawIfDirty(forceDraw);
}

void App::addFrameTask(std::weak_ptr<void> owner, std::function<void()> task) {
    frameTasks_.push_back({std::move(owner), std::move(task)});
}

void App::runFrameTasks() {
    // Tasks of owners already gone are removed here. The second test in the loop catches an owner
    // that an earlier task of the same frame destroyed.
    std::erase_if(frameTasks_, [](const FrameTask& t) { return t.owner.expired(); });
    for (std::size_t i = 0; i < frameTasks_.size(); ++i)
        if (!frameTasks_[i].owner.expired()) frameTasks_[i].task();
}

// SDL_PushEvent may be called from other threads. The event carries nothing; its arrival ends the
// wait in runWindowed, and handleEvent ignores its type.
void App::wakeFromAnyThread() {
    if (wakeEvent_ == 0) return;  // headless frames never wait for input
    SDL_Event e{};
    e.type = wakeEvent_;
    SDL_PushEvent(&e);
}

namespace {
// The damaged areas as a few whole-pixel rectangles: overlapping ones joined,
// many joined into their bounds, most of the screen made the whole screen.
std::vector<Rect> regionsOf(const std::vector<Rect>& damage) {
    const Rect screen{0, 0, kLogicalWidth, kLogicalHeight};
    std::vector<Rect> out;
    for (const Rect& d : damage) {
        // A pixel of room: a copy's edge may reach the pixel beside.
        const float l = std::max(0.0f, std::floor(d.x) - 1), t = std::max(0.0f, std::floor(d.y) - 1);
        // A change from 10.4 to 30.6 becomes the region from 9 to 32. Clamping to the screen
        // leaves areas wholly outside it without size, and they are dropped.
        const float r = std::min(screen.w, std::ceil(d.right()) + 1), b = std::min(screen.h, std::ceil(d.bottom()) + 1);
        if (r > l && b > t) out.push_back({l, t, r - l, b - t});
    }
    auto join = [](const Rect& a, const Rect& b) {
        const float l = std::min(a.x, b.x), t = std::min(a.y, b.y);
        return Rect{l, t, std::max(a.right(), b.right()) - l, std::max(a.bottom(), b.bottom()) - t};
    };
    auto area = [](const Rect& r) { return r.w * r.h; };
    // The merging below compares pairs again and again, so a long list is first reduced to its
    // bounds.
    if (out.size() > 48) {
        Rect all = out.front();
        for (const Rect& r : out) all = join(all, r);
        out.assign(1, all);
    }
    // Starts over after each join, since the larger rectangle may now touch ones already passed.
    // Two 10 × 10 squares with a gap of 4 join, as 24 × 10 = 240 is within 200 × 1.3 = 260; with a
    // gap of 8 the 280 is too much. Each join removes a rectangle, so the loop ends.
    for (bool merged = true; merged;) {
        merged = false;
        for (std::size_t i = 0; i < out.size() && !merged; ++i)
            for (std::size_t j = i + 1; j < out.size() && !merged; ++j) {
                const Rect u = join(out[i], out[j]);
                // Overlapping, or so close that one copy beats two.
                if (out[i].intersects(out[j]) || area(u) <= (area(out[i]) + area(out[j])) * 1.3f) {
                    out[i] = u;
                    out.erase(out.begin() + static_cast<std::ptrdiff_t>(j));
                    merged = true;
                }
            }
    }
    // Still too many: joins the pair whose bounds add the least extra area, until eight are left.
    while (out.size() > 8) {
        std::size_t bi = 0, bj = 1;
        float best = -1;
        for (std::size_t i = 0; i < out.size(); ++i)
            for (std::size_t j = i + 1; j < out.size(); ++j) {
                const float growth = area(join(out[i], out[j])) - area(out[i]) - area(out[j]);
                if (best < 0 || growth < best) best = growth, bi = i, bj = j;
            }
        out[bi] = join(out[bi], out[bj]);
        out.erase(out.begin() + static_cast<std::ptrdiff_t>(bj));
    }
    float total = 0;
    for (const Rect& r : out) total += area(r);
    if (total > area(screen) * 0.7f) out.assign(1, screen);
    return out;
}
}  // namespace

// Returns whether a drawing pass ran, which isn't the same as something being presented: a pass
// that records only, or finds no changed region, also gives true.
bool App::drawIfDirty(bool force) {
    if (!force && !ui_->dirty()) return false;
    const bool pixels = force || pixelsEveryFrame_;
    // Over the last frame, when the renderer keeps it and it was drawn: the
    // full pass only records, and the changed regions are repainted.
    const bool over = pixels && !force && !reference_ && retained_ && pixelsValid_;
    canvas_->setDrawPixels(pixels && !over);
    canvas_->beginFrame(clearColor);
    ui_->draw(*canvas_);
    visibleTexts_ = canvas_->visibleTexts();
    std::vector<Rect> damage = ui_->takeDamage();
    bool present = pixels;
    // Stands for a full pass. When regions are repainted it is replaced by the sum of their shares
    // of the screen.
    repainted_ = 1;
    if (over) {
        std::vector<Rect> regions;
        // With no list of changes to go by, the whole screen becomes the one region.
        if (ui_->wholeScreenDamaged()) {
            regions.push_back({0, 0, kLogicalWidth, kLogicalHeight});
        } else {
            regions = regionsOf(damage);
        }
        repainted_ = 0;
        for (const Rect& r : regions) {
            canvas_->beginRegion(r, clearColor);
            ui_->redraw(*canvas_);
            repainted_ += static_cast<double>(r.w * r.h) / (kLogicalWidth * kLogicalHeight);
        }
        // Nothing changed on screen: nothing is presented.
        present = !regions.empty();
    }
    canvas_->endFrame();
    if (present) SDL_RenderPresent(renderer_.get());
    // A pass without pixels leaves the old picture behind the UI's state. The next painted frame
    // must then be a full one, as there is nothing current to repaint over.
    pixelsValid_ = pixels;
    return true;
}

void App::drawEmptyFrame() {
    canvas_->setDrawPixels(true);
    canvas_->beginFrame(clearColor);
    canvas_->endFrame();
    SDL_RenderPresent(renderer_.get());
    ui_->markDirty();  // the screen's drawing is gone
}

double App::realNow() const {
    return static_cast<double>(SDL_GetPerformanceCounter()) / static_cast<double>(SDL_GetPerformanceFrequency());
}

void App::step() {
    if (!options_.realtime) {
        // Unpaced frames all have the same length whatever the machine's speed, so timing doesn't
        // depend on it.
        frame(kFrameSeconds, kFrameSeconds);
        return;
    }
    // Paced: wait out the rest of this 1/60 s, then a frame of the time that really went by.
    const double since = static_cast<double>(SDL_GetPerformanceCounter() - pacedFrom_) /
                         static_cast<double>(SDL_GetPerformanceFrequency());
    // The cast cuts to whole milliseconds: 10 ms into the frame, 6.67 remain and 6 are slept. The
    // time is measured again afterwards, so the difference isn't lost.
    if (since < kFrameSeconds) SDL_Delay(static_cast<Uint32>((kFrameSeconds - since) * 1000));
    const std::uint64_t now = SDL_GetPerformanceCounter();
    const double dt = static_cast<double>(now - pacedFrom_) / static_cast<double>(SDL_GetPerformanceFrequency());
    pacedFrom_ = now;
    frame(dt, dt);
}

void App::runFor(double seconds) {
    if (!options_.realtime) {
        // Half a second at 1/60 s a frame is 30 frames. Rounding keeps a quotient just below a
        // whole number from losing one.
        const long frames = std::lround(seconds / kFrameSeconds);
        for (long i = 0; i < frames && !quit_; ++i) frame(kFrameSeconds, kFrameSeconds);
        return;
    }
    const double end = realNow() + seconds;
    while (!quit_) {
        const double left = end - realNow();
        if (left <= 0) break;
        // Rounded up so that a last fraction of a millisecond isn't cut to a zero cap. The cap
        // keeps a long idle sleep from running past the end.
        const int idle = idleWaitMs(static_cast<int>(std::ceil(left * 1000)));
        if (idle > 0) SDL_Delay(static_cast<Uint32>(idle));
        step();
    }
}

// Milliseconds a loop may sleep before the next frame is needed: 0 when something wants drawing
// now, capMs when nothing is scheduled.
int App::idleWaitMs(int capMs) const {
    if (ui_->dirty() || scheduler_.wantsFrame()) return 0;
    auto due = scheduler_.nextDueIn();
    // The audio device closes in a frame after the sounds end.
    if (const auto audio = audio_ ? audio_->settleDueIn(scheduler_.now(TimeKind::Real)) : std::nullopt)
        due = std::min(due.value_or(*audio), *audio);
    if (!due) return capMs;
    // Rounds up so as not to wake just before the timer is due: 0.0123 s gives 13 ms. Something
    // overdue gives 0.
    return std::clamp(static_cast<int>(std::ceil(*due * 1000)), 0, capMs);
}

bool App::screenshot(const std::filesystem::path& file, std::string& error) {
    // Forced, because a headless run may have only recorded its last frame and have no pixels to
    // save.
    drawIfDirty(true);
    std::error_code ec;
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
    int w = 0, h = 0;
    // The output size is in real pixels, which in a window can differ from the logical size.
    SDL_GetRendererOutputSize(renderer_.get(), &w, &h);
    SurfacePtr shot(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32));
    if (!shot || SDL_RenderReadPixels(renderer_.get(), nullptr, SDL_PIXELFORMAT_RGBA32, shot->pixels, shot->pitch) != 0 ||
        IMG_SavePNG(shot.get(), file.string().c_str()) != 0) {
        error = std::string("screenshot failed: ") + SDL_GetError();
        return false;
    }
    return true;
}

// Reads what was last painted, without drawing first. Empty on failure; the row length is w * 4
// because each pixel takes 4 bytes.
std::vector<std::uint32_t> App::readPixels() {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_.get(), &w, &h);
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
    if (SDL_RenderReadPixels(renderer_.get(), nullptr, SDL_PIXELFORMAT_RGBA32, pixels.data(), w * 4) != 0) pixels.clear();
    return pixels;
}

// Reference drawing turns off both shortcuts: the canvas's prepared copies and the repainting of
// regions in drawIfDirty.
void App::setReferenceDrawing(bool on) {
    reference_ = on;
    canvas_->setPreparedCopies(!on);
    ui_->markDirty();
}

void App::handleEvent(const SDL_Event& e) {
    const double t = scheduler_.now(TimeKind::Real);
    switch (e.type) {
        case SDL_QUIT:
            // Hooks, when present, decide how the game ends, so closing the window doesn't set the
            // quit flag directly.
            if (hooks_) hooks_->exitGame(*this);
            else requestQuit();
            break;
        case SDL_APP_WILLENTERBACKGROUND:
        case SDL_APP_DIDENTERBACKGROUND: enterBackground(); break;
        case SDL_APP_DIDENTERFOREGROUND: enterForeground(); break;
        case SDL_WINDOWEVENT:
            switch (e.window.event) {
                // Not HIDDEN and SHOWN: a window is hidden and shown as it is made.
                case SDL_WINDOWEVENT_MINIMIZED: enterBackground(); break;
                case SDL_WINDOWEVENT_RESTORED: enterForeground(); break;
                // Resizing, exposure and the like may spoil the picture, so any other window event
                // asks for a redraw.
                default: ui_->markDirty(); break;
            }
            break;
        case SDL_RENDER_TARGETS_RESET:
        case SDL_RENDER_DEVICE_RESET: resetCanvas(); break;
        case SDL_KEYDOWN:
            // Only the first press counts, so holding the key doesn't close one screen after
            // another. Backspace below does accept repeats.
            if (e.key.repeat == 0 && (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_AC_BACK)) backKey();
            else if (e.key.keysym.sym == SDLK_BACKSPACE) ui_->textBackspace();
            else if (e.key.keysym.sym == SDLK_RETURN || e.key.keysym.sym == SDLK_KP_ENTER) ui_->textSubmit();
            break;
        case SDL_TEXTINPUT: ui_->textInput(e.text.text); break;
        case SDL_MOUSEBUTTONDOWN:
            if (e.button.button == SDL_BUTTON_LEFT) {
                mouse_ = {static_cast<float>(e.button.x), static_cast<float>(e.button.y)};
                ui_->pointerDown(mouse_, t);
            }
            break;
        case SDL_MOUSEBUTTONUP:
            if (e.button.button == SDL_BUTTON_LEFT) {
                mouse_ = {static_cast<float>(e.button.x), static_cast<float>(e.button.y)};
                ui_->pointerUp(mouse_, t);
            }
            break;
        case SDL_MOUSEMOTION:
            // Followed even with no button down, because the wheel case uses this as its position.
            mouse_ = {static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)};
            if (e.motion.state & SDL_BUTTON_LMASK) ui_->pointerMove(mouse_, t);
            break;
        case SDL_MOUSEWHEEL:
            ui_->wheel(mouse_, {e.wheel.preciseX, e.wheel.preciseY});
            break;
        default: break;
    }
}

int App::runWindowed() {
    std::uint64_t last = SDL_GetPerformanceCounter();
    const double freq = static_cast<double>(SDL_GetPerformanceFrequency());
    while (!quit_) {
        // The cap brings at least about one frame a second, even when nothing is due.
        const int idle = idleWaitMs(1000);
        SDL_Event e;
        // The wait takes the event off the queue, so it must be handled here; the loop after it
        // empties the rest.
        if (idle > 0 && SDL_WaitEventTimeout(&e, idle)) handleEvent(e);
        while (SDL_PollEvent(&e)) handleEvent(e);
        if (quit_) break;
        const std::uint64_t frameStart = SDL_GetPerformanceCounter();
        // Includes the time slept, so timers and animations advance by what really passed.
        const double dt = static_cast<double>(frameStart - last) / freq;
        last = frameStart;
        const bool drawn = frame(dt, dt);
        // Without vsync (or with nothing presented) keep a busy loop to 60 frames a second.
        if (idle == 0 && (!vsync_ || !drawn)) {
            const double spent = static_cast<double>(SDL_GetPerformanceCounter() - frameStart) / freq;
            if (spent < kFrameSeconds) SDL_Delay(static_cast<Uint32>((kFrameSeconds - spent) * 1000));
        }
    }
    return 0;
}

}  // namespace lingka::engine
