// The game as the engine's loop and driver see it: which screen comes first,
// where the player record is, the board and the developer panel. Until the
// game screens exist, the first screen is the engine's demo.
#pragma once

#include <memory>

#include "engine/GameHooks.h"

namespace lingka::ui {

std::unique_ptr<engine::GameHooks> makeGameHooks();

}  // namespace lingka::ui
