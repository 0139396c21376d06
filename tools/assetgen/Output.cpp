/*
 * Encodes generated images and sounds to disk, keeps a record of each success for the manifest,
 * and renders text into masks that can be painted on an image. An image is turned into straight
 * RGBA bytes, encoded, and only then entered in the manifest list and shrunk to a thumbnail; a
 * failed write is counted and leaves no entry. Encoding runs outside the lock, and mutex_ covers
 * the shared lists and the counter, while the fonts have a mutex of their own. The manifest holds
 * just what was added before writeManifest runs, so that call belongs after the generators.
 */
#include "Output.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cstdlib>
#include <cstdio>
#include <fstream>
#include <map>
#include <memory>

#define QOI_IMPLEMENTATION
#include <qoi.h>

namespace lingka::assetgen {

namespace fs = std::filesystem;

namespace {

struct SurfaceDeleter {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

struct FontDeleter {
    void operator()(TTF_Font* f) const { TTF_CloseFont(f); }
};
using FontPtr = std::unique_ptr<TTF_Font, FontDeleter>;

// Clamping comes first because a value such as 1.01 would give 258 and wrap round to 2 in a byte.
// Rounds to nearest, so 0.5 becomes 128.
std::uint8_t toByte(float v) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

// Lowest byte first whatever the byte order of the machine: 0x1234 in two bytes is written as 34
// 12.
void writeLe(std::ofstream& f, std::uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) f.put(static_cast<char>((v >> (8 * i)) & 0xFF));
}

}  // namespace

// Takes mutex_ itself, and the mutex is not recursive, so a caller must not hold it.
void Output::add(ManifestEntry e) {
    std::lock_guard lock(mutex_);
    entries_.push_back(std::move(e));
}

namespace {

// Straight (not premultiplied) RGBA bytes, as both file formats store them.
std::vector<std::uint8_t> straightRgba(const Image& img, bool& opaque) {
    std::vector<std::uint8_t> px(static_cast<std::size_t>(img.w()) * static_cast<std::size_t>(img.h()) * 4);
    opaque = true;
    std::size_t i = 0;
    for (int y = 0; y < img.h(); ++y)
        for (int x = 0; x < img.w(); ++x, i += 4) {
            const Color c = img.at(x, y);
            const float a = std::clamp(c.a, 0.0f, 1.0f);
            // Image colours are premultiplied, so dividing by alpha restores the straight value:
            // red 0.25 at alpha 0.5 is stored as 0.5. Pixels with almost no alpha become black
            // instead of dividing by zero.
            const float inv = a > 1e-6f ? 1.0f / a : 0.0f;
            px[i + 0] = toByte(c.r * inv);
            px[i + 1] = toByte(c.g * inv);
            px[i + 2] = toByte(c.b * inv);
            px[i + 3] = toByte(a);
            // Judged on the stored byte, not the float: alpha 0.999 rounds to 255 and still counts
            // as opaque.
            opaque = opaque && px[i + 3] == 255;
        }
    return px;
}

bool writePng(const fs::path& path, std::vector<std::uint8_t>& px, int w, int h) {
    // The surface borrows the bytes of px without copying them, so px must outlive it. RGBA32
    // means R, G, B, A in memory order on every platform, which matches straightRgba.
    SurfacePtr surface(SDL_CreateRGBSurfaceWithFormatFrom(px.data(), w, h, 32, w * 4, SDL_PIXELFORMAT_RGBA32));
    return surface && IMG_SavePNG(surface.get(), path.string().c_str()) == 0;
}

// QOI decodes several times faster than PNG, which is most of the game's start.
bool writeQoi(const fs::path& path, const std::vector<std::uint8_t>& px, int w, int h) {
    const qoi_desc desc{static_cast<unsigned>(w), static_cast<unsigned>(h), 4, QOI_SRGB};
    int bytes = 0;
    // qoi_encode returns a malloc'd buffer, or null on failure, hence std::free as the deleter.
    std::unique_ptr<void, decltype(&std::free)> encoded(qoi_encode(px.data(), &desc, &bytes), &std::free);
    if (!encoded) return false;
    std::ofstream f(path, std::ios::binary);
    f.write(static_cast<const char*>(encoded.get()), bytes);
    // A file that could not be opened leaves the stream in a failed state, so this catches that
    // case too.
    return static_cast<bool>(f);
}

}  // namespace

void Output::image(const std::string& rel, const Image& img, const std::string& tag, const std::string& note) {
    write(rel, img, tag, note, true);
}

void Output::png(const std::string& rel, const Image& img, const std::string& tag, const std::string& note) {
    write(rel, img, tag, note, false);
}

void Output::write(const std::string& rel, const Image& img, const std::string& tag, const std::string& note, bool qoi) {
    const fs::path path = root_ / rel;
    fs::create_directories(path.parent_path());
    bool opaque = true;
    std::vector<std::uint8_t> px = straightRgba(img, opaque);
    if (!(qoi ? writeQoi(path, px, img.w(), img.h()) : writePng(path, px, img.w(), img.h()))) {
        std::lock_guard lock(mutex_);
        ++failures_;
        std::fprintf(stderr, "assetgen: cannot write %s: %s\n", rel.c_str(), qoi ? "encoding failed" : SDL_GetError());
        return;
    }
    // A PNG of the same image left by an older generator would only mislead.
    if (qoi) {
        // The error_code overload keeps remove from throwing. The path is copied first because
        // replace_extension changes its object in place.
        std::error_code ignored;
        fs::remove(fs::path(path).replace_extension(".png"), ignored);
    }
    // Thumbnails for the contact sheet, at most 150 px on the long side.
    const float k = std::min(1.0f, 150.0f / std::max(img.w(), img.h()));
    // A 1200x600 image has k = 0.125 and becomes 150x75, while smaller ones keep their size. The
    // lower bound of 1 matters for thin strips: 1000x2 would otherwise shrink to a height of 0.
    Image small = resized(img, std::max(1, static_cast<int>(img.w() * k)), std::max(1, static_cast<int>(img.h() * k)));
    // "a/b/c.qoi" gives the group "a/b" and the label "c". Without a slash the group is the whole
    // name, and the label still works because npos + 1 is 0.
    const std::string group = rel.substr(0, rel.find_last_of('/'));
    std::string label = rel.substr(rel.find_last_of('/') + 1);
    label.resize(label.find_last_of('.') == std::string::npos ? label.size() : label.find_last_of('.'));
    // The game copies an opaque image without blending and needs no scan to know it.
    add({rel, tag, std::to_string(img.w()) + "x" + std::to_string(img.h()), note, opaque ? "opaque" : "alpha"});
    // Locked only now, since add() above locks the same mutex and would deadlock inside this
    // scope.
    std::lock_guard lock(mutex_);
    thumbs_.push_back({label, group, std::move(small)});
}

void Output::wav(const std::string& rel, const std::vector<float>& samples, int rate, const std::string& tag,
                 const std::string& note) {
    const fs::path path = root_ / rel;
    fs::create_directories(path.parent_path());
    std::ofstream f(path, std::ios::binary);
    const std::uint32_t dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    f.write("RIFF", 4);
    // The RIFF size leaves out the first 8 bytes of the file. For 100 samples the data is 200
    // bytes, this field 236 and the file 244.
    writeLe(f, 36 + dataBytes, 4);
    f.write("WAVEfmt ", 8);
    writeLe(f, 16, 4);
    writeLe(f, 1, 2);  // PCM
    writeLe(f, 1, 2);  // mono
    writeLe(f, static_cast<std::uint32_t>(rate), 4);
    // Bytes per second: one channel of two bytes per sample. This, the block size of 2 and the 16
    // bits below must change together if the format does.
    writeLe(f, static_cast<std::uint32_t>(rate * 2), 4);
    writeLe(f, 2, 2);
    writeLe(f, 16, 2);
    f.write("data", 4);
    writeLe(f, dataBytes, 4);
    for (float s : samples) {
        // Scaling by 32767 keeps both ends within 16 bits; -1 becomes -32767, and louder samples
        // are clipped instead of wrapping.
        const auto v = static_cast<std::int16_t>(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f));
        writeLe(f, static_cast<std::uint16_t>(v), 2);
    }
    if (!f) {
        std::lock_guard lock(mutex_);
        ++failures_;
        std::fprintf(stderr, "assetgen: cannot write %s\n", rel.c_str());
        return;
    }
    char size[32];
    std::snprintf(size, sizeof size, "%.2fs", static_cast<double>(samples.size()) / rate);
    // The empty last field makes writeManifest leave out the alpha column for sounds.
    add({rel, tag, size, note, {}});
}

