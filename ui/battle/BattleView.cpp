#include "ui/battle/BattleView.h"

#include "engine/Image.h"
#include "ui/kit/Theme.h"

namespace lingka::ui {

using namespace engine;

BattleView::BattleView(std::string n) : Screen(std::move(n)) {
    setLayer(theme::layerBattle);
    auto& bg = add<Image>(theme::img::bgBattle, "background");
    bg.fillParent();
    bg.setSwallowsPointer(true);
    setVisible(false);
}

}  // namespace lingka::ui
