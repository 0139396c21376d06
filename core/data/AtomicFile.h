// Whole-file writes that a crash cannot tear: the text goes to a temporary
// file beside the target, is flushed to the device and renamed over it, so
// the target is always either the old file or the new one.
#pragma once

#include <filesystem>
#include <string_view>

namespace lingka {

// Creates the folder if needed. Throws std::runtime_error with the reason;
// the old file is then untouched and no temporary file is left behind.
// With `previousAs`, the old target (when there is one) is renamed there once
// the new text is safely on the device, just before the new file takes its
// place: each of the two files is always whole. A target that is a symbolic
// link is followed: the file it points to is replaced and the link stays.
void writeFileAtomically(const std::filesystem::path& target, std::string_view text,
                         const std::filesystem::path& previousAs = {});

}  // namespace lingka
