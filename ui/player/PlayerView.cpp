/*
 * A full-screen overlay that starts hidden behind a pointer-swallowing backdrop. It refreshes on
 * every show, so its content is never older than its opening, and back is consumed only while it
 * is visible.
 */
#include "ui/player/PlayerView.h"

#include "engine/Panel.h"
#include "ui/kit/Theme.h"

namespace lingka::ui {

using namespace engine;

PlayerView::PlayerView(std::string n) : Screen(std::move(n)) {
    setLayer(theme::layerPlayer);
    auto& dim = add<Panel>(theme::backdrop, "backdrop");
    dim.fillParent();
    dim.setSwallowsPointer(true);
    setVisible(false);
}

void PlayerView::showView() {
    setVisible(true);
    refreshAll();
}

void PlayerView::hideView() { setVisible(false); }

bool PlayerView::onBack() {
    if (!visible()) return false;
    hideView();
    return true;
}

}  // namespace lingka::ui
