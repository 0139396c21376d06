/*
 * Passes log lines on to several sinks and writes them to a file that is started afresh on
 * opening, after an existing one has been renamed with .prev added.
 */
#include "platform/Log.h"

#include <system_error>

namespace lingka::platform {

void TeeLog::write(LogLevel level, std::string_view line) {
    for (LogSink* s : sinks_) s->write(level, line);
}

FileLog::FileLog(const std::filesystem::path& file) {
    std::error_code ec;
    if (std::filesystem::exists(file, ec)) {
        auto prev = file;
        prev += ".prev";
        std::filesystem::rename(file, prev, ec);
    }
    file_.reset(std::fopen(file.string().c_str(), "w"));
}

void FileLog::write(LogLevel level, std::string_view line) {
    if (!file_) return;
    const char* tag = level == LogLevel::Warning ? "[warn] " : level == LogLevel::Error ? "[error] " : "";
    // The length is passed as the precision because a string_view need not end in a null
    // character.
    std::fprintf(file_.get(), "%s%.*s\n", tag, static_cast<int>(line.size()), line.data());
    std::fflush(file_.get());
}

}  // namespace lingka::platform
