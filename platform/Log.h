// The development log as the game writes it: every line goes to stderr and to
// a file in the data folder, and the headless driver adds a capture of its own.
#pragma once

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string_view>
#include <vector>

#include "core/Services.h"

namespace lingka::platform {

// Hands every line to each sink added, in order.
class TeeLog final : public LogSink {
public:
    void add(LogSink* sink) { sinks_.push_back(sink); }
    void write(LogLevel level, std::string_view line) override;

private:
    std::vector<LogSink*> sinks_;
};

// Appends lines to a file, flushed at once so that a crash keeps them. The
// previous run's file is kept beside it as <name>.prev.
class FileLog final : public LogSink {
public:
    explicit FileLog(const std::filesystem::path& file);
    bool isOpen() const { return file_ != nullptr; }
    void write(LogLevel level, std::string_view line) override;

private:
    struct Closer {
        void operator()(std::FILE* f) const { std::fclose(f); }
    };
    std::unique_ptr<std::FILE, Closer> file_;
};

}  // namespace lingka::platform
