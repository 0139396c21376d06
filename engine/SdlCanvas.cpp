#include "engine/SdlCanvas.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>

namespace lingka::engine {

namespace {
SDL_FRect toSdl(const Rect& r) { return {r.x, r.y, r.w, r.h}; }
const Rect kScreen{0, 0, kLogicalWidth, kLogicalHeight};
// Prepared copies kept at most, by their pixels; the least recently drawn go first.
constexpr std::size_t kVariantBudget = 12u << 20;
// Full passes an image may go undrawn (or drawn only from prepared copies)
// before its texture is freed; checked every so many passes.
constexpr std::uint64_t kUnusedPasses = 90;
constexpr std::uint64_t kPutAwayEvery = 30;
// A large image (a full-screen backdrop) goes as soon as a pass leaves it out:
// the screen it belongs to has closed, and it decodes again in a few milliseconds.
constexpr std::size_t kLargeImage = 1u << 20;
constexpr std::uint64_t kLargeUnusedPasses = 2;
constexpr long kLargestVariant = 1200L * 1200L;
// Tints prepared at most of one image at one size.
constexpr int kTintsPerImage = 3;

// True when every pixel is fully opaque, so the image can be copied without
// blending. A colour key always counts as transparency.
bool everyPixelOpaque(SDL_Surface* s) {
    if (SDL_HasColorKey(s)) return false;
    if (s->format->Amask == 0 && !s->format->palette) return true;
    if (s->format->BytesPerPixel == 4 && s->format->Amask != 0 && SDL_LockSurface(s) == 0) {
        // Read in place: a converted copy of a full-screen image is 8 MB more at its peak.
        const Uint32 mask = s->format->Amask;
        bool opaque = true;
        for (int y = 0; y < s->h && opaque; ++y) {
            const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch);
            opaque = std::all_of(row, row + s->w, [mask](Uint32 pixel) { return (pixel & mask) == mask; });
        }
        SDL_UnlockSurface(s);
        return opaque;
    }
    SurfacePtr argb(SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0));
    if (!argb || SDL_LockSurface(argb.get()) != 0) return false;
    bool opaque = true;
    for (int y = 0; y < argb->h && opaque; ++y) {
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(argb->pixels) + y * argb->pitch);
        opaque = std::all_of(row, row + argb->w, [](Uint32 pixel) { return (pixel >> 24) == 0xFF; });
    }
    SDL_UnlockSurface(argb.get());
    return opaque;
}
}  // namespace

SdlCanvas::SdlCanvas(SDL_Renderer* renderer, Assets& assets, Fonts& fonts)
    : renderer_(renderer), assets_(assets), fonts_(fonts), clips_{kScreen} {}

void SdlCanvas::beginFrame(Color c) {
    if (++pass_ % kPutAwayEvery == 0) putAwayUnused();
    putAwayLarge(kLargeUnusedPasses);
    texts_.clear();
    listTexts_ = true;
    clips_.assign(1, kScreen);
    // Text is rasterised at the screen's own resolution, so it stays sharp on
    // any phone; in eighths, so a window being resized does not flood the cache.
    float sx = 1, sy = 1;
    SDL_RenderGetScale(renderer_, &sx, &sy);
    pixelScale_ = std::clamp(std::round(std::min(sx, sy) * 8) / 8, 0.25f, 4.0f);
    renderScale_ = {sx > 0 ? sx : 1, sy > 0 ? sy : 1};
    unitScale_ = sx == 1.0f && sy == 1.0f;
    if (!pixels_) return;
    SDL_RenderSetClipRect(renderer_, nullptr);
    clearPending_ = c;
}

void SdlCanvas::beginRegion(const Rect& r, Color c) {
    settleClear(false);
    listTexts_ = false;
    pixels_ = true;
    clips_.assign(1, r);
    applyClip();
    clearPending_ = c;
}

void SdlCanvas::endFrame() { settleClear(false); }

bool SdlCanvas::coversAll(const Rect& r) const {
    const Rect& base = clips_.front();
    const Rect& now = clips_.back();
    auto holds = [](const Rect& outer, const Rect& inner) {
        return outer.x <= inner.x && outer.y <= inner.y && outer.right() >= inner.right() && outer.bottom() >= inner.bottom();
    };
    return holds(r, base) && holds(now, base);
}

