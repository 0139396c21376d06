/*
 * Builds the demo's widgets in the constructor and keeps pointers to those whose text changes
 * later. Button and slider callbacks write the screen's own record_ and the widgets that show it.
 * Timed work runs as routines: the held button's repeats, the notice's fade and the date's
 * refresh. The flag held_ links the first two, for cultivate raises its notice only while held_ is
 * false.
 */
#include "ui/DemoScreen.h"

#include <cmath>

#include "engine/App.h"
#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/Panel.h"
#include "engine/ScrollView.h"
#include "engine/Slider.h"
#include "engine/Text.h"
#include "engine/TextInput.h"
#include "ui/DemoExitPopup.h"

namespace lingka::ui {

using namespace engine;

namespace {
constexpr Color kInk = Color::rgb(0x2B1B0E);
constexpr Color kPaper = Color::rgb(0xF3E9D2);

void primaryLook(Button& b) {
    b.setImages("Textures/UI/btn_primary_normal", "Textures/UI/btn_primary_pressed", "Textures/UI/btn_primary_disabled",
                Insets{40, 40, 40, 44});
    b.label().setColor(Color::rgb(0xF3E6C4));
}

// Rounds to the nearest whole percent rather than cutting off: 0.256 is shown as 26%, not 25%.
std::string volumeText(float v) { return "音乐音量：" + std::to_string(std::lround(v * 100)) + "%"; }
}  // namespace

DemoScreen::DemoScreen(App& app) : Screen("DemoScreen"), app_(app) {
    record_.playerName = "道友";
    add<Panel>(kPaper, "background").fillParent();

    auto& title = add<Text>("灵卡 · 引擎演示", 72, "title");
    title.setRect({0, 70, 1080, 110});
    title.setAlign(HAlign::Center, VAlign::Middle);
    title.setColor(kInk);

    auto& story = add<Text>(
        "以自身修为为引静心感悟天地大道神妙，获得了修为<color=#B8860B>1200</color>，"
        "<i>山林灵狐</i>对<color=yellow>你</color>造成<color=red>35</color>点伤害，"
        "<color=green>战斗胜利！</color> Unknown tags such as <b>this</b> stay as text.",
        40, "story");
    story.setRect({70, 210, 940, 260});
    story.setColor(kInk);

    auto& cultivate = add<Button>("修炼", 52, "cultivate");
    cultivate.setRect({90, 500, 280, 120});
    cultivate.clicked = [this] { this->cultivate(); };
    primaryLook(cultivate);
    // Acts on the press and repeats while held, faster and faster.
    auto& hold = add<Button>("长按修炼", 44, "holdCultivate");
    hold.setRect({400, 500, 280, 120});
    primaryLook(hold);
    // The press starts a routine that checks held_ between its waits; letting go only clears the
    // flag, and the routine then ends by itself at its next check.
    hold.pressStarted = [this] { holdRoutine_ = run(repeatWhileHeld()); };
    hold.pressEnded = [this] { held_ = false; };
    counter_ = &add<Text>("修炼次数：0", 44, "counter");
    counter_->setRect({710, 500, 340, 120});
    counter_->setAlign(HAlign::Left, VAlign::Middle);
    counter_->setColor(kInk);

    volumeLabel_ = &add<Text>(volumeText(record_.bgmVolume), 40, "volumeLabel");
    volumeLabel_->setRect({90, 660, 900, 60});
    volumeLabel_->setColor(kInk);
    auto& volume = add<Slider>(record_.bgmVolume, "volume");
    volume.setRect({90, 730, 900, 90});
    volume.onChanged = [this](float v) {
        volumeLabel_->setText(volumeText(v));
        app_.audio().setMusicVolume(v);
    };
    // The record changes only when the drag ends, as the settings slider does.
    volume.onReleased = [this](float v) { record_.bgmVolume = v; };

    auto& list = add<ScrollView>(false, true, "list");
    list.setRect({90, 860, 900, 560});
    list.add<Panel>(Color::rgb(0xE4D5B5), "listBack").fillParent();
    // The back panel joins the list's children after the content node, so the content is sent to
    // the end, where it is drawn over the panel instead of under it.
    list.content().setSiblingIndex(list.children().size());
    constexpr int kRows = 30;
    constexpr float kRowH = 110;
    // The content is 30 * 110 = 3300 units tall in a view of 560, so the list scrolls; the last
    // row starts at 3190.
    list.setContentSize({900, kRows * kRowH});
    for (int i = 0; i < kRows; ++i) {
        auto& row = list.content().add<Panel>(i % 2 ? Color::rgb(0xEFE2C4) : Color::rgb(0xF8EEDA), "row");
        row.setRect({0, i * kRowH, 900, kRowH});
        auto& icon = row.add<Image>("Textures/Icons/currency", "icon");
        icon.setRect({20, 15, 80, 80});
        icon.setPreserveAspect(true);
        auto& label = row.add<Text>("第" + std::to_string(i + 1) + "行：灵石 ×" + std::to_string((i + 1) * 10), 40, "label");
        label.setRect({130, 0, 750, kRowH});
        label.setAlign(HAlign::Left, VAlign::Middle);
        label.setColor(kInk);
    }

    codeInput_ = &add<TextInput>("请输入兑换码", 40, "giftCode");
    codeInput_->setRect({90, 1470, 600, 110});
    codeInput_->maxLength = 16;
    auto& redeem = add<Button>("兑换", 48, "redeem");
    redeem.setRect({720, 1470, 270, 110});
    primaryLook(redeem);
    codeResult_ = &add<Text>("", 40, "codeResult");
    codeResult_->setRect({90, 1600, 900, 60});
    codeResult_->setColor(kInk);
    redeem.clicked = [this] {
        codeResult_->setText(codeInput_->value().empty() ? "<color=red>兑换码不能为空</color>"
                                                         : "已提交兑换码：" + codeInput_->value());
    };

    today_ = &add<Text>("", 36, "today");
    today_->setRect({0, 1830, 1080, 60});
    today_->setAlign(HAlign::Center, VAlign::Middle);
    today_->setColor(Color::rgb(0x4E3B2A));

    notice_ = &add<Text>("", 44, "notice");
    notice_->setRect({0, 1720, 1080, 80});
    notice_->setAlign(HAlign::Center, VAlign::Middle);
    notice_->setColor(Color::rgb(0xB22222));
    notice_->setVisible(false);
}

void DemoScreen::onShow() {
    // The volume is set before the music starts, so the first notes already play at the record's
    // level.
    app_.audio().setMusicVolume(record_.bgmVolume);
    app_.audio().playMusic("Music/bgm_main");
    showToday();
    // As the HUD clock does: the wall clock is looked at every 2 s of real time.
    run([](DemoScreen& s) -> Routine {
        // The lambda takes the screen as a parameter and captures nothing: a coroutine keeps its
        // parameters in its own frame, while captures would die with the temporary lambda.
        while (true) {
            co_await waitReal(2);
            s.showToday();
        }
    }(*this));
}

void DemoScreen::showToday() {
    const LocalDate d = services().clock->today();
    today_->setText("今日：" + std::to_string(d.year) + "年" + std::to_string(d.month) + "月" + std::to_string(d.day) + "日");
}

// The repeat button's rhythm: once at once, again after 0.5 s, then at
// intervals from 0.09 s shrinking by a tenth each time down to 0.02 s.
Routine DemoScreen::repeatWhileHeld() {
    held_ = true;
    double interval = 0.1;
    cultivate();
    co_await waitGame(0.5);
    // held_ is read again after each wait: a button let go during the first 0.5 s has counted
    // once, and the loop is not entered.
    while (held_) {
        cultivate();
        // The wait is shortened before it is used, giving 0.09, 0.081, 0.0729 and so on; the 16th
        // reaches the floor of 0.02, about 50 repeats a second.
        interval = std::max(interval * 0.9, 0.02);
        co_await waitGame(interval);
    }
}

void DemoScreen::cultivate() {
    ++taps_;
    record_.cntExp += 10;
    counter_->setText("修炼次数：<color=#B22222>" + std::to_string(taps_) + "</color>");
    app_.audio().play(EffectPlayer::Interface, "Sounds/btnPressSound");
    if (!held_) showNotice("修为 +10");
}

// The warning pool's motion in small: rest 1 s, then rise and fade over 0.6 s.
void DemoScreen::showNotice(const std::string& text) {
    uiRoot().noteWarning(text);
    // An older notice's routine is stopped first, or it would go on moving and then hide the new
    // text. Position and opacity are set again because it may have stopped halfway.
    noticeRoutine_.cancel();
    notice_->setText(text);
    notice_->setVisible(true);
    notice_->setOpacity(1);
    notice_->setPos({0, 1720});
    noticeRoutine_ = run([](Text& n) -> Routine {
        co_await waitGame(1.0);
        co_await tween(TimeKind::Game, 0.6, Ease::OutQuad, [&n](float e) {
            // e runs from 0 to 1, so the text climbs from 1720 to 1600 while its opacity falls to
            // 0.
            n.setPos({0, 1720 - 120 * e});
            n.setOpacity(1 - e);
        });
        n.setVisible(false);
    }(*notice_));
}

bool DemoScreen::onBack() {
    uiRoot().push<DemoExitPopup>(app_);
    return true;
}

}  // namespace lingka::ui
