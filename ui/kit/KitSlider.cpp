/*
 * Draws a horizontal slider back to front: nine-slice track, nine-slice fill, then the knob, with
 * fill and knob both placed from value().
 */
#include "ui/kit/KitSlider.h"

#include <algorithm>

#include "engine/Canvas.h"
#include "ui/kit/Theme.h"

namespace lingka::ui {

using namespace engine;

KitSlider::KitSlider(float value, std::string n) : Slider(value, std::move(n)) { handleSize = 64; }

void KitSlider::draw(Canvas& canvas, const Frame& frame, float opacity) {
    const Vec2 s = size();
    constexpr float trackH = 28;
    const float half = handleSize / 2;
    // The track is inset by half a knob at both ends, so the knob stays inside the node: 400 wide
    // with a 64 knob gives a track from 32 to 368. A node narrower than the knob gets width 0, not
    // a negative one.
    const Rect track{half, (s.y - trackH) / 2, std::max(0.0f, s.x - handleSize), trackH};
    const Color tint = kWhite.withAlpha(opacity);
    canvas.drawImageSliced(theme::img::sliderTrack, frame.toWorld(track), theme::sliderSlices, frame.scale, tint);
    // The fill runs under the knob; too short for its rounded ends, it is left out.
    const float fillW = track.w * value() + half / 2;
    if (fillW >= theme::sliderSlices.left + theme::sliderSlices.right)
        canvas.drawImageSliced(theme::img::sliderFill, frame.toWorld(Rect{track.x, track.y, fillW, track.h}),
                               theme::sliderSlices, frame.scale, tint);
    const float hx = half + track.w * value();
    canvas.drawImage(theme::img::sliderKnob, frame.toWorld(Rect{hx - half, (s.y - handleSize) / 2, handleSize, handleSize}),
                     tint);
}

}  // namespace lingka::ui
