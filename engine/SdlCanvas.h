// The Canvas on an SDL_Renderer whose logical size is the layout space.
// Keeps the image textures it has loaded and the list of texts drawn in the
// current frame.
#pragma once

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
    // Off: a frame only lays out and lists its texts, no pixel is touched. A
    // fast headless run draws pixels only for its screenshots.
    void setDrawPixels(bool on) { pixels_ = on; }
    const std::vector<std::string>& visibleTexts() const { return texts_; }

    void fillRect(const Rect& r, Color c) override;
    void strokeRect(const Rect& r, Color c, float thickness) override;
    void drawImage(const std::string& path, const Rect& r, Color tint) override;
    std::optional<Vec2> imageSize(const std::string& path) override;
    void drawImagePart(const std::string& path, const Rect& part, const Rect& r, Color tint) override;
    void drawImageSliced(const std::string& path, const Rect& r, const Insets& borders, float scale,
                         Color tint) override;
    void drawTextSegment(const LaidSegment& seg, int size, Vec2 topLeft, float scale, Color c) override;
    TextMeasurer& measurer() override { return fonts_; }
    void pushClip(const Rect& r) override;
    void popClip() override;
    Rect clip() const override { return clips_.back(); }
    void noteVisibleText(std::string_view plain) override { texts_.emplace_back(plain); }

private:
    struct Loaded {
        TexturePtr texture;  // null: missing
        int w = 0;
        int h = 0;
        bool opaque = false;  // no pixel lets what is below show through
    };
    const Loaded& image(const std::string& path);
    // The image ready to copy with that tint, or null when nothing is to be
    // drawn (pixels off, or the image missing and its stand-in drawn).
    const Loaded* imageToDraw(const std::string& path, const Rect& r, Color tint);
    void applyClip();
    void drawMissing(const Rect& r, Color tint);
    SDL_Renderer* renderer_;
    Assets& assets_;
    Fonts& fonts_;
    std::unordered_map<std::string, Loaded> images_;
    std::vector<Rect> clips_;
    std::vector<std::string> texts_;
    bool pixels_ = true;
    float pixelScale_ = 1;  // screen pixels per logical unit
};

}  // namespace lingka::engine
