/*
 * Opens asset files by relative name under one root folder and works out which file holds a named
 * image. Reads and existence tests both go through open(), which refuses a malformed path the same
 * way it reports a missing file, with null. Image lookups load the manifest on first use and
 * prefer its entries; otherwise they probe the disk for known extensions. Text tables are read
 * through the same path.
 */
#include "engine/Assets.h"

namespace lingka::engine {

bool isSafeRelativePath(std::string_view p) {
    if (p.empty() || p.front() == '/' || p.find('\\') != std::string_view::npos || p.find(':') != std::string_view::npos)
        return false;
    // The path later reaches SDL as a C string, which a NUL would cut short, so the name opened
    // would not be the one checked.
    if (p.find('\0') != std::string_view::npos) return false;
    std::size_t start = 0;
    // Runs once more when start equals the size, so a trailing slash is caught: "ui/" gives "ui",
    // then an empty part at 3, and is refused.
    while (start <= p.size()) {
        const std::size_t end = std::min(p.find('/', start), p.size());
        const std::string_view part = p.substr(start, end - start);
        if (part == ".." || part == "." || part.empty()) return false;
        start = end + 1;
    }
    return true;
}

RWopsPtr Assets::open(const std::string& relative) const {
    if (!isSafeRelativePath(relative)) return nullptr;
    const std::string full = root_.empty() ? relative : (root_ / relative).string();
    return RWopsPtr(SDL_RWFromFile(full.c_str(), "rb"));
}

// An empty file gives an empty string; nullopt means it could not be opened.
std::optional<std::string> Assets::readAll(const std::string& relative) const {
    RWopsPtr rw = open(relative);
    if (!rw) return std::nullopt;
    std::string out;
    char buf[16384];
    std::size_t n;
    while ((n = SDL_RWread(rw.get(), buf, 1, sizeof buf)) > 0) out.append(buf, n);
    return out;
}

std::optional<std::string> Assets::findWithExtension(const std::string& relative,
                                                     std::initializer_list<const char*> extensions) const {
    if (!isSafeRelativePath(relative)) return std::nullopt;
    // The search starts at the last slash, so a dot in a folder name, as in "ui.v2/icon", does not
    // count as an extension.
    const auto hasExtension = relative.find('.', relative.rfind('/') == std::string::npos ? 0 : relative.rfind('/')) !=
                              std::string::npos;
    if (hasExtension && open(relative)) return relative;
    // The order is the preference: the first candidate that opens wins.
    for (const char* ext : extensions) {
        std::string candidate = relative + ext;
        if (open(candidate)) return candidate;
    }
    return std::nullopt;
}

namespace {
std::string withoutExtension(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    const std::size_t dot = path.rfind('.');
    return dot == std::string::npos || (slash != std::string::npos && dot < slash) ? path : path.substr(0, dot);
}
}  // namespace

void Assets::readManifest() {
    // Set before reading, so an absent manifest is not looked for again on each image lookup.
    manifestRead_ = true;
    const std::optional<std::string> text = readAll("manifest.txt");
    if (!text) return;
    // path<TAB>tag<TAB>size<TAB>note<TAB>opaque|alpha; only images carry the last field.
    std::size_t start = 0;
    while (start < text->size()) {
        std::size_t end = text->find('\n', start);
        if (end == std::string::npos) end = text->size();
        const std::string_view line(text->data() + start, end - start);
        start = end + 1;
        if (line.empty() || line.front() == '#' || line.front() == '@') continue;
        const std::size_t lastTab = line.rfind('\t');
        if (lastTab == std::string_view::npos) continue;
        const std::string_view flag = line.substr(lastTab + 1);
        if (flag != "opaque" && flag != "alpha") continue;
        std::string file(line.substr(0, line.find('\t')));
        if (!isSafeRelativePath(file)) continue;
        std::string key = withoutExtension(file);
        // Keyed without the extension, so "ui/icon.qoi" is found as "ui/icon"; a later line with
        // the same key replaces the earlier one.
        manifestImages_.insert_or_assign(std::move(key), ImageFile{std::move(file), flag == "opaque"});
    }
}

std::optional<Assets::ImageFile> Assets::findImage(const std::string& relative) {
    if (!manifestRead_) readManifest();
    const std::string key = withoutExtension(relative);
    // An entry answers a name without extension or its exact file. Asking for "ui/icon.png" when
    // the manifest lists "ui/icon.qoi" falls through to the disk.
    if (auto it = manifestImages_.find(key); it != manifestImages_.end() && (key == relative || it->second.file == relative))
        return it->second;
    if (auto found = findWithExtension(relative, {".qoi", ".png", ".jpg"})) return ImageFile{std::move(*found), {}};
    return std::nullopt;
}

void Assets::reportMissing(const std::string& what, const std::string& relative) {
    // insert() reports true only for a new entry, so repeated lookups of one missing file log a
    // single warning.
    if (reported_.insert(what + ":" + relative).second) logWarning("missing " + what + ": " + relative);
}

std::optional<std::string> RwTextResources::load(const std::string& name) { return assets_.readAll(name + ".csv"); }

}  // namespace lingka::engine
