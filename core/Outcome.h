// What a player's action did: done, or refused with the message the player
// is shown, in which case nothing changed. A done action may carry a plain
// notice of what happened ("只剩1张" is a refusal in plain style; "产物已满，
// 取出后生产" a notice of a feed that went in). Results that say more (the
// text a realm reveals, the goods a roll dropped) derive from it.
#pragma once

#include <optional>
#include <string>
#include <utility>

#include "core/board/CardEntry.h"

namespace lingka {

struct Outcome {
    bool done = true;
    std::optional<BoardNotice> notice;  // refused: why; done: what the player is told, if anything

    // The refusal's text; nothing when the action was done.
    std::optional<std::string> refusal() const {
        if (done) return std::nullopt;
        return notice ? notice->text : std::string();
    }
};

// A refusal of any result type: refused<RealmOutcome>("已满级").
template <class Result = Outcome>
Result refused(std::string why, bool isWarning = true) {
    Result result{};
    result.done = false;
    result.notice = BoardNotice{std::move(why), isWarning};
    return result;
}

// A refusal the player is not told of: a fault that is only logged.
template <class Result = Outcome>
Result refusedQuietly() {
    Result result{};
    result.done = false;
    return result;
}

}  // namespace lingka
