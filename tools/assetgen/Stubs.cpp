/*
 * Queues one icon job that holds its own copy of the requests; the sound, music and palette calls
 * do nothing.
 */
#include "Generators.h"
#include "Icons.h"
namespace lingka::assetgen {
void addIconJobs(Jobs& jobs, Output& out, const std::vector<IconRequest>& requests) { jobs.push_back([&out, requests] { makeIcons(out, requests); }); }
void addSoundJobs(Jobs&, Output&) {}
void addMusicJobs(Jobs&, Output&) {}
void writePaletteNotes(Output&) {}
}
