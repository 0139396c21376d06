// The LianQi popup: the gains gathered so far (ten attribute rows), the
// ordinary draw paid in spirit stones (eight a day) and the video draw from
// the better tiers (five a day). Each outcome is revealed in the dark box.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "ui/realms/RevealRealmPopup.h"

namespace lingka::ui {

class LianQiPopup final : public RevealRealmPopup {
public:
    explicit LianQiPopup(engine::App& app);

    // Opened from the realm card ccId in board slot boardSlot.
    void setLianQiData(int ccId, int boardSlot);
    void onNormalDraw() override;
    void onVideoDraw() override;
    void updateDrawCost();
    void updateVideoDrawTimes();
    void updateAttrs();

    // The text of attribute row attrIdx (0 to 9) of the LianQi record; "" for any other index.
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
