/*
 * Lays out one reward row with the icon at the left and two text lines beside it. The constructor
 * leaves the texts empty; setItemData fills them and may be called again to show another reward.
 */
#include "ui/rewards/GiftRewardItem.h"

#include "core/TextFormat.h"
#include "core/RunData.h"
#include "engine/Text.h"
#include "ui/kit/ItemIcon.h"
#include "ui/kit/Theme.h"
#include "ui/cards/CardLayout.h"

namespace lingka::ui {

using namespace engine;

GiftRewardItem::GiftRewardItem(App& app) : Node("GiftRewardItem") {
    setSize(size);
    icon_ = &add<ItemIcon>(app, "imgIcon");
    icon_->setRect({10, 10, 120, 120});
    txtName_ = &add<Text>("", theme::fontBody, "txtName");
    txtName_->setRect({156, 14, 470, 60});
    txtName_->setAlign(HAlign::Left, VAlign::Middle);
    txtName_->setColor(theme::textTitle);
    txtNum_ = &add<Text>("", theme::fontSmall, "txtNum");
    txtNum_->setRect({156, 78, 470, 48});
    txtNum_->setAlign(HAlign::Left, VAlign::Middle);
    txtNum_->setColor(theme::textBody);
}

void GiftRewardItem::setItemData(int ccId, int ccNum) {
    shownCcId = ccId;
    icon_->setCard(ccId);
    // 470 is the width of txtName_'s box set in the constructor; change the two together, or long
    // names are fitted to the wrong width.
    cardlayout::setFittedText(*txtName_, RunData::cardNameOf(ccId), theme::fontBody, 470);
    txtNum_->setText("数量:" + TextFormat::largeNumberText(ccNum));
}

}  // namespace lingka::ui
