// The intro story of a new player: four panels whose lines fade in one after
// another over cross-fading backgrounds, then the naming panel with the
// dice and the confirm button. It cannot be skipped; a player who leaves
// during it sees it again (as a new player) at the next start. The name
// shown is the stored one: the dice draw it, nothing is typed.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "core/EventManager.h"
#include "engine/Routines.h"
#include "engine/Screen.h"

namespace lingka::engine {
class App;
class Button;
class Image;
class Text;
}  // namespace lingka::engine

namespace lingka::ui {

class GameStory final : public engine::Screen {
public:
    static constexpr double startDelay = 0.4;
    static constexpr double inputPanelFadeInDuration = 1;
    static constexpr double textFadeDuration = 0.6;
    static constexpr double delayBetweenTexts = 0.5;
    static constexpr double delayBetweenPanels = 1.2;
    static constexpr double backgroundFadeDuration = 1;
    static constexpr int kPanels = 4;

    // The story as it is told, panel by panel; and the backgrounds, one per
    // panel and a fifth for the naming panel.
    using Lines = std::vector<std::string>;
    static const std::vector<Lines>& storyLines();
    static std::vector<std::string> backgroundPaths();

    // enterMainGame: the main screen up and startMainGame raised.
    GameStory(engine::App& app, std::function<void()> enterMainGame);
    // A story of other lines and backgrounds (fewer of either is fine).
    GameStory(engine::App& app, std::function<void()> enterMainGame, std::vector<Lines> lines,
              std::vector<std::string> backgrounds);
    ~GameStory() override;

    void onShow() override;
    void onHide() override;
    bool onBack() override { return true; }

    void OnShowGameStory();
    void onRollName();
    void onConfirmName();

    // What a test looks at.
    float backgroundAlpha(std::size_t i) const;
    // The opacity of a line (0 when it is not there); whether the panel is shown.
    float lineAlpha(std::size_t panel, std::size_t line) const;
    bool panelShown(std::size_t panel) const;
    bool namingShown() const;
    float namingAlpha() const;
    std::string shownName() const;
    bool sequenceRunning() const { return sequence_.active(); }

private:
    engine::Routine StorySequenceRoutine();
    engine::Routine switchBackground(int k);
    engine::Routine crossFade(int from, int to);
    void buildNamingPanel();

    engine::App& app_;
    std::function<void()> enterMainGame_;
    std::vector<Lines> lines_;
    std::vector<engine::Image*> backgroundImages_;
    std::vector<engine::Node*> storyPanels_;
    std::vector<std::vector<engine::Text*>> allTexts_;
    engine::Node* inputPanel_ = nullptr;
    engine::Node* inputCard_ = nullptr;
    engine::Text* playerNameInput_ = nullptr;
    int currentBackground_ = -1;
    bool confirmed_ = false;
    engine::RoutineHandle sequence_;
    engine::RoutineHandle transition_;
    Subscription showStory_;
};

}  // namespace lingka::ui
