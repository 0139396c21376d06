/*
 * Builds the battle layer and a placeholder battle on it that names the monster and offers a way
 * out. startBattle sets the text but does not show the view; the caller does that with showView.
 * The button and the back key both end in leave(), which hides the view and resumes the music.
 */
#include "ui/BattleView.h"

#include "core/Services.h"
#include "engine/App.h"
#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "ui/AudioManager.h"
#include "ui/PopupFrame.h"
#include "ui/Theme.h"

namespace lingka::ui {

using namespace engine;

BattleView::BattleView(std::string n) : Screen(std::move(n)) {
    setLayer(theme::layerBattle);
    auto& bg = add<Image>(theme::img::bgBattle, "background");
    bg.fillParent();
    // Keeps taps on the background from reaching the screen underneath.
    bg.setSwallowsPointer(true);
    setVisible(false);
}

BattleViewTemplate::BattleViewTemplate(App&) : BattleView("BattleViewTemplate") {
    auto& frame = add<PopupFrame>("战斗", Vec2{860, 560}, -300);
    line_ = &frame.body().add<Text>("", theme::fontBody, "battleLine");
    line_->setRect({20, 20, 708, 250});
    line_->setAlign(HAlign::Center, VAlign::Middle);
    line_->setColor(theme::textBody);
    auto& leave = frame.body().add<Button>("离开", theme::fontButton, "leaveBattle");
    theme::styleSecondary(leave);
    leave.setRect({214, 290, 320, 112});
    onClickWithSound(leave, [this] { this->leave(); });
}

void BattleViewTemplate::startBattle(int ecId, const NPCData& npc, bool isBoss) {
    logInfo("战斗界面尚未接入: 地图" + std::to_string(ecId) + " " + npc.name);
    line_->setText(std::string(isBoss ? "首领 " : "") + "「" + npc.name + "」拦住了去路");
}

void BattleViewTemplate::leave() {
    hideView();
    AudioManager::Ins().ResumeBGMMusic();
}

bool BattleViewTemplate::onBack() {
    // While hidden, the back key is left for others to handle.
    if (!visible()) return false;
    leave();
    return true;
}

}  // namespace lingka::ui
