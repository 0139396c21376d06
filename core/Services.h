// The outside world as the rules see it: wall clock and local date, random
// draws, the development log, read-only text resources and the data folder.
// Everything is reached through services(), so a test or the headless driver
// can put in a fixed clock, scripted draws, a captured log and a temp folder.
#pragma once

#include <cstdint>
#include <deque>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace lingka {

struct LocalDate {
    int year = 1970;
    int month = 1;  // 1 to 12
    int day = 1;    // 1 to 31
    auto operator<=>(const LocalDate&) const = default;
};

class Clock {
public:
    virtual ~Clock() = default;
    // Unix seconds.
    virtual std::int64_t now() const = 0;
    // The calendar date of a moment in the device's local zone.
    virtual LocalDate localDate(std::int64_t unixSeconds) const = 0;
    LocalDate today() const { return localDate(now()); }
};

// The device clock and the device's zone.
class SystemClock final : public Clock {
public:
    std::int64_t now() const override;
    LocalDate localDate(std::int64_t unixSeconds) const override;
};

// A clock that stands still until moved; the zone is a fixed offset.
class ManualClock final : public Clock {
public:
    explicit ManualClock(std::int64_t start = 0, int utcOffsetSeconds = 0)
        : now_(start), offset_(utcOffsetSeconds) {}
    std::int64_t now() const override { return now_; }
    LocalDate localDate(std::int64_t unixSeconds) const override;
    void set(std::int64_t unixSeconds) { now_ = unixSeconds; }
    void advance(std::int64_t seconds) { now_ += seconds; }
    void setUtcOffset(int seconds) { offset_ = seconds; }

private:
    std::int64_t now_;
    int offset_;
};

// The calendar date of a Unix time shifted by a fixed offset.
LocalDate dateAtOffset(std::int64_t unixSeconds, int utcOffsetSeconds);

class Random {
public:
    virtual ~Random() = default;
    // Uniform in [minInclusive, maxInclusive]; callers guarantee min <= max.
    virtual int uniformInt(int minInclusive, int maxInclusive) = 0;
};

class StdRandom final : public Random {
public:
    StdRandom();  // seeded from the device
    explicit StdRandom(std::uint64_t seed) : engine_(seed) {}
    int uniformInt(int minInclusive, int maxInclusive) override;
    void reseed(std::uint64_t seed) { engine_.seed(seed); }

private:
    std::mt19937_64 engine_;
};

// Hands out queued draws first (clamped into the asked range), then falls
// back to a seeded generator, so a test pins exactly the draws it cares about.
class ScriptedRandom final : public Random {
public:
    explicit ScriptedRandom(std::uint64_t seed = 1) : fallback_(seed) {}
    int uniformInt(int minInclusive, int maxInclusive) override;
    void push(int value) { queued_.push_back(value); }
    void push(std::initializer_list<int> values) { queued_.insert(queued_.end(), values); }
    std::size_t pending() const { return queued_.size(); }

private:
    std::deque<int> queued_;
    StdRandom fallback_;
};

enum class LogLevel { Normal, Warning, Error };

class LogSink {
public:
    virtual ~LogSink() = default;
    virtual void write(LogLevel level, std::string_view line) = 0;
};

class StderrLog final : public LogSink {
public:
    void write(LogLevel level, std::string_view line) override;
};

// Keeps every line; tests read them back.
class MemoryLog final : public LogSink {
public:
    struct Line {
        LogLevel level;
        std::string text;
    };
    void write(LogLevel level, std::string_view line) override;
    const std::vector<Line>& lines() const { return lines_; }
    bool contains(std::string_view text) const;
    bool contains(LogLevel level, std::string_view text) const;
    void clear() { lines_.clear(); }

private:
    std::vector<Line> lines_;
};

// Read-only text resources by name ("Texts/common_card").
class TextResources {
public:
    virtual ~TextResources() = default;
    virtual std::optional<std::string> load(const std::string& name) = 0;
};

// Resources from a folder: "Texts/common_card" is <root>/Texts/common_card.csv.
class FolderTextResources final : public TextResources {
public:
    explicit FolderTextResources(std::filesystem::path root) : root_(std::move(root)) {}
    std::optional<std::string> load(const std::string& name) override;
    const std::filesystem::path& root() const { return root_; }

private:
    std::filesystem::path root_;
};

// Inline resources, for small test fixtures.
class MemoryTextResources final : public TextResources {
public:
    void set(const std::string& name, std::string text) { texts_[name] = std::move(text); }
    std::optional<std::string> load(const std::string& name) override;

private:
    std::map<std::string, std::string> texts_;
};

// What the rules are given. Pointers are never null once installed.
struct Services {
    Clock* clock = nullptr;
    Random* random = nullptr;
    LogSink* log = nullptr;
    TextResources* texts = nullptr;
    std::filesystem::path dataFolder{};  // persistent per-application folder (saves, log file)
};

// The services in force. Defaults: the device clock, a device-seeded random,
// stderr, the source tree's data/ folder and the current directory.
Services& services();

// Puts other services in force for its lifetime and restores the previous
// ones after. Null pointers keep the current service.
class ScopedServices {
public:
    explicit ScopedServices(Services replacement);
    ~ScopedServices();
    ScopedServices(const ScopedServices&) = delete;
    ScopedServices& operator=(const ScopedServices&) = delete;

private:
    Services previous_;
};

// The development log.
void logInfo(std::string_view line);
void logWarning(std::string_view line);
void logError(std::string_view line);

}  // namespace lingka
