/*
 * Checks the chart writer at two levels: the tick helpers directly with tables of numbers, and the
 * whole writer through the PNG it leaves on disk. The image is loaded back and pixels of the
 * series colour are counted in chosen rectangles, so the test depends on the chart's size and the
 * line's course but not on an exact picture.
 */
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/App.h"
#include "engine/harness/LineChart.h"
#include "engine/SdlHandles.h"

namespace lingka::engine {
namespace {

TEST(LineChart, TicksAreRoundAndLargeAxesCountInWan) {
    struct StepCase {
        float range;
        int target;
        float step;
    };
    // The step is a round number near range / target, not an exact division: 523000 / 5 is 104600
    // and gives 100000, 14000 / 5 is 2800 and gives 2000. A zero or negative range gives 1.
    for (const StepCase& c : {StepCase{80, 8, 10}, {100, 5, 20}, {7, 5, 1}, {0.9f, 5, 0.2f}, {523000, 5, 100000},
                              {14000, 5, 2000}, {0, 5, 1}, {-3, 5, 1}})
        EXPECT_FLOAT_EQ(niceTickStep(c.range, c.target), c.step) << c.range;
    struct LabelCase {
        float value, step, top;
        const char* text;
    };
    // The top of the axis picks the unit for all its labels: 5000 reads 0.5万 under a top of 15000,
    // while 8000 under a top of 8000 stays plain.
    for (const LabelCase& c : {LabelCase{40, 10, 80, "40"}, {0.4f, 0.2f, 1, "0.4"}, {0, 100000, 600000, "0"},
                               {200000, 100000, 600000, "20万"}, {5000, 5000, 15000, "0.5万"},
                               {15000, 5000, 15000, "1.5万"}, {8000, 2000, 8000, "8000"}})
        EXPECT_EQ(tickLabel(c.value, c.step, c.top), c.text) << c.value;
}

// Counts the pixels of one colour in a part of the image.
int countColour(SDL_Surface* s, Color c, const SDL_Rect& part) {
    int n = 0;
    for (int y = part.y; y < part.y + part.h; ++y)
        for (int x = part.x; x < part.x + part.w; ++x) {
            Uint8 r = 0, g = 0, b = 0, a = 0;
            // Rows are pitch bytes apart, which may exceed width times pixel size; the x * 4 below
            // needs a format of four bytes per pixel.
            const auto* row = static_cast<const Uint8*>(s->pixels) + y * s->pitch;
            SDL_GetRGBA(*reinterpret_cast<const Uint32*>(row + x * 4), s->format, &r, &g, &b, &a);
            n += r == c.r && g == c.g && b == c.b ? 1 : 0;
        }
    return n;
}

TEST(LineChart, WritesAPngOfItsSizeWithTheLineRisingToTheRight) {
    // The counter keeps runs apart, and the folder does not exist yet, so the writer has to create
    // it.
    const std::filesystem::path file = std::filesystem::temp_directory_path() /
                                       ("lingka-chart-" + std::to_string(SDL_GetPerformanceCounter())) / "rise.png";
    const Color red = Color::rgb(0xC23B22);
    LineChart chart;
    chart.title = "等级与天数";
    chart.xLabel = "天";
    chart.yLabel = "等级";
    chart.series.push_back({"实玩", red, {{0, 0}, {2, 3}, {5, 6}, {10, 10}}, true, true, false, 4});
    std::string error;
    ASSERT_TRUE(writeLineChartPng(chart, 480, 400, file, kDefaultFont, error)) << error;

    SurfacePtr png(IMG_Load(file.string().c_str()));
    ASSERT_TRUE(png) << IMG_GetError();
    EXPECT_EQ(png->w, 480);
    EXPECT_EQ(png->h, 400);
    ASSERT_EQ(SDL_LockSurface(png.get()), 0);
    // A line from the bottom left to the top right: the chart's upper right
    // has it, its upper left (the legend's sample aside) does not.
    EXPECT_GT(countColour(png.get(), red, {300, 140, 170, 100}), 50);
    EXPECT_EQ(countColour(png.get(), red, {100, 160, 120, 60}), 0);
    SDL_UnlockSurface(png.get());
    std::filesystem::remove_all(file.parent_path());

    // The first call must be refused for its width, the second because no folder can be made under
    // /proc; its error has to name the file.
    EXPECT_FALSE(writeLineChartPng(chart, 2000, 320, file, kDefaultFont, error));
    EXPECT_FALSE(writeLineChartPng(chart, 480, 320, "/proc/no-such/dir/x.png", kDefaultFont, error));
    EXPECT_NE(error.find("x.png"), std::string::npos) << error;
}

}  // namespace
}  // namespace lingka::engine
