// The card-pool board: one card view per slot of the board's entries, laid
// out in baseCPRows rows and cardPoolColumns columns, scrolled sideways. It
// shows what the board model holds and answers every board event with the
// model's rule of the same name, redrawing exactly the slots that rule
// names. The main screen places it in its board area.
#pragma once

#include <optional>

#include "engine/Geometry.h"
#include "engine/Node.h"

namespace lingka::engine {
class App;
}

namespace lingka::ui {

class CardsPool : public engine::Node {
public:
    explicit CardsPool(engine::App& app);
    ~CardsPool() override;

    // Builds every card view from the board's entries again (after a load).
    void initCardPool();
    // Scrolls to the first column, keeping the vertical place.
    void scrollToLeftEdge();
    // Scrolls slot N into view; its centre in screen coordinates, nothing
    // for a slot off the board.
    std::optional<engine::Vec2> revealSlot(int slot);

private:
    engine::App& app_;
};

}  // namespace lingka::ui
