/*
 * Describes a technique book and starts learning it. The popup is registered under number 4 and
 * gets the card id and board slot from the request. The constructor fills the page and showSlots
 * writes the line about free slots. Learning is decided by RunData: a refusal brings a warning and
 * a fresh slot line and leaves the popup open, while success plays the chime, announces the book
 * and asks for the popup to close.
 */
#include "ui/goods/BookPopup.h"

#include "core/EventManager.h"
#include "core/RunData.h"
#include "engine/App.h"
#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "ui/shell/AudioManager.h"
#include "ui/kit/ItemIcon.h"
#include "ui/shell/MainScreen.h"
#include "ui/shell/PopupHost.h"
#include "ui/kit/Theme.h"

namespace lingka::ui {

using namespace engine;

void BookPopup::registerPopup() {
    PopupHost::registerCardPopup(4, [](App& app, const CardPopupRequest& r) {
        return std::make_unique<BookPopup>(app, r.ccId, r.boardSlot);
    });
}

std::string BookPopup::learnTimeText(int seconds) {
    // Splits the seconds into hours, minutes and the rest: 3725 becomes 1, 2 and 5.
    const int h = seconds / 3600, m = seconds % 3600 / 60, s = seconds % 60;
    // Smaller units stay even at zero, so 3600 reads 1时0分0秒; larger units that are zero are left
    // out.
    if (h > 0) return std::to_string(h) + "时" + std::to_string(m) + "分" + std::to_string(s) + "秒";
    if (m > 0) return std::to_string(m) + "分" + std::to_string(s) + "秒";
    return std::to_string(s) + "秒";
}

BookPopup::BookPopup(App& app, int ccId, int boardSlot)
    : PopupFrame(RunData::cardNameOf(ccId), {860, 920}, 0, "BookPopup"), ccId_(ccId), boardSlot_(boardSlot) {
    const CommonCard* card = RunData::getCommonCardById(ccId);
    const BookItem* book = card ? RunData::getBookItemById(card->subId) : nullptr;
    Node& b = body();
    auto& icon = b.add<ItemIcon>(app);
    icon.setRect({20, 30, 220, 220});
    icon.setCard(ccId);

    std::string attr = "未知";
    // attrType counts from 1 and the table from 0, so type 1 reads entry 0; a value outside the
    // table keeps 未知.
    if (book && book->attrType >= 1 && book->attrType <= static_cast<int>(RunData::commonAttrs.size()))
        attr = std::string(RunData::commonAttrs[static_cast<std::size_t>(book->attrType - 1)]);
    addLabel(b, MainScreen::bookTitle(book ? book->name : (card ? card->name : "功法")), {270, 30, 478, 70}, theme::fontTitle,
             theme::textTitle)
        .setWrap(false);
    addLabel(b, "学习可以提升" + attr, {270, 104, 478, 50}, theme::fontBody, theme::jadeDark);
    // The effect and time lines need the book's row and are left out without it.
    if (book) {
        addLabel(b, "每级+" + std::to_string(book->effect) + attr + "，共" + std::to_string(book->maxLevel) + "级",
                 {270, 158, 478, 46}, theme::fontSmall, theme::textBody);
        addLabel(b, "每级修炼" + learnTimeText(book->learnCD), {270, 206, 478, 46}, theme::fontSmall, theme::textBody);
    }
    auto& rule = b.add<Image>(theme::img::divider, "divider");
    rule.setRect({94, 276, 560, 24});
    addLabel(b, card ? card->desc : "", {20, 316, 708, 230}, theme::fontBody, theme::textBody, HAlign::Left, VAlign::Top,
             "desc");

    slots_ = &addLabel(b, "", {20, 560, 708, 56}, theme::fontSmall, theme::inkSoft, HAlign::Center);
    showSlots();
    auto& learn = b.add<Button>("学习", theme::fontButton, "zLearnBook");
    theme::stylePrimary(learn);
    learn.setRect({214, 630, 320, 116});
    // The learn button chooses its own sound: the learning chime, or the plain press when refused.
    learn.clicked = [this] { onLearn(); };
}

std::string BookPopup::slotText() const {
    const RunData& run = RunData::instance();
    if (run.isBookBeingLearned(ccId_)) return "此功法正在修炼中，学完后方可再学";
    int open = 0, free = 0;
    for (int i = 0; i < RunData::bookTotalNum; ++i) {
        // Locked slots count neither as open nor as free. With three unlocked and one of them
        // holding a book, the line ends in 2/3.
        if (!run.isBookSlotUnlocked(i)) continue;
        ++open;
        if (run.bookInSlot(i) == 0) ++free;
    }
    return "空闲功法槽位 " + std::to_string(free) + "/" + std::to_string(open);
}

void BookPopup::showSlots() {
    // Red while the learn button can only be refused.
    const RunData& run = RunData::instance();
    slots_->setText(slotText());
    // A negative firstFreeBookSlot means no slot can take the book.
    slots_->setColor(run.isBookBeingLearned(ccId_) || run.firstFreeBookSlot() < 0 ? theme::cinnabar : theme::inkSoft);
}

void BookPopup::onLearn() {
    auto& events = EventManager::instance();
    const std::string name = MainScreen::bookTitle(RunData::cardNameOf(ccId_));
    // The board slot goes along with the card id, so RunData knows which card on the board the
    // book comes from.
    if (const std::optional<std::string> refused = RunData::instance().learnBookFromCard(ccId_, boardSlot_).refusal()) {
        AudioManager::instance().PlayBtnPressSound();
        events.callShowWarningPopup(*refused, true);
        // The slots may have changed since the popup opened, so the line and its colour are worked
        // out again.
        showSlots();
        return;
    }
    AudioManager::instance().PlayLearnBookSound();
    events.callShowWarningPopup("开始修炼" + name, false);
    events.callCloseCardPopup();
}

}  // namespace lingka::ui
