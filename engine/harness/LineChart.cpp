/*
 * Paints a line chart from filled rectangles and laid-out text, and can save it as a PNG.
 * drawLineChart works downwards: title, legend and y label each move y on, and the height left
 * over becomes the plot. The axis ranges then fix one mapping from data to screen, which the grid,
 * lines and dots share. writeLineChartPng runs the same drawing on a software renderer, where the
 * order in which the SDL objects are made and destroyed matters.
 */
#include "engine/harness/LineChart.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/Assets.h"
#include "engine/Fonts.h"
#include "engine/SdlCanvas.h"

namespace lingka::engine {

namespace {

constexpr Color kPaper = Color::rgb(0xF4ECDA);
constexpr Color kPlotPaper = Color::rgb(0xFBF7EC);
constexpr Color kInk = Color::rgb(0x1E1A17);
constexpr Color kBody = Color::rgb(0x4E3B2A);
constexpr Color kGrid = Color::rgb(0xDCCDA8);
constexpr int kTitleSize = 38;
constexpr int kLabelSize = 26;
constexpr int kTickSize = 24;
constexpr float kPad = 24;

enum class Align { Left, Center, Right };

float textWidth(Canvas& c, const std::string& text, int size) {
    return layoutText({TextRun{text, std::nullopt, false}}, size, 0, c.measurer()).width;
}

// One line of plain text; `at` is the top of the line, x by the alignment.
void drawLabel(Canvas& c, const std::string& text, int size, Vec2 at, Align align, Color colour) {
    // A missing label is neither drawn nor noted as visible text.
    if (text.empty()) return;
    const TextLayout l = layoutText({TextRun{text, std::nullopt, false}}, size, 0, c.measurer());
    float y = at.y;
    for (const LaidLine& line : l.lines) {
        float x = at.x;
        if (align == Align::Center) x -= line.width / 2;
        else if (align == Align::Right) x -= line.width;
        for (const LaidSegment& seg : line.segments) c.drawText(seg, size, {x + seg.x, y}, 1, colour, 1);
        y += l.lineHeight;
    }
    c.noteVisibleText(text);
}

void fillDot(Canvas& c, Vec2 centre, float radius, Color colour) {
    // A disc of horizontal spans, one per pixel row.
    for (float dy = -radius; dy < radius; dy += 1) {
        // Measured at the middle of the row, so top and bottom mirror each other: radius 2 gives
        // half widths of about 1.32, 1.94, 1.94 and 1.32.
        const float mid = dy + 0.5f;
        // With a fractional radius the last row's middle can lie outside the disc (radius 2.2 ends
        // at 2.3); the clamp keeps the root from going negative.
        const float half = std::sqrt(std::max(0.0f, radius * radius - mid * mid));
        c.fillRect({centre.x - half, centre.y + dy, 2 * half, 1}, colour);
    }
}

// A thick line as spans along its long axis, one per pixel; dashes count the
// length drawn so far (`along`) so they run on across the corners.
void strokeSegment(Canvas& c, Vec2 a, Vec2 b, float t, Color colour, float dash, float& along) {
    const float dx = b.x - a.x, dy = b.y - a.y;
    const float length = std::hypot(dx, dy);
    // Two equal points draw nothing and leave the dash phase as it was.
    if (length <= 0) return;
    const bool wide = std::abs(dx) >= std::abs(dy);
    // One span per unit of the longer side: a segment 10 across and 4 down becomes 10 upright
    // strips.
    const int n = std::max(1, static_cast<int>(std::ceil(wide ? std::abs(dx) : std::abs(dy))));
    for (int i = 0; i < n; ++i) {
        const float f0 = static_cast<float>(i) / static_cast<float>(n), f1 = static_cast<float>(i + 1) / static_cast<float>(n);
        // Dashes and gaps are equally long. With dash 20, spans starting at 0 to 20 along the path
        // are drawn and those from 20 to 40 skipped.
        if (dash > 0 && std::fmod(along + length * f0, 2 * dash) >= dash) continue;
        const Vec2 p{a.x + dx * f0, a.y + dy * f0}, q{a.x + dx * f1, a.y + dy * f1};
        if (wide) {
            // The strip is centred on the line and made taller by the rise within the span, so
            // neighbouring strips meet without a gap on a slope.
            const float top = std::min(p.y, q.y) - t / 2;
            c.fillRect({std::min(p.x, q.x), top, std::max(1.0f, std::abs(q.x - p.x)), std::abs(q.y - p.y) + t}, colour);
        } else {
            const float left = std::min(p.x, q.x) - t / 2;
            c.fillRect({left, std::min(p.y, q.y), std::abs(q.x - p.x) + t, std::max(1.0f, std::abs(q.y - p.y))}, colour);
        }
    }
    along += length;
}

void strokePath(Canvas& c, const std::vector<Vec2>& path, float t, Color colour, bool dashed) {
    float along = 0;
    const float dash = dashed ? 5 * t : 0;
    for (std::size_t i = 1; i < path.size(); ++i) {
        strokeSegment(c, path[i - 1], path[i], t, colour, dash, along);
        // Square joints, so a bend shows no notch.
        if (!dashed && i + 1 < path.size()) c.fillRect({path[i].x - t / 2, path[i].y - t / 2, t, t}, colour);
    }
}

struct Axis {
    float max = 1;
    float step = 1;
};

// How many ticks `room` holds at `each` apart, 1 to `most`.
int fitTicks(float room, float each, int most) {
    if (!(each > 0)) return most;
    // The lower bound matters when the room is small or even negative, as the plot height may be
    // at this point: the target handed to niceTickStep stays at least 1.
    return static_cast<int>(std::clamp(room / each, 1.0f, static_cast<float>(most)));
}

Axis roundAxis(float largest, int target) {
    Axis a;
    // Empty or all-zero data still gets an axis from 0 to 1, so the mapping to the screen does not
    // divide by zero.
    if (!(largest > 0)) largest = 1;
    a.step = niceTickStep(largest, target);
    // Rounds up to a whole step: 37 with a target of 6 has step 5 and ends at 40. The small
    // allowance stops float noise just above a whole ratio from adding an extra step.
    a.max = std::ceil(largest / a.step - 1e-4f) * a.step;
    return a;
}

}  // namespace

float niceTickStep(float range, int target) {
    if (!(range > 0) || target < 1) return 1;
    const float raw = range / static_cast<float>(target);
    const float magnitude = std::pow(10.0f, std::floor(std::log10(raw)));
    const float norm = raw / magnitude;
    // Picks the nearby round factor, so the tick count can pass the target a little. Range 100
    // with target 6: raw is 16.7, magnitude 10, norm 1.67, which gives 2 and a step of 20.
    const float nice = norm < 1.5f ? 1 : norm < 3 ? 2 : norm < 7 ? 5 : 10;
    return nice * magnitude;
}

std::string tickLabel(float value, float step, float top) {
    char buf[32];
    if (top >= 10000 && step >= 1000 && value != 0) {
        // A step that is a multiple of 10000 needs no decimals; a step of 5000 does, and then the
        // whole axis is written with one. Zero stays a bare 0.
        const bool whole = std::abs(step / 10000 - std::round(step / 10000)) < 1e-3f;
        std::snprintf(buf, sizeof buf, whole ? "%.0f万" : "%.1f万", static_cast<double>(value / 10000));
    } else if (step >= 1) {
        std::snprintf(buf, sizeof buf, "%.0f", static_cast<double>(value));
    } else {
        std::snprintf(buf, sizeof buf, "%.1f", static_cast<double>(value));
    }
    return buf;
}

void drawLineChart(Canvas& c, const LineChart& chart, const Rect& area) {
    c.fillRect(area, kPaper);
    TextMeasurer& m = c.measurer();
    float y = area.y + kPad;
    drawLabel(c, chart.title, kTitleSize, {area.x + kPad, y}, Align::Left, kInk);
    y += m.lineHeight(kTitleSize) + 8;

    // The legend: a sample of each line and its label, wrapped as needed.
    {
        const float sample = 44, gap = 12, spacing = 36;
        float x = area.x + kPad;
        const float rowHeight = m.lineHeight(kLabelSize);
        for (const ChartSeries& s : chart.series) {
            const float w = sample + gap + textWidth(c, s.label, kLabelSize);
            // An entry already at the left edge is not wrapped, so a label wider than the chart
            // keeps its row instead of leaving a blank one above it.
            if (x > area.x + kPad && x + w > area.right() - kPad) {
                x = area.x + kPad;
                y += rowHeight + 4;
            }
            const float mid = y + rowHeight / 2;
            float along = 0;
            strokeSegment(c, {x, mid}, {x + sample, mid}, s.thickness, s.colour, s.dashed ? 5 * s.thickness : 0, along);
            if (s.marks) fillDot(c, {x + sample / 2, mid}, s.thickness * 1.6f, s.colour);
            drawLabel(c, s.label, kLabelSize, {x + sample + gap, y}, Align::Left, kBody);
            x += w + spacing;
        }
        if (!chart.series.empty()) y += rowHeight + 10;
    }

    drawLabel(c, chart.yLabel, kLabelSize, {area.x + kPad, y}, Align::Left, kBody);
    y += m.lineHeight(kLabelSize) + 12;

    // The ranges, from zero; as many ticks as have room.
    const float tickLine = m.lineHeight(kTickSize);
    const float xLabelLine = chart.xLabel.empty() ? 0 : m.lineHeight(kLabelSize) + 8;
    // Only the height is known yet. It decides how many y ticks fit, their labels decide the left
    // margin, and x and width are filled in after that.
    Rect plot{0, y, 0, area.bottom() - kPad - xLabelLine - tickLine - 12 - y};
    // Starting from zero keeps zero on both axes; negative values do not widen a range.
    float dataX = 0, dataY = 0;
    for (const ChartSeries& s : chart.series)
        for (const Vec2 p : s.points) {
            dataX = std::max(dataX, p.x);
            dataY = std::max(dataY, p.y);
        }
    std::vector<ChartTick> yTicks = chart.yTicks;
    Axis ay;
    if (yTicks.empty()) {
        ay = roundAxis(chart.yMax.value_or(dataY), fitTicks(plot.h, 2 * tickLine, 6));
        // The slack keeps the last tick when the float product lands slightly above the maximum.
        for (int i = 0; static_cast<float>(i) * ay.step <= ay.max * 1.0001f; ++i) {
            const float v = static_cast<float>(i) * ay.step;
            yTicks.push_back({v, tickLabel(v, ay.step, ay.max)});
        }
    } else {
        // Named ticks set the range without a look at the data, so points above the highest one
        // are cut off by the clip.
        float top = chart.yMax.value_or(0);
        for (const ChartTick& t : yTicks) top = std::max(top, t.value);
        ay.max = top > 0 ? top : 1;
    }
    // A given maximum is used exactly, in place of the rounded one: with 37 the axis ends at 37,
    // and a tick made for 40 is skipped when the grid is drawn.
    if (chart.yMax && *chart.yMax > 0) ay.max = *chart.yMax;
    float labelWidth = 0;
    for (const ChartTick& t : yTicks) labelWidth = std::max(labelWidth, textWidth(c, t.label, kTickSize));
    plot.x = area.x + kPad + labelWidth + 16;
    // The 24 units on the right leave space for the last x label, which is centred on the plot's
    // edge.
    plot.w = area.right() - kPad - 24 - plot.x;
    // No room for a plot: what was drawn above stays, and nothing below runs with an empty width
    // or height.
    if (plot.w <= 0 || plot.h <= 0) return;
    const float xRoom = 2.5f * std::max(textWidth(c, tickLabel(chart.xMax.value_or(dataX), 1, 0), kTickSize), 24.0f);
    Axis ax = roundAxis(chart.xMax.value_or(dataX), fitTicks(plot.w, xRoom, 8));
    // Short ranges would get fractional steps: a largest x of 3 with 8 ticks gives step 0.5, which
    // a minXStep of 1 turns into step 1 with the axis still ending at 3.
    if (ax.step < chart.minXStep) ax = {std::ceil(ax.max / chart.minXStep) * chart.minXStep, chart.minXStep};
    if (chart.xMax && *chart.xMax > 0) ax.max = *chart.xMax;
    c.fillRect(plot, kPlotPaper);

    const auto toScreen = [&](Vec2 p) {
        // Data grows upwards and screen coordinates downwards, so y is taken off the bottom edge.
        return Vec2{plot.x + p.x / ax.max * plot.w, plot.bottom() - p.y / ay.max * plot.h};
    };
    for (const ChartTick& t : yTicks) {
        if (t.value < 0 || t.value > ay.max * 1.0001f) continue;
        const float sy = toScreen({0, t.value}).y;
        c.fillRect({plot.x, std::round(sy), plot.w, 1}, kGrid);
        drawLabel(c, t.label, kTickSize, {plot.x - 12, sy - tickLine / 2}, Align::Right, kBody);
    }
    for (int i = 0; static_cast<float>(i) * ax.step <= ax.max * 1.0001f; ++i) {
        const float v = static_cast<float>(i) * ax.step;
        const float sx = toScreen({v, 0}).x;
        c.fillRect({std::round(sx), plot.y, 1, plot.h}, kGrid);
        c.fillRect({std::round(sx) - 1, plot.bottom(), 2, 8}, kInk);
        drawLabel(c, tickLabel(v, ax.step, ax.max), kTickSize, {sx, plot.bottom() + 12}, Align::Center, kBody);
    }
    drawLabel(c, chart.xLabel, kLabelSize, {plot.x + plot.w / 2, plot.bottom() + 12 + tickLine + 8}, Align::Center,
              kBody);

    // The margin of 8 lets thick lines and dots on the border show, while points beyond a given
    // maximum are still cut.
    c.pushClip({plot.x - 8, plot.y - 8, plot.w + 16, plot.h + 16});
    for (const ChartSeries& s : chart.series) {
        std::vector<Vec2> path;
        for (const Vec2 p : s.points) {
            const Vec2 q = toScreen(p);
            // Adds the corner of the stair: from (1, 5) to (3, 8) the path goes through (3, 5),
            // holding the old value up to the new x.
            if (s.steps && !path.empty()) path.push_back({q.x, path.back().y});
            path.push_back(q);
        }
        strokePath(c, path, s.thickness, s.colour, s.dashed);
        if (s.marks)
            for (const Vec2 p : s.points) fillDot(c, toScreen(p), s.thickness * 1.6f, s.colour);
    }
    c.popClip();
    // The axes over the lines' ends.
    c.fillRect({plot.x - 1, plot.y, 2, plot.h + 1}, kInk);
    c.fillRect({plot.x - 1, plot.bottom() - 1, plot.w + 1, 2}, kInk);
}

bool writeLineChartPng(const LineChart& chart, int width, int height, const std::filesystem::path& file,
                       const std::string& fontFile, std::string& error) {
    // The canvas clips to the layout screen.
    if (width < 200 || height < 150 || width > static_cast<int>(kLogicalWidth) || height > static_cast<int>(kLogicalHeight)) {
        error = "a chart is 200x150 to 1080x1920";
        return false;
    }
    // Declared before the renderer and so destroyed after it; the renderer draws into this
    // surface's pixels.
    SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32));
    RendererPtr renderer(surface ? SDL_CreateSoftwareRenderer(surface.get()) : nullptr);
    if (!renderer) {
        error = std::string("no software renderer: ") + SDL_GetError();
        return false;
    }
    {
        // Declared after the renderer: the text textures go before it does.
        Fonts fonts(fontFile);
        Assets noImages{std::filesystem::path{}};
        SdlCanvas canvas(renderer.get(), noImages, fonts);
        canvas.beginFrame(kPaper);
        drawLineChart(canvas, chart, {0, 0, static_cast<float>(width), static_cast<float>(height)});
        // Flushes the queued drawing into the surface, which has to happen before the pixels are
        // saved.
        SDL_RenderPresent(renderer.get());
    }
    std::error_code ec;
    // The error code is not looked at: if the folder cannot be made, saving fails and reports it.
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
    if (IMG_SavePNG(surface.get(), file.string().c_str()) != 0) {
        error = "cannot write " + file.string() + ": " + IMG_GetError();
        return false;
    }
    return true;
}

}  // namespace lingka::engine
