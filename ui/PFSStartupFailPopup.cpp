/*
 * The button and the back key both ask the app to quit; neither hides the popup or goes on with
 * the start.
 */
#include "ui/PFSStartupFailPopup.h"

#include "engine/App.h"

namespace lingka::ui {

PFSStartupFailPopup::PFSStartupFailPopup(engine::App& app, std::string title, std::string message)
    : FramedPopup("PFSStartupFailPopup", std::move(title), {860, 600}), app_(app) {
    addMessage(std::move(message));
    addButton("关闭", true, [this] { app_.requestQuit(); });
}

bool PFSStartupFailPopup::onBack() {
    app_.requestQuit();
    return true;
}

}  // namespace lingka::ui
