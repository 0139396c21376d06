/*
 * A layer that starts hidden, with a dim that swallows presses. Showing it also refreshes it, and
 * the back key goes through hideContainer, so a subclass that overrides that method covers both
 * ways out.
 */
#include "ui/PlayerContainer.h"

#include "engine/Panel.h"
#include "ui/Theme.h"

namespace lingka::ui {

using namespace engine;

PlayerContainer::PlayerContainer(std::string n) : Screen(std::move(n)) {
    setLayer(theme::layerPlayer);
    auto& dim = add<Panel>(theme::backdrop, "backdrop");
    dim.fillParent();
    dim.setSwallowsPointer(true);
    setVisible(false);
}

void PlayerContainer::showContainer() {
    setVisible(true);
    refreshPlayerUI();
}

void PlayerContainer::hideContainer() { setVisible(false); }

bool PlayerContainer::onBack() {
    if (!visible()) return false;
    hideContainer();
    return true;
}

}  // namespace lingka::ui
