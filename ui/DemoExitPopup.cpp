/*
 * Builds a centred box that asks whether to leave the game, with one button that quits and one
 * that closes the popup.
 */
#include "ui/DemoExitPopup.h"

#include "engine/App.h"
#include "engine/Button.h"
#include "engine/GameHooks.h"
#include "engine/Image.h"
#include "engine/Text.h"

namespace lingka::ui {

using namespace engine;

DemoExitPopup::DemoExitPopup(App& app) : Popup("DemoExitPopup") {
    auto& box = add<Image>("Textures/UI/popup_frame", "box");
    box.pinAt({0.5f, 0.5f}, {0, 0}, {800, 420});
    box.setSlices(Insets{72, 72, 72, 72});
    box.setSwallowsPointer(true);
    auto& question = box.add<Text>("确定要离开灵卡吗？", 52, "question");
    question.setRect({0, 60, 800, 120});
    question.setAlign(HAlign::Center, VAlign::Middle);
    question.setColor(Color::rgb(0x2B1B0E));
    auto& leave = box.add<Button>("离开", 48, "leave");
    leave.setRect({80, 260, 280, 110});
    leave.setImages("Textures/UI/btn_secondary_normal", "Textures/UI/btn_secondary_pressed", {}, Insets{40, 40, 40, 44});
    // Installed game hooks take over the exit; without them the app is asked to quit directly. The
    // app is captured by reference and must outlive this button.
    leave.clicked = [&app] {
        if (app.hooks()) app.hooks()->exitGame(app);
        else app.requestQuit();
    };
    auto& stay = box.add<Button>("取消", 48, "stay");
    // With both buttons 280 wide, at 80 and 440, the 800-wide box keeps 80 free at either side and
    // 80 between them.
    stay.setRect({440, 260, 280, 110});
    stay.setImages("Textures/UI/btn_primary_normal", "Textures/UI/btn_primary_pressed", {}, Insets{40, 40, 40, 44});
    stay.label().setColor(Color::rgb(0xF3E6C4));
    stay.clicked = [this] { close(); };
}

}  // namespace lingka::ui
