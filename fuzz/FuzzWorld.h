// The quiet world every fuzz target runs in: a still clock, seeded draws, a
// log that drops its lines, the shipped tables and a scratch data folder.
// Made once per process; a target resets the run singletons it touches.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string_view>

#include "core/Services.h"

namespace lingka::fuzz {

class SilentLog final : public LogSink {
public:
    void write(LogLevel, std::string_view) override {}
};

// Installs the world on first use and keeps it for the process.
void enterWorld();

inline std::string_view bytesOf(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

}  // namespace lingka::fuzz
