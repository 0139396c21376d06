/*
 * Lays out what one use of a pill or alchemy material gives, lets the player choose a count, and
 * uses or sells that many. The step buttons go through stepCount(), which moves chosen_ within the
 * held stack and redraws the counter. onUse() and onSell() hand chosen_ to RunData and, once
 * report() returns true, take over the new stock, put the count back to 1 and close the popup when
 * nothing is left. held_ is a copy of the stock, so it has to be renewed after either of them.
 */
#include "ui/goods/MedicinePopup.h"


#include "engine/App.h"
#include "engine/Button.h"
#include "engine/Easing.h"
#include "engine/Image.h"
#include "engine/Panel.h"
#include "engine/Text.h"
#include "ui/shell/AudioManager.h"
#include "ui/kit/RepeatButton.h"
#include "ui/kit/Theme.h"
#include "ui/cards/CardLayout.h"

namespace lingka::ui {

using namespace engine;

namespace {

constexpr float tipY = 560;
constexpr float tipRise = 300;
constexpr double tipWait = 0.4;
constexpr double tipSeconds = 0.5;

}  // namespace

MedicinePopup::MedicinePopup(App& app, int ccId)
    : GoodsPopup(app, RunData::cardNameOf(ccId), 1240, "MedicinePopup"),
      ccId_(ccId),
      isPill_(RunData::cardTypeOf(ccId) == 10) {
    RunData& run = RunData::instance();
    const CommonCard card = run.getCommonCardById(ccId) ? *run.getCommonCardById(ccId) : CommonCard{};
    const auto head = addHead(card, cardlayout::iconPath(app.assets(), card), 2);
    head[0]->setText("卖出可获得" + std::to_string(card.sellPrice) + "灵石");
    head[0]->setColor(theme::goldDark);
    txtUsed_ = head[1];
    addDivider(226);
    addDesc(card.desc, 250, 150);

    // What one use gives: one line per effect of a pill, one line for a material.
    std::vector<std::string> effects;
    if (isPill_) {
        if (const MedicineItem* item = RunData::getMedicineItemById(ccId))
            for (int type : RunData::splitTypeList(item->attrEffect)) {
                // Types count from 1 while medicineAttrName() is given an index from 0, hence the
                // type - 1 below. A type outside the table is skipped, so it gets no line.
                if (type < 1 || type > static_cast<int>(RunData::medicineAttrs.size())) continue;
                const int value = RunData::getMedicineEffectValue(*item, type);
                // Types from 6 up go through formatTenthsPercent(), the lower ones are shown as
                // plain whole numbers.
                const std::string shown = type >= 6 ? RunData::formatTenthsPercent(value) : std::to_string(value);
                effects.push_back("使用+" + shown + RunData::medicineAttrName(type - 1));
            }
    } else if (card.effect3 > 0) {
        effects.push_back("每个增加" + std::to_string(card.effect3) + "点修为");
    } else if (card.effect2 > 0) {
        effects.push_back("每个恢复" + std::to_string(card.effect2) + "点生命");
    } else {
        usable_ = false;
        effects.push_back("无任何效果");
    }
    auto& effectBack = body().add<Panel>(Color{0x3E, 0x9C, 0x7F, 36}, "effectBack");
    // The box grows by 56 for each line and stops at four: two effects give 56 * 2 + 24 = 136,
    // four give 248 and end at y 658. With the limit note under it, that still leaves the
    // chooser's row at 760 free.
    effectBack.setRect({0, 410, bodyWidth, 56.0f * static_cast<float>(std::min<std::size_t>(effects.size(), 4)) + 24});
    for (std::size_t i = 0; i < effects.size() && i < 4; ++i) {
        auto& line = addText(effects[i], {28, 422 + 56.0f * static_cast<float>(i), bodyWidth - 56, 52}, theme::fontBody,
                             usable_ ? theme::jadeDark : theme::inkSoft, "effect" + std::to_string(i));
        line.setWrap(false);
    }
    if (isPill_ && run.hasUseLimit(ccId)) {
        // Pills used past the limit are still consumed; the player is told beforehand.
        const float noteY = 410 + 56.0f * static_cast<float>(std::min<std::size_t>(effects.size(), 4)) + 44;
        auto& note = addText("用满次数后再服用，丹药照常消耗但不再生效", {0, noteY, bodyWidth, 44}, theme::fontSmall - 4,
                             theme::cinnabarDark, "limitNote");
        note.setAlign(HAlign::Center, VAlign::Middle);
    }

    // The count chooser.
    const float rowY = 760;
    // The helper borrows the constructor's locals by reference, which is fine as it is called just
    // below and not kept. The button's action does outlive the constructor, so it captures this
    // alone.
    auto makeStep = [&](RepeatButton::ButtonType type, const char* label, float x) -> RepeatButton& {
        auto& b = body().add<RepeatButton>(type, label, theme::fontTitle, type == RepeatButton::ButtonType::Increase
                                                                                    ? "btnPlus"
                                                                                    : "btnMinus");
        theme::styleSecondary(b);
        b.setRect({x, rowY, 130, 110});
        // The result of stepCount() is handed back to the button, which learns from false that the
        // count did not move.
        b.action = [this](RepeatButton::ButtonType t) {
            return stepCount(t == RepeatButton::ButtonType::Increase ? 1 : -1);
        };
        return b;
    };
    btnMinus_ = &makeStep(RepeatButton::ButtonType::Decrease, "-", 120);
    btnPlus_ = &makeStep(RepeatButton::ButtonType::Increase, "+", bodyWidth - 250);
    auto& counterBack = body().add<Image>(theme::img::inputBox, "counterBack");
    counterBack.setRect({274, rowY + 8, bodyWidth - 548, 94});
    counterBack.setSlices(theme::inputSlices);
    txtCounter_ = &addText("", {274, rowY + 8, bodyWidth - 548, 94}, theme::fontTitle, theme::textTitle, "txtCounter");
    txtCounter_->setAlign(HAlign::Center, VAlign::Middle);
    txtCounter_->setWrap(false);

    addButton("出售", false, [this] { onSell(); });
    Button& use = addButton(usable_ ? "使用" : "无法使用", true, [this] { onUse(); });
    if (!usable_) theme::styleSecondary(use);

    // The tip that rises from over the chooser.
    tip_ = &body().add<Image>(theme::img::bubblePlain, "tip");
    tip_->setSlices(theme::bubbleSlices);
    tip_->setRect({64, tipY, bodyWidth - 128, 100});
    tipText_ = &tip_->add<Text>("", theme::fontBody, "tipText");
    tipText_->fillParent(30, 0, 30, 0);
    tipText_->setAlign(HAlign::Center, VAlign::Middle);
    tipText_->setWrap(false);
    tipText_->setColor(theme::textGreen);
    tip_->setVisible(false);

    // The stock has to be read before the first refreshCounter(), which prints held_ and enables
    // the plus button by it.
    held_ = heldNow();
    refreshCounter();
    refreshLimit();
}

int MedicinePopup::heldNow() const {
    const RunData& run = RunData::instance();
    return isPill_ ? run.medicineCount(ccId_) : run.materialCount(ccId_);
}

bool MedicinePopup::stepCount(int delta) {
    // The upper bound is at least 1 because std::clamp needs its low bound not to exceed the high
    // one, and held_ can be 0. With 5 held and 5 chosen, a step of +1 gives 6, is clamped back to
    // 5 and returns false.
    const int next = std::clamp(chosen_ + delta, 1, std::max(held_, 1));
    if (next == chosen_) return false;
    chosen_ = next;
    refreshCounter();
    return true;
}

void MedicinePopup::refreshCounter() {
    txtCounter_->setText(std::to_string(chosen_) + "/" + std::to_string(held_));
    // At either end the matching button is off; with a single item held both are, as 1 is then the
    // lowest and the highest count.
    btnMinus_->setEnabled(chosen_ > 1);
    btnPlus_->setEnabled(chosen_ < held_);
}

void MedicinePopup::refreshLimit() {
    RunData& run = RunData::instance();
    // Materials have no medicine record, so they take the null path and the usage line stays
    // hidden, as it does for a pill whose limit is 0.
    const MedicineRecord* medicine = isPill_ ? run.findMedicine(ccId_) : nullptr;
    const bool limited = medicine && medicine->useLimit > 0;
    txtUsed_->setVisible(limited);
    if (!limited) return;
    txtUsed_->setText("已使用" + std::to_string(medicine->usedNum) + "/" + std::to_string(medicine->useLimit));
    txtUsed_->setColor(medicine->usedNum >= medicine->useLimit ? theme::cinnabar : theme::textBody);
}

void MedicinePopup::onUse() {
    if (!usable_) return;
    RunData& run = RunData::instance();
    // The stock is read afresh, since it may have changed since the counter was last drawn. If it
    // no longer covers the chosen count, nothing is used and the choice goes back to 1 beside the
    // true number.
    held_ = heldNow();
    if (held_ < chosen_) {
        EventManager::instance().callShowWarningPopup("数量不足", true);
        chosen_ = 1;
        refreshCounter();
        return;
    }
    if (isPill_)
        AudioManager::instance().PlayUseMedicineSound();
    else
        AudioManager::instance().PlayUseMedicineMaterialSound();
    const UseResult used = isPill_ ? run.useMedicine(ccId_, chosen_) : run.useMedicineMaterial(ccId_, chosen_);
    // When report() returns false the chosen count is left as it was and no tip is shown.
    if (!report(used)) return;
    showTip(used.tip);
    chosen_ = 1;
    held_ = used.held;
    refreshCounter();
    refreshLimit();
    // Closing comes last, after the members have been updated and the labels redrawn.
    if (held_ <= 0) closeSelf();
}

void MedicinePopup::onSell() {
    const GoodsResult sold = RunData::instance().sellFromMedicinePopup(ccId_, chosen_);
    if (!report(sold)) return;
    // The sale's result is not asked for the remaining stock here, so it is counted again before
    // the counter is redrawn.
    held_ = heldNow();
    chosen_ = 1;
    refreshCounter();
    if (held_ <= 0) closeSelf();
}

void MedicinePopup::showTip(const std::string& text) {
    // A tip still rising from the previous use is stopped first, or two routines would move the
    // same image. It may have been stopped halfway up and half faded, so place and opacity are set
    // anew as well.
    tipRise_.cancel();
    tipText_->setText(text);
    tip_->setRect({64, tipY, bodyWidth - 128, 100});
    tip_->setOpacity(1);
    tip_->setVisible(true);
    // The popup is passed as a parameter rather than captured: parameters are kept in the
    // coroutine's frame, while captures would vanish with the temporary lambda at the first wait.
    tipRise_ = start([](MedicinePopup& popup) -> Routine {
        co_await waitGame(tipWait);
        double t = 0;
        while (t < tipSeconds) {
            t += co_await nextFrame();
            // Capped at 1 so that a long last frame cannot carry the tip past its end. Halfway, at
            // 0.25 s, f is 0.5 and the eased value 0.75: the tip stands at 560 - 225 = 335 with
            // half its opacity.
            const auto f = static_cast<float>(std::min(t / tipSeconds, 1.0));
            popup.tip_->setRect({64, tipY - tipRise * ease(Ease::OutQuad, f), bodyWidth - 128, 100});
            popup.tip_->setOpacity(1 - f);
        }
        popup.tip_->setVisible(false);
    }(*this));
}

}  // namespace lingka::ui
