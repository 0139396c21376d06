/*
 * Builds the three tabs and the detail panel once, in the constructor; after that the methods only
 * rewrite labels, icons and visibility from RunData, which holds the counts, records and claims. A
 * tapped offer passes the checks in onVideoOffer, goes to the video manager, and its answer grants
 * through RunData before the popup refreshes, if it still exists. The count lines have two
 * writers, updateButtonsText and cooldownCountdown, and countdown_ decides between them. The
 * showRewardDetail event fills the detail panel and sets rewardType_ and rewardIdx_, which
 * onClaimReward then relies on.
 */
#include "ui/rewards/VideoShopPopup.h"

#include <charconv>
#include <cmath>

#include "core/TextFormat.h"
#include "core/RunData.h"
#include "core/Services.h"
#include "engine/App.h"
#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/Panel.h"
#include "engine/ScrollView.h"
#include "engine/Text.h"
#include "ui/shell/AudioManager.h"
#include "ui/kit/ItemIcon.h"
#include "ui/rewards/VideoShopCooldown.h"
#include "ui/rewards/VideoCountRewardItem.h"
#include "ui/rewards/SignInDayItem.h"
#include "ui/shell/PopupHost.h"
#include "ui/rewards/RewardedVideoManager.h"
#include "ui/kit/Theme.h"
#include "ui/cards/CardLayout.h"

namespace lingka::ui {

using namespace engine;

namespace {
constexpr float bodyWidth = 848;
constexpr float tabsHeight = 96;
constexpr float contentTop = 120;
// 1368 is measured from the top of the body, so 1368 - 120 = 1248 is left under the tab buttons.
// Both scroll lists take their height from this.
constexpr float contentHeight = 1368 - contentTop;
constexpr int signColumns = 5;
// Five tiles have four gaps between them, and what the tiles leave of the 848 is split evenly over
// those. Tiles wider than 848 / 5 = 169.6 would make the gap negative and overlap.
constexpr float signGapX = (bodyWidth - signColumns * SignInDayItem::tileSize.x) / (signColumns - 1);
constexpr float signGapY = 20;
constexpr float countRewardGap = 16;
constexpr Vec2 detailSize{760, 800};
constexpr std::array<const char*, 3> tabNames{"天道商店", "每日签到", "观看奖励"};

void warn(const std::string& text, bool isWarning = true) {
    EventManager::instance().callShowWarningPopup(text, isWarning);
}

// "5" for 5.0, "4.9" for 4.9: the shortest text that reads back the same.
std::string shortest(double v) {
    // The shortest form of a double needs at most 24 characters, so 32 is enough. to_chars writes
    // no terminating zero, which is why the string is built from the range buf to end.
    char buf[32];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v);
    return ec == std::errc{} ? std::string(buf, end) : std::to_string(v);
}

// "+30灵力", or "+30灵力(境界+6)" above stage 0.
std::string gainTitle(int base, int bonus, const char* unit) {
    std::string t = "+" + std::to_string(base) + unit;
    if (bonus > 0) t += "(境界+" + std::to_string(bonus) + ")";
    return t;
}

Panel& rowPanel(Node& parent, const Rect& r) {
    auto& p = parent.add<Panel>(theme::parchment, "offerRow");
    p.setRect(r);
    p.setBorder(theme::parchmentDark, 3);
    return p;
}
}  // namespace

void VideoShopPopup::registerPopup() {
    // The factory makes a new popup at each call, so no label or tab choice carries over. What
    // must survive a closing lives in RunData, VideoShopCooldown and RewardedVideoManager.
    PopupHost::registerMenuPopup(menuIndex, [](App& app) { return std::make_unique<VideoShopPopup>(app); });
}