// Kept in the order of the calls and never sorted, so lines that belong together should come from
// one thread.
void Output::line(const std::string& tag, const std::string& text) {
    std::lock_guard lock(mutex_);
    lines_.push_back({tag, text});
}

void Output::writeManifest() const {
    std::lock_guard lock(mutex_);
    // Sorted by path so that the manifest does not depend on which worker finished first. The copy
    // is needed because this method is const.
    std::vector<ManifestEntry> sorted = entries_;
    std::sort(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) { return a.path < b.path; });
    const auto& lines = lines_;
    // ofstream creates no folders, so the root must exist by now. Binary mode keeps plain \n line
    // ends on every platform.
    std::ofstream f(root_ / "manifest.txt", std::ios::binary);
    f << "# LingKa generated art and sound. One file per line: path<TAB>tag<TAB>size<TAB>note[<TAB>opaque|alpha]\n";
    f << "# Sizes are in logical pixels of the 1080x1920 screen. 9slice=L,T,R,B are the slice insets.\n";
    f << "# Lines starting with '@' name no file: icon names drawn, palette, layout notes.\n";
    for (const auto& [tag, text] : lines) f << "@" << tag << "\t" << text << "\n";
    for (const auto& e : sorted) {
        f << e.path << "\t" << e.tag << "\t" << e.size << "\t" << e.note;
        if (!e.alpha.empty()) f << "\t" << e.alpha;
        f << "\n";
    }
}

