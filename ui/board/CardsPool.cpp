/*
 * Names the board's node and keeps a reference to the App, which has to outlive it.
 */
#include "ui/board/CardsPool.h"

#include "engine/App.h"

namespace lingka::ui {

CardsPool::CardsPool(engine::App& app) : Node("CardsPool"), app_(app) {}

CardsPool::~CardsPool() = default;

void CardsPool::initCardPool() {}

void CardsPool::scrollToLeftEdge() {}

std::optional<engine::Vec2> CardsPool::revealSlot(int) { return std::nullopt; }

}  // namespace lingka::ui