VideoShopPopup::VideoShopPopup(App& app) : PopupFrame("天道商店", frameSize, 20, "VideoShopPopup"), app_(app) {
    // The stage is read once. Titles, the refusal check and the grant all use this copy, so the
    // player gets what the row promised even if the stage changes while the popup is open.
    playerStage_ = RunData::instance().playerData.levelStage;
    Node& b = body();
    for (int i = 0; i < 3; ++i) {
        auto& tab = b.add<Button>(tabNames[static_cast<std::size_t>(i)], theme::fontBody, "tab" + std::to_string(i));
        // Three tabs of 270 at steps of 289 leave gaps of 19, and the last ends at 578 + 270 =
        // 848, the full body width.
        tab.setRect({static_cast<float>(i) * 289, 0, 270, tabsHeight});
        onClickWithSound(tab, [this, i] {
            if (i == 0) onVideoShopTab();
            else if (i == 1) onSignInTab();
            else onVideoCountTab();
        });
        tabButtons_[static_cast<std::size_t>(i)] = &tab;
        auto& content = b.add<Node>("tabContent" + std::to_string(i));
        content.setRect({0, contentTop, bodyWidth, contentHeight});
        tabContents_[static_cast<std::size_t>(i)] = &content;
    }
    buildShopTab(*tabContents_[0]);
    buildSignTab(*tabContents_[1]);
    buildCountTab(*tabContents_[2]);
    buildDetailPanel();

    auto& ev = EventManager::instance();
    // The callbacks below capture this, so the subscriptions are kept in subs_ and the routines in
    // routines_; neither may outlive the popup.
    subs_.push_back(ev.showRewardDetail.subscribe(
        [this](int rType, int rIdx, int claimed) { OnShowRewardDetail(rType, rIdx, claimed); }));
    // The daily refresh raises the energy update: today's counts start again.
    subs_.push_back(ev.updateHUDEnergy.subscribe([this] {
        // While a countdown runs it owns the count lines, and it calls updateButtonsText itself
        // when it ends, so a refresh here would only flicker over the seconds.
        if (!countdown_) updateButtonsText();
    }));

    updateButtonsText();
    updateBonusLabel();
    // The pause belongs to VideoShopCooldown, not to the popup: one reopened in the middle of it
    // picks up the remaining seconds.
    if (VideoShopCooldown::Instance().isCoolingDown()) countdown_ = routines_.add(app_.scheduler().start(cooldownCountdown()));
    // The bonus label and the calendar's open days follow the clock.
    routines_.add(app_.scheduler().every(TimeKind::Real, 1.0, [this] {
        updateBonusLabel();
        // Only the calendar on show is refreshed each second; when it is hidden, tabEffects brings
        // it up to date on the next opening.
        if (tab_ == 1) refreshSignRows();
    }));
    // tab_ is still -1 here and no content has been hidden yet, so this call is what leaves just
    // the shop tab visible.
    tabEffects(0);
}

VideoShopPopup::~VideoShopPopup() = default;

// ---------------------------------------------------------------- shop tab

VideoShopPopup::OfferRow& VideoShopPopup::addOfferRow(Node& tab, int idx, float y, const std::string& iconPath, int ccId) {
    // The bonus row is taller because buildShopTab puts two more lines of text into it. The icon
    // and the button are centred on the height, so they follow this value.
    const float h = idx == 0 ? 280 : 180;
    Panel& row = rowPanel(tab, {0, y, bodyWidth, h});
    // A positive ccId shows that card's icon and ignores iconPath; with 0 the picture at iconPath
    // is put in a plain frame, 18 in from each side: 124 - 2 * 18 = 88.
    if (ccId > 0) {
        auto& icon = row.add<ItemIcon>(app_, "offerIcon");
        icon.setRect({24, (h - 124) / 2, 124, 124});
        icon.setCard(ccId);
    } else {
        auto& frame = row.add<Image>(theme::img::itemFramePlain, "offerFrame");
        frame.setRect({24, (h - 124) / 2, 124, 124});
        auto& icon = frame.add<Image>(iconPath, "offerIcon");
        icon.setRect({18, 18, 88, 88});
        icon.setPreserveAspect(true);
    }
    // idx is both the place in offers_ and the offer number passed to onVideoOffer and RunData, so
    // it must stay within 0 to 4.
    OfferRow& o = offers_[static_cast<std::size_t>(idx)];
    // The title ends at 172 + 430 = 602, which leaves 16 before the button at 618. Widening it
    // means moving the button too.
    o.title = &addLabel(row, "", {172, 18, 430, 70}, theme::fontBody, theme::textTitle);
    o.title->setWrap(false);
    // The top stages' bonus makes "+10000灵石(境界+18000)": smaller, never under the button.
    o.title->setShrinkToFit(theme::fontSmall);
    o.caption = &addLabel(row, "今日已看", {172, h - 68, 140, 52}, theme::fontSmall, theme::textBody);
    o.caption->setWrap(false);
    o.count = &addLabel(row, "", {316, h - 68, 200, 52}, theme::fontSmall, theme::jadeDark);
    o.count->setWrap(false);
    o.button = &row.add<Button>("观看", theme::fontButton, "zADOffer" + std::to_string(idx));
    theme::stylePrimary(*o.button);
    o.button->setRect({618, (h - 104) / 2, 206, 104});
    onClickWithSound(*o.button, [this, idx] { onVideoOffer(idx); });
    return o;
}

