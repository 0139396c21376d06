#include "ui/battle/BattleField.h"

#include <cmath>
#include <cstdio>

#include "core/EventManager.h"
#include "core/RunData.h"
#include "engine/App.h"
#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "ui/shell/AudioManager.h"
#include "ui/kit/Theme.h"
#include "ui/battle/BattleReports.h"
#include "ui/battle/BattleRewards.h"
#include "ui/battle/FighterCard.h"
#include "ui/cards/CardLayout.h"
#include "ui/maps/MapCollectionPopup.h"
#include "ui/shell/PopupHost.h"

namespace lingka::ui {

using namespace engine;

namespace {

constexpr Rect kMiddle{90, 820, 900, 760};
constexpr float kRowTop = 112;
// Nine rows from 112 at 68 each end at 724, inside the 760 of the middle area.
constexpr float kRowPitch = 68;
constexpr const char* kAttrNames[9] = {"攻击", "防御", "生命", "闪避", "命中", "暴击", "爆伤", "连击", "反伤"};

Text& addText(Node& parent, std::string text, int size, const Rect& r, Color color, HAlign align = HAlign::Center) {
    auto& t = parent.add<Text>(std::move(text), size);
    t.setRect(r);
    t.setAlign(align, VAlign::Middle);
    t.setWrap(false);
    t.setColor(color);
    return t;
}

}  // namespace

void registerExploreScreens() {
    PopupHost::registerMenuPopup(0, [](App& app) { return std::make_unique<MapCollectionPopup>(app); });
}

// Attributes 1 to 3 are whole numbers; 4 to 9 are stored in tenths of a percent, so 125 reads
// 12.5%. Any other index gives an empty text.
std::string BattleField::attrText(int attrIdx, int value) {
    if (attrIdx >= 1 && attrIdx <= 3) return std::to_string(value);
    if (attrIdx < 4 || attrIdx > 9) return {};
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.1f%%", static_cast<double>(static_cast<float>(value) / 10.0f));
    return buf;
}

BattleField::BattleField(App& app) : BattleView("BattleField"), app_(app) {
    auto& ribbon = add<Image>(theme::img::popupTitle, "ribbon");
    ribbon.setRect({230, 70, 620, 110});
    ribbon.setSlices(theme::popupTitleSlices);
    title_ = &addText(ribbon, "遭遇战", theme::fontTitle, {90, 0, 440, 80}, theme::paper);

    playerCard_ = &add<FighterCard>(true, "playerCard");
    playerCard_->setRect({90, 230, FighterCard::size.x, FighterCard::size.y});
    monsterCard_ = &add<FighterCard>(false, "monsterCard");
    monsterCard_->setRect({590, 230, FighterCard::size.x, FighterCard::size.y});
    playerCard_->selfPos = monsterCard_->targetPos = playerCard_->pos();
    monsterCard_->selfPos = playerCard_->targetPos = monsterCard_->pos();
    addText(*this, "VS", 64, {490, 440, 100, 100}, theme::goldLight);

    // The attribute comparison and the report share the middle.
    auto& attrs = add<Node>("attrs");
    attrs.setRect(kMiddle);
    auto& attrBack = attrs.add<Image>(theme::img::popupFrame, "back");
    attrBack.fillParent();
    attrBack.setSlices(theme::popupFrameSlices);
    addText(attrs, "属性", theme::fontBody, {60, 36, 220, 64}, theme::textTitle);
    addText(attrs, "你", theme::fontBody, {300, 36, 260, 64}, theme::jadeDark);
    attrMonsterName_ = &addText(attrs, "", theme::fontBody, {580, 36, 280, 64}, theme::cinnabarDark);
    for (int i = 0; i < 9; ++i) {
        const float y = kRowTop + kRowPitch * static_cast<float>(i);
        auto& divider = attrs.add<Image>(theme::img::divider, "divider");
        divider.setRect({60, y - 4, 780, 8});
        divider.setColor(Color{255, 255, 255, 110});
        addText(attrs, kAttrNames[i], theme::fontBody, {60, y, 220, kRowPitch}, theme::textBody);
        attrPlayer_[static_cast<std::size_t>(i)] = &addText(attrs, "", theme::fontBody, {300, y, 260, kRowPitch}, theme::textBody);
        attrMonster_[static_cast<std::size_t>(i)] = &addText(attrs, "", theme::fontBody, {580, y, 280, kRowPitch}, theme::textBody);
    }
    attrPanel_ = &attrs;
    report_ = &add<BattleReports>(app.scheduler(), Vec2{kMiddle.w, kMiddle.h});
    report_->setPos({kMiddle.x, kMiddle.y});

    reportToggle_ = &add<Button>("显示属性", theme::fontButton, "reportToggle");
    theme::styleSecondary(*reportToggle_);
    reportToggle_->setRect({130, 1650, 380, 130});
    onClickWithSound(*reportToggle_, [this] { onToggleReport(); });
    skip_ = &add<Button>("跳过", theme::fontButton, "skip");
    theme::stylePrimary(*skip_);
    skip_->setRect({570, 1650, 380, 130});
    onClickWithSound(*skip_, [this] { onSkipOrConfirm(); });

    rewards_ = &add<BattleRewards>(app);
    rewards_->onConfirm = [this] { onCollectRewards(); };
    attrPanel_->setVisible(!showReport);
}

void BattleField::setSkipText(const std::string& text) { skip_->label().setText(text); }

void BattleField::startBattle(int ecId, const NPCData& npc, bool isBoss) {
    routines_.cancelAll();
    stopLunges();
    rewards_->hidePanel();
    rewardsOpen_ = false;
    report_->ClearAllLogs();
    reported_ = 0;
    confirmed_ = false;

    battleMapId = ecId;
    opponent = npc;
    fightingBoss = isBoss;
    engine_.emplace(Combatant::fromPlayer(RunData::instance().playerData), Combatant::fromMonster(npc));
    skip_->setEnabled(false);
    countdownDone_ = false;

    title_->setText(isBoss ? "Boss战" : "遭遇战");
    const PlayerRecord& p = RunData::instance().playerData;
    playerCard_->setStat(p.playerName.empty() ? "你" : p.playerName, theme::menuCardFace(70003));
    const std::string icon =
        npc.icon.empty() ? std::string() : cardlayout::firstExisting(app_.assets(), {"Textures/Icons/monsters/" + npc.icon});
    monsterCard_->setStat(npc.name, icon);
    showFighters();

    cardlayout::setFittedText(*attrMonsterName_, npc.name, theme::fontBody, 280);
    const std::array<int, 9> mine{p.finalAttack, p.finalDefense, p.finalHealth, p.finalDodge, p.finalAccurate,
                                  p.finalCrit, p.finalCritDamage, p.finalDoubleHitChance, p.finalReflectChance};
    const std::array<int, 9> theirs{npc.attack, npc.defense, npc.health, npc.dodge, npc.accurate,
                                    npc.crit, npc.critDamage, npc.doubleHit, npc.reflect};
    for (std::size_t i = 0; i < 9; ++i) {
        attrPlayer_[i]->setText(attrText(static_cast<int>(i) + 1, mine[i]));
        attrMonster_[i]->setText(attrText(static_cast<int>(i) + 1, theirs[i]));
    }

    isBattling_ = true;
    isPlayerTurn = true;
    setSkipText("跳过");
    countdown_ = routines_.add(app_.scheduler().start(countdown()));
    starting_ = routines_.add(app_.scheduler().after(TimeKind::Game, startDelay, [this] { toggleBattle(true); }));
}

void BattleField::showFighters() {
    const Combatant& me = engine_->player();
    const Combatant& it = engine_->monster();
    playerCard_->showHealth(me.currentHealth, me.maxHealth);
    monsterCard_->showHealth(it.currentHealth, it.maxHealth);
}

// Runs on even if the fight ends first. The button then already reads as confirm, but takes
// presses only when this is done.
Routine BattleField::countdown() {
    double remaining = countdownTime;
    while (remaining > 0) {
        // Rounded down, so 2.4 seconds left shows 2 and the last second shows 0.
        if (isBattling_) setSkipText("跳过(" + std::to_string(static_cast<int>(std::floor(remaining))) + ")");
        remaining -= co_await nextFrame();
    }
    countdownDone_ = true;
    skip_->setEnabled(true);
    if (isBattling_) setSkipText("跳过");
}

void BattleField::toggleBattle(bool on) {
    isBattling_ = on;
    if (on) {
        isPlayerTurn = true;
        autoBattle_ = routines_.add(app_.scheduler().start(autoBattle()));
    } else {
        autoBattle_.cancel();
    }
    // The countdown keeps its own text until it ends.
    if (!on || countdownDone_) setSkipText(on ? "跳过" : "确认");
}

// The outcome is checked before each side moves, so a beaten fighter does not start another lunge.
// The loop does not wait for the lunge itself: attackDelay has to outlast the way out, atkDistance
// / atkMoveSpeed seconds, for the next check to see the blow.
Routine BattleField::autoBattle() {
    while (true) {
        if (endCheck()) co_return;
        // Kept up to date for zSkipBattle, which tells the engine whose turn it is.
        isPlayerTurn = true;
        lunge(*playerCard_);
        co_await waitGame(attackDelay);
        if (endCheck()) co_return;
        isPlayerTurn = false;
        lunge(*monsterCard_);
        co_await waitGame(attackDelay);
        co_await waitGame(turnDelay);
    }
}

void BattleField::lunge(FighterCard& card) {
    RoutineHandle& handle = card.isPlayer ? playerLunge_ : monsterLunge_;
    handle.cancel();
    card.setPos(card.selfPos);
    handle = routines_.add(app_.scheduler().start(entityAttack(card)));
}

Routine BattleField::entityAttack(FighterCard& card) {
    const Vec2 self = card.selfPos;
    Vec2 dir = card.targetPos - self;
    const float length = std::sqrt(dir.x * dir.x + dir.y * dir.y);
    dir = length < 0.00001f ? Vec2{0, 0} : dir * (1.0f / length);
    const Vec2 end = self + dir * FighterCard::atkDistance;
    float journey = 0;
    while (true) {
        journey += static_cast<float>(co_await nextFrame()) * FighterCard::atkMoveSpeed / FighterCard::atkDistance;
        if (journey > 1) break;
        card.setPos(self + (end - self) * journey);
    }
    card.setPos(end);
    onBlowLanded(card.isPlayer);
    journey = 0;
    while (true) {
        journey += static_cast<float>(co_await nextFrame()) * FighterCard::atkMoveSpeed / FighterCard::atkDistance;
        if (journey > 1) break;
        card.setPos(end + (self - end) * journey);
    }
    card.setPos(self);
}

void BattleField::stopLunges() {
    playerLunge_.cancel();
    monsterLunge_.cancel();
    // A cancelled lunge leaves its card wherever it was.
    playerCard_->setPos(playerCard_->selfPos);
    monsterCard_->setPos(monsterCard_->selfPos);
}

void BattleField::onBlowLanded(bool isPlayer) {
    if (!engine_ || engine_->decided()) return;
    AudioManager::instance().PlayRandomAttackSound();
    engine_->strike(isPlayer);
    showFighters();
    syncReport();
}

void BattleField::syncReport() {
    const std::size_t count = engine_->logCount();
    // A capped skip writes far more than the report keeps: only the newest are made into lines.
    std::size_t from = std::max(reported_, count > BattleReports::maxLines ? count - BattleReports::maxLines : 0);
    for (std::size_t i = from; i < count; ++i) report_->AddCombatLog(i, engine_->logEntry(i));
    // Entries passed over count as reported too, so they are not added later.
    reported_ = count;
}

bool BattleField::endCheck() {
    if (!engine_->decideIfOver()) return false;
    finishBattle();
    return true;
}

void BattleField::finishBattle() {
    showFighters();
    syncReport();
    if (engine_->playerWin())
        AudioManager::instance().PlayBattleWinSound();
    else
        AudioManager::instance().PlayBattleDefeatSound();
    toggleBattle(false);
}

void BattleField::onSkipOrConfirm() {
    if (!engine_) return;
    if (isBattling_) {
        toggleBattle(false);
        starting_.cancel();
        // No blow in flight lands after the outcome is fixed.
        stopLunges();
        engine_->skip(isPlayerTurn);
        finishBattle();
        return;
    }
    if (confirmed_ || !engine_->decided()) return;
    confirmed_ = true;
    skip_->setEnabled(false);
    const bool win = engine_->playerWin();
    const BattleSettlement settled =
        RunData::instance().confirmBattle(battleMapId, opponent, fightingBoss, win, engine_->player().currentHealth);
    report_->ClearAllLogs();
    reported_ = 0;
    if (win) {
        rewardsOpen_ = true;
        rewards_->setDropItemsData(settled.drops);
    } else {
        EventManager::instance().callBattleOver(battleMapId, false);
    }
}

void BattleField::onCollectRewards() {
    if (!rewardsOpen_) return;
    rewardsOpen_ = false;
    rewards_->hidePanel();
    EventManager::instance().callBattleOver(battleMapId, true);
}

void BattleField::onToggleReport() {
    showReport = !showReport;
    report_->setVisible(showReport);
    attrPanel_->setVisible(!showReport);
    reportToggle_->label().setText(showReport ? "显示属性" : "查看战报");
}

}  // namespace lingka::ui
