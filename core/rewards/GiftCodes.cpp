// Gift codes typed into the settings popup, and the gift card.
#include <charconv>

#include "core/TextFormat.h"
#include "core/data/GameFiles.h"
#include "core/RunData.h"
#include "core/Services.h"

namespace lingka {

namespace {
// The result is a view into the caller's text, so it lives only as long as that text; an all-blank
// input gives an empty view.
std::string_view trimmed(std::string_view s) {
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!s.empty() && blank(s.front())) s.remove_prefix(1);
    while (!s.empty() && blank(s.back())) s.remove_suffix(1);
    return s;
}

bool leapYear(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

// "2030-12-31" or "2030/12/31" (month and day may have one digit); nothing otherwise.
std::optional<LocalDate> parseDate(std::string_view text) {
    text = trimmed(text);
    int parts[3] = {0, 0, 0};
    char separator = 0;
    for (int i = 0; i < 3; ++i) {
        const char* end = text.data() + text.size();
        auto [next, ec] = std::from_chars(text.data(), end, parts[i]);
        const auto digits = static_cast<std::size_t>(next - text.data());
        // The year may take up to four characters, month and day up to two, so "2030-012-31" is
        // refused. from_chars counts a minus sign as one of them, which is why the range check
        // below still has to refuse negative numbers.
        if (ec != std::errc{} || digits == 0 || digits > (i == 0 ? 4u : 2u)) return std::nullopt;
        text.remove_prefix(digits);
        if (i == 2) break;
        if (text.empty() || (text.front() != '-' && text.front() != '/')) return std::nullopt;
        // The separator is 0 on the first pass and takes either sign; the second has to match it,
        // so "2030-12/31" gives nothing.
        if (separator && text.front() != separator) return std::nullopt;
        separator = text.front();
        text.remove_prefix(1);
    }
    // Anything left after the day, such as a time, makes the whole date unreadable.
    if (!text.empty()) return std::nullopt;
    const int y = parts[0], m = parts[1], d = parts[2];
    static constexpr int days[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (y < 1 || m < 1 || m > 12 || d < 1) return std::nullopt;
    // February gets its extra day here: 2028-02-29 passes with 28 + 1, 2030-02-29 does not.
    if (d > days[m - 1] + (m == 2 && leapYear(y) ? 1 : 0)) return std::nullopt;
    return LocalDate{y, m, d};
}

// Has to be asked before isGiftCodeExpired: "always" is no date, and text that parseDate cannot
// read counts as expired.
bool neverExpires(const GiftCodeReward& row) { return trimmed(row.expirationDate) == "always"; }
}  // namespace

void RunData::initGiftCodeRewards() {
    // A table that gained codes since the save gets 0s for the new ones.
    auto& records = playerData.giftCodeRewards;
    const std::size_t rows = GameFiles::instance().giftCodeRewards.size();
    if (records.size() < rows) records.resize(rows, 0);
}

int RunData::findGiftCodeId(std::string_view gcStr) {
    for (const GiftCodeReward& row : GameFiles::instance().giftCodeRewards)
        if (row.code == gcStr) return row.id;
    return -1;
}

// Entry id - 1 of the record belongs to code id, and an id past the record's end counts as not
// redeemed. Null covers both a redeemed code and an id without a row.
const GiftCodeReward* RunData::unredeemedGiftCode(int gcId) const {
    const auto& records = playerData.giftCodeRewards;
    if (gcId < 1) return nullptr;
    if (static_cast<std::size_t>(gcId) <= records.size() && records[static_cast<std::size_t>(gcId - 1)] != 0)
        return nullptr;
    for (const GiftCodeReward& row : GameFiles::instance().giftCodeRewards)
        if (row.id == gcId) return &row;
    return nullptr;
}

bool RunData::isGiftCodeExpired(const GiftCodeReward& row) {
    const std::optional<LocalDate> last = parseDate(row.expirationDate);
    // Still good on its last day.
    return !last || services().clock->today() > *last;
}

void RunData::markGiftCodeRedeemed(int gcId) {
    if (gcId < 1) return;
    auto& records = playerData.giftCodeRewards;
    if (records.size() < static_cast<std::size_t>(gcId)) records.resize(static_cast<std::size_t>(gcId), 0);
    records[static_cast<std::size_t>(gcId - 1)] = 1;
}

std::vector<Goods> RunData::getGiftCodeGoods(const GiftCodeReward& row) {
    std::vector<Goods> goods{{row.r1Id, row.r1Num}};
    // An id of 0 or less marks an unused second or third reward; the first is taken as it stands.
    if (row.r2Id > 0) goods.push_back({row.r2Id, row.r2Num});
    if (row.r3Id > 0) goods.push_back({row.r3Id, row.r3Num});
    return goods;
}

RunData::GiftCodeResult RunData::redeemGiftCode(std::string_view input) {
    if (input.empty()) return refused<GiftCodeResult>("请输入兑换码");
    const int id = findGiftCodeId(TextFormat::upperAscii(input));
    if (id < 0) return refused<GiftCodeResult>("无效兑换码");
    const GiftCodeReward* row = unredeemedGiftCode(id);
    if (!row) return refused<GiftCodeResult>("已领取");
    if (!neverExpires(*row) && isGiftCodeExpired(*row)) return refused<GiftCodeResult>("兑换已失效");
    std::vector<Goods> goods = getGiftCodeGoods(*row);
    // Room is checked before the code is marked, so a refusal for a full board leaves it
    // redeemable.
    if (const Outcome r = rewardGoodsRefusal(goods); !r.done) return {r, {}};
    markGiftCodeRedeemed(id);
    announce(board().receiveGranted(goods));
    return {{}, std::move(goods)};
}

void RunData::removeGiftCard(int slot) {
    // A slot that no longer holds a gift card is left alone, so an outdated index cannot clear a
    // card of another type.
    if (slotEntry(slot).cardType() != giftCardType) {
        logWarning("礼帖已不在卡池第 " + std::to_string(slot) + " 格");
        return;
    }
    announce(board().clear(slot));
}

Outcome RunData::claimGiftCard() {
    if (!isGiftCardUnclaimed()) return refused("已领取");
    const std::vector<Goods> goods(giftCardRewards.begin(), giftCardRewards.end());
    if (Outcome r = rewardGoodsRefusal(goods); !r.done) return r;
    markGiftCardClaimed();
    announce(board().receiveGranted(goods));
    return {};
}

}  // namespace lingka
