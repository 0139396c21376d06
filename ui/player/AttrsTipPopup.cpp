/*
 * Lays out ten name and value rows once, then fills only the values each time it is asked to show.
 * The constructor keeps a pointer to each value text in values_, and showAttrsByType writes the
 * strings there in the same index order, so commonAttrs, finalAttrTexts and the upgrade tips must
 * all agree on that order.
 */
#include "ui/player/AttrsTipPopup.h"

#include "core/RunData.h"
#include "engine/Panel.h"
#include "engine/Text.h"
#include "ui/player/AttrText.h"
#include "ui/kit/Theme.h"

namespace lingka::ui {

using namespace engine;

AttrsTipPopup::AttrsTipPopup() : PopupFrame("属性", {820, 940}, 40, "AttrsTipPopup") {
    constexpr float rowH = 72;
    for (std::size_t i = 0; i < values_.size(); ++i) {
        const float y = 16 + rowH * static_cast<float>(i);
        if (i % 2 == 0) {
            auto& band = body().add<Panel>(theme::parchment.withAlpha(0.55f), "band");
            band.setRect({0, y, 708, rowH});
        }
        auto& name = body().add<Text>(std::string(RunData::commonAttrs[i]), theme::fontBody, "attrName");
        name.setRect({40, y, 260, rowH});
        name.setAlign(HAlign::Left, VAlign::Middle);
        name.setColor(theme::textTitle);
        auto& value = body().add<Text>("", theme::fontBody, "attrValue");
        value.setRect({300, y, 370, rowH});
        value.setAlign(HAlign::Right, VAlign::Middle);
        value.setColor(theme::textBody);
        values_[i] = &value;
    }
}

// Starts from the plain values and replaces them with the upgrade tips only when there is one tip
// for each row.
void AttrsTipPopup::showAttrsByType(const std::string& aType) {
    const PlayerRecord& p = RunData::instance().playerData;
    std::array<std::string, 10> texts = finalAttrTexts(p);
    if (aType == "at_playerupgrade") {
        setTitle("突破成功");
        const auto tips = RunData::instance().getPlayerUpgradeTips();
        // Without both level rows there is no gain to show; the plain values stand.
        if (tips.size() == texts.size())
            for (std::size_t i = 0; i < texts.size(); ++i) {
                // The gain in green after the value.
                const std::string& t = tips[i];
                // For "120(+20)", open is 3 and close is 7, so "120" stays plain and the five
                // characters "(+20)" go inside the colour tag. The search for ')' starts at the
                // '(' so that an earlier one can't be matched. A tip lacking either bracket is
                // shown uncoloured.
                const auto open = t.find('(');
                const auto close = t.find(')', open == std::string::npos ? 0 : open);
                if (open == std::string::npos || close == std::string::npos) texts[i] = t;
                else
                    texts[i] = t.substr(0, open) + "<color=#307E15>" + t.substr(open, close - open + 1) + "</color>" +
                               t.substr(close + 1);
            }
    }
    for (std::size_t i = 0; i < texts.size(); ++i) values_[i]->setText(texts[i]);
}

}  // namespace lingka::ui
