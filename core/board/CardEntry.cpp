/*
 * Reads a board slot's saved text into a CardEntry, builds such text from numbers, and combines
 * the changes that several board rules report. Text is split on dashes and each number is checked
 * for its exact written form and range. The builders send their own text through the same parse,
 * so a value out of range comes back as an inert entry and not as an error. Merging keeps the
 * order of slots and notices and drops repeats.
 */
#include "core/board/CardEntry.h"

#include <algorithm>
#include <charconv>

namespace lingka {

namespace {

// A field as the game writes numbers: decimal digits, no sign, no leading zero.
std::optional<int> canonicalNumber(std::string_view field) {
    if (field.empty() || (field.size() > 1 && field.front() == '0')) return std::nullopt;
    int value = 0;
    const auto* end = field.data() + field.size();
    const auto [ptr, ec] = std::from_chars(field.data(), end, value);
    // An overflowing number sets ec, and a field such as "12x" stops before the end; both are
    // refused whole.
    if (ec != std::errc{} || ptr != end || value < 0) return std::nullopt;
    return value;
}

// Empty fields are kept, so "c-50000-1-" still gives four fields and then fails on the empty last
// one.
std::vector<std::string_view> splitOnDash(std::string_view text) {
    std::vector<std::string_view> fields;
    std::size_t start = 0;
    for (;;) {
        const auto dash = text.find('-', start);
        fields.push_back(text.substr(start, dash == std::string_view::npos ? std::string_view::npos : dash - start));
        if (dash == std::string_view::npos) return fields;
        start = dash + 1;
    }
}

}  // namespace

std::optional<CardKind> cardKindOfType(int cardType) {
    switch (cardType) {
        case 1: return CardKind::map;
        case 2: case 3: case 6: case 7: case 12: case 14: return CardKind::materialStack;
        case 10: return CardKind::medicineStack;
        case 4: case 13: case 15: return CardKind::single;
        case 5: case 8: case 9: case 11: return CardKind::instance;
        default: return std::nullopt;
    }
}

CardEntry CardEntry::parse(std::string_view text) {
    CardEntry entry;
    entry.text = std::string(text);
    if (text == "n") return entry;

    // Inert is set before the checks, so a failed form keeps its text and leaves its number fields
    // at 0.
    entry.kind = CardEntryKind::inert;
    const auto fields = splitOnDash(text);
    if (fields.size() == 2 && fields[0] == "m") {
        const auto menu = canonicalNumber(fields[1]);
        if (menu && *menu >= 70000 && *menu <= 70004) {
            entry.kind = CardEntryKind::menu;
            entry.menuValue = *menu;
        }
    } else if (fields.size() == 4 && fields[0] == "c") {
        const auto type = canonicalNumber(fields[1]);
        const auto ccId = canonicalNumber(fields[2]);
        const auto last = canonicalNumber(fields[3]);
        if (type && ccId && last && *type >= 50000 && *type <= 50014) {
            entry.kind = CardEntryKind::card;
            entry.typeValue = *type;
            entry.ccId = *ccId;
            entry.lastField = *last;
        }
    }
    return entry;
}

CardEntry CardEntry::empty() { return parse("n"); }

CardEntry CardEntry::menu(int menuValue) { return parse("m-" + std::to_string(menuValue)); }

CardEntry CardEntry::card(int typeValue, int ccId, int lastField) {
    return parse("c-" + std::to_string(typeValue) + "-" + std::to_string(ccId) + "-" + std::to_string(lastField));
}

// done is not merged; a caller that combines changes decides it.
void BoardChange::merge(const BoardChange& other) {
    auto addAll = [](std::vector<int>& into, const std::vector<int>& from) {
        for (int slot : from)
            if (std::find(into.begin(), into.end(), slot) == into.end()) into.push_back(slot);
    };
    addAll(rebuilt, other.rebuilt);
    addAll(refreshed, other.refreshed);
    // The first fly card wins and a later one is dropped, as a change can hold just one.
    if (!fly) fly = other.fly;
    for (const BoardNotice& n : other.notices)
        if (std::find(notices.begin(), notices.end(), n) == notices.end()) notices.push_back(n);
}

}  // namespace lingka
