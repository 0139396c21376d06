// What a start that cannot go on shows: the reason and one button, which quits.
// A device clock set before the release and a damaged game package end here.
#pragma once

#include <string>

#include "ui/kit/FramedPopup.h"

namespace lingka::engine {
class App;
}

namespace lingka::ui {

class StartupFailPopup final : public FramedPopup {
public:
    StartupFailPopup(engine::App& app, std::string title, std::string message);
    // The only way is out.
    bool onBack() override;

private:
    engine::App& app_;
};

}  // namespace lingka::ui
