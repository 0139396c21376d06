// The game's font at every size it is used, with the caches that keep text
// cheap: glyph advances per size and text textures per segment, made in the
// colour they are drawn in (a tinted copy costs several plain ones on the
// software renderer). The font file is read once and every size opened from
// that copy. Without a usable font file the game still runs: texts are laid
// out with estimated widths and listed for the driver, only not drawn.
#pragma once

#include <list>
#include <map>
#include <string>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "engine/SdlHandles.h"
#include "engine/TextLayout.h"

namespace lingka::engine {

class Fonts final : public TextMeasurer {
public:
    explicit Fonts(std::string fontFile);
    ~Fonts() override;
    bool available() const { return available_; }
    const std::string& file() const { return file_; }

    float advance(char32_t cp, int size, bool italic) override;
    float lineHeight(int size) override;

    struct TextTexture {
        TexturePtr texture;
        int w = 0;
        int h = 0;
    };
    // Null for text that has nothing to draw. The colour's alpha is part of the texture.
    const TextTexture* texture(SDL_Renderer* renderer, const std::string& text, int size, bool italic,
                               Color colour = kWhite);
    // Textures belong to one renderer; a new renderer starts afresh.
    void dropTextures();

    std::size_t cachedTextures() const { return textures_.size(); }

private:
    TTF_Font* font(int size, bool italic);
    std::string file_;
    bool available_ = false;
    bool ttfStarted_ = false;
    // The whole file once: mapped where the system maps files (only the
    // pages the glyphs come from are ever read), else read into memory.
    const unsigned char* fontBytes_ = nullptr;
    std::size_t fontSize_ = 0;
    void* mapped_ = nullptr;
    std::vector<unsigned char> fontCopy_;
    std::map<std::pair<int, bool>, FontPtr> fonts_;
    std::unordered_map<std::uint64_t, float> advances_;
    using Key = std::tuple<std::string, int, bool, std::uint32_t>;
    struct KeyHash {
        std::size_t operator()(const Key& k) const;
    };
    std::list<Key> lru_;  // most recent first
    struct Entry {
        TextTexture tex;
        std::list<Key>::iterator pos;
    };
    std::unordered_map<Key, Entry, KeyHash> textures_;
    static constexpr std::size_t kMaxTextures = 1500;
};

}  // namespace lingka::engine
