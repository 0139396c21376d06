#include <gtest/gtest.h>

#include <SDL_image.h>
#include <unistd.h>

#include <functional>

#include "engine/App.h"
#include "engine/SdlCanvas.h"

namespace lingka::engine {
namespace {

namespace fs = std::filesystem;

// A software renderer on a surface and one 64x64 half-clear image to draw.
struct SdlCanvasTest : ::testing::Test {
    // One folder per test and run: tests run side by side.
    fs::path root = fs::temp_directory_path() / (std::string("lingka-") +
                                                 ::testing::UnitTest::GetInstance()->current_test_info()->name() + "-" +
                                                 std::to_string(::getpid()));
    MemoryLog log;
    std::optional<ScopedServices> scope;
    SurfacePtr screen;
    RendererPtr renderer;
    std::optional<Assets> assets;
    std::optional<Fonts> fonts;
    std::optional<SdlCanvas> canvas;

    void SetUp() override {
        SDL_setenv("SDL_VIDEODRIVER", "offscreen", 1);
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0);
        scope.emplace(Services{nullptr, nullptr, &log, nullptr, {}});
        fs::remove_all(root);
        fs::create_directories(root / "Textures");
        SurfacePtr img(SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_RGBA32));
        ASSERT_TRUE(img);
        SDL_FillRect(img.get(), nullptr, SDL_MapRGBA(img->format, 200, 180, 40, 255));
        const SDL_Rect clear{0, 0, 32, 64};
        SDL_FillRect(img.get(), &clear, SDL_MapRGBA(img->format, 0, 0, 0, 0));
        ASSERT_EQ(IMG_SavePNG(img.get(), (root / "Textures/glow.png").string().c_str()), 0);
        SurfacePtr backdrop(SDL_CreateRGBSurfaceWithFormat(0, 600, 600, 32, SDL_PIXELFORMAT_RGBA32));
        ASSERT_TRUE(backdrop);
        SDL_FillRect(backdrop.get(), nullptr, SDL_MapRGBA(backdrop->format, 20, 60, 90, 255));
        ASSERT_EQ(IMG_SavePNG(backdrop.get(), (root / "Textures/backdrop.png").string().c_str()), 0);
        ASSERT_EQ(IMG_SavePNG(backdrop.get(), (root / "Textures/backdrop2.png").string().c_str()), 0);
        screen.reset(SDL_CreateRGBSurfaceWithFormat(0, 1080, 1920, 32, SDL_PIXELFORMAT_RGBA32));
        renderer.reset(SDL_CreateSoftwareRenderer(screen.get()));
        ASSERT_TRUE(renderer);
        assets.emplace(root);
        fonts.emplace(kDefaultFont);
        canvas.emplace(renderer.get(), *assets, *fonts);
    }
    void TearDown() override {
        canvas.reset();
        fonts.reset();
        renderer.reset();
        fs::remove_all(root);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    // Passes that draw the image scaled to 48x48 in the tint the pass gives.
    void drawPasses(int passes, const std::function<Color(int)>& tintOf) {
        for (int i = 0; i < passes; ++i) {
            canvas->beginFrame(Color{0, 0, 0, 255});
            canvas->drawImage("Textures/glow", Rect{100, 100, 48, 48}, tintOf(i));
        }
    }
};

TEST_F(SdlCanvasTest, ASteadyTintIsPreparedAndAChangingOneFillsNoBudget) {
    drawPasses(3, [](int) { return Color{255, 255, 255, 255}; });
    EXPECT_EQ(canvas->preparedTextures(), 1u);  // made on the second sighting, then used
    EXPECT_EQ(canvas->loadedImages(), 0u);      // and the original is no longer needed
    // A breathing glow: the same dozen tints over and over, each seen many times.
    drawPasses(240, [](int i) { return Color{255, 255, 255, static_cast<std::uint8_t>(140 + 10 * (i % 12))}; });
    EXPECT_LE(canvas->preparedTextures(), 1u + 2u * 3u);  // three tints at the drawn size, three at its own
}

TEST_F(SdlCanvasTest, ALargeImageIsFreedSoonAfterItsScreenLeavesAndLoadedAgainWhenDrawn) {
    const Color white{255, 255, 255, 255};
    const auto pass = [&](bool backdrop) {
        canvas->beginFrame(Color{0, 0, 0, 255});
        if (backdrop) canvas->drawImage("Textures/backdrop", Rect{0, 0, 600, 600}, white);
        canvas->drawImage("Textures/glow", Rect{100, 100, 64, 64}, white);  // at its own size: no prepared copy
    };
    pass(true);
    pass(false);
    EXPECT_EQ(canvas->loadedImages(), 2u);  // one pass without the backdrop: it may come back
    pass(false);
    EXPECT_EQ(canvas->loadedImages(), 1u);  // the small image stays
    pass(true);
    EXPECT_EQ(canvas->loadedImages(), 2u);
    EXPECT_EQ(canvas->imageSize("Textures/backdrop"), (Vec2{600, 600}));
    // The next screen's backdrop: the last one goes as it loads, the two never held at once.
    canvas->beginFrame(Color{0, 0, 0, 255});
    canvas->drawImage("Textures/backdrop2", Rect{0, 0, 600, 600}, white);
    EXPECT_EQ(canvas->loadedImages(), 2u);
}

}  // namespace
}  // namespace lingka::engine
