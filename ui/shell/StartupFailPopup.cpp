/*
 * Shows a title and a message; the button and the back key both ask the app to quit rather than
 * closing the popup.
 */
#include "ui/shell/StartupFailPopup.h"

#include "engine/App.h"

namespace lingka::ui {

StartupFailPopup::StartupFailPopup(engine::App& app, std::string title, std::string message)
    : FramedPopup("StartupFailPopup", std::move(title), {860, 600}), app_(app) {
    addMessage(std::move(message));
    addButton("关闭", true, [this] { app_.requestQuit(); });
}

bool StartupFailPopup::onBack() {
    app_.requestQuit();
    return true;
}

}  // namespace lingka::ui
