#include "ui/battle/FighterCard.h"

#include <algorithm>

#include "engine/Image.h"
#include "engine/Text.h"
#include "ui/kit/Theme.h"
#include "ui/cards/CardLayout.h"

namespace lingka::ui {

using namespace engine;

HealthBar::HealthBar(std::string n) : Node(std::move(n)) {
    auto& back = add<Image>(theme::img::progressBack, "back");
    back.fillParent();
    back.setSlices(theme::barSlices);
    fill_ = &add<Image>(theme::img::barHealth, "fill");
    fill_->fillParent(4, 4, 4, 4);
    fill_->setSlices(theme::barSlices);
    // Under the bar, where it reads on the card's paper.
    text_ = &add<Text>("", theme::fontSmall, "text");
    text_->fillParent(0, 46, 0, -52);
    text_->setAlign(HAlign::Center, VAlign::Middle);
    text_->setWrap(false);
    text_->setColor(theme::textBody);
}

std::string HealthBar::healthText(std::int64_t current, std::int64_t max) {
    return std::to_string(std::max<std::int64_t>(current, 0)) + "/" + std::to_string(max);
}

void HealthBar::show(std::int64_t current, std::int64_t max) {
    const double fraction = max > 0 ? static_cast<double>(std::max<std::int64_t>(current, 0)) / static_cast<double>(max) : 0;
    fill_->setFillAmount(static_cast<float>(std::clamp(fraction, 0.0, 1.0)));
    text_->setText(healthText(current, max));
}

FighterCard::FighterCard(bool player, std::string n) : Node(std::move(n)), isPlayer(player) {
    auto& frame = add<Image>(theme::img::popupFrame, "frame");
    frame.fillParent();
    frame.setSlices(theme::popupFrameSlices);
    auto& well = add<Image>(theme::img::glowSoft, "glow");
    well.setRect({50, 40, 300, 300});
    well.setColor(player ? theme::jadeLight : theme::cinnabar);
    icon_ = &add<Image>("", "icon");
    icon_->setRect({80, 60, 240, 260});
    icon_->setPreserveAspect(true);
    name_ = &add<Text>("", theme::fontBody, "name");
    name_->setRect({30, 340, 340, 60});
    name_->setAlign(HAlign::Center, VAlign::Middle);
    name_->setWrap(false);
    name_->setColor(theme::textTitle);
    bar_ = &add<HealthBar>();
    bar_->setRect({40, 410, 320, 40});
}

void FighterCard::setStat(const std::string& fighterName, const std::string& iconPath) {
    cardlayout::setFittedText(*name_, fighterName, theme::fontBody, 340);
    if (!iconPath.empty()) icon_->setPath(iconPath);
}

}  // namespace lingka::ui
