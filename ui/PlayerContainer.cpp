#include "ui/PlayerContainer.h"

#include "core/EventManager.h"
#include "core/RunData.h"
#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/Panel.h"
#include "engine/Text.h"
#include "ui/AttrText.h"
#include "ui/AudioManager.h"
#include "ui/PFSBookItem.h"
#include "ui/PopupFrame.h"
#include "ui/cards/CardLayout.h"
#include "ui/Theme.h"

namespace lingka::ui {

using namespace engine;

PlayerContainer::PlayerContainer(std::string n) : Screen(std::move(n)) {
    setLayer(theme::layerPlayer);
    auto& dim = add<Panel>(theme::backdrop, "backdrop");
    dim.fillParent();
    dim.setSwallowsPointer(true);
    setVisible(false);
}

void PlayerContainer::showContainer() {
    setVisible(true);
    refreshPlayerUI();
}

void PlayerContainer::hideContainer() { setVisible(false); }

bool PlayerContainer::onBack() {
    if (!visible()) return false;
    hideContainer();
    return true;
}

PlayerContainerTemplate::PlayerContainerTemplate(App& app) : PlayerContainer("PlayerContainerTemplate") {
    auto& frame = add<PopupFrame>("修仙人物", Vec2{860, 1400}, 40);
    name_ = &frame.body().add<Text>("", theme::fontTitle, "playerName");
    name_->setRect({0, 10, 748, 70});
    name_->setAlign(HAlign::Center, VAlign::Middle);
    name_->setColor(theme::textTitle);
    // One line over the rows, whatever name the save holds.
    name_->setWrap(false);
    name_->setShrinkToFit(theme::fontBody - 6);
    levelTip_ = &frame.body().add<Text>("", theme::fontSmall, "txtLevelTip");
    levelTip_->setRect({0, 80, 748, 56});
    levelTip_->setAlign(HAlign::Center, VAlign::Middle);
    levelTip_->setColor(theme::textBody);
    constexpr float rowH = 68;
    for (std::size_t i = 0; i < values_.size(); ++i) {
        const float y = 140 + rowH * static_cast<float>(i);
        auto& label = frame.body().add<Text>(std::string(RunData::commonAttrs[i]), theme::fontBody, "attrName");
        label.setRect({60, y, 280, rowH});
        label.setAlign(HAlign::Left, VAlign::Middle);
        label.setColor(theme::textTitle);
        auto& value = frame.body().add<Text>("", theme::fontBody, "attrValue");
        value.setRect({340, y, 350, rowH});
        value.setAlign(HAlign::Right, VAlign::Middle);
        value.setColor(theme::textBody);
        values_[i] = &value;
    }
    auto& booksTitle = frame.body().add<Text>("功法", theme::fontBody, "booksTitle");
    booksTitle.setRect({0, 836, 748, 60});
    booksTitle.setAlign(HAlign::Center, VAlign::Middle);
    booksTitle.setColor(theme::textTitle);
    books_ = &frame.body().add<PFSBookSlots>(app);
    books_->setPos({0, 900});
    auto& close = add<Button>("", theme::fontButton, "zClosePlayerContainer");
    theme::styleClose(close);
    const Rect r = frame.restingRect();
    close.setRect({r.right() - 78, r.y - 30, 96, 96});
    onClickWithSound(close, [this] { hideContainer(); });
}

void PlayerContainerTemplate::refreshPlayerUI() {
    const PlayerGameData& p = RunData::instance().playerData;
    name_->setText(cardlayout::shownName(p.playerName) + "  ·  " + p.levelTitle);
    levelTip_->setText(RunData::instance().getLevelTipText());
    updatePlayerAttrs();
    updatePlayerBooks();
}

void PlayerContainerTemplate::updatePlayerBooks() { books_->refresh(); }

void PlayerContainerTemplate::updatePlayerAttrs() {
    const PlayerGameData& p = RunData::instance().playerData;
    auto texts = finalAttrTexts(p);
    texts[3] = healthText(p);  // the health row: what is left of the maximum
    for (std::size_t i = 0; i < texts.size(); ++i) values_[i]->setText(texts[i]);
}

}  // namespace lingka::ui
