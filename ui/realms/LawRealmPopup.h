// The popups of the two law realms, LianXu (five element laws) and HeTi
// (eight laws): one row per law (its level, its bonus, the points towards
// the next level), the ordinary draw at the day's price and the video draw,
// each revealed.
#pragma once

#include <string>
#include <vector>

#include "ui/realms/RevealRealmPopup.h"

namespace lingka::ui {

class LawRealmPopup final : public RevealRealmPopup {
public:
    // isHeTi: the HeTi popup; else LianXu's.
    LawRealmPopup(engine::App& app, bool isHeTi);

    void onNormalDraw() override;
    void onVideoDraw() override;
    void updateAttrInfo();

    // A law row's three texts: "金(3级)", "攻击+3%", "7/10".
    struct RowTexts {
        std::string name, value, exp;
    };
    static RowTexts rowTexts(bool isHeTi, int law);

protected:
    void refreshLabels() override;
    void refreshRows() override { updateAttrInfo(); }

private:
    struct Row {
        engine::Text* txtName;
        engine::Text* txtValue;
        engine::Text* txtExp;
    };
    const bool isHeTi_;
    std::vector<Row> rows_;
};

}  // namespace lingka::ui
