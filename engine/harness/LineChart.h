// A line chart drawn with the game's own canvas: title, legend, axes with
// round ticks (or named ones), grid, and series as lines, staircases or
// dots. Written as a PNG over a software surface, so a tool (the balance
// run) makes its charts without a window.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/Canvas.h"

namespace lingka::engine {

struct ChartSeries {
    std::string label;
    Color colour;
    std::vector<Vec2> points;  // x ascending
    bool steps = false;        // a value holds until the next point (a staircase)
    bool marks = false;        // a dot on every point
    bool dashed = false;
    float thickness = 4;
};

struct ChartTick {
    float value = 0;
    std::string label;
};

struct LineChart {
    std::string title;
    std::string xLabel;
    std::string yLabel;
    std::vector<ChartSeries> series;
    // From zero to the largest value, rounded up to a tick, unless given.
    std::optional<float> xMax;
    std::optional<float> yMax;
    std::vector<ChartTick> yTicks;  // named ticks in place of the round ones
    float minXStep = 0;             // x ticks no closer than this (1: whole days)
};

// The round step for about `target` ticks over `range` (1, 2 or 5 times a power of ten).
float niceTickStep(float range, int target);
// A tick's text: whole numbers, or on an axis reaching ten thousand (`top`)
// every tick in 万 ("0.5万", "2万").
std::string tickLabel(float value, float step, float top);

// Draws the chart into `area` (logical units; a canvas clips to the 1080 x 1920 screen).
void drawLineChart(Canvas& canvas, const LineChart& chart, const Rect& area);

// Draws the chart at width x height on paper and writes it as a PNG; the
// labels in the font file (texts are left out when it cannot be read).
// False with the reason when the file cannot be made.
bool writeLineChartPng(const LineChart& chart, int width, int height, const std::filesystem::path& file,
                       const std::string& fontFile, std::string& error);

}  // namespace lingka::engine
