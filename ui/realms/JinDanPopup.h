// The JinDan popup: one row per attribute (level, value, the next level's
// price in its own material and the count in hand, the upgrade button) and
// the video that raises every attribute below the top (three a day).
#pragma once

#include <array>

#include "ui/kit/PopupFrame.h"

namespace lingka::engine {
class App;
class Button;
class Text;
}  // namespace lingka::engine

namespace lingka::ui {

class JinDanPopup final : public PopupFrame {
public:
    explicit JinDanPopup(engine::App& app);

    void updateAttrInfo();
    void updateVideoTimes();
    void onVideoUpgrade();
    // The upgrade button of attribute row attrIdx.
    void onUpgradeAttr(int attrIdx);

    // The value label of attribute attrIdx: "+36修炼速度", crit damage as "+3.5%爆伤".
    static std::string attrValueText(int attrIdx);

private:
    // One attribute's row (JinDanAttrItem).
    struct AttrRow {
        engine::Text* txtAttrLevel = nullptr;
        engine::Text* txtAttrValue = nullptr;
        engine::Text* txtTip = nullptr;
        engine::Text* txtUpgradeNum = nullptr;
        engine::Text* txtMaterialNum = nullptr;
        engine::Button* upgradeBtn = nullptr;
    };
    void setAttrData(int attrIdx);

    std::array<AttrRow, 5> attrRows_{};
    engine::Text* txtVideoTimes_ = nullptr;
};

}  // namespace lingka::ui
