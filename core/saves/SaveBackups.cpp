/*
 * Keeps copies of the player record as transfer codes in one folder, and lists, reads and deletes
 * them. A file's name carries its kind and a number, and filesOf turns those names back into the
 * sorted lists that both list and prune work from. keepDailyBackup and keepBeforeImport write
 * through one size-checked helper, catch what it throws, log it and report the failure in their
 * result. A small extra file names the backup an undo would restore; prune spares that one, so a
 * new target has to be set before pruning. The only state in memory is the last daily try.
 */
#include "core/saves/SaveBackups.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <fstream>
#include <sstream>

#include "core/Services.h"
#include "core/data/AtomicFile.h"

namespace lingka::backups {

namespace {

namespace fs = std::filesystem;

constexpr std::string_view kDailyPrefix = "daily-";
constexpr std::string_view kImportPrefix = "import-";
constexpr std::string_view kSuffix = ".lkcode";
constexpr const char* kUndoName = "undo";

// The number a backup's name carries: the date (20260108) of a daily one,
// the Unix second of one kept before an import; nothing for another name.
std::optional<std::int64_t> numberIn(const std::string& name, std::string_view prefix) {
    if (!name.starts_with(prefix) || !name.ends_with(kSuffix)) return std::nullopt;
    // The prefixes hold no dot, so prefix and suffix cannot overlap and this length cannot wrap
    // below zero; "daily-.lkcode" leaves an empty text, refused below.
    std::string_view digits = std::string_view(name).substr(prefix.size(), name.size() - prefix.size() - kSuffix.size());
    // A second backup within the same second gets "-2", "-3" …
    if (const auto dash = digits.find('-'); dash != std::string_view::npos) digits = digits.substr(0, dash);
    std::int64_t value = 0;
    const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // The digits have to be used up to the last character, so "2026x" is refused, as is a number
    // too large for 64 bits.
    if (ec != std::errc{} || end != digits.data() + digits.size() || digits.empty()) return std::nullopt;
    return value;
}

bool isRegularFile(const fs::path& file) {
    std::error_code ec;
    // symlink_status does not follow links, so a link to a regular file is refused too; a missing
    // file or a failed query also gives false.
    return fs::symlink_status(file, ec).type() == fs::file_type::regular;
}

std::string dailyName(LocalDate d) {
    char name[32];
    // The zero padding makes the numbers sort by date: 20260108 comes before 20260110. Prefix and
    // suffix are spelled out here and have to match kDailyPrefix and kSuffix, or numberIn no
    // longer finds the file.
    std::snprintf(name, sizeof name, "daily-%04d%02d%02d.lkcode", d.year, d.month, d.day);
    return name;
}

// The day a daily backup was last tried in this folder, so a save every ten
// seconds looks at the folder once a day at most.
struct DailyTry {
    fs::path folder;
    LocalDate day;
};
std::optional<DailyTry>& lastDailyTry() {
    static std::optional<DailyTry> tried;
    return tried;
}

// The backups of one kind, newest first by the number in their names.
std::vector<std::pair<std::int64_t, fs::path>> filesOf(std::string_view prefix) {
    std::vector<std::pair<std::int64_t, fs::path>> files;
    std::error_code ec;
    // A folder that is missing or cannot be read ends the loop through ec, leaving the files found
    // so far, perhaps none.
    for (fs::directory_iterator it(folder(), ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (const auto n = numberIn(name, prefix); n && isRegularFile(it->path())) files.emplace_back(*n, it->path());
    }
    std::sort(files.begin(), files.end(), [](const auto& a, const auto& b) {
        return a.first != b.first ? a.first > b.first : a.second.filename() > b.second.filename();
    });
    return files;
}

void write(const fs::path& file, const std::string& text) {
    if (text.size() > kMaxTransferCodeLength) throw std::runtime_error("存档过大，不作备份");
    writeFileAtomically(file, text);
}

}  // namespace

fs::path folder() { return services().dataFolder / kFolderName; }

bool keepDailyBackup(const PlayerRecord& record) {
    const std::int64_t now = services().clock->now();
    const LocalDate today = services().clock->localDate(now);
    auto& tried = lastDailyTry();
    if (tried && tried->folder == services().dataFolder && tried->day == today) return false;
    // Noted before the write, so a failed backup is not tried again at every save, only on another
    // day, in another folder or after a restart.
    tried = DailyTry{services().dataFolder, today};
    const fs::path file = folder() / dailyName(today);
    std::error_code ec;
    // The day's first backup stays; later saves that day do not replace it, even after a restart
    // has emptied lastDailyTry.
    if (fs::exists(file, ec)) return false;
    try {
        write(file, makeTransferCode(record, now));
    } catch (const std::exception& e) {
        logError(std::string("每日备份失败: ") + e.what());
        return false;
    }
    prune();
    return true;
}

std::optional<fs::path> keepBeforeImport(const PlayerRecord& record) {
    const std::int64_t now = services().clock->now();
    fs::path file = folder() / (std::string(kImportPrefix) + std::to_string(now) + std::string(kSuffix));
    std::error_code ec;
    for (int n = 2; fs::exists(file, ec); ++n)
        file = folder() / (std::string(kImportPrefix) + std::to_string(now) + "-" + std::to_string(n) + std::string(kSuffix));
    try {
        write(file, makeTransferCode(record, now));
    } catch (const std::exception& e) {
        logError(std::string("导入前备份失败: ") + e.what());
        return std::nullopt;
    }
    return file;
}

std::vector<Backup> list() {
    std::vector<Backup> all;
    for (auto [prefix, kind] : {std::pair{kDailyPrefix, Kind::daily}, std::pair{kImportPrefix, Kind::beforeImport}})
        for (const auto& [number, file] : filesOf(prefix)) {
            Backup b{file, kind, std::nullopt};
            // A file that cannot be read stays in the list without a summary; madeAt then counts
            // it as 0, which puts it behind the dated ones.
            if (const auto text = readBackup(file)) b.summary = readTransferCodeSummary(*text);
            all.push_back(std::move(b));
        }
    auto madeAt = [](const Backup& b) { return b.summary ? b.summary->madeAt : std::int64_t{0}; };
    std::stable_sort(all.begin(), all.end(), [&](const Backup& a, const Backup& b) {
        if (madeAt(a) != madeAt(b)) return madeAt(a) > madeAt(b);
        return a.kind == Kind::beforeImport && b.kind == Kind::daily;
    });
    return all;
}

void prune() {
    const auto keep = undoTarget();
    auto cut = [&](std::string_view prefix, std::size_t kept) {
        const auto files = filesOf(prefix);
        // The one "撤销导入" restores is never cut, and takes one of the places.
        const bool holdsKept = keep && std::any_of(files.begin(), files.end(), [&](const auto& f) { return f.second == *keep; });
        // With a cap of 5 and seven files, one of them the undo target, room is 4: the four newest
        // others and the target stay, two go.
        const std::size_t room = holdsKept ? kept - 1 : kept;
        std::size_t count = 0;
        for (const auto& [number, file] : files) {
            // The target is tested first, so it does not raise count and use up a second place.
            if ((keep && file == *keep) || count++ < room) continue;
            std::error_code ec;
            fs::remove(file, ec);
            if (ec) logError("无法删除旧备份 " + file.filename().string() + ": " + ec.message());
            else logInfo("旧备份已删除: " + file.filename().string());
        }
    };
    cut(kDailyPrefix, kDailyKept);
    cut(kImportPrefix, kBeforeImportKept);
}

std::optional<std::string> readBackup(const fs::path& file) {
    if (!isRegularFile(file)) return std::nullopt;
    std::error_code ec;
    // The size is asked before the content is read, so an oversized file is not loaded into
    // memory.
    const auto size = fs::file_size(file, ec);
    if (ec || size > 2 * kMaxTransferCodeLength) return std::nullopt;
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad()) return std::nullopt;
    return text.str();
}

std::optional<fs::path> undoTarget() {
    const fs::path undo = folder() / kUndoName;
    if (!isRegularFile(undo)) return std::nullopt;
    std::error_code ec;
    if (fs::file_size(undo, ec) > 256 || ec) return std::nullopt;
    std::ifstream in(undo, std::ios::binary);
    std::string name;
    std::getline(in, name);
    // Only a name of a backup beside it: the file never leads anywhere else.
    if (!numberIn(name, kImportPrefix) || fs::path(name).filename().string() != name) return std::nullopt;
    const fs::path file = folder() / name;
    if (!isRegularFile(file)) return std::nullopt;
    return file;
}

bool setUndoTarget(const std::optional<fs::path>& file) {
    const fs::path undo = folder() / kUndoName;
    try {
        if (file) {
            // Only the file name is stored, which is the form undoTarget accepts; it looks the
            // name up in the current folder.
            writeFileAtomically(undo, file->filename().string() + "\n");
        } else {
            std::error_code ec;
            // Removing a file that is not there sets no error, so forgetting an absent target
            // succeeds.
            fs::remove(undo, ec);
            if (ec) throw std::runtime_error(ec.message());
        }
        return true;
    } catch (const std::exception& e) {
        logError(std::string("无法记下可撤销的导入: ") + e.what());
        return false;
    }
}

}  // namespace lingka::backups
