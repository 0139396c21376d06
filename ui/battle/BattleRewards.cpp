#include "ui/battle/BattleRewards.h"

#include "core/RunData.h"
#include "engine/App.h"
#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/Panel.h"
#include "engine/ScrollView.h"
#include "engine/Text.h"
#include "ui/shell/AudioManager.h"
#include "ui/kit/PopupFrame.h"
#include "ui/kit/Theme.h"
#include "ui/cards/CardLayout.h"

namespace lingka::ui {

using namespace engine;

namespace {
constexpr Vec2 kPanelSize{860, 1060};
constexpr float kRowPitch = 160;
}  // namespace

RewardItem::RewardItem(App& app, int ccId, int count) : Node("RewardItem") {
    setSize(size);
    auto& back = add<Panel>(theme::parchment, "back");
    back.fillParent();
    back.setBorder(theme::parchmentDark, 3);
    const CommonCard* card = RunData::getCommonCardById(ccId);
    auto& frame = add<Image>(theme::itemFrame(card ? card->cardType : 0), "frame");
    frame.setRect({15, 15, 120, 120});
    auto& icon = frame.add<Image>("", "icon");
    icon.setRect({14, 14, 92, 92});
    icon.setPreserveAspect(true);
    if (card) {
        if (std::string path = cardlayout::iconPath(app.assets(), *card); !path.empty()) icon.setPath(path);
    }
    auto& name = add<Text>("", theme::fontBody, "name");
    name.setRect({160, 20, 520, 56});
    name.setAlign(HAlign::Left, VAlign::Middle);
    name.setColor(theme::textTitle);
    cardlayout::setFittedText(name, RunData::cardNameOf(ccId), theme::fontBody, 520);
    name.setAlign(HAlign::Left, VAlign::Middle);
    auto& num = add<Text>(countText(count), theme::fontSmall, "count");
    num.setRect({160, 82, 520, 48});
    num.setAlign(HAlign::Left, VAlign::Middle);
    num.setColor(theme::textBody);
}

BattleRewards::BattleRewards(App& app) : Node("BattleRewards"), app_(app) {
    fillParent();
    auto& dim = add<Panel>(theme::backdrop, "dim");
    dim.fillParent();
    // Keeps presses beside the panel from reaching the battle screen under it.
    dim.setSwallowsPointer(true);
    frame_ = &add<PopupFrame>("战利品", kPanelSize, -40);
    auto& scroll = frame_->body().add<ScrollView>(false, true, "rows");
    scroll.fillParent(16, 24, 16, 170);
    rewardsContainer_ = &scroll.content();
    emptyText_ = &frame_->body().add<Text>("这次什么也没有找到", theme::fontBody, "empty");
    emptyText_->fillParent(16, 24, 16, 170);
    emptyText_->setAlign(HAlign::Center, VAlign::Middle);
    emptyText_->setColor(theme::textBody);
    auto& button = frame_->body().add<Button>("确定", theme::fontButton, "confirm");
    theme::stylePrimary(button);
    button.setAnchoring({{0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -20}, {360, 124}});
    onClickWithSound(button, [this] {
        if (onConfirm) onConfirm();
    });
    confirm_ = &button;
    setVisible(false);
}

Rect BattleRewards::panelRect() const { return frame_->restingRect(); }

void BattleRewards::setDropItemsData(const std::vector<Goods>& drops) {
    roll_.cancel();
    for (Node* row : dropItemList) row->destroyLater();
    dropItemList.clear();
    emptyText_->setVisible(drops.empty());
    auto* scroll = static_cast<ScrollView*>(rewardsContainer_->parent());
    scroll->setContentSize({kPanelSize.x - 144, static_cast<float>(drops.size()) * kRowPitch});
    scroll->setScroll({0, 0});
    setVisible(true);
    frame_->setScale(theme::popupInScale);
    routines_.add(app_.scheduler().tween(TimeKind::Real, theme::popupInSeconds, Ease::OutBack, [this](float e) {
        frame_->setScale(theme::popupInScale + (1 - theme::popupInScale) * e);
    }));
    AudioManager::instance().PlayPopupOpenSound();
    roll_ = routines_.add(app_.scheduler().start(startDropItems(drops)));
}

Routine BattleRewards::startDropItems(std::vector<Goods> drops) {
    for (const Goods& g : drops) {
        auto& row = rewardsContainer_->add<RewardItem>(app_, g.ccId, g.num);
        row.setPos({(kPanelSize.x - 144 - RewardItem::size.x) / 2, static_cast<float>(dropItemList.size()) * kRowPitch});
        dropItemList.push_back(&row);
        AudioManager::instance().PlayExploreRewardSound();
        co_await waitReal(dropInterval);
    }
}

void BattleRewards::hidePanel() {
    roll_.cancel();
    setVisible(false);
}

}  // namespace lingka::ui
