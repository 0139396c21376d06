// A filled rectangle in the node's colour, with an optional border: window
// frames, bars, the dim backdrop behind a popup.
#pragma once

#include <optional>

#include "engine/Node.h"

namespace lingka::engine {

class Panel : public Node {
public:
    explicit Panel(Color fill = kWhite, std::string name = {});
    void setBorder(Color c, float thickness);
    void draw(Canvas& canvas, const Frame& frame, float opacity) override;

private:
    std::optional<Color> border_;
    float borderThickness_ = 0;
};

}  // namespace lingka::engine
