// A card the game cannot read: an entry that is malformed or names a card
// the tables no longer hold. It keeps its slot and its text in the save,
// shows as a sealed card and can only be moved; a tap only writes a log line.
#pragma once

#include <string>

#include "ui/cards/DraggableCard.h"

namespace lingka::engine {
class Text;
}

namespace lingka::ui {

class InertCard final : public DraggableCard {
public:
    explicit InertCard(BoardView& pool);
    int poolKey() const override { return inertKey; }
    void setInertData(const std::string& entry);

protected:
    void onTap() override;

private:
    std::string entry_;
};

}  // namespace lingka::ui