void VideoShopPopup::buildShopTab(Node& tab) {
    const int stage = playerStage_;
    OfferRow& bonus = addOfferRow(tab, 0, 0, theme::img::iconExp, 0);
    bonus.title->setText("双倍修炼");
    // This line and the next are children of the tab, not of the row. Their positions fit only
    // because the bonus row starts at 0, 0; moving that row means moving them as well.
    auto& rule = addLabel(tab, "每次加三小时，可以叠加", {172, 84, 440, 50}, theme::fontSmall, theme::textBody);
    rule.setWrap(false);
    txtExpDesc_ = &addLabel(tab, "双倍修炼剩余时间(无加成)", {172, 140, 440, 56}, theme::fontSmall, theme::cinnabarDark);
    txtExpDesc_->setWrap(false);

    const float rowsTop = 300;
    // The title shows base and stage bonus apart, so the bonus is the full gain less the base: a
    // gain of 36 over a base of 30 reads "+30灵力(境界+6)".
    addOfferRow(tab, 1, rowsTop, theme::img::iconEnergy, 0)
        .title->setText(gainTitle(RunData::videoBaseEnergy, RunData::videoEnergyGain(stage) - RunData::videoBaseEnergy, "灵力"));
    addOfferRow(tab, 2, rowsTop + 200, theme::img::currency, 0)
        .title->setText(
            gainTitle(RunData::videoBaseStones, RunData::videoStonesGain(stage) - RunData::videoBaseStones, "灵石"));
    for (int idx : {3, 4}) {
        const VideoShopItem* row = RunData::videoShopMaterial(idx == 3 ? 6 : 7, stage);
        // Both the shop row and its card must exist. Otherwise ccId 0 selects the plain frame and
        // the button is disabled, while the row still fills its place in offers_, which the label
        // loops go through without a null check.
        const bool known = row && RunData::getCommonCardById(row->materialID);
        // The rows are 180 high at steps of 200: offer 3 stands at 300 + 400 = 700 and offer 4 at
        // 900, ending at 1080, above the hint at 1120.
        OfferRow& o = addOfferRow(tab, idx, rowsTop + 200 * static_cast<float>(idx - 1), "", known ? row->materialID : 0);
        if (known) {
            cardlayout::setFittedText(*o.title, "+" + std::to_string(RunData::videoMaterialCount) + "个" + row->materialName,
                                      theme::fontBody, 430);
        } else {
            // No video is ever shown for a reward that is not there.
            o.title->setText("暂无奖励");
            o.button->setEnabled(false);
        }
    }
    auto& hint = addLabel(tab, "看完视频即得奖励，每次观看后需稍候八秒", {0, rowsTop + 820, bodyWidth, 60}, theme::fontSmall,
                          theme::inkSoft, HAlign::Center);
    hint.setWrap(false);
}

