// The layer over the board where goods fly to their stack: a pool of
// poolSize fly cards, each rising for floatDuration and then flying for
// flyDuration. When every fly card is in the air, nothing more is shown.
#pragma once

#include <optional>
#include <vector>

#include "engine/Geometry.h"
#include "engine/Node.h"
#include "engine/Routines.h"

namespace lingka::engine {
class App;
}

namespace lingka::ui {

class FlyingCard;

class FlyingCardLayer final : public engine::Node {
public:
    explicit FlyingCardLayer(engine::App& app);

    static constexpr int poolSize = 5;

    // Goods ccId × num fly from ecRT to targetRT (both screen rectangles);
    // cardScale is the board's, so the fly card is as big as the cards.
    // False when no fly card was spare.
    bool launch(int ccId, int num, const engine::Rect& ecRT, const engine::Rect& targetRT, float cardScale);
    int cardsInFlight() const;

private:
    engine::Routine fly(FlyingCard& card, engine::Vec2 from, engine::Vec2 to);

    engine::App& app_;
    std::vector<FlyingCard*> spare_;
    std::vector<FlyingCard*> all_;
    engine::RoutineGroup routines_;
};

}  // namespace lingka::ui
