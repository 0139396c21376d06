// Where generated files go: image (QOI, PNG for people) and WAV writers, the manifest, thumbnails for
// the contact sheet, and the glyph renderer. Safe to call from worker threads.
#pragma once

#include <cstdint>
#include <filesystem>
#include <mutex>
#include <string>
#include <vector>

#include "Raster.h"

namespace lingka::assetgen {

struct ManifestEntry {
    std::string path;  // relative to the asset folder
    std::string tag;   // what kind of asset
    std::string size;  // "WxH" or "1.25s"
    std::string note;  // intended use, slices, etc.
    std::string alpha; // images: "opaque" when no pixel shows through, else "alpha"
};

struct Thumb {
    std::string label;
    std::string group;
    Image image;
};

class Output {
public:
    explicit Output(std::filesystem::path root) : root_(std::move(root)) {}

    // An image of the game, as QOI (rel ends in .qoi).
    void image(const std::string& rel, const Image& img, const std::string& tag, const std::string& note = {});
    // An image for people to look at (contact sheets), as PNG.
    void png(const std::string& rel, const Image& img, const std::string& tag, const std::string& note = {});
    void wav(const std::string& rel, const std::vector<float>& samples, int rate, const std::string& tag,
             const std::string& note = {});
    void line(const std::string& tag, const std::string& text);  // a manifest line that names no file

    void writeManifest() const;
    std::vector<Thumb> thumbs() const;
    const std::filesystem::path& root() const { return root_; }
    int failures() const { return failures_; }

private:
    void write(const std::string& rel, const Image& img, const std::string& tag, const std::string& note, bool qoi);
    void add(ManifestEntry e);
    std::filesystem::path root_;
    mutable std::mutex mutex_;
    std::vector<ManifestEntry> entries_;
    std::vector<std::pair<std::string, std::string>> lines_;
    std::vector<Thumb> thumbs_;
    int failures_ = 0;
};

// Large glyphs of the WenQuanYi font as alpha masks. Without the font the
// masks are empty and the art simply goes without its characters.
class Glyphs {
public:
    static void setFontPath(std::string path);
    static Mask text(const std::string& utf8, int pixelSize);
    static bool available();
};

// A title treatment: ink-dark stroke, coloured fill with a vertical gradient, and a halo.
struct TitleStyle {
    Color fillTop;
    Color fillBottom;
    Color strokeColor;
    int strokeWidth = 4;
    Color glowColor;
    float glowRadius = 16;
    V2 shadowOffset{0, 0};
    Color shadowColor{};
};
// Draws text centred at (cx, cy); returns the size drawn.
V2 drawTitle(Image& img, const std::string& utf8, int pixelSize, float cx, float cy, const TitleStyle& style);
// Draws text as a flat mask centred at (cx, cy).
void drawText(Image& img, const std::string& utf8, int pixelSize, float cx, float cy, Color c, float opacity = 1.0f);

}  // namespace lingka::assetgen