// Returns copies, pixels included, ordered by group and then label, so the caller can use them
// without the lock.
std::vector<Thumb> Output::thumbs() const {
    std::lock_guard lock(mutex_);
    std::vector<Thumb> t = thumbs_;
    std::sort(t.begin(), t.end(), [](const Thumb& a, const Thumb& b) {
        return a.group != b.group ? a.group < b.group : a.label < b.label;
    });
    return t;
}

// ---- glyphs ---------------------------------------------------------------

namespace {
// Guards all the font state below, including the use of the fonts themselves.
std::mutex gFontMutex;
std::string gFontPath = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";
bool gTtfTried = false;
bool gTtfOk = false;
std::map<int, FontPtr> gFonts;

// The caller must hold gFontMutex. The library and the font path are tried once, and a failure is
// remembered, so later calls return null at once without repeating the message. The returned
// pointer belongs to gFonts and must not be closed by the caller.
TTF_Font* fontOfSize(int size) {
    if (!gTtfTried) {
        gTtfTried = true;
        gTtfOk = TTF_Init() == 0 && fs::exists(gFontPath);
        if (!gTtfOk) std::fprintf(stderr, "assetgen: font unavailable, drawing without glyphs\n");
    }
    if (!gTtfOk) return nullptr;
    auto it = gFonts.find(size);
    if (it != gFonts.end()) return it->second.get();
    FontPtr font(TTF_OpenFont(gFontPath.c_str(), size));
    TTF_Font* raw = font.get();
    // A font that failed to open is stored as null too, so the same size is not tried again.
    gFonts.emplace(size, std::move(font));
    return raw;
}
}  // namespace

