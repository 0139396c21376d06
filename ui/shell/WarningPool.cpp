/*
 * Shows short messages with a fixed set of reused items that rest, then rise and fade. showWarning
 * moves an item from availableItems_ to activeItems_ and starts animate on it; at its end, release
 * moves the item back. initWarningPool has to run first, since without items showWarning can only
 * return false. warningPool_ lists the items whatever their state.
 */
#include "ui/shell/WarningPool.h"

#include <algorithm>

#include "engine/Image.h"
#include "engine/Text.h"
#include "engine/UiRoot.h"
#include "ui/shell/AudioManager.h"
#include "ui/kit/Theme.h"

namespace lingka::ui {

using namespace engine;

namespace {
constexpr float kItemWidth = 760;
constexpr float kItemHeight = 50;
// The bubble is drawn at twice the strip's size and halved, so its rounded
// ends keep their shape on a strip only 50 units high.
constexpr float kBubbleScale = 0.5f;
}  // namespace

// baseY is the item's own offset from firstRestY; it is kept because each showing and each rise is
// measured from it.
WarningItem::WarningItem(std::string n, float baseY) : Node(std::move(n)), baseYPosition(baseY) {
    setRect({(kLogicalWidth - kItemWidth) / 2, WarningPool::firstRestY + baseY, kItemWidth, kItemHeight});
    auto& bubble = add<Image>(theme::img::bubblePlain, "bubble");
    // Laid out at 1520 by 100 and scaled by 0.5, which gives back the strip's 760 by 50.
    bubble.setRect({0, 0, kItemWidth / kBubbleScale, kItemHeight / kBubbleScale});
    bubble.setSlices(theme::bubbleSlices);
    bubble.setScale(kBubbleScale);
    bubble_ = &bubble;
    // Clear of the pill's rim above and below: the strip is only 50 units high.
    auto& text = add<Text>("", 30, "text");
    text.fillParent(48, 0, 28, 0);
    text.setAlign(HAlign::Center, VAlign::Middle);
    text.setWrap(false);
    text.setMarkup(false);
    // A long message is drawn smaller inside the bubble, never under its tag.
    text.setShrinkToFit(18);
    text_ = &text;
    hideItem();
}

void WarningItem::setMessage(const std::string& message, bool isWarning) {
    text_->setText(message);
    text_->setColor(isWarning ? theme::warningRed : theme::noticeBlack);
    bubble_->setPath(isWarning ? theme::img::bubbleWarning : theme::img::bubblePlain);
}

const std::string& WarningItem::message() const { return text_->text(); }

void WarningItem::showItem() {
    setVisible(true);
    setOpacity(1);
}

void WarningItem::hideItem() {
    setVisible(false);
    setOpacity(0);
}

WarningPool::WarningPool() : Screen("WarningPool") { setLayer(theme::layerWarnings); }

void WarningPool::initWarningPool() {
    // A second call does nothing; otherwise it would add another full set of items.
    if (!warningPool_.empty()) return;
    for (int i = 0; i < poolSize; ++i) {
        auto& item = add<WarningItem>("wItem" + std::to_string(i + 1), verticalSpacing * static_cast<float>(i));
        warningPool_.push_back(&item);
        availableItems_.push_back(&item);
    }
}

bool WarningPool::showWarning(const std::string& message, bool isWarning) {
    if (availableItems_.empty()) {
        // An item whose animation was cut short may still be on screen.
        for (WarningItem* item : warningPool_)
            if (!item->activeStat && item->visible()) {
                item->hideItem();
                availableItems_.push_back(item);
                break;
            }
    }
    // With every item busy the message is dropped, not queued, and false tells the caller so.
    if (availableItems_.empty()) return false;
    WarningItem& item = *availableItems_.front();
    // Items leave at the front and return at the back, so the one idle longest is used first and a
    // burst of messages fills successive rows.
    availableItems_.pop_front();
    item.activeStat = true;
    activeItems_.push_back(&item);

    item.showItem();
    item.setMessage(message, isWarning);
    // The last animation left the item at its raised end position, so it goes back to its resting
    // row first.
    item.setPos({item.pos().x, firstRestY + item.baseYPosition});
    if (isWarning) AudioManager::instance().PlayWarningSound();
    if (UiRoot* root = ui()) root->noteWarning(message);

    item.animation.cancel();
    item.animation = routines().add(scheduler().start(animate(item)));
    return true;
}

// The item is taken by reference across suspensions, which holds because the pool reuses its items
// and does not remove them.
Routine WarningPool::animate(WarningItem& item) {
    co_await waitGame(waitDuration);
    const Vec2 start = item.pos();
    // The count is read after the wait, so messages that arrived meanwhile lift this one further:
    // with three active the rise is moveDistance plus two spacings. The item itself is still in
    // the list, so the unsigned size is at least 1 and the subtraction cannot wrap.
    const float rise = moveDistance + verticalSpacing * static_cast<float>(activeItems_.size() - 1);
    const Vec2 end{start.x, firstRestY + item.baseYPosition - rise};
    double elapsed = 0;
    while (elapsed < fadeDuration) {
        const float t = static_cast<float>(elapsed / fadeDuration);
        // The rise starts fast and slows down: at t = 0.5 the item has covered 0.75 of the way,
        // while its opacity has fallen evenly to 0.5.
        const float e = std::clamp((2 - t) * t, 0.0f, 1.0f);
        item.setPos(start + (end - start) * e);
        item.setOpacity(std::clamp(1 - t, 0.0f, 1.0f));
        elapsed += co_await nextFrame(TimeKind::Game);
    }
    release(item);
}

// Hiding covers the last step of the fade, since the loop may end before opacity reaches exactly
// 0.
void WarningPool::release(WarningItem& item) {
    item.hideItem();
    std::erase(activeItems_, &item);
    availableItems_.push_back(&item);
    item.activeStat = false;
}

}  // namespace lingka::ui