// The order of the checks decides which message the player sees: the pause comes first, then the
// offer's own refusal, and the missing video last. Each one returns before a video starts, so
// nobody watches one that would be refused from the outset.
void VideoShopPopup::onVideoOffer(int idx) {
    auto& ads = RewardedVideoManager::Instance();
    if (ads.pending()) return;  // a video is on its way; its answer decides
    if (VideoShopCooldown::Instance().isCoolingDown()) {
        warn("广告冷却中");
        return;
    }
    RunData& run = RunData::instance();
    if (const std::optional<std::string> r = run.videoOfferRefusal(idx, playerStage_).refusal()) {
        warn(*r);
        return;
    }
    if (!ads.isVideoReady()) {
        warn("广告未就绪，请稍后再试");
        return;
    }
    // The answer may come after this popup is gone: the grant is the rule's,
    // the popup only refreshes when it is still there.
    const int stage = playerStage_;
    // The callback holds a NodeRef and no this, since this may dangle by the time the video ends.
    // idx and stage are copied for the same reason.
    NodeRef self = ref();
    ads.showRewardedVideo([idx, stage, self](bool paid) {
        if (!paid) {
            warn("未完成观看，无法获得奖励");
            return;
        }
        // The paid video is recorded before the grant is tried, so the record does not depend on
        // the grant being accepted.
        VideoShopCooldown::Instance().recordPaidVideo();
        if (!RunData::instance().grantOfferVideo(idx, stage)) return;
        AudioManager::instance().PlayExploreRewardSound();
        warn("完成观看，获得奖励", false);
        // dynamic_cast on a null pointer gives null, so one test covers both a popup that is gone
        // and a node of another type.
        if (auto* popup = dynamic_cast<VideoShopPopup*>(self.get())) popup->afterPaidVideo();
    });
}

void VideoShopPopup::afterPaidVideo() {
    // The old countdown is cancelled first; otherwise two routines would write the same labels and
    // keep running side by side. The counts themselves are rewritten by the new routine when it
    // finishes.
    countdown_.cancel();
    countdown_ = routines_.add(app_.scheduler().start(cooldownCountdown()));
    updateBonusLabel();
    refreshCountRows();
}

void VideoShopPopup::updateButtonsText() {
    const auto& records = RunData::instance().playerData.videosToday;
    for (int idx = 0; idx < RunData::videoOfferCount; ++idx) {
        // The record may be shorter than the list of offers, and a missing entry counts as no
        // video today: with two entries, offer 3 shows 0 of its limit.
        const int used = static_cast<std::size_t>(idx) < records.size() ? records[static_cast<std::size_t>(idx)] : 0;
        std::string text = std::to_string(used) + "/" + std::to_string(RunData::videoOfferLimit(idx));
        if (idx == 0) text = "(" + text + ")";
        OfferRow& o = offers_[static_cast<std::size_t>(idx)];
        o.caption->setText("今日已看");
        o.count->setText(text);
    }
}

// Shows the same remaining time on all five rows, since the pause is shared by the offers, then
// gives the lines back to updateButtonsText. The pause is asked again on each round, so a pause
// that is prolonged meanwhile is simply followed.
Routine VideoShopPopup::cooldownCountdown() {
    VideoShopCooldown& pause = VideoShopCooldown::Instance();
    while (pause.isCoolingDown()) {
        const double left = pause.remainingSeconds();
        for (OfferRow& o : offers_) {
            o.caption->setText("冷却中");
            o.count->setText(shortest(left));
        }
        // Steps of a tenth of a second, with the last one cut to what is left: at 0.04 it waits
        // 0.04. If the pause still holds at 0, it waits one frame, because a round without any
        // wait would block the program in this loop.
        if (left > 0.1) co_await waitReal(0.1);
        else if (left > 0) co_await waitReal(left);
        else co_await nextFrame(TimeKind::Real);
    }
    updateButtonsText();
}

void VideoShopPopup::updateBonusLabel() {
    RunData& run = RunData::instance();
    // The main screen's clock may have ended the bonus first: the label follows the record.
    run.endExpiredVideoBonus();
    if (run.playerData.videoBonusOn == 1)
        txtExpDesc_->setText("双倍修炼剩余时间(" +
                             TextFormat::clockText(static_cast<float>(run.videoBonusSecondsLeft())) + ")");
    else
        txtExpDesc_->setText("双倍修炼剩余时间(无加成)");
}

