// The sign-in calendar: one reward a day, counted in China time from the
// day the player record was made.
#include "core/data/GameFiles.h"
#include "core/RunData.h"
#include "core/Services.h"

namespace lingka {

namespace {
constexpr std::int64_t kDay = 86400;

// Floor division: days before 1970 (a damaged record) still count the right way.
std::int64_t floorDiv(std::int64_t a, std::int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }
}  // namespace

void RunData::initSignRecords() {
    // A record shorter than the table (an older save) gets 0s for the new days.
    auto& records = playerData.signRecords;
    const std::size_t rows = getSignRewards().size();
    if (records.size() < rows) records.resize(rows, 0);
}

const std::vector<SignReward>& RunData::getSignRewards() { return GameFiles::instance().signRewards; }

bool RunData::isSignInDayOpen(int cntDay) const {
    // 08:00 at UTC+8 is midnight UTC of the date as dated in China.
    const std::int64_t registerDate = floorDiv(playerData.registerTime + signZoneOffset, kDay);
    const std::int64_t opens = (registerDate + cntDay - 1) * kDay + signOpenHour * 3600 - signZoneOffset;
    return services().clock->now() >= opens;
}

bool RunData::isPastSignInHour(int) const {
    const std::int64_t local = services().clock->now() + signZoneOffset;
    return local - floorDiv(local, kDay) * kDay >= signOpenHour * 3600;
}

void RunData::markSignInClaimed(int cntDay) {
    if (cntDay < 1) return;
    auto& records = playerData.signRecords;
    if (records.size() < static_cast<std::size_t>(cntDay)) records.resize(static_cast<std::size_t>(cntDay), 0);
    records[static_cast<std::size_t>(cntDay - 1)] = 1;
}

Outcome RunData::claimSignInReward(int cntDay) {
    const auto& rows = getSignRewards();
    if (cntDay < 1 || static_cast<std::size_t>(cntDay) > rows.size()) return refused("没有该奖励");
    const SignReward& row = rows[static_cast<std::size_t>(cntDay - 1)];
    const auto& records = playerData.signRecords;
    if (static_cast<std::size_t>(cntDay) <= records.size() && records[static_cast<std::size_t>(cntDay - 1)] != 0)
        return refused("已领取");
    if (!isSignInDayOpen(cntDay)) return refused("没到时间");
    if (!isPastSignInHour(cntDay)) return refused("没到刷新时间");
    if (Outcome r = rewardGoodsRefusal({{row.ccId, row.number}}); !r.done) return r;
    markSignInClaimed(cntDay);
    announce(board().receiveGranted({{row.ccId, row.number}}));
    return {};
}

}  // namespace lingka
