// The generator's parts. Each adds jobs that write files through Output.
#pragma once

#include <functional>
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
void writePaletteNotes(Output& out);

}  // namespace lingka::assetgen