// Call this before any text is drawn: sizes already opened keep the old font, and a failed first
// check is not repeated for a new path.
void Glyphs::setFontPath(std::string path) {
    std::lock_guard lock(gFontMutex);
    gFontPath = std::move(path);
}

bool Glyphs::available() {
    std::lock_guard lock(gFontMutex);
    return fontOfSize(32) != nullptr;
}

// Yields an empty mask for empty text, a missing font or a failed rendering, which callers
// recognise by a width of 0. The lock is held throughout because the cached fonts are shared by
// the threads.
Mask Glyphs::text(const std::string& utf8, int pixelSize) {
    std::lock_guard lock(gFontMutex);
    TTF_Font* font = fontOfSize(pixelSize);
    if (!font || utf8.empty()) return {};
    SurfacePtr rendered(TTF_RenderUTF8_Blended(font, utf8.c_str(), SDL_Color{255, 255, 255, 255}));
    if (!rendered) return {};
    // Converted to a known byte order so that alpha is the fourth byte below. The text is drawn in
    // white, and its alpha is the coverage of the glyph.
    SurfacePtr rgba(SDL_ConvertSurfaceFormat(rendered.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!rgba) return {};
    Mask m(rgba->w, rgba->h);
    for (int y = 0; y < rgba->h; ++y) {
        // Rows are found through pitch, since a surface may pad them beyond 4 bytes per pixel.
        const auto* row = static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<std::ptrdiff_t>(y) * rgba->pitch;
        for (int x = 0; x < rgba->w; ++x) m.at(x, y) = row[x * 4 + 3] / 255.0f;
    }
    return m;
}

V2 drawTitle(Image& img, const std::string& utf8, int pixelSize, float cx, float cy, const TitleStyle& st) {
    const Mask raw = Glyphs::text(utf8, pixelSize);
    if (raw.w == 0) return {};
    // Room for stroke and halo, which would otherwise be cut off at the mask's edge: stroke 4 and
    // glow 16 give 24 pixels on each side.
    const int pad = st.strokeWidth + static_cast<int>(st.glowRadius) + 4;
    const Mask body = padded(raw, pad);
    const Mask outline = dilate(body, st.strokeWidth);
    const float x = cx - body.w / 2.0f, y = cy - body.h / 2.0f;
    if (st.glowColor.a > 0) {
        // Two pixels wider than the outline, so the halo still shows around the stroke painted
        // over it. The layers go from back to front: halo, shadow, stroke, fill.
        Mask halo = dilate(body, st.strokeWidth + 2);
        blur(halo, st.glowRadius);
        drawMask(img, halo, x, y, st.glowColor);
    }
    if (st.shadowColor.a > 0) drawMask(img, outline, x + st.shadowOffset.x, y + st.shadowOffset.y, st.shadowColor);
    if (st.strokeWidth > 0) drawMask(img, outline, x, y, st.strokeColor);
    // The gradient spans the glyphs without the padding; over the padded height the letters would
    // miss both end colours. The coordinates are those of img, as drawMask passes them to the
    // paint.
    const float top = y + pad, bottom = y + pad + raw.h;
    drawMask(img, body, x, y, linear({0, top}, {0, bottom}, {{0, st.fillTop}, {1, st.fillBottom}}));
    return {static_cast<float>(raw.w), static_cast<float>(raw.h)};
}

void drawText(Image& img, const std::string& utf8, int pixelSize, float cx, float cy, Color c, float opacity) {
    const Mask m = Glyphs::text(utf8, pixelSize);
    if (m.w == 0) return;
    drawMask(img, m, cx - m.w / 2.0f, cy - m.h / 2.0f, c, opacity);
}

}  // namespace lingka::assetgen
