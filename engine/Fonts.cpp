/*
 * Opens one font file at many sizes and keeps caches of fonts, glyph advances and drawn texts.
 * Layout asks for advances and line heights, drawing asks for textures, and both reach the font
 * through the same lookup. When no font can be opened, measuring falls back to estimates and
 * textures come back null. Open fonts read from the shared file bytes, so those bytes must stay in
 * place as long as a font is open.
 */
#include "engine/Fonts.h"

#include <functional>

#if defined(__unix__) || defined(__APPLE__)
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

#include "core/Services.h"
#include "engine/Utf8.h"

namespace lingka::engine {

std::size_t Fonts::KeyHash::operator()(const Key& k) const {
    return std::hash<std::string>{}(std::get<0>(k)) ^ (static_cast<std::size_t>(std::get<1>(k)) * 2654435761u) ^
           (std::get<2>(k) ? 0x9e3779b9u : 0) ^ (static_cast<std::size_t>(std::get<3>(k)) * 0x100000001b3ull);
}

Fonts::Fonts(std::string fontFile) : file_(std::move(fontFile)) {
    // Only an instance that starts the library records it, so the destructor leaves one started
    // elsewhere alone.
    if (TTF_WasInit() == 0) {
        if (TTF_Init() != 0) {
            logError(std::string("font library failed to start: ") + TTF_GetError());
            return;
        }
        ttfStarted_ = true;
    }
    // The file once for every size: opening it per size, and letting the font
    // library seek in it glyph by glyph, cost a start tens of thousands of calls.
#if defined(__unix__) || defined(__APPLE__)
    if (const int fd = ::open(file_.c_str(), O_RDONLY); fd >= 0) {
        struct stat st {};
        if (::fstat(fd, &st) == 0 && st.st_size > 0) {
            void* m = ::mmap(nullptr, static_cast<std::size_t>(st.st_size), PROT_READ, MAP_PRIVATE, fd, 0);
            if (m != MAP_FAILED) {
                // A mapping stays valid after its descriptor is closed, so only the address and
                // size are kept.
                mapped_ = m;
                fontBytes_ = static_cast<const unsigned char*>(m);
                fontSize_ = static_cast<std::size_t>(st.st_size);
            }
        }
        ::close(fd);
    }
#endif
    // Reached where files are not mapped, and also when opening or mapping failed above.
    if (!fontBytes_) {
        if (RWopsPtr rw{SDL_RWFromFile(file_.c_str(), "rb")}) {
            const Sint64 size = SDL_RWsize(rw.get());
            if (size > 0) {
                fontCopy_.resize(static_cast<std::size_t>(size));
                if (SDL_RWread(rw.get(), fontCopy_.data(), 1, fontCopy_.size()) == fontCopy_.size()) {
                    fontBytes_ = fontCopy_.data();
                    fontSize_ = fontCopy_.size();
                }
            }
        }
    }
    // Opening one size proves that the bytes hold a usable font; that size then stays cached.
    available_ = font(40, false) != nullptr;
    if (!available_) logError("font not found or unreadable: " + file_ + "; texts are not drawn");
}

// The order counts: fonts close before the library quits and before the bytes they read from are
// unmapped.
Fonts::~Fonts() {
    textures_.clear();
    lru_.clear();
    fonts_.clear();
    if (ttfStarted_) TTF_Quit();
#if defined(__unix__) || defined(__APPLE__)
    if (mapped_) ::munmap(mapped_, fontSize_);
#endif
}

TTF_Font* Fonts::font(int size, bool italic) {
    size = std::clamp(size, 4, 400);
    auto key = std::make_pair(size, italic);
    if (auto it = fonts_.find(key); it != fonts_.end()) return it->second.get();
    if ((!ttfStarted_ && TTF_WasInit() == 0) || !fontBytes_) return nullptr;
    // The 1 hands the reader to the font, which closes it; the font bytes themselves are not
    // copied.
    FontPtr f(TTF_OpenFontRW(SDL_RWFromConstMem(fontBytes_, static_cast<int>(fontSize_)), 1, size));
    if (f && italic) TTF_SetFontStyle(f.get(), TTF_STYLE_ITALIC);
    if (f) TTF_SetFontHinting(f.get(), TTF_HINTING_LIGHT);
    TTF_Font* raw = f.get();
    if (raw) fonts_.emplace(key, std::move(f));
    return raw;
}

float Fonts::advance(char32_t cp, int size, bool italic) {
    // Bit 0 holds italic, bits 1 to 19 the size, and the code point sits above: 'A' (65) upright
    // at 40 gives 65 * 2^20 + 80.
    const std::uint64_t key = (static_cast<std::uint64_t>(cp) << 20) | (static_cast<std::uint64_t>(size & 0x7FFFF) << 1) | italic;
    if (auto it = advances_.find(key); it != advances_.end()) return it->second;
    // The estimate stands if the glyph cannot be measured: at size 40, 40 for a CJK character and
    // 20 for others.
    float a = isCjk(cp) ? static_cast<float>(size) : static_cast<float>(size) * 0.5f;
    if (available_) {
        if (TTF_Font* f = font(size, italic)) {
            int minx, maxx, miny, maxy, adv;
            if (TTF_GlyphMetrics32(f, static_cast<Uint32>(cp), &minx, &maxx, &miny, &maxy, &adv) == 0) a = static_cast<float>(adv);
        }
    }
    advances_.emplace(key, a);
    return a;
}

float Fonts::lineHeight(int size) {
    if (available_)
        if (TTF_Font* f = font(size, false)) return static_cast<float>(TTF_FontLineSkip(f));
    return static_cast<float>(size) * 1.3f;
}

const Fonts::TextTexture* Fonts::texture(SDL_Renderer* renderer, const std::string& text, int size, bool italic,
                                         Color colour) {
    if (!available_ || text.empty()) return nullptr;
    const std::uint32_t rgba = (std::uint32_t{colour.r} << 24) | (std::uint32_t{colour.g} << 16) |
                               (std::uint32_t{colour.b} << 8) | colour.a;
    Key key{text, size, italic, rgba};
    if (auto it = textures_.find(key); it != textures_.end()) {
        // Splicing moves the list node without copying it, so the stored iterator stays valid.
        lru_.splice(lru_.begin(), lru_, it->second.pos);
        return it->second.tex.texture ? &it->second.tex : nullptr;
    }
    TextTexture tex;
    if (TTF_Font* f = font(size, italic)) {
        SurfacePtr surface(TTF_RenderUTF8_Blended(f, text.c_str(), SDL_Color{colour.r, colour.g, colour.b, colour.a}));
        if (surface) {
            tex.texture.reset(SDL_CreateTextureFromSurface(renderer, surface.get()));
            tex.w = surface->w;
            tex.h = surface->h;
            if (tex.texture) SDL_SetTextureBlendMode(tex.texture.get(), SDL_BLENDMODE_BLEND);
        }
    }
    // Evicting destroys the texture, so a pointer returned earlier may die at a later call that
    // adds a text.
    while (textures_.size() >= kMaxTextures) {
        // The key is read from the list's last node, so the map entry must go before that node
        // does.
        textures_.erase(lru_.back());
        lru_.pop_back();
    }
    lru_.push_front(key);
    // A failed rendering is stored too, with a null texture, so it is not tried again at each
    // draw.
    auto [it, _] = textures_.emplace(std::move(key), Entry{std::move(tex), lru_.begin()});
    return it->second.tex.texture ? &it->second.tex : nullptr;
}

void Fonts::dropTextures() {
    textures_.clear();
    lru_.clear();
}

}  // namespace lingka::engine
