// The HuaShen popup: the gains of every insight so far, the energy insight
// (twice a day) and the video insight (three times a day), each revealed.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "ui/realms/RevealRealmPopup.h"

namespace lingka::ui {

class HuaShenPopup final : public RevealRealmPopup {
public:
    explicit HuaShenPopup(engine::App& app);

    void setHuaShenData(int ccId, int boardSlot);
    void onNormalDraw() override;
    void onVideoDraw() override;
    void updateAttrs();

    // The text of row attrIdx (0 to 3): experience, attack, defense, health gathered.
    static std::string attrText(int attrIdx);

protected:
    void refreshLabels() override;
    void refreshRows() override { updateAttrs(); }

private:
    std::vector<engine::Text*> attrItems_;
    int ccId_ = 0;
    int boardSlot_ = 0;
};

}  // namespace lingka::ui
