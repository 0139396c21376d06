/*
 * Checks how image names are turned into files and whether the opacity flag handed out with them
 * can be relied on. The first test builds a small asset folder and looks names up in it; the
 * second walks the generated manifest, decodes each listed texture and compares its alpha bytes
 * with the flag.
 */
#include <gtest/gtest.h>

#include <SDL_image.h>
#include <unistd.h>

#include <fstream>

#include "engine/Assets.h"
#include "lingka/BuildSettings.h"

namespace lingka::engine {
namespace {

namespace fs = std::filesystem;

// Makes the parent folders first, since opening a stream does not create them. The stream is a
// temporary, so the file is closed and complete when the statement ends.
void writeFile(const fs::path& file, const std::string& text) {
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

TEST(Assets, ImagesAreFoundThroughTheManifestAndElseOnDisk) {
    // The process id keeps parallel runs apart, and remove_all clears what an aborted run may have
    // left under the same id.
    const fs::path root = fs::temp_directory_path() / ("lingka-assets-manifest-" + std::to_string(::getpid()));
    fs::remove_all(root);
    writeFile(root / "manifest.txt",
              "# comment\tline\n"
              "@palette\tink #1E1A17\topaque\n"
              "Textures/a.qoi\tui\t2x2\tnote\topaque\n"
              "Textures/b.qoi\tui\t2x2\t9slice=1,1,1,1\talpha\n"
              "Sounds/s.wav\tsound\t0.10s\tclick\n"
              "../outside.qoi\tui\t2x2\tnote\topaque\n");
    // The two listed .qoi images are never written, so they can be found only through the
    // manifest, and this unlisted one only on disk. Its content is no picture: the lookup does not
    // decode.
    writeFile(root / "Textures/c.png", "x");
    writeFile(root / "Sounds/s.wav", "x");
    Assets assets(root);
    struct Case {
        const char* name;
        std::optional<std::string> file;
        std::optional<bool> opaque;
    };
    const Case cases[] = {
        {"Textures/a", "Textures/a.qoi", true},
        {"Textures/a.qoi", "Textures/a.qoi", true},
        {"Textures/b", "Textures/b.qoi", false},
        {"Textures/c", "Textures/c.png", std::nullopt},  // not listed: found on disk, opacity unknown
        {"Textures/a.png", std::nullopt, std::nullopt},  // another file than the one listed
        {"Sounds/s", std::nullopt, std::nullopt},        // a sound is no image
        {"../outside", std::nullopt, std::nullopt},
        {"Textures/missing", std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        const auto found = assets.findImage(c.name);
        ASSERT_EQ(found.has_value(), c.file.has_value()) << c.name;
        if (!found) continue;
        EXPECT_EQ(found->file, *c.file) << c.name;
        EXPECT_EQ(found->opaque, c.opaque) << c.name;
    }
    fs::remove_all(root);
}

// The game copies an image the manifest calls opaque without blending: a
// wrong flag would draw its clear pixels black.
TEST(Assets, EveryGeneratedImageDecodesAndItsOpacityFlagIsTrue) {
    const fs::path root = build::kGeneratedAssetDir;
    std::ifstream manifest(root / "manifest.txt");
    ASSERT_TRUE(manifest) << "the asset generator's manifest is missing";
    Assets assets(root);
    int images = 0;
    std::string line;
    while (std::getline(manifest, line)) {
        if (line.empty() || line[0] == '#' || line[0] == '@') continue;
        const std::string rel = line.substr(0, line.find('\t'));
        if (rel.rfind("Textures/", 0) != 0) continue;
        ++images;
        const auto found = assets.findImage(rel);
        // Tests only that the flag is present; whether it is true or false is compared after
        // decoding.
        ASSERT_TRUE(found && found->opaque) << rel << " carries no opacity flag";
        EXPECT_EQ(rel.substr(rel.size() - 4), ".qoi") << rel;
        std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> s(IMG_Load((root / rel).string().c_str()), SDL_FreeSurface);
        ASSERT_TRUE(s) << rel << ": " << IMG_GetError();
        // RGBA32 puts the bytes in the order R, G, B, A on any byte order, so alpha is byte 3 of
        // each pixel.
        std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> rgba(
            SDL_ConvertSurfaceFormat(s.get(), SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
        ASSERT_TRUE(rgba);
        bool opaque = true;
        for (int y = 0; y < rgba->h && opaque; ++y) {
            // Rows are stepped by pitch, which may be larger than width times 4.
            const auto* row = static_cast<const Uint8*>(rgba->pixels) + static_cast<std::ptrdiff_t>(y) * rgba->pitch;
            for (int x = 0; x < rgba->w && opaque; ++x) opaque = row[x * 4 + 3] == 255;
        }
        EXPECT_EQ(*found->opaque, opaque) << rel;
    }
    // Guards against a manifest that lists few or no textures, for which the loop would pass
    // without checking much.
    EXPECT_GT(images, 100);
}

}  // namespace
}  // namespace lingka::engine
