// The attribute tip: the ten attributes in rows, after a breakthrough with
// the gain the new level brought ("at_playerupgrade"); for the other kinds
// the rows show the attributes as they are. Opened by the popup host.
#pragma once

#include <array>
#include <string>

#include "ui/kit/PopupFrame.h"

namespace lingka::engine {
class Text;
}

namespace lingka::ui {

class AttrsTipPopup final : public PopupFrame {
public:
    AttrsTipPopup();
    void showAttrsByType(const std::string& aType);

private:
    std::array<engine::Text*, 10> values_{};
};

}  // namespace lingka::ui
