/*
 * Supplies time, random draws, logging and text resources through one shared Services object, with
 * device-backed forms for normal use and controllable ones beside them. The defaults are built on
 * the first call of services(), and the log helpers look up the current sink on each call.
 * ScopedServices overwrites that same object and later writes its saved copy back, so replacement
 * objects must outlive the scope and nested scopes must end in reverse order.
 */
#include "core/Services.h"

#include <chrono>
#include <ctime>
#include <fstream>
#include <iostream>
#include <sstream>

#include "lingka/BuildSettings.h"

namespace lingka {

std::int64_t SystemClock::now() const {
    using namespace std::chrono;
    return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}

LocalDate SystemClock::localDate(std::int64_t unixSeconds) const {
    std::time_t t = static_cast<std::time_t>(unixSeconds);
    std::tm tm{};
    // localtime_r fills the caller's own tm instead of a shared buffer. Its years count from 1900
    // and its months from 0, hence the additions below.
    localtime_r(&t, &tm);
    return {tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday};
}

LocalDate dateAtOffset(std::int64_t unixSeconds, int utcOffsetSeconds) {
    using namespace std::chrono;
    const auto secs = unixSeconds + utcOffsetSeconds;
    // Floor division so that moments before 1970 still land on the right day.
    auto days = secs / 86400;
    // Division truncates toward zero, so second -1 gives day 0 with remainder -1; stepping back to
    // day -1 yields 31 December 1969.
    if (secs % 86400 < 0) --days;
    const year_month_day ymd{sys_days{std::chrono::days{days}}};
    return {static_cast<int>(ymd.year()), static_cast<int>(static_cast<unsigned>(ymd.month())),
            static_cast<int>(static_cast<unsigned>(ymd.day()))};
}

LocalDate ManualClock::localDate(std::int64_t unixSeconds) const {
    return dateAtOffset(unixSeconds, offset_);
}

StdRandom::StdRandom() : engine_(std::random_device{}()) {}

int StdRandom::uniformInt(int minInclusive, int maxInclusive) {
    // Also catches a reversed range, for which the standard distribution has undefined behaviour.
    // The engine does not advance in this case.
    if (minInclusive >= maxInclusive) return minInclusive;
    std::uniform_int_distribution<int> dist(minInclusive, maxInclusive);
    return dist(engine_);
}

int ScriptedRandom::uniformInt(int minInclusive, int maxInclusive) {
    if (queued_.empty()) return fallback_.uniformInt(minInclusive, maxInclusive);
    int v = queued_.front();
    // The queued value is used up before the range is looked at, so even a reversed range consumes
    // one. A queued 9 asked for within 1 to 6 comes out as 6.
    queued_.pop_front();
    if (maxInclusive < minInclusive) return minInclusive;
    if (v < minInclusive) return minInclusive;
    if (v > maxInclusive) return maxInclusive;
    return v;
}

namespace {
const char* levelTag(LogLevel level) {
    switch (level) {
        case LogLevel::Warning: return "[warn] ";
        case LogLevel::Error: return "[error] ";
        default: return "";
    }
}
}  // namespace

void StderrLog::write(LogLevel level, std::string_view line) {
    std::cerr << levelTag(level) << line << '\n';
}

void MemoryLog::write(LogLevel level, std::string_view line) {
    lines_.push_back({level, std::string(line)});
}

bool MemoryLog::contains(std::string_view text) const {
    for (const auto& l : lines_)
        if (l.text.find(text) != std::string::npos) return true;
    return false;
}

bool MemoryLog::contains(LogLevel level, std::string_view text) const {
    for (const auto& l : lines_)
        if (l.level == level && l.text.find(text) != std::string::npos) return true;
    return false;
}

std::optional<std::string> FolderTextResources::load(const std::string& name) {
    // Resource names come from the game itself, never from a player; still,
    // refuse anything that could climb out of the resource folder.
    if (name.empty() || name.find("..") != std::string::npos || name.front() == '/') return std::nullopt;
    std::ifstream in(root_ / (name + ".csv"), std::ios::binary);
    if (!in) return std::nullopt;
    // An empty file yields an empty string, whereas one that cannot be opened yields nullopt.
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

std::optional<std::string> MemoryTextResources::load(const std::string& name) {
    auto it = texts_.find(name);
    if (it == texts_.end()) return std::nullopt;
    return it->second;
}

namespace {
// The services member points at its own siblings, so this object must stay in place; a copy would
// still point into the original.
struct DefaultServices {
    SystemClock clock;
    StdRandom random;
    StderrLog log;
    FolderTextResources texts{build::kSourceDataDir};
    Services services{&clock, &random, &log, &texts, std::filesystem::path(".")};
};

DefaultServices& defaults() {
    // Built once, on first use, which spares other static objects any dependence on initialisation
    // order across source files.
    static DefaultServices d;
    return d;
}
}  // namespace

Services& services() {
    static Services& current = defaults().services;
    return current;
}

// The current set is copied before anything is overwritten, so the destructor can restore all
// fields at once, including those not replaced.
ScopedServices::ScopedServices(Services replacement) : previous_(services()) {
    Services& s = services();
    if (replacement.clock) s.clock = replacement.clock;
    if (replacement.random) s.random = replacement.random;
    if (replacement.log) s.log = replacement.log;
    if (replacement.texts) s.texts = replacement.texts;
    if (!replacement.dataFolder.empty()) s.dataFolder = replacement.dataFolder;
}

ScopedServices::~ScopedServices() { services() = previous_; }

void logInfo(std::string_view line) { services().log->write(LogLevel::Normal, line); }
void logWarning(std::string_view line) { services().log->write(LogLevel::Warning, line); }
void logError(std::string_view line) { services().log->write(LogLevel::Error, line); }

}  // namespace lingka
