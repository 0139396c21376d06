/*
 * Encodes text into a square grid of dark and light modules with libqrencode and paints that grid
 * as a scene node. qrModulesOf copies the library's result into a plain QrModules; QrCodeView
 * keeps that copy and scales it to the node's size at each draw, so drawing needs nothing from the
 * library.
 */
#include "ui/saves/QrCodeView.h"

#include <qrencode.h>

#include <memory>

#include "engine/Canvas.h"

namespace lingka::ui {

using namespace engine;

namespace {
constexpr int kQuietModules = 4;

struct QrFree {
    // libqrencode allocates the code itself, so it has to go back through QRcode_free and not
    // delete.
    void operator()(QRcode* code) const { QRcode_free(code); }
};
}  // namespace

std::optional<QrModules> qrModulesOf(const std::string& text) {
    // Version 0: the smallest that holds it. Upper-case letters and digits go in the compact alphanumeric mode.
    std::unique_ptr<QRcode, QrFree> code(QRcode_encodeString(text.c_str(), 0, QR_ECLEVEL_L, QR_MODE_8, 1));
    if (!code) return std::nullopt;
    QrModules m;
    m.width = code->width;
    m.dark.resize(static_cast<std::size_t>(m.width) * static_cast<std::size_t>(m.width));
    // Only the lowest bit of a libqrencode byte is the colour; the higher bits tell which part of
    // the symbol the module belongs to.
    for (std::size_t i = 0; i < m.dark.size(); ++i) m.dark[i] = (code->data[i] & 1) != 0;
    return m;
}

QrCodeView::QrCodeView(QrModules modules, std::string n) : Node(std::move(n)), modules_(std::move(modules)) {}

void QrCodeView::draw(Canvas& canvas, const Frame& frame, float opacity) {
    const Vec2 s = size();
    const float side = std::min(s.x, s.y);
    // Painted before the width check, so an empty grid still shows a blank white square.
    canvas.fillRect(frame.toWorld(Rect{0, 0, side, side}), Color::rgb(0xFFFFFF).withAlpha(opacity));
    const int w = modules_.width;
    if (w <= 0) return;
    // The quiet zone counts on both sides: 21 modules make 29 parts, so a side of 290 gives
    // modules of 10 and an origin of 40.
    const float module = side / static_cast<float>(w + 2 * kQuietModules);
    const float origin = module * kQuietModules;
    const Color ink = Color::rgb(0x000000).withAlpha(opacity);
    // Each row's runs of dark modules as one rectangle each.
    for (int y = 0; y < w; ++y) {
        int x = 0;
        while (x < w) {
            if (!modules_.dark[static_cast<std::size_t>(y * w + x)]) {
                ++x;
                continue;
            }
            // Dark modules at 3, 4 and 5 leave start at 3 and x at 6: one rectangle three modules
            // wide.
            const int start = x;
            while (x < w && modules_.dark[static_cast<std::size_t>(y * w + x)]) ++x;
            canvas.fillRect(frame.toWorld(Rect{origin + module * static_cast<float>(start), origin + module * static_cast<float>(y),
                                               module * static_cast<float>(x - start), module}),
                            ink);
        }
    }
}

}  // namespace lingka::ui
