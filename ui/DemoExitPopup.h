// The demo's leave-the-game question, opened by the back key.
#pragma once

#include "engine/Screen.h"

namespace lingka::engine {
class App;
}

namespace lingka::ui {

class DemoExitPopup final : public engine::Popup {
public:
    explicit DemoExitPopup(engine::App& app);
};

}  // namespace lingka::ui
