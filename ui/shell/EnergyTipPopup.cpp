/*
 * Builds a fixed layout once and afterwards changes two texts in it: the constructor keeps
 * pointers to nodes the popup body holds, and the two setters pass ready-made strings straight to
 * them, with no formatting or clock here.
 */
#include "ui/shell/EnergyTipPopup.h"

#include "engine/Image.h"
#include "engine/Text.h"
#include "ui/kit/Theme.h"

namespace lingka::ui {

using namespace engine;

EnergyTipPopup::EnergyTipPopup() : FramedPopup("EnergyTipPopup", "灵力", {820, 720}) {
    Node& body = frame().body();
    auto& icon = body.add<Image>(theme::img::iconEnergy, "icon");
    icon.setRect({40, 30, 96, 96});
    // Starts blank, like the countdown below, so whoever opens the popup has to call both setters
    // before it shows any figures.
    energy_ = &body.add<Text>("", theme::fontTitle, "energy");
    energy_->setRect({160, 30, 520, 96});
    energy_->setAlign(HAlign::Left, VAlign::Middle);
    energy_->setColor(theme::textTitle);
    auto& rule = body.add<Text>("探索会消耗灵力，每五分钟恢复一点；\n突破与每日首次登录也会补充灵力。", theme::fontSmall, "rule");
    rule.setRect({40, 150, 628, 110});
    rule.setColor(theme::textBody);
    countdown_ = &body.add<Text>("", theme::fontBody, "countdown");
    countdown_->setRect({0, 300, 708, 80});
    countdown_->setAlign(HAlign::Center, VAlign::Middle);
    countdown_->setColor(theme::jadeDark);
    addButton("知道了", true, [this] { close(); });
}

void EnergyTipPopup::setEnergy(const std::string& energyText) { energy_->setText(energyText); }

void EnergyTipPopup::setCountdown(const std::string& countdownText) { countdown_->setText(countdownText); }

}  // namespace lingka::ui