// ------------------------------------------------------------ sign-in tab

void VideoShopPopup::buildSignTab(Node& tab) {
    auto& hint = addLabel(tab, "每日北京时间八点起可领当天奖励，漏领的日子可补领", {0, 0, bodyWidth, 60},
                          theme::fontSmall, theme::textBody, HAlign::Center);
    hint.setWrap(false);
    signInList_ = &tab.add<ScrollView>(false, true, "signSR");
    signInList_->setRect({0, 76, bodyWidth, contentHeight - 76});
    signInList_->setClipsChildren(true);
    const auto& rows = RunData::getSignRewards();
    for (std::size_t p = 0; p < rows.size(); ++p) {
        auto& item = signInList_->content().add<SignInDayItem>(app_, static_cast<int>(p));
        const auto col = static_cast<float>(p % signColumns);
        const auto line = static_cast<float>(p / signColumns);
        item.setPos({col * (SignInDayItem::tileSize.x + signGapX), line * (SignInDayItem::tileSize.y + signGapY)});
        signItems_.push_back(&item);
    }
    // Rounds up to whole lines: 7 rewards give (7 + 4) / 5 = 2. The gap after the last line is
    // taken off again, and max keeps the height at 0 when there are no rewards.
    const auto lines = static_cast<float>((rows.size() + signColumns - 1) / signColumns);
    signInList_->setContentSize({bodyWidth, std::max(0.0f, lines * (SignInDayItem::tileSize.y + signGapY) - signGapY)});
    refreshSignRows();
}

void VideoShopPopup::refreshSignRows() {
    RunData& run = RunData::instance();
    const auto& rows = RunData::getSignRewards();
    const auto& records = run.playerData.signRecords;
    // Item p stands for day p + 1, the number RunData's day rules expect. A day without a record
    // yet counts as 0, and both day rules must agree before it is passed on as open.
    for (std::size_t p = 0; p < signItems_.size() && p < rows.size(); ++p) {
        const int day = static_cast<int>(p) + 1;
        const int record = p < records.size() ? records[p] : 0;
        signItems_[p]->setSignRewardData(rows[p], record, run.isSignInDayOpen(day) && run.isPastSignInHour(day));
    }
}

void VideoShopPopup::onSignInTab() {
    tabEffects(1);
    signInList_->setScroll({0, 0});
}

// -------------------------------------------------------------- count tab

void VideoShopPopup::buildCountTab(Node& tab) {
    txtVideosWatched_ = &addLabel(tab, "", {0, 0, bodyWidth, 64}, theme::fontBody, theme::textTitle, HAlign::Center);
    txtVideosWatched_->setWrap(false);
    countRewardList_ = &tab.add<ScrollView>(false, true, "adcSR");
    // As many whole rows as fit, so no edge of the row below shows under the last one.
    countRewardList_->setRect({0, 80, bodyWidth, ScrollView::wholeRowsHeight(contentHeight - 80, VideoCountRewardItem::rowSize.y + countRewardGap, countRewardGap)});
    countRewardList_->setClipsChildren(true);
    const auto& rows = RunData::getVideoCountReward();
    for (std::size_t p = 0; p < rows.size(); ++p) {
        auto& item = countRewardList_->content().add<VideoCountRewardItem>(app_, static_cast<int>(p));
        item.setPos({0, static_cast<float>(p) * (VideoCountRewardItem::rowSize.y + countRewardGap)});
        countRewardItems_.push_back(&item);
    }
    const auto n = static_cast<float>(rows.size());
    // One gap fewer than there are rows, as in the calendar; without rows the result would be -16,
    // so it is held at 0.
    countRewardList_->setContentSize({bodyWidth, std::max(0.0f, n * (VideoCountRewardItem::rowSize.y + countRewardGap) - countRewardGap)});
    refreshCountRows();
}

