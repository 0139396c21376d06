/*
 * Makes the hooks object the engine drives; its start pushes DemoScreen, and callers see only the
 * GameHooks base.
 */
#include "ui/LingkaGame.h"

#include "engine/App.h"
#include "ui/DemoScreen.h"

namespace lingka::ui {

namespace {
class LingkaGame final : public engine::GameHooks {
public:
    void start(engine::App& app) override { app.ui().push<DemoScreen>(app); }
};
}  // namespace

std::unique_ptr<engine::GameHooks> makeGameHooks() { return std::make_unique<LingkaGame>(); }

}  // namespace lingka::ui
