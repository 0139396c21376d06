// The Canvas on an SDL_Renderer whose logical size is the layout space.
// Keeps the image textures it has loaded and the list of texts drawn in the
// current frame.
//
// The software renderer blends a plain copy fast and everything else slowly:
// a scaled copy, and a copy tinted or faded as it is drawn, cost several plain
// ones. So an image drawn again at the same size and tint is copied from a
// texture prepared at that size and tint (made on its second sighting, so a
// size or fade an animation passes through once makes none; an image changing
// size in a steady tint is tinted once and only scaled as drawn), and text is
// rasterised in its own colour.
#pragma once

#include <algorithm>
#include <functional>
#include <list>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/Assets.h"
#include "engine/Canvas.h"
#include "engine/Fonts.h"
#include "engine/SdlHandles.h"

namespace lingka::engine {

class SdlCanvas final : public Canvas {
public:
    SdlCanvas(SDL_Renderer* renderer, Assets& assets, Fonts& fonts);

    void beginFrame(Color clearColor);
    // A region of a frame drawn over the last one: clipped to r (whole
    // pixels), cleared, and its texts not listed again.
    void beginRegion(const Rect& r, Color clearColor);
    // Before the frame is presented: a clear still owed is done.
    void endFrame();
    // Off: a frame only lays out and lists its texts, no pixel is touched. A
    // fast headless run draws pixels only for its screenshots.
    void setDrawPixels(bool on) { pixels_ = on; }
    // Off: every copy scaled and tinted as it is drawn, the text tinted from
    // white: the reference the prepared copies are held to.
    void setPreparedCopies(bool on) { prepared_ = on; }
    std::size_t preparedTextures() const { return variants_.size(); }
    std::size_t loadedImages() const {
        return static_cast<std::size_t>(
            std::count_if(images_.begin(), images_.end(), [](const auto& i) { return i.second.texture != nullptr; }));
    }
    const std::vector<std::string>& visibleTexts() const { return texts_; }

    void fillRect(const Rect& r, Color c) override;
    void strokeRect(const Rect& r, Color c, float thickness) override;
    void drawImage(const std::string& path, const Rect& r, Color tint) override;
    std::optional<Vec2> imageSize(const std::string& path) override;
    void drawImagePart(const std::string& path, const Rect& part, const Rect& r, Color tint) override;
    void drawImageSliced(const std::string& path, const Rect& r, const Insets& borders, float scale,
                         Color tint) override;
    void drawTextSegment(const LaidSegment& seg, int size, Vec2 topLeft, float scale, Color c) override;
    void drawText(const LaidSegment& seg, int size, Vec2 topLeft, float scale, Color colour, float opacity) override;
    TextMeasurer& measurer() override { return fonts_; }
    void pushClip(const Rect& r) override;
    void popClip() override;
    Rect clip() const override { return clips_.back(); }
    void noteVisibleText(std::string_view plain) override {
        if (listTexts_) texts_.emplace_back(plain);
    }

private:
    struct Loaded {
        TexturePtr texture;  // null: missing, or put away
        int w = 0;
        int h = 0;
        bool opaque = false;   // no pixel lets what is below show through
        bool putAway = false;  // loaded before, its texture freed until drawn again
        bool reloaded = false; // loaded again after that: drawn at other sizes too
        std::uint64_t seenPass = 0;    // the last full pass that drew it
        std::uint64_t directPass = 0;  // the last copy made from it, not from a prepared texture
    };
    // Images off the screen for a while are freed, and so are the originals of
    // images drawn only through prepared copies; a later draw loads them again.
    void putAwayUnused();
    // Large images (full-screen backdrops) left out of the last passes.
    void putAwayLarge(std::uint64_t unseenPasses);
    void noteSeen(const std::string& path);
    bool opaqueImage(const std::string& path);
    // The clear of a frame or region waits for its first primitive: one that
    // hides the whole area makes it unneeded.
    void settleClear(bool covered);
    bool coversAll(const Rect& r) const;
    // Draws from a prepared copy when there is one; false otherwise.
    bool copyPrepared(const std::string& path, const Rect* part, const Rect& r, Color tint);
    static SDL_Rect partOf(const Loaded& l, const Rect& part);
    const Loaded& image(const std::string& path);
    // The image ready to copy with that tint, or null when nothing is to be
    // drawn (pixels off, or the image missing and its stand-in drawn).
    const Loaded* imageToDraw(const std::string& path, const Rect& r, Color tint);
    // Copies `src` of the image into r: from a prepared texture when there is one.
    void copy(const std::string& path, const Loaded& l, const SDL_Rect& src, const Rect& r, Color tint);
    // The copy of `src` of a texture at w x h with the texture's tint written
    // in, from its second sighting on; null before.
    SDL_Texture* prepared(std::string key, SDL_Texture* source, const SDL_Rect& src, int w, int h, bool opaque);
    // The same for any picture `paint` draws into the w x h texture at its origin.
    SDL_Texture* preparedWith(std::string key, int w, int h, bool opaque, const std::function<void()>& paint);
    // Where the nine pieces of a sliced image come from (sx, sy) and go (dx, dy).
    struct SliceGrid {
        float sx[4], sy[4], dx[4], dy[4];
    };
    SliceGrid sliceGrid(int w, int h, const Rect& r, const Insets& borders, float scale) const;
    void drawSlices(SDL_Texture* texture, const SliceGrid& grid);
    static std::string variantKey(std::string_view what, const SDL_Rect& src, int w, int h, Color tint);
    static bool inWhite(const std::string& key);  // a prepared copy without a tint
    void applyClip();
    void drawMissing(const Rect& r, Color tint);
    SDL_Renderer* renderer_;
    Assets& assets_;
    Fonts& fonts_;
    std::unordered_map<std::string, Loaded> images_;
    std::vector<Rect> clips_;
    std::vector<std::string> texts_;
    bool pixels_ = true;
    std::optional<Color> clearPending_;
    bool prepared_ = true;
    bool listTexts_ = true;
    bool unitScale_ = true;  // a logical unit is one screen pixel
    float pixelScale_ = 1;   // screen pixels per logical unit
    Vec2 renderScale_{1, 1};  // the renderer's own scale, unrounded
    struct Variant {
        TexturePtr texture;
        std::size_t bytes = 0;
        std::list<std::string>::iterator pos;
    };
    std::unordered_map<std::string, Variant> variants_;
    std::list<std::string> variantUse_;  // most recent first
    std::size_t variantBytes_ = 0;
    std::unordered_map<std::string, std::uint64_t> sightings_;  // the pass of the last sighting
    std::size_t variantsMade_ = 0;
    std::unordered_map<std::string, int> tintsPrepared_;  // by image, part and size: the tints prepared
    std::uint64_t pass_ = 0;
};

}  // namespace lingka::engine
