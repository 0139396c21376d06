/*
 * Plays a timed sequence as coroutines over a tree of nodes that is built in full, and hidden, by
 * the constructor. The showGameStory event starts it, so the screen must be shown, and thereby
 * subscribed, before that event is raised. The sequence then fades backgrounds and lines in order
 * and ends by revealing the naming panel, where the confirm button closes the screen and calls the
 * callback for the main game. The sequence shares currentBackground_ with the fades, while
 * confirmed_ locks the dice and the confirm button after the first confirmation.
 */
#include "ui/shell/GameStory.h"

#include <algorithm>

#include "core/RunData.h"
#include "engine/App.h"
#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "ui/shell/AudioManager.h"
#include "ui/kit/PopupFrame.h"
#include "ui/kit/Theme.h"

namespace lingka::ui {

using namespace engine;

namespace {

// Where the lines of a panel stand: over the lower part of the picture, on a soft shade.
constexpr float kBlockCentreY = 1630;
// Layout multiplies this by the count of explicit line breaks, so a line that wrapped by itself
// would need more height than it is given.
constexpr float kRowHeight = 64;  // one row of text at kLineFont
constexpr float kLineGap = 40;

// One more than the number of line breaks, so an empty string still takes one row.
float rowsOf(const std::string& line) { return 1.0f + static_cast<float>(std::count(line.begin(), line.end(), '\n')); }
constexpr int kLineFont = 46;

}  // namespace

const std::vector<GameStory::Lines>& GameStory::storyLines() {
    static const std::vector<Lines> lines = {
        {"青石村外，落霞溪水日夜东流。", "你本是村中寻常少年，\n砍柴捕鱼，日出而作。", "村里老人常说：\n青云山上，住着御剑的仙人。"},
        {"这一年，黑风岭的妖兽趁夜下山，\n村口火光冲天。", "一道青光自青云山落下，\n剑气过处，群妖四散。",
         "仙人临去，留给你一张\n温润如玉的灵卡。"},
        {"灵卡之中，自有一方小小天地：", "山川灵草、丹炉古卷，\n皆化作卡牌，任你取用。", "你循着卡上口诀吐纳，\n第一次觉出灵气入体。"},
        {"仙路漫漫：淬体、炼气、道基、金丹……", "传说走到尽头的人，\n能踏破九天，登上鸿蒙之巅。", "今夜，修仙界将第一次\n记下你的名字。"},
    };
    return lines;
}

std::vector<std::string> GameStory::backgroundPaths() {
    std::vector<std::string> paths;
    // The bound is inclusive: with four panels this gives five paths, ending in 0 to 4.
    for (int i = 0; i <= kPanels; ++i) paths.push_back("Textures/Story/story_" + std::to_string(i));
    return paths;
}

GameStory::GameStory(App& app, std::function<void()> enterMainGame)
    : GameStory(app, std::move(enterMainGame), storyLines(), backgroundPaths()) {}

// The order of creation matters for layering: backgrounds first, then the story panels, then the
// naming panel. Everything is made up front, so the sequence only changes opacity, scale, order
// and visibility.
GameStory::GameStory(App& app, std::function<void()> enterMainGame, std::vector<Lines> lines,
                     std::vector<std::string> backgrounds)
    : Screen("GameStory"), app_(app), enterMainGame_(std::move(enterMainGame)), lines_(std::move(lines)) {
    setLayer(theme::layerMain);
    // Stays hidden until OnShowGameStory decides that this player is to see the story.
    setVisible(false);
    auto& backs = add<Node>("backgroundImages");
    backs.fillParent();
    for (std::size_t i = 0; i < backgrounds.size(); ++i) {
        auto& bg = backs.add<Image>(backgrounds[i], "background" + std::to_string(i));
        bg.fillParent();
        bg.setOpacity(0);
        backgroundImages_.push_back(&bg);
    }
    for (std::size_t p = 0; p < lines_.size(); ++p) {
        auto& panel = add<Node>("storyPanel" + std::to_string(p));
        panel.fillParent();
        panel.setVisible(false);
        // A soft dark shade so light lines read on any picture.
        auto& shade = panel.add<Image>(theme::img::storyBand, "shade");
        shade.setRect({0, kBlockCentreY - 450, kLogicalWidth, 860});
        auto& content = panel.add<Node>("contentContainer");
        content.fillParent();
        std::vector<Text*> texts;
        // The lines stand one under the other, the block centred on the shade.
        float height = 0;
        for (const auto& line : lines_[p]) height += rowsOf(line) * kRowHeight + kLineGap;
        // The last gap is taken off before halving. Panel 0 has lines of 1, 2 and 2 rows: 104 +
        // 168 + 168 = 440, less 40 is 400, so the block runs from 1430 to 1830 around the centre
        // at 1630.
        float y = kBlockCentreY - (height - kLineGap) / 2;
        for (std::size_t l = 0; l < lines_[p].size(); ++l) {
            auto& t = content.add<Text>(lines_[p][l], kLineFont, "line" + std::to_string(l));
            t.setMarkup(false);
            const float h = rowsOf(lines_[p][l]) * kRowHeight;
            t.setRect({60, y, kLogicalWidth - 120, h});
            y += h + kLineGap;
            t.setAlign(HAlign::Center, VAlign::Middle);
            t.setColor(theme::textOnDark);
            // The panel is made visible as a whole, so each line must start transparent for the
            // sequence to bring it in alone.
            t.setOpacity(0);
            texts.push_back(&t);
        }
        storyPanels_.push_back(&panel);
        allTexts_.push_back(std::move(texts));
    }
    buildNamingPanel();
}

GameStory::~GameStory() = default;

void GameStory::buildNamingPanel() {
    inputPanel_ = &add<Node>("inputPanel");
    inputPanel_->fillParent();
    inputPanel_->setVisible(false);
    auto& card = inputPanel_->add<PopupFrame>("道友请留名", Vec2{900, 720}, 250, "inputCard");
    inputCard_ = &card;
    Node& body = card.body();

    auto& intro = body.add<Text>("仙途漫漫，先为自己定一个道号。\n骰子可另择一名。", theme::fontBody, "intro");
    intro.setAnchoring({{0, 0}, {1, 0}, {0, 0}, {30, 30}, {-60, 130}});
    intro.setAlign(HAlign::Center, VAlign::Middle);
    intro.setColor(theme::textBody);

    // The name as it is stored; only the dice change it.
    constexpr float boxW = 520, boxH = 120, diceS = 120, gap = 28;
    constexpr float rowY = 210;
    // Centres box, gap and dice as one row about the anchor in the middle: the total is 668, so
    // the box starts at -334, the dice at 214, and the row ends at 334.
    const float rowX = -(boxW + gap + diceS) / 2;
    auto& box = body.add<Image>(theme::img::inputBox, "nameBox");
    box.setAnchoring({{0.5f, 0}, {0.5f, 0}, {0, 0}, {rowX, rowY}, {boxW, boxH}});
    box.setSlices(theme::inputSlices);
    playerNameInput_ = &box.add<Text>("", 56, "playerNameInput");
    playerNameInput_->fillParent(20, 0, 20, 0);
    playerNameInput_->setMarkup(false);
    playerNameInput_->setWrap(false);
    playerNameInput_->setAlign(HAlign::Center, VAlign::Middle);
    playerNameInput_->setColor(theme::textTitle);

    auto& dice = body.add<Button>("", theme::fontButton, "zRandomName");
    theme::styleSecondary(dice);
    dice.setAnchoring({{0.5f, 0}, {0.5f, 0}, {0, 0}, {rowX + boxW + gap, rowY}, {diceS, boxH}});
    auto& pips = dice.add<Image>(theme::img::iconDice, "diceIcon");
    pips.pinAt({0.5f, 0.5f}, {0, -2}, {84, 84});
    onClickWithSound(dice, [this] { onRollName(); });

    auto& confirm = body.add<Button>("踏上仙途", theme::fontButton, "zConfirmBtn");
    theme::stylePrimary(confirm);
    confirm.setAnchoring({{0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -40}, {420, 128}});
    onClickWithSound(confirm, [this] { onConfirmName(); });
}

void GameStory::onShow() {
    // The subscription captures this, so it is held in a member and dropped in onHide.
    showStory_ = EventManager::instance().showGameStory.subscribe([this] { OnShowGameStory(); });
}

void GameStory::onHide() { showStory_.reset(); }

// Leaves the screen hidden for a player already marked as having entered the main game; otherwise
// it fills in the stored name and starts the sequence.
void GameStory::OnShowGameStory() {
    if (RunData::instance().playerData.enteredMainGame == 1) {
        setVisible(false);
        return;
    }
    playerNameInput_->setText(RunData::instance().playerData.playerName);
    setVisible(true);
    // A repeated event must not leave two sequences fading the same nodes.
    sequence_.cancel();
    // The screen is passed as a parameter, not captured: the lambda object is gone once this
    // statement ends, while the coroutine keeps its parameters across each wait.
    sequence_ = run([](GameStory& self) -> Routine {
        co_await waitGame(startDelay);
        co_await self.StorySequenceRoutine();
    }(*this));
}

// Each step is awaited, so nothing overlaps. A panel of three lines takes 1 s for the background,
// 3 x (0.6 + 0.5) s for the lines and 1.2 s of rest, 5.5 s in all.
Routine GameStory::StorySequenceRoutine() {
    // Fewer panels than kPanels end the loop early, and extra ones are not played.
    const int n = std::min(static_cast<int>(allTexts_.size()), kPanels);
    for (int i = 0; i < n; ++i) {
        co_await switchBackground(i);
        if (i < static_cast<int>(storyPanels_.size())) storyPanels_[i]->setVisible(true);
        for (Text* line : allTexts_[i]) {
            if (!line) continue;
            co_await tween(TimeKind::Game, textFadeDuration, Ease::Linear, [line](float t) { line->setOpacity(t); });
            co_await waitGame(delayBetweenTexts);
        }
        co_await waitGame(delayBetweenPanels);
        // The last panel stays until the naming panel comes.
        if (i < kPanels - 1 && i < static_cast<int>(storyPanels_.size())) storyPanels_[i]->setVisible(false);
    }
    // crossFade does not check its indices, so 3 and 4 are used only when five backgrounds exist;
    // with fewer, the current picture stays behind the naming panel.
    if (backgroundImages_.size() >= 5) {
        co_await crossFade(3, 4);
        currentBackground_ = 4;
    }
    // Hidden only after the cross-fade, so the last lines stay readable while the picture changes.
    if (storyPanels_.size() > 3) storyPanels_[3]->setVisible(false);

    inputPanel_->setVisible(true);
    Node* panel = inputPanel_;
    Node* card = inputCard_;
    co_await tween(TimeKind::Game, inputPanelFadeInDuration, Ease::Linear, [panel, card](float t) {
        panel->setOpacity(t);
        // The card grows from 0.92 to full size as the panel fades in; at an eased value of 0.5
        // the scale is 0.96.
        card->setScale(0.92f + 0.08f * ease(Ease::OutCubic, t));
    });
    // Sets the exact final size, whatever rounding the last step of the tween left.
    card->setScale(1);
}

// Both indices must be valid; the callers see to that.
Routine GameStory::crossFade(int from, int to) {
    Image* a = backgroundImages_[static_cast<std::size_t>(from)];
    Image* b = backgroundImages_[static_cast<std::size_t>(to)];
    // Moves the incoming picture to the end of the background container, over the outgoing one
    // whatever their indices. The panels are outside that container and keep their place.
    b->setSiblingIndex(b->parent()->children().size() - 1);
    b->setOpacity(0);
    co_await tween(TimeKind::Game, backgroundFadeDuration, Ease::SmoothStep, [a, b](float t) {
        a->setOpacity(1 - t);
        b->setOpacity(t);
    });
}

Routine GameStory::switchBackground(int k) {
    // A missing background is no error: the panel plays over the picture already there.
    if (k < 0 || k >= static_cast<int>(backgroundImages_.size())) co_return;
    if (currentBackground_ == k) co_return;
    // The index is -1 before the first picture, when there is nothing to fade out.
    if (currentBackground_ < 0) {
        Image* b = backgroundImages_[static_cast<std::size_t>(k)];
        co_await tween(TimeKind::Game, backgroundFadeDuration, Ease::SmoothStep, [b](float t) { b->setOpacity(t); });
    } else {
        co_await crossFade(currentBackground_, k);
    }
    currentBackground_ = k;
}

// The text is for display only: onConfirmName does not read it back.
void GameStory::onRollName() {
    if (confirmed_) return;
    playerNameInput_->setText(RunData::instance().getRandomName());
}

void GameStory::onConfirmName() {
    // However often it is pressed, the main game starts once.
    if (confirmed_) return;
    // Set before anything else, so a further press or roll finds the choice already closed. The
    // name event comes last, when the callback has already put up the main screen.
    confirmed_ = true;
    setVisible(false);
    close();
    if (enterMainGame_) enterMainGame_();
    EventManager::instance().callChangePlayerName();
}

// An index out of range reads as fully transparent.
float GameStory::backgroundAlpha(std::size_t i) const {
    return i < backgroundImages_.size() ? backgroundImages_[i]->opacity() : 0;
}

float GameStory::lineAlpha(std::size_t panel, std::size_t line) const {
    if (panel >= allTexts_.size() || line >= allTexts_[panel].size()) return 0;
    return allTexts_[panel][line]->opacity();
}

bool GameStory::panelShown(std::size_t panel) const {
    return panel < storyPanels_.size() && storyPanels_[panel]->visible();
}

bool GameStory::namingShown() const { return inputPanel_->visible(); }
float GameStory::namingAlpha() const { return inputPanel_->opacity(); }
std::string GameStory::shownName() const { return playerNameInput_->plain(); }

}  // namespace lingka::ui
