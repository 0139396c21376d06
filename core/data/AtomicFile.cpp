/*
 * Replaces a file by writing a temporary one beside it and renaming that over the target.
 * writeFileAtomically first resolves symbolic links, then writes and flushes the text, moves the
 * old file aside when asked, and renames last. That order is what keeps a failure before the last
 * step from touching the target's text. The helpers report through exceptions whose message
 * carries errno, so errno must be read before another system call can change it.
 */
#include "core/data/AtomicFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <stdexcept>
#include <string>

namespace lingka {

namespace {
namespace fs = std::filesystem;

// Call this straight after the failing call, as it reads errno when it runs.
std::string systemError(const std::string& what, const fs::path& path) {
    return what + " " + path.string() + ": " + std::strerror(errno);
}

// The file a chain of symbolic links ends at (the path itself when it is none),
// so that a save reached through a link replaces the file, not the link.
fs::path followLinks(const fs::path& path) {
    fs::path real = path;
    std::error_code ec;
    // The limit of 40 hops ends a loop of links that point at each other.
    for (int hops = 0; hops < 40 && fs::is_symlink(fs::symlink_status(real, ec)); ++hops) {
        const fs::path next = fs::read_symlink(real, ec);
        if (ec) break;
        // A relative link is read from the folder that holds the link, not from the working
        // directory.
        real = next.is_absolute() ? next : real.parent_path() / next;
    }
    return real;
}

// The old file becomes `previousAs`: renamed when both are on one device,
// else copied there whole (temporary file, then rename).
void keepPrevious(const fs::path& target, const fs::path& previousAs) {
    if (std::rename(target.c_str(), previousAs.c_str()) == 0) return;
    if (errno == EXDEV) {
        fs::path temp = previousAs;
        temp += ".tmp";
        std::error_code ec;
        fs::copy_file(target, temp, fs::copy_options::overwrite_existing, ec);
        if (!ec && std::rename(temp.c_str(), previousAs.c_str()) == 0) return;
        fs::remove(temp, ec);
        errno = EXDEV;
    }
    throw std::runtime_error(systemError("无法保留旧文件为", previousAs));
}
}  // namespace

void writeFileAtomically(const fs::path& linkOrFile, std::string_view text, const fs::path& previousAs) {
    const fs::path target = followLinks(linkOrFile);
    const fs::path folder = target.parent_path();
    if (!folder.empty()) {
        std::error_code ec;
        fs::create_directories(folder, ec);
    }
    fs::path temp = target;
    temp += ".tmp";
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) throw std::runtime_error(systemError("无法创建", temp));
    auto fail = [&](const char* what) {
        // The message is built first, because close and unlink may overwrite errno.
        const std::string message = systemError(what, temp);
        ::close(fd);
        ::unlink(temp.c_str());
        throw std::runtime_error(message);
    };
    std::size_t done = 0;
    while (done < text.size()) {
        const auto n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) fail("无法写入");
        // write may take fewer bytes than asked, so the loop goes on from where it stopped.
        done += static_cast<std::size_t>(n);
    }
    if (::fsync(fd) != 0) fail("无法刷新");
    // Does not go through fail, which would close the descriptor a second time.
    if (::close(fd) != 0) {
        const std::string message = systemError("无法关闭", temp);
        ::unlink(temp.c_str());
        throw std::runtime_error(message);
    }
    if (!previousAs.empty() && ::access(target.c_str(), F_OK) == 0) {
        try {
            keepPrevious(target, previousAs);
        } catch (...) {
            ::unlink(temp.c_str());
            throw;
        }
    }
    if (std::rename(temp.c_str(), target.c_str()) != 0) {
        const std::string message = systemError("无法替换", target);
        ::unlink(temp.c_str());
        throw std::runtime_error(message);
    }
    // Make the rename itself durable.
    const int dir = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
}

}  // namespace lingka
