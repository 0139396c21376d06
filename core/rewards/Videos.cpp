// Rewarded-video counters, the doubled-cultivation bonus, the video shop's
// offers and the count rewards.
#include <algorithm>

#include "core/EventManager.h"
#include "core/data/GameFiles.h"
#include "core/RunData.h"
#include "core/Services.h"

namespace lingka {

namespace {
// Entry i is the daily limit of the offer whose VideoOffer value is i. An entry left out at the
// end would be 0, and videoOfferUsedUp would then refuse that offer from the start.
constexpr std::array<int, RunData::videoOfferCount> offerLimits{
    RunData::expVideosPerDay, RunData::energyVideosPerDay, RunData::otherVideosPerDay, RunData::otherVideosPerDay,
    RunData::otherVideosPerDay};

bool validOffer(int idx) { return idx >= 0 && idx < RunData::videoOfferCount; }

// The material type (card type 6 or 7) of a material offer; 0 for the others.
int offerMaterialType(int idx) {
    if (idx == static_cast<int>(RunData::VideoOffer::medicineMaterial)) return 6;
    if (idx == static_cast<int>(RunData::VideoOffer::equipmentMaterial)) return 7;
    return 0;
}
}  // namespace

int RunData::videoOfferLimit(int idx) { return validOffer(idx) ? offerLimits[static_cast<std::size_t>(idx)] : 0; }

// An unknown index, or a record too short to hold it, counts as used up, so a missing counter does
// not open an offer.
bool RunData::videoOfferUsedUp(int idx) const {
    const auto& records = playerData.videosToday;
    if (!validOffer(idx) || static_cast<std::size_t>(idx) >= records.size()) return true;
    return records[static_cast<std::size_t>(idx)] >= videoOfferLimit(idx);
}

void RunData::countOfferVideo(int idx) {
    if (!validOffer(idx)) return;
    auto& records = playerData.videosToday;
    if (records.size() < static_cast<std::size_t>(videoOfferCount)) records.resize(videoOfferCount, 0);
    records[static_cast<std::size_t>(idx)] = addSaturating(records[static_cast<std::size_t>(idx)], 1);
}

// Adds to the total that claimVideoCountReward compares with a row's count; the counters of the
// single offers are kept apart in countOfferVideo.
void RunData::countPaidVideo() { playerData.videosWatched = addSaturating(playerData.videosWatched, 1); }

void RunData::setVideoBonus(bool isOn) {
    PlayerRecord& p = playerData;
    if (isOn) {
        const std::int64_t now = services().clock->now();
        p.videoBonusOn = 1;
        expMultiplier = 2;
        // A video watched while the bonus runs extends it; one that ended
        // (or a time from a clock gone wrong) starts it anew from now.
        if (p.videoBonusStart <= 0 || p.videoBonusEnd <= now) p.videoBonusStart = now;
        // With now at 1000, a bonus ending at 1500 runs on to 1500 plus videoBonusSeconds and
        // keeps its start, while one that ended at 800 gets 1000 plus videoBonusSeconds.
        p.videoBonusEnd = addSaturating(std::max(now, p.videoBonusEnd), videoBonusSeconds);
    } else {
        p.videoBonusOn = 0;
        expMultiplier = 1;
        p.videoBonusStart = 0;
        p.videoBonusEnd = 0;
    }
}

// True only when this call switched the bonus off; a second call right after finds videoBonusOn at
// 0 and answers false.
bool RunData::endExpiredVideoBonus() {
    if (playerData.videoBonusOn != 1 || !isVideoBonusOver()) return false;
    setVideoBonus(false);
    return true;
}

// Not clamped at zero: once the end has passed the result is negative.
std::int64_t RunData::videoBonusSecondsLeft() const {
    return subSaturating(playerData.videoBonusEnd, services().clock->now());
}

const VideoShopItem* RunData::videoShopMaterial(int mType, int stage) {
    // A stage below 0 is read as 0 and one above videoShopMaxStage as that maximum, so a stage
    // outside the table's range still gets the nearest row.
    const int wanted = std::min(std::max(stage, 0), videoShopMaxStage);
    for (const VideoShopItem& row : GameFiles::instance().videoShopItemList)
        if (row.type == mType && row.stage == wanted) return &row;
    return nullptr;
}

Outcome RunData::videoOfferRefusal(int idx, int stage) const {
    if (videoOfferUsedUp(idx)) return refused("今日已看满");
    // Only the two material offers need a row, a known card and free slots; for the others the
    // daily limit is the sole condition and stage is not looked at.
    if (const int mType = offerMaterialType(idx)) {
        const VideoShopItem* row = videoShopMaterial(mType, stage);
        if (!row || !getCommonCardById(row->materialID)) return refused("暂无奖励");
        if (Outcome r = rewardGoodsRefusal({{row->materialID, videoMaterialCount}}); !r.done) return r;
    }
    return {};
}

// Checks neither the daily limit nor the room on the board; videoOfferRefusal answers for both and
// has to be asked first.
bool RunData::grantOfferVideo(int idx, int stage) {
    if (!validOffer(idx)) return false;
    const VideoShopItem* row = nullptr;
    // The row is looked up before anything is counted, so a missing one returns false with the
    // counters unchanged.
    if (const int mType = offerMaterialType(idx)) {
        row = videoShopMaterial(mType, stage);
        if (!row) {
            logError("天道商店缺少材料: 类型 " + std::to_string(mType) + " 阶段 " + std::to_string(stage));
            return false;
        }
    }
    auto& events = EventManager::instance();
    countOfferVideo(idx);
    switch (static_cast<VideoOffer>(idx)) {
        case VideoOffer::exp: setVideoBonus(true); break;
        case VideoOffer::energy:
            updateEnergy(videoEnergyGain(stage), true);
            events.callUpdateHUDEnergy();
            break;
        case VideoOffer::currency:
            updateCurrency(videoStonesGain(stage), true);
            events.callUpdateHUDCurrency();
            break;
        case VideoOffer::medicineMaterial:
        // row is not null here, since offerMaterialType gives a nonzero type for exactly these two
        // offers.
        case VideoOffer::equipmentMaterial: announce(board().receiveBought(row->materialID, videoMaterialCount)); break;
    }
    countPaidVideo();
    return true;
}

void RunData::initVideoCountRewards() {
    auto& records = playerData.videoCountRewardsClaimed;
    const std::size_t rows = GameFiles::instance().videoCountRewards.size();
    if (records.size() < rows) records.resize(rows, 0);
}

const std::vector<VideoCountReward>& RunData::getVideoCountReward() { return GameFiles::instance().videoCountRewards; }

void RunData::markVideoCountRewardClaimed(int adcId) {
    auto& records = playerData.videoCountRewardsClaimed;
    if (adcId < 1) return;
    if (records.size() < static_cast<std::size_t>(adcId)) records.resize(static_cast<std::size_t>(adcId), 0);
    records[static_cast<std::size_t>(adcId - 1)] = 1;
}

Outcome RunData::claimVideoCountReward(int idx) {
    const auto& rows = getVideoCountReward();
    if (idx < 0 || static_cast<std::size_t>(idx) >= rows.size()) return refused("没有该奖励");
    const VideoCountReward& row = rows[static_cast<std::size_t>(idx)];
    const auto& records = playerData.videoCountRewardsClaimed;
    if (static_cast<std::size_t>(idx) < records.size() && records[static_cast<std::size_t>(idx)] != 0) return refused("已领取");
    // Reaching a count spends nothing: with 12 videos watched, rows asking for 5 and for 10 can
    // both be claimed, once each.
    if (playerData.videosWatched < row.count) return refused("未到达该次数");
    if (Outcome r = rewardGoodsRefusal({{row.ccId, row.number}}); !r.done) return r;
    // Row ids are 1, 2, 3... in table order; the record is the row's position.
    markVideoCountRewardClaimed(idx + 1);
    announce(board().receiveGranted({{row.ccId, row.number}}));
    return {};
}

Outcome RunData::rewardGoodsRefusal(const std::vector<Goods>& goods) const {
    const int needed = board().slotsNeeded(goods);
    // A negative answer refuses the whole list, and the loop logs the ids that have no card. An
    // exact fit passes: 3 slots needed with 3 empty is accepted.
    if (needed < 0) {
        for (const Goods& g : goods)
            if (!getCommonCardById(g.ccId)) logError("奖励找不到卡牌: " + std::to_string(g.ccId));
        return refused("没有该奖励");
    }
    if (needed > emptySlotCount()) return refused(std::string(cardPoolFullText));
    return {};
}

}  // namespace lingka