void SdlCanvas::settleClear(bool covered) {
    if (!clearPending_) return;
    const Color c = *clearPending_;
    clearPending_.reset();
    // The first thing drawn hides the whole area: clearing it first is wasted.
    if (covered) return;
    const SDL_FRect f = toSdl(clips_.front());
    const bool nested = clips_.size() > 1;
    if (nested) {
        const SDL_Rect base{static_cast<int>(f.x), static_cast<int>(f.y), static_cast<int>(f.w), static_cast<int>(f.h)};
        SDL_RenderSetClipRect(renderer_, &base);
    }
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
    SDL_RenderFillRectF(renderer_, &f);
    if (nested) applyClip();
}

void SdlCanvas::fillRect(const Rect& r, Color c) {
    if (c.a == 0) return;
    noteDrawn(r, mix(1, digestOf(c)));
    if (!pixels_) return;
    settleClear(c.a == 255 && coversAll(r));
    // An opaque fill needs no blending, which the software renderer does pixel by pixel.
    SDL_SetRenderDrawBlendMode(renderer_, c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
    const SDL_FRect f = toSdl(r);
    SDL_RenderFillRectF(renderer_, &f);
}

void SdlCanvas::strokeRect(const Rect& r, Color c, float t) {
    if (c.a == 0 || t <= 0) return;
    t = std::min({t, r.w / 2, r.h / 2});
    fillRect({r.x, r.y, r.w, t}, c);
    fillRect({r.x, r.bottom() - t, r.w, t}, c);
    fillRect({r.x, r.y + t, t, r.h - 2 * t}, c);
    fillRect({r.right() - t, r.y + t, t, r.h - 2 * t}, c);
}

const SdlCanvas::Loaded& SdlCanvas::image(const std::string& path) {
    auto it = images_.find(path);
    if (it != images_.end() && !it->second.putAway) return it->second;
    if (it == images_.end()) it = images_.emplace(path, Loaded{}).first;
    Loaded& l = it->second;
    if (l.putAway) l.reloaded = true;
    l.putAway = false;
    if (auto found = assets_.findImage(path)) {
        if (RWopsPtr rw = assets_.open(found->file)) {
            // Typed by the extension: no guessing through every format's signature.
            const std::size_t dot = found->file.rfind('.');
            const std::string type = dot == std::string::npos ? std::string() : found->file.substr(dot + 1);
            SurfacePtr s(type.empty() ? IMG_Load_RW(rw.get(), 0) : IMG_LoadTyped_RW(rw.get(), 0, type.c_str()));
            if (s) {
                // A new screen's backdrop: the last one's goes before it is copied
                // into a texture, not two passes later, so that the two never
                // meet in memory with the decoded one.
                if (static_cast<std::size_t>(s->w) * static_cast<std::size_t>(s->h) * 4 >= kLargeImage) putAwayLarge(1);
                l.texture.reset(SDL_CreateTextureFromSurface(renderer_, s.get()));
                l.w = s->w;
                l.h = s->h;
                // The generator writes the flag; only an image it did not make is scanned.
                l.opaque = found->opaque ? *found->opaque : everyPixelOpaque(s.get());
            }
        }
    }
    if (!l.texture) assets_.reportMissing("image", path);
    l.seenPass = l.directPass = pass_;
    return l;
}

void SdlCanvas::putAwayUnused() {
    for (auto& [path, l] : images_) {
        if (!l.texture) continue;
        const bool offScreen = pass_ - std::min(l.seenPass, pass_) >= kUnusedPasses;
        const bool onlyPrepared = pass_ - std::min(l.directPass, pass_) >= kUnusedPasses;
        if (!offScreen && !onlyPrepared) continue;
        l.texture.reset();
        l.putAway = true;
    }
}

bool SdlCanvas::opaqueImage(const std::string& path) {
    // Known without loading again what was put away.
    if (auto it = images_.find(path); it != images_.end() && (it->second.texture || it->second.putAway)) return it->second.opaque;
    const Loaded& l = image(path);
    return l.texture && l.opaque;
}

void SdlCanvas::putAwayLarge(std::uint64_t unseenPasses) {
    for (auto& [path, l] : images_) {
        if (!l.texture || static_cast<std::size_t>(l.w) * static_cast<std::size_t>(l.h) * 4 < kLargeImage) continue;
        if (pass_ - std::min(l.seenPass, pass_) < unseenPasses) continue;
        l.texture.reset();
        l.putAway = true;
    }
}

void SdlCanvas::noteSeen(const std::string& path) {
    if (auto it = images_.find(path); it != images_.end()) it->second.seenPass = pass_;
}

std::optional<Vec2> SdlCanvas::imageSize(const std::string& path) {
    // The size outlives the texture: nothing is loaded again only to measure.
    auto it = images_.find(path);
    const Loaded& l = it != images_.end() && (it->second.texture || it->second.putAway) ? it->second : image(path);
    if (!l.texture && !l.putAway) return std::nullopt;
    return Vec2{static_cast<float>(l.w), static_cast<float>(l.h)};
}

const SdlCanvas::Loaded* SdlCanvas::imageToDraw(const std::string& path, const Rect& r, Color tint) {
    if (!pixels_) return nullptr;
    const Loaded& l = image(path);
    if (!l.texture) {
        drawMissing(r, tint);
        return nullptr;
    }
    SDL_SetTextureColorMod(l.texture.get(), tint.r, tint.g, tint.b);
    SDL_SetTextureAlphaMod(l.texture.get(), tint.a);
    // Blending is most of a frame on the software renderer; an opaque image at
    // full opacity looks the same copied straight.
    SDL_SetTextureBlendMode(l.texture.get(), l.opaque && tint.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    return &l;
}

std::string SdlCanvas::variantKey(std::string_view what, const SDL_Rect& src, int w, int h, Color tint) {
    std::string key(what);
    for (int v : {src.x, src.y, src.w, src.h, w, h}) {
        key += '|';
        key += std::to_string(v);
    }
    key += '|';
    key += std::to_string(digestOf(tint));
    return key;
}

bool SdlCanvas::inWhite(const std::string& key) {
    // A prepared copy's key ends in its tint's digest.
    static const std::string white = '|' + std::to_string(digestOf(kWhite));
    return key.size() > white.size() && key.compare(key.size() - white.size(), white.size(), white) == 0;
}

void SdlCanvas::copy(const std::string& path, const Loaded& l, const SDL_Rect& src, const Rect& r, Color tint) {
    SDL_FRect dst = toSdl(r);
    // An original that only made a prepared copy is freed at once: most images
    // are drawn at one size, and their originals would double their memory at
    // the start. One loaded again (drawn at other sizes too) is kept.
    const std::size_t made = variantsMade_;
    const auto drawnPrepared = [&] {
        if (variantsMade_ != made && l.directPass != pass_ && !l.reloaded) {
            const_cast<Loaded&>(l).texture.reset();
            const_cast<Loaded&>(l).putAway = true;
        }
    };
    if (prepared_ && unitScale_) {
        // The software renderer copies into whole pixels, the size cut down.
        const int w = static_cast<int>(r.w), h = static_cast<int>(r.h);
        const bool plain = w == src.w && h == src.h && tint == kWhite;
        if (!plain && w > 0 && h > 0 && static_cast<long>(w) * h <= kLargestVariant) {
            if (SDL_Texture* v = prepared(variantKey(path, src, w, h, tint), l.texture.get(), src, w, h, l.opaque)) {
                dst.w = static_cast<float>(w);
                dst.h = static_cast<float>(h);
                SDL_RenderCopyF(renderer_, v, nullptr, &dst);
                drawnPrepared();
                return;
            }
            // Changing size (an animation) in a steady tint: tinted once, only scaled as drawn.
            if (tint != kWhite && static_cast<long>(src.w) * src.h <= kLargestVariant) {
                if (SDL_Texture* v = prepared(variantKey(path, src, src.w, src.h, tint), l.texture.get(), src, src.w,
                                              src.h, l.opaque)) {
                    SDL_RenderCopyF(renderer_, v, nullptr, &dst);
                    drawnPrepared();
                    return;
                }
            }
            // A tint that keeps changing (a breathing icon): scaled once in white,
            // the tint applied as that is copied 1:1.
            if (tint != kWhite && (w != src.w || h != src.h)) {
                SDL_Texture* source = l.texture.get();
                SDL_SetTextureColorMod(source, 255, 255, 255);
                SDL_SetTextureAlphaMod(source, 255);
                SDL_Texture* v = prepared(variantKey(path, src, w, h, kWhite), source, src, w, h, l.opaque);
                SDL_SetTextureColorMod(source, tint.r, tint.g, tint.b);
                SDL_SetTextureAlphaMod(source, tint.a);
                if (v) {
                    dst.w = static_cast<float>(w);
                    dst.h = static_cast<float>(h);
                    SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
                    SDL_GetTextureBlendMode(v, &blend);
                    SDL_SetTextureColorMod(v, tint.r, tint.g, tint.b);
                    SDL_SetTextureAlphaMod(v, tint.a);
                    SDL_SetTextureBlendMode(v, SDL_BLENDMODE_BLEND);
                    SDL_RenderCopyF(renderer_, v, nullptr, &dst);
                    SDL_SetTextureColorMod(v, 255, 255, 255);
                    SDL_SetTextureAlphaMod(v, 255);
                    SDL_SetTextureBlendMode(v, blend);
                    drawnPrepared();
                    return;
                }
            }
        }
    }
    const_cast<Loaded&>(l).directPass = pass_;
    SDL_RenderCopyF(renderer_, l.texture.get(), &src, &dst);
}

SDL_Texture* SdlCanvas::prepared(std::string key, SDL_Texture* source, const SDL_Rect& src, int w, int h, bool opaque) {
    Uint8 alpha = 255;
    SDL_GetTextureAlphaMod(source, &alpha);
    return preparedWith(std::move(key), w, h, opaque && alpha == 255, [&] {
        SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
        SDL_GetTextureBlendMode(source, &blend);
        SDL_SetTextureBlendMode(source, SDL_BLENDMODE_NONE);
        SDL_RenderCopy(renderer_, source, &src, nullptr);
        SDL_SetTextureBlendMode(source, blend);
    });
}

SDL_Texture* SdlCanvas::preparedWith(std::string key, int w, int h, bool opaque, const std::function<void()>& paint) {
    if (auto it = variants_.find(key); it != variants_.end()) {
        variantUse_.splice(variantUse_.begin(), variantUse_, it->second.pos);
        return it->second.texture.get();
    }
    // Only what is drawn a second time: a size or fade seen once is passing by.
    const auto seen = sightings_.find(key);
    if (seen == sightings_.end()) {
        if (sightings_.size() > 4096) sightings_.clear();
        sightings_[key] = pass_;
        return nullptr;
    }
    sightings_.erase(seen);
    // An image whose tint keeps changing (a breathing glow) is an animation:
    // past a few tints it is tinted as drawn rather than filling the budget.
    // The copy in white, only scaled, is never one of them.
    const std::size_t bytes = static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4;
    const std::string image = key.substr(0, key.rfind('|'));
    const bool white = inWhite(key);
    if (!white && tintsPrepared_[image] >= kTintsPerImage) return nullptr;
    TexturePtr t(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h));
    if (!t) return nullptr;
    // Drawn by the renderer itself, scaled and tinted as a direct copy would
    // be, the tint and opacity written into the pixels instead of blended.
    SDL_Texture* target = SDL_GetRenderTarget(renderer_);
    if (SDL_SetRenderTarget(renderer_, t.get()) != 0) return nullptr;
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
    SDL_RenderClear(renderer_);
    paint();
    SDL_SetRenderTarget(renderer_, target);
    applyClip();
    SDL_SetTextureBlendMode(t.get(), opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    while (!variantUse_.empty() && variantBytes_ + bytes > kVariantBudget) {
        auto last = variants_.find(variantUse_.back());
        variantBytes_ -= last->second.bytes;
        const auto tints = tintsPrepared_.find(last->first.substr(0, last->first.rfind('|')));
        if (!inWhite(last->first) && tints != tintsPrepared_.end() && --tints->second <= 0) tintsPrepared_.erase(tints);
        variants_.erase(last);
        variantUse_.pop_back();
    }
    if (!white) ++tintsPrepared_[image];
    ++variantsMade_;
    variantUse_.push_front(key);
    variantBytes_ += bytes;
    return variants_.emplace(std::move(key), Variant{std::move(t), bytes, variantUse_.begin()}).first->second.texture.get();
}

bool SdlCanvas::copyPrepared(const std::string& path, const Rect* part, const Rect& r, Color tint) {
    if (!pixels_ || !prepared_ || !unitScale_) return false;
    const auto it = images_.find(path);
    if (it == images_.end() || (!it->second.texture && !it->second.putAway)) return false;
    const Loaded& l = it->second;
    const SDL_Rect src = part ? partOf(l, *part) : SDL_Rect{0, 0, l.w, l.h};
    const int w = static_cast<int>(r.w), h = static_cast<int>(r.h);
    const auto v = variants_.find(variantKey(path, src, w, h, tint));
    if (v == variants_.end()) return false;
    variantUse_.splice(variantUse_.begin(), variantUse_, v->second.pos);
    const SDL_FRect dst{r.x, r.y, static_cast<float>(w), static_cast<float>(h)};
    SDL_RenderCopyF(renderer_, v->second.texture.get(), nullptr, &dst);
    return true;
}

SDL_Rect SdlCanvas::partOf(const Loaded& l, const Rect& part) {
    return {static_cast<int>(part.x * l.w), static_cast<int>(part.y * l.h), std::max(1, static_cast<int>(part.w * l.w)),
            std::max(1, static_cast<int>(part.h * l.h))};
}

void SdlCanvas::drawImage(const std::string& path, const Rect& r, Color tint) {
    noteDrawn(r, mix(mix(2, digestOf(path)), digestOf(tint)));
    noteSeen(path);
    if (clearPending_ && pixels_) {
        const bool covers = tint.a == 255 && coversAll(r) && opaqueImage(path);
        settleClear(covers);
    }
    // A prepared copy needs no original: that may have been put away.
    if (copyPrepared(path, nullptr, r, tint)) return;
    const Loaded* l = imageToDraw(path, r, tint);
    if (!l) return;
    copy(path, *l, SDL_Rect{0, 0, l->w, l->h}, r, tint);
}

void SdlCanvas::drawImagePart(const std::string& path, const Rect& part, const Rect& r, Color tint) {
    std::uint64_t what = mix(mix(3, digestOf(path)), digestOf(tint));
    for (float v : {part.x, part.y, part.w, part.h}) what = mix(what, bitsOf(v));
    noteDrawn(r, what);
    noteSeen(path);
    if (pixels_) settleClear(false);
    if (copyPrepared(path, &part, r, tint)) return;
    const Loaded* l = imageToDraw(path, r, tint);
    if (!l) return;
    copy(path, *l, partOf(*l, part), r, tint);
}

void SdlCanvas::drawMissing(const Rect& r, Color tint) {
    // The stand-in: a magenta frame with a cross, impossible to miss.
    const Color magenta{255, 0, 255, tint.a};
    strokeRect(r, magenta, std::max(2.0f, std::min(r.w, r.h) * 0.06f));
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, magenta.r, magenta.g, magenta.b, magenta.a);
    SDL_RenderDrawLineF(renderer_, r.x, r.y, r.right(), r.bottom());
    SDL_RenderDrawLineF(renderer_, r.right(), r.y, r.x, r.bottom());
}

SdlCanvas::SliceGrid SdlCanvas::sliceGrid(int w, int h, const Rect& r, const Insets& b, float scale) const {
    // Borders wider than the image share it instead of overlapping.
    auto fit = [](float a, float c, int size, float& outA, float& outC) {
        const float k = a + c > static_cast<float>(size) && a + c > 0 ? static_cast<float>(size) / (a + c) : 1.0f;
        outA = a * k;
        outC = c * k;
    };
    float left, right, top, bottom;
    fit(b.left, b.right, w, left, right);
    fit(b.top, b.bottom, h, top, bottom);
    // Corners shrink together when the rectangle is smaller than they are;
    // along an axis with no middle in the image they span the whole rectangle
    // (else a gap shows where the middle should be).
    const float kx = std::min(scale, r.w / std::max(1.0f, left + right));
    const float ky = std::min(scale, r.h / std::max(1.0f, top + bottom));
    const float k = std::min(kx, ky);
    const float ux = static_cast<float>(w) - left - right < 1 ? r.w / std::max(1.0f, left + right) : k;
    const float uy = static_cast<float>(h) - top - bottom < 1 ? r.h / std::max(1.0f, top + bottom) : k;
    // Edges on whole screen pixels, each shared by the two pieces it parts,
    // so no seam opens at any scale (a popup's pop-in).
    auto snapX = [&](float v) { return std::round(v * renderScale_.x) / renderScale_.x; };
    auto snapY = [&](float v) { return std::round(v * renderScale_.y) / renderScale_.y; };
    return {{0, std::round(left), std::round(static_cast<float>(w) - right), static_cast<float>(w)},
            {0, std::round(top), std::round(static_cast<float>(h) - bottom), static_cast<float>(h)},
            {snapX(r.x), snapX(r.x + left * ux), snapX(r.right() - right * ux), snapX(r.right())},
            {snapY(r.y), snapY(r.y + top * uy), snapY(r.bottom() - bottom * uy), snapY(r.bottom())}};
}

void SdlCanvas::drawImageSliced(const std::string& path, const Rect& r, const Insets& b, float scale, Color tint) {
    std::uint64_t what = mix(mix(4, digestOf(path)), digestOf(tint));
    for (float v : {b.left, b.top, b.right, b.bottom, scale}) what = mix(what, bitsOf(v));
    noteDrawn(r, what);
    noteSeen(path);
    if (!pixels_) return;
    settleClear(false);
    // The nine pieces fall on whole pixels: put together once at the drawn
    // size and tint, then copied 1:1. The picture depends only on the cuts
    // and the edges relative to the corner, so those are its key.
    std::string key;
    SliceGrid grid{};
    const auto known = images_.find(path);
    if (prepared_ && unitScale_ && known != images_.end() && known->second.w > 0 && known->second.h > 0) {
        grid = sliceGrid(known->second.w, known->second.h, r, b, scale);
        const int w = static_cast<int>(grid.dx[3] - grid.dx[0]), h = static_cast<int>(grid.dy[3] - grid.dy[0]);
        if (w > 0 && h > 0 && static_cast<long>(w) * h <= kLargestVariant) {
            key = "sliced|" + path;
            for (int i = 0; i < 4; ++i)
                for (float v : {grid.sx[i], grid.sy[i], grid.dx[i] - grid.dx[0], grid.dy[i] - grid.dy[0]}) {
                    key += '|';
                    key += std::to_string(static_cast<int>(v));
                }
            key = variantKey(key, SDL_Rect{}, w, h, tint);
            if (auto v = variants_.find(key); v != variants_.end()) {
                variantUse_.splice(variantUse_.begin(), variantUse_, v->second.pos);
                const SDL_FRect dst{grid.dx[0], grid.dy[0], static_cast<float>(w), static_cast<float>(h)};
                SDL_RenderCopyF(renderer_, v->second.texture.get(), nullptr, &dst);
                return;
            }
        }
    }
    const Loaded* loaded = imageToDraw(path, r, tint);
    if (!loaded) return;
    const Loaded& l = *loaded;
    if (!key.empty()) {
        const int w = static_cast<int>(grid.dx[3] - grid.dx[0]), h = static_cast<int>(grid.dy[3] - grid.dy[0]);
        SliceGrid at = grid;
        for (int i = 0; i < 4; ++i) {
            at.dx[i] -= grid.dx[0];
            at.dy[i] -= grid.dy[0];
        }
        SDL_Texture* source = l.texture.get();
        SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
        SDL_GetTextureBlendMode(source, &blend);
        SDL_Texture* v = preparedWith(std::move(key), w, h, false, [&] {
            SDL_SetTextureBlendMode(source, SDL_BLENDMODE_NONE);
            drawSlices(source, at);
            SDL_SetTextureBlendMode(source, blend);
        });
        if (v) {
            const SDL_FRect dst{grid.dx[0], grid.dy[0], static_cast<float>(w), static_cast<float>(h)};
            SDL_RenderCopyF(renderer_, v, nullptr, &dst);
            return;
        }
    }
    const_cast<Loaded&>(l).directPass = pass_;
    drawSlices(l.texture.get(), sliceGrid(l.w, l.h, r, b, scale));
}

void SdlCanvas::drawSlices(SDL_Texture* texture, const SliceGrid& g) {
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            const SDL_Rect src{static_cast<int>(g.sx[col]), static_cast<int>(g.sy[row]),
                               static_cast<int>(g.sx[col + 1] - g.sx[col]), static_cast<int>(g.sy[row + 1] - g.sy[row])};
            const SDL_FRect dst{g.dx[col], g.dy[row], g.dx[col + 1] - g.dx[col], g.dy[row + 1] - g.dy[row]};
            if (src.w > 0 && src.h > 0 && dst.w > 0 && dst.h > 0) SDL_RenderCopyF(renderer_, texture, &src, &dst);
        }
    }
}

