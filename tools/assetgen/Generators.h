// The generator's parts. Each adds jobs that write files through Output.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "Content.h"
#include "Output.h"

namespace lingka::assetgen {

using Jobs = std::vector<std::function<void()>>;

void addIconJobs(Jobs& jobs, Output& out, const std::vector<IconRequest>& requests);
void addCardJobs(Jobs& jobs, Output& out);
void addSceneJobs(Jobs& jobs, Output& out);
void addUiJobs(Jobs& jobs, Output& out);
void addSoundJobs(Jobs& jobs, Output& out);
void addMusicJobs(Jobs& jobs, Output& out);
void writeContactSheet(const Output& out);
// cards: (frame file, icon file) pairs for the mock board.
void writeMockScreen(const Output& out, const std::vector<std::pair<std::string, std::string>>& cards);
void writePaletteNotes(Output& out);

}  // namespace lingka::assetgen
