// What a node draws with. Coordinates are logical screen units (1080 x 1920);
// colours carry the final opacity. The SDL implementation is SdlCanvas; the
// interface keeps the node tree free of SDL, so it is tested without a window.
#pragma once

#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

#include "engine/Geometry.h"
#include "engine/TextLayout.h"

namespace lingka::engine {

// What one node drew: the screen area its primitives cover and a digest of
// them. The same digest is the same look, so only nodes whose record changed
// (and nodes that went away) need their area repainted.
struct DrawnRecord {
    Rect bounds;
    std::uint64_t digest = 0;
    bool operator==(const DrawnRecord& o) const {
        return digest == o.digest && bounds.x == o.bounds.x && bounds.y == o.bounds.y && bounds.w == o.bounds.w &&
               bounds.h == o.bounds.h;
    }
};

class Canvas {
public:
    virtual ~Canvas() = default;

    // The record of what is drawn between the two calls.
    void beginRecord() { record_ = {}; }
    DrawnRecord endRecord() const { return record_; }

    virtual void fillRect(const Rect& r, Color c) = 0;
    virtual void strokeRect(const Rect& r, Color c, float thickness) = 0;
    // A missing image draws a visible stand-in (a magenta frame with a cross).
    virtual void drawImage(const std::string& path, const Rect& r, Color tint) = 0;
    virtual std::optional<Vec2> imageSize(const std::string& path) = 0;
    // Part of an image: `part` in fractions of the image (0..1), drawn into `r`.
    virtual void drawImagePart(const std::string& path, const Rect& part, const Rect& r, Color tint) = 0;
    // A nine-slice image: the corners keep their size (source pixels times
    // `scale`), the edges and the middle stretch.
    virtual void drawImageSliced(const std::string& path, const Rect& r, const Insets& borders, float scale,
                                 Color tint) = 0;
    // One laid-out segment with its top-left corner at `topLeft`, enlarged by `scale`.
    virtual void drawTextSegment(const LaidSegment& seg, int size, Vec2 topLeft, float scale, Color c) = 0;
    // The same in the text's own colour, faded by `opacity`: a canvas may keep
    // the text ready-made in that colour and fade only while it fades.
    virtual void drawText(const LaidSegment& seg, int size, Vec2 topLeft, float scale, Color colour, float opacity) {
        drawTextSegment(seg, size, topLeft, scale, colour.withAlpha(opacity));
    }
    virtual TextMeasurer& measurer() = 0;

    // Clips are intersected as they nest.
    virtual void pushClip(const Rect& r) = 0;
    virtual void popClip() = 0;
    virtual Rect clip() const = 0;

    // Every text drawn this frame, tags removed: what `expect text` looks at.
    virtual void noteVisibleText(std::string_view plain) = 0;

protected:
    // Every primitive is noted with its screen rectangle and what it is made of
    // (the clip it is drawn in counts too), pixels drawn or not.
    void noteDrawn(const Rect& r, std::uint64_t what) {
        const Rect c = clip();
        const Rect seen = r.intersection(c);
        if (seen.w <= 0 || seen.h <= 0) return;
        if (record_.bounds.w <= 0 || record_.bounds.h <= 0) {
            record_.bounds = seen;
        } else {
            const float l = std::min(record_.bounds.x, seen.x), t = std::min(record_.bounds.y, seen.y);
            const float rr = std::max(record_.bounds.right(), seen.right()), b = std::max(record_.bounds.bottom(), seen.bottom());
            record_.bounds = {l, t, rr - l, b - t};
        }
        for (float v : {r.x, r.y, r.w, r.h, c.x, c.y, c.w, c.h}) what = mix(what, bitsOf(v));
        record_.digest = mix(record_.digest, what);
    }
    static std::uint64_t mix(std::uint64_t h, std::uint64_t v) {
        h ^= v + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2);
        return h * 0xff51afd7ed558ccdull;
    }
    static std::uint64_t bitsOf(float v) {
        std::uint32_t u = 0;
        std::memcpy(&u, &v, sizeof u);
        return u;
    }
    static std::uint64_t digestOf(std::string_view s) {
        std::uint64_t h = 0xcbf29ce484222325ull;
        for (unsigned char c : s) h = (h ^ c) * 0x100000001b3ull;
        return h;
    }
    static std::uint64_t digestOf(Color c) {
        return (std::uint64_t{c.r} << 24) | (std::uint64_t{c.g} << 16) | (std::uint64_t{c.b} << 8) | c.a;
    }

private:
    DrawnRecord record_;
};

}  // namespace lingka::engine