void SdlCanvas::drawTextSegment(const LaidSegment& seg, int size, Vec2 topLeft, float scale, Color c) {
    drawText(seg, size, topLeft, scale, c, 1);
}

void SdlCanvas::drawText(const LaidSegment& seg, int size, Vec2 topLeft, float scale, Color colour, float opacity) {
    {
        // Where the glyphs fall, from the layout (the texture need not exist),
        // with room for what reaches past the advances and the line.
        const float em = static_cast<float>(size) * scale;
        const float margin = 0.3f * em;
        const Rect r{topLeft.x - margin, topLeft.y - margin, seg.width * scale + 2 * margin,
                     fonts_.lineHeight(size) * scale + 2 * margin};
        std::uint64_t what = mix(mix(mix(5, digestOf(seg.text)), digestOf(colour)), bitsOf(opacity));
        what = mix(mix(what, bitsOf(em)), static_cast<std::uint64_t>(size * 2 + (seg.italic ? 1 : 0)));
        noteDrawn(r, what);
    }
    if (!pixels_) return;
    settleClear(false);
    const int pixels = std::max(1, static_cast<int>(std::lround(static_cast<float>(size) * pixelScale_)));
    // In its own colour, only a fade applied as it is drawn; the reference tints white text.
    const Color made = prepared_ ? colour : kWhite;
    const Color mod = prepared_ ? Color{255, 255, 255, 255}.withAlpha(opacity) : colour.withAlpha(opacity);
    const Fonts::TextTexture* t = fonts_.texture(renderer_, seg.text, pixels, seg.italic, made);
    if (!t) return;
    SDL_SetTextureColorMod(t->texture.get(), mod.r, mod.g, mod.b);
    SDL_SetTextureAlphaMod(t->texture.get(), mod.a);
    const float k = scale / pixelScale_;
    SDL_FRect dst{topLeft.x, topLeft.y, static_cast<float>(t->w) * k, static_cast<float>(t->h) * k};
    if (prepared_ && unitScale_) {
        // Text on a scaled board: copied 1:1 from a copy at the drawn size.
        const int w = static_cast<int>(dst.w), h = static_cast<int>(dst.h);
        if ((w != t->w || h != t->h || mod.a != 255) && w > 0 && h > 0) {
            std::string what = "text|" + seg.text;
            what += '|';
            what += std::to_string(pixels * 2 + (seg.italic ? 1 : 0));
            what += '|';
            what += std::to_string(digestOf(made));
            const SDL_Rect whole{0, 0, t->w, t->h};
            if (SDL_Texture* v = prepared(variantKey(what, whole, w, h, mod), t->texture.get(), whole, w, h, false)) {
                dst.w = static_cast<float>(w);
                dst.h = static_cast<float>(h);
                SDL_RenderCopyF(renderer_, v, nullptr, &dst);
                return;
            }
        }
    }
    SDL_RenderCopyF(renderer_, t->texture.get(), nullptr, &dst);
}

void SdlCanvas::pushClip(const Rect& r) {
    clips_.push_back(clips_.back().intersection(r));
    applyClip();
}

void SdlCanvas::popClip() {
    if (clips_.size() > 1) clips_.pop_back();
    applyClip();
}

void SdlCanvas::applyClip() {
    if (!pixels_) return;
    const Rect& base = clips_.front();
    const bool wholeScreen = base.x == kScreen.x && base.y == kScreen.y && base.w == kScreen.w && base.h == kScreen.h;
    if (clips_.size() == 1 && wholeScreen) {
        SDL_RenderSetClipRect(renderer_, nullptr);
        return;
    }
    const Rect& c = clips_.back();
    const SDL_Rect r{static_cast<int>(std::floor(c.x)), static_cast<int>(std::floor(c.y)),
                     static_cast<int>(std::ceil(c.w)), static_cast<int>(std::ceil(c.h))};
    SDL_RenderSetClipRect(renderer_, &r);
}

}  // namespace lingka::engine
