// The energy tip: the energy held, how it comes back, and the countdown to
// the next point, which the main screen's energy routine keeps up to date.
#pragma once

#include <string>

#include "ui/kit/FramedPopup.h"

namespace lingka::ui {

class EnergyTipPopup final : public FramedPopup {
public:
    EnergyTipPopup();
    void setEnergy(const std::string& energyText);
    void setCountdown(const std::string& countdownText);

private:
    engine::Text* energy_;
    engine::Text* countdown_;
};

}  // namespace lingka::ui
