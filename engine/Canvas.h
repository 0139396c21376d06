// What a node draws with. Coordinates are logical screen units (1080 x 1920);
// colours carry the final opacity. The SDL implementation is SdlCanvas; the
// interface keeps the node tree free of SDL, so it is tested without a window.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/Geometry.h"
#include "engine/TextLayout.h"

namespace lingka::engine {

class Canvas {
public:
    virtual ~Canvas() = default;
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
};

}  // namespace lingka::engine