void VideoShopPopup::refreshCountRows() {
    const PlayerRecord& p = RunData::instance().playerData;
    txtVideosWatched_->setText("总计观看广告" + std::to_string(p.videosWatched) + "次");
    const auto& rows = RunData::getVideoCountReward();
    // The items were made from this same table in the same order, so one index serves the item,
    // its reward and its claim. A claim list that is still short reads as 0.
    for (std::size_t i = 0; i < countRewardItems_.size() && i < rows.size(); ++i)
        countRewardItems_[i]->setRewardData(rows[i], i < p.videoCountRewardsClaimed.size() ? p.videoCountRewardsClaimed[i] : 0,
                                           p.videosWatched);
}

void VideoShopPopup::onVideoCountTab() {
    tabEffects(2);
    countRewardList_->setScroll({0, 0});
}

// Single place where the tab changes: it sets tab_, which the one-second timer reads, and leaves
// exactly one content visible. Contents are hidden, never destroyed, so the pointers to their
// labels and rows stay usable.
void VideoShopPopup::tabEffects(int idx) {
    tab_ = idx;
    for (std::size_t i = 0; i < tabButtons_.size(); ++i) {
        const bool on = static_cast<int>(i) == idx;
        Button& tab = *tabButtons_[i];
        tab.setImages(on ? theme::img::tabActive : theme::img::tabInactive, {}, {}, theme::tabSlices);
        tab.label().setColor(on ? theme::paper : theme::textTitle);
        tabContents_[i]->setScale(on ? 1.0f : 0.0f);
        tabContents_[i]->setVisible(on);
    }
    // Records may have changed while these lists were hidden, so they are read again on opening.
    if (idx == 1) refreshSignRows();
    if (idx == 2) refreshCountRows();
}

// ----------------------------------------------------------- detail panel

void VideoShopPopup::buildDetailPanel() {
    rewardDetail_ = &body().add<Panel>(engine::Color{0, 0, 0, 110}, "popupItemDesc");
    // Negative margins make the shade reach 20 beyond the body on each side. It swallows the
    // pointer so that taps cannot reach the tabs and rows beneath an open panel.
    rewardDetail_->fillParent(-20, -20, -20, -20);
    rewardDetail_->setSwallowsPointer(true);
    auto& panel = rewardDetail_->add<Image>(theme::img::popupFrame, "descPanel");
    panel.pinAt({0.5f, 0.5f}, {0, 0}, detailSize);
    panel.setSlices(theme::popupFrameSlices);
    panel.setSwallowsPointer(true);
    itemIcon_ = &panel.add<ItemIcon>(app_, "itemIcon");
    itemIcon_->setRect({(detailSize.x - 180) / 2, 60, 180, 180});
    txtItemName_ = &addLabel(panel, "", {60, 260, detailSize.x - 120, 70}, theme::fontTitle, theme::textTitle, HAlign::Center);
    txtItemName_->setWrap(false);
    txtItemNum_ = &addLabel(panel, "", {60, 336, detailSize.x - 120, 52}, theme::fontBody, theme::goldDark, HAlign::Center);
    txtItemNum_->setWrap(false);
    txtItemDesc_ = &addLabel(panel, "", {70, 400, detailSize.x - 140, 200}, theme::fontSmall, theme::textBody,
                             HAlign::Left, VAlign::Top);
    txtItemDesc_->setWrap(true);
    txtItemHint_ = &addLabel(panel, "", {60, 596, detailSize.x - 120, 50}, theme::fontSmall, theme::cinnabarDark,
                             HAlign::Center);
    txtItemHint_->setWrap(false);
    rewardGetBtn_ = &panel.add<Button>("领取", theme::fontButton, "zRewardGetBtn");
    theme::stylePrimary(*rewardGetBtn_);
    rewardGetBtn_->setRect({100, 660, 260, 104});
    onClickWithSound(*rewardGetBtn_, [this] { onClaimReward(); });
    auto& close = panel.add<Button>("关闭", theme::fontButton, "zCloseRewardPopup");
    theme::styleSecondary(close);
    close.setRect({400, 660, 260, 104});
    onClickWithSound(close, [this] { onCloseRewardDetail(); });
    rewardDetail_->setVisible(false);
}

bool VideoShopPopup::detailShown() const { return rewardDetail_->visible(); }

