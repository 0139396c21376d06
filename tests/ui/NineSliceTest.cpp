// Nine-slice images drawn on the real renderer: no piece leaves a gap, at a
// fractional scale (a popup's pop-in) or on a bar thinner than its borders.
#include "ShellFixture.h"
#include "engine/Image.h"
#include "engine/Panel.h"
#include "engine/UiRoot.h"
#include "ui/kit/Theme.h"

namespace lingka::ui::test {
namespace {

using engine::Color;

constexpr std::uint32_t kBackdrop = 0xFF00FFu;  // magenta, in no image of the game

class NineSliceTest : public ShellTest {
protected:
    engine::Screen* screen = nullptr;
    void SetUp() override {
        ShellTest::SetUp();
        screen = &app->ui().push<engine::Screen>("slices");
        screen->add<engine::Panel>(Color::rgb(kBackdrop)).setRect({0, 0, 1080, 1920});
    }
    std::vector<std::uint32_t> frame() {
        app->drawIfDirty(true);
        return app->readPixels();
    }
    static bool isBackdrop(std::uint32_t argb) { return (argb & 0xFFFFFFu) == kBackdrop; }
};

TEST_F(NineSliceTest, NoSeamCrossesAPopupFrameDuringItsPopIn) {
    auto& holder = screen->add<engine::Node>("holder");
    holder.setRect({100.37f, 300.61f, 860, 640});
    auto& panel = holder.add<engine::Image>(theme::img::popupFrame, "panel");
    panel.fillParent();
    panel.setSlices(theme::popupFrameSlices);
    for (float scale : {0.5f, 0.73f, 0.9137f, 0.977f, 1.0f}) {
        holder.setScale(scale);
        const auto pixels = frame();
        // Across the middle of the panel, and down through its middle: paper all the way.
        const engine::Rect r = panel.worldRect();
        const int midY = static_cast<int>(r.y + r.h / 2), midX = static_cast<int>(r.x + r.w / 2);
        for (int x = static_cast<int>(r.x) + 30; x < static_cast<int>(r.right()) - 30; ++x)
            ASSERT_FALSE(isBackdrop(pixels[static_cast<std::size_t>(midY) * 1080 + x])) << "scale " << scale << " x " << x;
        for (int y = static_cast<int>(r.y) + 30; y < static_cast<int>(r.bottom()) - 30; ++y)
            ASSERT_FALSE(isBackdrop(pixels[static_cast<std::size_t>(y) * 1080 + midX])) << "scale " << scale << " y " << y;
    }
}

TEST_F(NineSliceTest, ABarThinnerThanItsBordersHasNoLineThroughIt) {
    auto& bar = screen->add<engine::Image>(theme::img::progressFill, "bar");
    bar.setRect({200, 500, 300, 24});
    bar.setSlices(theme::barSlices);
    for (float fill : {0.05f, 0.1f, 0.5f, 1.0f}) {
        bar.setFillAmount(fill);
        const auto pixels = frame();
        const int midX = 200 + static_cast<int>(300 * fill / 2);
        // The bar's middle column, caps included, is bar from top to bottom.
        for (int y = 502; y < 522; ++y)
            ASSERT_FALSE(isBackdrop(pixels[static_cast<std::size_t>(y) * 1080 + midX])) << "fill " << fill << " y " << y;
    }
}

}  // namespace
}  // namespace lingka::ui::test
