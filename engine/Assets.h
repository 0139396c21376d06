// Read-only files of the game by relative path ("Textures/Icons/currency.png",
// "Texts/common_card.csv"), read through SDL_RWops so that an Android build
// reads the same paths from its packaged assets. Paths that could leave the
// root (absolute, "..", backslashes) are refused.
#pragma once

#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>

#include "core/Services.h"
#include "engine/SdlHandles.h"

namespace lingka::engine {

bool isSafeRelativePath(std::string_view path);

class Assets {
public:
    // An empty root means the platform's own asset store (Android).
    explicit Assets(std::filesystem::path root) : root_(std::move(root)) {}
    const std::filesystem::path& root() const { return root_; }
    RWopsPtr open(const std::string& relative) const;
    std::optional<std::string> readAll(const std::string& relative) const;
    // The first of the path and the path plus each extension that exists.
    std::optional<std::string> findWithExtension(const std::string& relative,
                                                 std::initializer_list<const char*> extensions) const;
    // An image by its name without extension ("Textures/Icons/currency"):
    // the file to open and whether every pixel is opaque, as the generator's
    // manifest lists them; an image it does not list is looked for as .qoi,
    // .png or .jpg, its opacity unknown.
    struct ImageFile {
        std::string file;
        std::optional<bool> opaque;
    };
    std::optional<ImageFile> findImage(const std::string& relative);
    // Logs a missing asset once, not once per frame.
    void reportMissing(const std::string& what, const std::string& relative);

private:
    void readManifest();
    std::filesystem::path root_;
    std::set<std::string> reported_;
    bool manifestRead_ = false;
    std::unordered_map<std::string, ImageFile> manifestImages_;  // by the path without extension
};

// The content tables for core: "Texts/x" is <root>/Texts/x.csv.
class RwTextResources final : public TextResources {
public:
    explicit RwTextResources(std::filesystem::path root) : assets_(std::move(root)) {}
    std::optional<std::string> load(const std::string& name) override;

private:
    Assets assets_;
};

}  // namespace lingka::engine