void VideoShopPopup::OnShowRewardDetail(int rType, int rIdx, int) {
    const PlayerRecord& p = RunData::instance().playerData;
    int ccId = 0, number = 0, record = 0;
    std::string hint;
    // The record, not the row's copy, says whether it was claimed.
    if (rType == 0) {
        const auto& rows = RunData::getSignRewards();
        // A bad index or type returns before anything is changed, so a panel already open keeps
        // its reward and its matching rewardType_ and rewardIdx_.
        if (rIdx < 0 || static_cast<std::size_t>(rIdx) >= rows.size()) return;
        ccId = rows[static_cast<std::size_t>(rIdx)].ccId;
        number = rows[static_cast<std::size_t>(rIdx)].number;
        record = static_cast<std::size_t>(rIdx) < p.signRecords.size() ? p.signRecords[static_cast<std::size_t>(rIdx)] : 0;
        hint = "第" + std::to_string(rIdx + 1) + "天签到奖励";
    } else if (rType == 1) {
        const auto& rows = RunData::getVideoCountReward();
        if (rIdx < 0 || static_cast<std::size_t>(rIdx) >= rows.size()) return;
        ccId = rows[static_cast<std::size_t>(rIdx)].ccId;
        number = rows[static_cast<std::size_t>(rIdx)].number;
        record =
            static_cast<std::size_t>(rIdx) < p.videoCountRewardsClaimed.size() ? p.videoCountRewardsClaimed[static_cast<std::size_t>(rIdx)] : 0;
        hint = "累积观看" + std::to_string(rows[static_cast<std::size_t>(rIdx)].count) + "次的奖励";
    } else {
        return;
    }
    // Remembered for onClaimReward, which has no other way to know the reward on show.
    rewardType_ = rType;
    rewardIdx_ = rIdx;
    // The card may be unknown: name and description then fall back, but the number and the get
    // button are still shown.
    const CommonCard* card = RunData::getCommonCardById(ccId);
    itemIcon_->setCard(ccId);
    cardlayout::setFittedText(*txtItemName_, card ? card->name : "未知奖励", theme::fontTitle, detailSize.x - 120);
    txtItemNum_->setText("数量:" + std::to_string(number));
    txtItemDesc_->setText(card ? card->desc : "");
    txtItemHint_->setText(record == 1 ? "已领取" : hint);
    rewardGetBtn_->setVisible(record != 1);
    // Two buttons stand at 100 and 400 with margins of 100; alone, the close button is centred at
    // (760 - 260) / 2 = 250. It is set in both cases, because the panel is reused and may still
    // have the other layout.
    if (Node* close = find("zCloseRewardPopup"))
        close->setRect(record != 1 ? Rect{400, 660, 260, 104} : Rect{(detailSize.x - 260) / 2, 660, 260, 104});
    rewardDetail_->setVisible(true);
}

void VideoShopPopup::onCloseRewardDetail() { rewardDetail_->setVisible(false); }

void VideoShopPopup::onClaimReward() {
    RunData& run = RunData::instance();
    // Sign-in rewards are claimed by day, counted from 1, and count rewards by index from 0:
    // rewardIdx_ 6 claims day 7 but count reward 6. On a refusal the panel stays as it is, so the
    // player can try again.
    const std::optional<std::string> r =
        (rewardType_ == 0 ? run.claimSignInReward(rewardIdx_ + 1) : run.claimVideoCountReward(rewardIdx_)).refusal();
    if (r) {
        warn(*r);
        return;
    }
    AudioManager::instance().PlayExploreRewardSound();
    warn("领取成功", false);
    // The panel stays open and is changed by hand to the look OnShowRewardDetail gives a claimed
    // reward; keep the two alike. With the button hidden, a second tap cannot claim again.
    rewardGetBtn_->setVisible(false);
    txtItemHint_->setText("已领取");
    if (Node* close = find("zCloseRewardPopup")) close->setRect({(detailSize.x - 260) / 2, 660, 260, 104});
    if (rewardType_ == 0) refreshSignRows();
    else refreshCountRows();
}

}  // namespace lingka::ui
