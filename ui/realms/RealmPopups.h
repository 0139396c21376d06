// The realm cards' popups in the popup host: one card type (13) whose popup
// is chosen by the realm number the card passes.
#pragma once

#include <memory>

#include "ui/shell/PopupHost.h"

namespace lingka::ui {

// Registers the realm popups with the popup host.
void registerRealmPopups();
// The popup of the realm card r.ccId, realm r.uiId, with its set-up done.
std::unique_ptr<engine::Node> handleExtraLevel(engine::App& app, const CardPopupRequest& r);

}  // namespace lingka::ui
