// The game as the engine's loop and driver see it: the start (the load
// sequence, then the main screen), the player record, the exit that saves,
// and the developer panel's actions for the driver's `gm`.
#pragma once

#include <memory>

#include "engine/harness/GameHooks.h"

namespace lingka::ui {

std::unique_ptr<engine::GameHooks> makeGameHooks();

}  // namespace lingka::ui
