/*
 * Builds the character screen once in the constructor and afterwards refills it from RunData.
 * refreshAll pushes the current record into the name line, the equipment slots, the attribute rows
 * and the books. A tap on a worn slot goes out through EventManager and comes back to
 * OnShowEquipmentPopup, by a subscription that showView makes and hideView clears. The equipment
 * panel is built anew for each piece and tracked by a NodeRef, and its take-off button acts on
 * shownPiece_, the copy stored when it opened.
 */
#include "ui/player/PlayerScreen.h"

#include <algorithm>

#include "core/Services.h"
#include "engine/App.h"
#include "engine/Image.h"
#include "engine/Panel.h"
#include "engine/Text.h"
#include "ui/player/AttrText.h"
#include "ui/shell/AudioManager.h"
#include "ui/kit/ItemIcon.h"
#include "ui/player/EquipmentAttrView.h"
#include "ui/player/BookSlots.h"
#include "ui/kit/PopupFrame.h"
#include "ui/kit/Theme.h"
#include "ui/cards/CardLayout.h"

namespace lingka::ui {

using namespace engine;

namespace {

// The sections are stacked from these values: bodyW is 888, the five attribute rows run from 186
// to 536, and the equipment row starts 78 below them at 614. Changing attrRowH or the slot height
// therefore moves everything underneath.
constexpr Vec2 frameSize{1000, 1400};
constexpr float frameOffsetY = 40;
constexpr float bodyW = frameSize.x - 112;
constexpr float attrRowH = 70;
constexpr float attrsY = 186;
constexpr float equipmentRowY = attrsY + 5 * attrRowH + 78;
constexpr float booksY = equipmentRowY + EquipmentSlot::itemSize.y + 78;
constexpr int slotFont = 24;

constexpr float panelW = 760;
constexpr float panelRowH = 64;
constexpr float panelRowsY = 180;

// Takes an index from 0, whereas EquipmentRecord::type counts from 1, so callers holding a type
// subtract 1 first. An index out of range gives an empty string.
std::string slotName(int eTypeIdx) {
    return eTypeIdx >= 0 && eTypeIdx < static_cast<int>(RunData::equipmentSlotNames.size())
               ? std::string(RunData::equipmentSlotNames[static_cast<std::size_t>(eTypeIdx)])
               : std::string();
}

// A section's caption between two short rules.
void addHeading(Node& parent, const std::string& text, float y) {
    // Both rules are 274 wide, from 80 to 354 and from 534 to 808, which leaves 180 in the middle
    // for the caption and equal margins of 80.
    for (float x : {80.0f, bodyW / 2 + 90}) {
        auto& rule = parent.add<Image>(theme::img::divider, "divider");
        rule.setRect({x, y + 14, bodyW / 2 - 170, 16});
    }
    addLabel(parent, text, {0, y, bodyW, 44}, theme::fontSmall, theme::textTitle, HAlign::Center, VAlign::Middle,
             "heading");
}

}  // namespace

// ---- Attribute row ----

PlayerAttrRow::PlayerAttrRow(int attrIdx, Vec2 size) : Node("PlayerAttrRow"), attrIdx_(attrIdx) {
    // attrIdx indexes commonAttrs here without a range check, so it must be a valid position
    // counted from 0.
    setSize(size);
    auto& name = addLabel(*this, std::string(RunData::commonAttrs[static_cast<std::size_t>(attrIdx)]),
                          {28, 0, 140, size.y}, theme::fontSmall, theme::textTitle, HAlign::Left, VAlign::Middle,
                          "txtAttrName");
    name.setWrap(false);
    txtAttrValue_ = &addLabel(*this, "", {168, 0, size.x - 196, size.y}, theme::fontBody - 4, theme::textBody,
                              HAlign::Right, VAlign::Middle, "txtAttrValue");
    txtAttrValue_->setWrap(false);
    // Values grow without bound (level 100, rolled pieces, books): the line shrinks rather than spills.
    txtAttrValue_->setShrinkToFit(16);
}

// Index 3 is health, the one attribute shown here with its current value as well as its maximum.
// The others come from finalAttrTexts, and an index outside that array gives an empty text.
std::string PlayerAttrRow::attrValueText(int attrIdx, const PlayerRecord& p) {
    if (attrIdx == 3) return healthText(p);
    const auto texts = finalAttrTexts(p);
    return attrIdx >= 0 && attrIdx < static_cast<int>(texts.size()) ? texts[static_cast<std::size_t>(attrIdx)] : "";
}

void PlayerAttrRow::updateAttrData() { txtAttrValue_->setText(attrValueText(attrIdx_, RunData::instance().playerData)); }

// ---- Equipment slot ----

EquipmentSlot::EquipmentSlot(App& app, int eTypeIdx)
    : Button("", theme::fontSmall, "EquipmentSlot" + std::to_string(eTypeIdx)), eTypeIdx_(eTypeIdx) {
    setSize(itemSize);
    setColor({0, 0, 0, 0});  // the well and the icon are the slot's look
    auto& well = add<Image>(theme::img::itemFramePlain, "well");
    well.setRect({8, 0, 120, 120});
    icon_ = &add<ItemIcon>(app, "eqpmtIcon");
    icon_->setRect({8, 0, 120, 120});
    // Shares the icon's rectangle; updateEquipmentText shows the slot's name only while no icon is
    // there.
    txtSlot_ = &addLabel(*this, slotName(eTypeIdx), {8, 0, 120, 120}, theme::fontSmall, theme::inkSoft, HAlign::Center,
                         VAlign::Middle, "txtSlot");
    txtName_ = &addLabel(*this, "", {0, 128, itemSize.x, 40}, slotFont, theme::textTitle, HAlign::Center,
                         VAlign::Middle, "txtName");
    txtName_->setWrap(false);
    onClickWithSound(*this, [this] { onShowPiece(); });
    // Has to come last, since it writes to the icon and both labels created above.
    updateEquipmentText();
}

// Keeps its own copy of the worn record in wornPiece_, so a later tap doesn't depend on a pointer
// into RunData. An empty slot clears the copy, the icon and the name together, which is also how a
// piece disappears after it is taken off.
void EquipmentSlot::updateEquipmentText() {
    RunData& run = RunData::instance();
    const int type = eTypeIdx_ + 1;
    const EquipmentRecord* worn = run.isEquipmentSlotWorn(type) ? run.wornEquipment(type) : nullptr;
    wornPiece_ = worn ? std::optional<EquipmentRecord>(*worn) : std::nullopt;
    icon_->setVisible(worn != nullptr);
    icon_->setCard(worn ? worn->ccId : 0);
    txtSlot_->setVisible(worn == nullptr);
    if (worn)
        cardlayout::setFittedText(*txtName_, RunData::cardNameOf(worn->ccId), slotFont, itemSize.x);
    else
        txtName_->setText("");
}

// Opens nothing itself: it raises the event with the stored copy, and the screen builds the panel.
// An empty slot only gives a notice naming the slot.
void EquipmentSlot::onShowPiece() {
    if (!wornPiece_) {
        EventManager::instance().callShowWarningPopup("尚未穿戴" + slotName(eTypeIdx_), false);
        return;
    }
    logInfo("装备: " + std::to_string(wornPiece_->ccId) + "|" + std::to_string(wornPiece_->uniqueId));
    EventManager::instance().callShowEquipmentPopup(*wornPiece_);
}

// ---- The screen ----

PlayerScreen::PlayerScreen(App& app) : PlayerView("PlayerScreen"), app_(app) {
    frame_ = &add<PopupFrame>("修仙人物", frameSize, frameOffsetY, "playerFrame");
    Node& body = frame_->body();
    txtName_ = &addLabel(body, "", {0, 0, bodyW, 66}, theme::fontTitle, theme::textTitle, HAlign::Center,
                         VAlign::Middle, "playerName");
    // One line over the rows, whatever name the save holds.
    txtName_->setWrap(false);
    txtName_->setShrinkToFit(theme::fontBody - 6);
    txtLevelTip_ = &addLabel(body, "", {0, 66, bodyW, 52}, theme::fontSmall, theme::textBody, HAlign::Center,
                             VAlign::Middle, "txtLevelTip");
    txtLevelTip_->setWrap(false);
    txtLevelTip_->setShrinkToFit(theme::fontSmall - 8);

    addHeading(body, "属性", attrsY - 56);
    auto& attrs = body.add<Node>("attrsContainer");
    attrs.setRect({0, attrsY, bodyW, 5 * attrRowH});
    for (int i = 0; i < 10; ++i) {
        // Fills two columns row by row: i = 5 is row 2, column 1, placed at x 444, y 140.
        const int row = i / 2;
        const int col = i % 2;
        // The band spans both columns, so it is added once, with the left cell, on rows 0, 2 and
        // 4. It is added before that row's items so that they come after it among the children.
        if (col == 0 && row % 2 == 0) {
            auto& band = attrs.add<Panel>(theme::parchment.withAlpha(0.55f), "band");
            band.setRect({0, row * attrRowH, bodyW, attrRowH});
        }
        auto& item = attrs.add<PlayerAttrRow>(i, Vec2{bodyW / 2, attrRowH});
        item.setPos({col * bodyW / 2, row * attrRowH});
        attrRows_[static_cast<std::size_t>(i)] = &item;
    }

    addHeading(body, "装备", equipmentRowY - 60);
    auto& eqpmts = body.add<Node>("eqpmtsContainer");
    eqpmts.setRect({0, equipmentRowY, bodyW, EquipmentSlot::itemSize.y});
    // Six slots have seven equal gaps, counting the ones at both edges.
    const float gap = (bodyW - 6 * EquipmentSlot::itemSize.x) / 7;
    for (int i = 0; i < 6; ++i) {
        auto& slot = eqpmts.add<EquipmentSlot>(app, i);
        slot.setPos({gap + i * (EquipmentSlot::itemSize.x + gap), 0});
        equipmentSlots_[static_cast<std::size_t>(i)] = &slot;
    }

    addHeading(body, "功法", booksY - 60);
    books_ = &body.add<BookSlots>(app, bodyW - 40);
    books_->setPos({20, booksY});

    auto& close = add<Button>("", theme::fontButton, "zClosePlayerContainer");
    theme::styleClose(close);
    // The button is a child of the screen, not of the frame, so it is placed from the frame's
    // resting rectangle and doesn't take part in the frame's scaling.
    const Rect r = frame_->restingRect();
    close.setRect({r.right() - 78, r.y - 30, 96, 96});
    // Set directly instead of through onClickWithSound, as hideView plays the closing sound
    // itself.
    close.clicked = [this] { hideView(); };
}

// The early return matters for more than speed: a second call while visible would add the
// subscriptions again and open the equipment panel twice for one tap.
void PlayerScreen::showView() {
    if (visible()) return;
    PlayerView::showView();
    auto& events = EventManager::instance();
    subs_.push_back(events.showEquipmentPopup.subscribe([this](const EquipmentRecord& se) { OnShowEquipmentPopup(se); }));
    subs_.push_back(events.updatePlayerAttrById.subscribe([this](const int& aIdx) { updatePlayerAttr(aIdx); }));
    AudioManager::instance().PlayPopupOpenSound();
    popIn(*frame_, popIn_);
}

// Undoes what showView started, and also removes an open equipment panel so that it isn't there
// the next time the screen is shown. Does nothing, and plays no sound, when already hidden.
void PlayerScreen::hideView() {
    if (!visible()) return;
    AudioManager::instance().PlayPopupCloseSound();
    if (Node* panel = equipmentPopup_.get()) panel->destroyLater();
    equipmentPopup_ = {};
    subs_.clear();
    // Cancelling may stop the tween halfway, so scale and opacity are put back to 1 by hand.
    popIn_.cancel();
    frame_->setScale(1);
    frame_->setOpacity(1);
    PlayerView::hideView();
}

// Fades and scales a node in from popupInScale. The handle belongs to the caller, one for the
// frame and one for the equipment panel, so restarting one animation leaves the other running.
void PlayerScreen::popIn(Node& node, RoutineHandle& handle) {
    handle.cancel();
    // The tween holds a NodeRef because the equipment panel can be closed and destroyed before the
    // animation ends; the callback then finds null and returns.
    NodeRef target = node.ref();
    node.setScale(theme::popupInScale);
    node.setOpacity(0);
    handle = routines().add(scheduler().tween(TimeKind::Real, theme::popupInSeconds, Ease::OutBack, [target](float e) {
        Node* n = target.get();
        if (!n) return;
        // OutBack goes past 1 before it settles, so the scale briefly overshoots on purpose, but
        // the opacity is clamped. The factor 1.6 makes the node fully opaque once e reaches 0.625.
        n->setScale(theme::popupInScale + (1 - theme::popupInScale) * e);
        n->setOpacity(std::clamp(e * 1.6f, 0.0f, 1.0f));
    }));
}

void PlayerScreen::refreshAll() {
    RunData& run = RunData::instance();
    const PlayerRecord& p = run.playerData;
    txtName_->setText(cardlayout::shownName(p.playerName) + "  ·  " + p.levelTitle);
    // Cheap enough to do always; the flag only says a piece changed since.
    updateEquipmentSlots();
    run.wornEquipmentChanged = false;
    updatePlayerAttrs();
    updatePlayerBooks();
    showLevelTip();
}

void PlayerScreen::showLevelTip() { txtLevelTip_->setText(RunData::instance().getLevelTipText()); }

void PlayerScreen::updatePlayerAttrs() {
    for (PlayerAttrRow* item : attrRows_) item->updateAttrData();
}

void PlayerScreen::updateEquipmentSlots() {
    for (EquipmentSlot* slot : equipmentSlots_) slot->updateEquipmentText();
}

void PlayerScreen::updatePlayerBooks() { books_->refresh(); }

// Builds the panel for one piece and replaces any panel still open, so equipmentPopup_ refers to
// the newest. Its height depends on the number of attributes, which is why it isn't built once and
// refilled.
void PlayerScreen::OnShowEquipmentPopup(const EquipmentRecord& se) {
    if (Node* old = equipmentPopup_.get()) old->destroyLater();
    // A full copy, because onTakeOff still needs the piece after updateEquipmentSlots has reset
    // the slot's own copy.
    shownPiece_ = se;
    const std::vector<int> ids = RunData::splitTypeList(se.attrs);
    // Ids and values are two parallel lists; the shorter one sets the row count, so the loop below
    // can't read past either.
    const std::size_t rows = std::min(ids.size(), se.attrValues.size());

    auto& overlay = add<Node>("popupEqpmt");
    overlay.fillParent();
    auto& dim = overlay.add<Panel>(theme::backdrop, "dim");
    dim.fillParent();
    // Keeps taps beside the panel from reaching the slots and buttons underneath.
    dim.setSwallowsPointer(true);
    // With three attributes this is 152 + 180 + 192 + 40 + 120 = 684. The last two terms are the
    // space above the take-off button and the room for it, 112 high with 8 to spare, so they must
    // change along with its rectangle.
    const float h = 152 + panelRowsY + panelRowH * static_cast<float>(rows) + 40 + 120;
    auto& panel = overlay.add<PopupFrame>(RunData::cardNameOf(se.ccId), Vec2{panelW, h}, 0, "panelEqpmt");
    Node& body = panel.body();
    const float w = panelW - 112;
    auto& icon = body.add<ItemIcon>(app_, "eqpmtIcon");
    icon.setRect({24, 20, 140, 140});
    icon.setCard(se.ccId);
    auto& name = addLabel(body, RunData::cardNameOf(se.ccId), {190, 30, w - 210, 60}, theme::fontBody,
                          theme::textTitle, HAlign::Left, VAlign::Middle, "txtEqpmtName");
    name.setWrap(false);
    name.setShrinkToFit(theme::fontSmall - 8);
    addLabel(body, slotName(se.type - 1) + " · 已穿戴", {190, 96, w - 210, 50}, theme::fontSmall, theme::jadeDark,
             HAlign::Left, VAlign::Middle, "txtEqpmtSlot");
    auto& list = body.add<Node>("popupAttrsContainer");
    list.setRect({0, panelRowsY, w, panelRowH * static_cast<float>(rows)});
    for (std::size_t i = 0; i < rows; ++i) {
        if (i % 2 == 0) {
            auto& band = list.add<Panel>(theme::parchment.withAlpha(0.55f), "band");
            band.setRect({0, panelRowH * static_cast<float>(i), w, panelRowH});
        }
        auto& item = list.add<EquipmentAttrView>(Vec2{w, panelRowH}, "EquipmentAttrView" + std::to_string(i));
        item.setPos({0, panelRowH * static_cast<float>(i)});
        item.setAttrData(ids[i], se.attrValues[i]);
    }
    auto& unwear = body.add<Button>("卸下", theme::fontButton, "zUnWearEqpmt");
    theme::stylePrimary(unwear);
    unwear.setRect({(w - 320) / 2, panelRowsY + panelRowH * static_cast<float>(rows) + 40, 320, 112});
    onClickWithSound(unwear, [this] { onTakeOff(); });
    auto& close = overlay.add<Button>("", theme::fontButton, "zCloseEqpmtPopup");
    theme::styleClose(close);
    const Rect r = panel.restingRect();
    close.setRect({r.right() - 78, r.y - 30, 96, 96});
    close.clicked = [this] { onCloseEquipmentPopup(); };

    equipmentPopup_ = overlay.ref();
    AudioManager::instance().PlayPopupOpenSound();
    popIn(panel, panelPopIn_);
}

// Returns silently when no panel is open, so the close sound is played only for a real close. The
// reference is cleared at once, while the node itself is destroyed later.
void PlayerScreen::onCloseEquipmentPopup() {
    Node* panel = equipmentPopup_.get();
    if (!panel) return;
    AudioManager::instance().PlayPopupCloseSound();
    panel->destroyLater();
    equipmentPopup_ = {};
}

// RunData decides whether the piece comes off. Its notice is shown in either case, before the
// result is checked; only a success closes the panel and redraws the slots and attributes.
void PlayerScreen::onTakeOff() {
    const GoodsResult result = RunData::instance().takeOffEquipment(shownPiece_.ccId, shownPiece_.uniqueId);
    if (result.notice) EventManager::instance().callShowWarningPopup(result.notice->text, result.notice->isWarning);
    // Refused (a full board): the piece stays worn and its panel open.
    if (!result.done) return;
    if (Node* panel = equipmentPopup_.get()) panel->destroyLater();
    equipmentPopup_ = {};
    updateEquipmentSlots();
    updatePlayerAttrs();
    EventManager::instance().callShowWarningPopup("已卸下" + RunData::cardNameOf(shownPiece_.ccId), false);
}

// Closes one layer per press, the equipment panel first and the screen next. Returns false only
// when the screen is hidden, which tells the caller that the press wasn't used here.
bool PlayerScreen::onBack() {
    if (!visible()) return false;
    if (equipmentPopupShown()) onCloseEquipmentPopup();
    else hideView();
    return true;
}

}  // namespace lingka::ui
