// The game-wide event hub. Rules and views that changed something raise a
// named event; the screens that care subscribe while they are visible. Each
// event is an Event<payload...>: subscribe() returns a Subscription that
// unsubscribes when reset or destroyed, and the hub's call... methods raise.
//
// Raising is a synchronous loop over the handlers in the order they were
// added. A handler removed during a raise is not called later in that raise;
// one added during a raise runs from the next raise on. Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/board/CardEntry.h"
#include "core/data/PlayerRecord.h"
#include "core/Singleton.h"
#include "core/data/Tables.h"

namespace lingka {

// One handler's place on an event. Move-only; unsubscribes on reset() or
// destruction, and is harmless after the event itself is gone.
class Subscription {
public:
    Subscription() = default;
    Subscription(Subscription&& other) noexcept : cancel_(std::exchange(other.cancel_, {})) {}
    Subscription& operator=(Subscription&& other) noexcept {
        if (this != &other) {
            reset();
            cancel_ = std::exchange(other.cancel_, {});
        }
        return *this;
    }
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    ~Subscription() { reset(); }

    void reset() {
        if (auto cancel = std::exchange(cancel_, {})) cancel();
    }
    bool active() const { return static_cast<bool>(cancel_); }

private:
    template <class...>
    friend class Event;
    explicit Subscription(std::function<void()> cancel) : cancel_(std::move(cancel)) {}
    std::function<void()> cancel_;
};

// A multicast list of handlers taking the payload `Ts...` (by const reference).
template <class... Ts>
class Event {
public:
    using Handler = std::function<void(const Ts&...)>;

    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    // Adding the same function twice makes it run twice per raise.
    [[nodiscard]] Subscription subscribe(Handler handler) {
        auto entry = Entry{std::make_shared<Handler>(std::move(handler)), std::make_shared<bool>(true)};
        auto list = std::make_shared<List>(*state_->list);
        list->push_back(entry);
        state_->list = std::move(list);
        std::weak_ptr<State> weak = state_;
        std::weak_ptr<bool> live = entry.live;
        return Subscription([weak, live] {
            auto flag = live.lock();
            if (!flag) return;
            *flag = false;  // a raise in progress skips it from now on
            if (auto state = weak.lock()) {
                auto list = std::make_shared<List>();
                for (const auto& e : *state->list)
                    if (e.live != flag) list->push_back(e);
                state->list = std::move(list);
            }
        });
    }

    // The payload is copied once, so a handler that changes the source of an
    // argument cannot change what later handlers see.
    void raise(Ts... args) const {
        const std::shared_ptr<const List> snapshot = state_->list;
        for (const auto& e : *snapshot)
            if (*e.live) (*e.handler)(args...);
    }

    std::size_t handlerCount() const { return state_->list->size(); }

private:
    struct Entry {
        std::shared_ptr<Handler> handler;
        std::shared_ptr<bool> live;  // false once unsubscribed
    };
    using List = std::vector<Entry>;
    struct State {
        // Replaced whole on every change; a raise keeps its own snapshot.
        std::shared_ptr<const List> list = std::make_shared<const List>();
    };
    std::shared_ptr<State> state_ = std::make_shared<State>();
};

class EventManager : public Singleton<EventManager> {
public:
    EventManager() = default;

    // Payload names are those of the raisers below. A slot is an index into
    // the card pool; ccId is a catalogue id.
    Event<> showGameStory;
    Event<> startMainGame;
    Event<> changePlayerName;
    Event<> updateHUDCurrency;
    Event<> updateHUDEnergy;
    Event<> updateHUDExp;
    Event<std::string> showAttrsTipPopup;
    Event<std::string, bool> showWarningPopup;
    Event<> showBugWarningPopup;
    Event<> playerLevelUpgrade;
    Event<bool> playerAutoExp;
    Event<int> pressedMenu;
    Event<bool> showPlayerView;
    Event<int, int, int, int> showCardPopup;
    Event<> closeCardPopup;
    Event<bool> toggleCloseButton;
    Event<int, bool> toggleAutoLearnBook;
    Event<> updateStorageRing;
    Event<int, NPCData, bool> exploreCardBattle;
    Event<int, bool> battleOver;
    Event<int, int, int, int, int> showGoodsDetail;
    Event<EquipmentRecord> showEquipmentPopup;
    Event<int> updateBookLevel;
    Event<int> updatePlayerAttrById;
    Event<int> completeLearnBook;
    Event<int> useMaterialByType;
    Event<int> useMedicineByType;
    Event<int, int, int> showRewardDetail;
    Event<float> changeBGMVolume;
    Event<float> changeSoundsVolume;
    Event<BoardChange> boardChanged;

    void callShowGameStory() { showGameStory.raise(); }
    void callStartMainGame() { startMainGame.raise(); }
    void callChangePlayerName() { changePlayerName.raise(); }
    void callUpdateHUDCurrency() { updateHUDCurrency.raise(); }
    void callUpdateHUDEnergy() { updateHUDEnergy.raise(); }
    void callUpdateHUDExp() { updateHUDExp.raise(); }
    // aType: tip kind, e.g. "at_playerupgrade".
    void callShowAttrsTipPopup(const std::string& aType) { showAttrsTipPopup.raise(aType); }
    // isWarning: red warning style; otherwise a plain notice.
    void callShowWarningPopup(const std::string& wMsg, bool isWarning) { showWarningPopup.raise(wMsg, isWarning); }
    void callShowBugWarningPopup() { showBugWarningPopup.raise(); }
    void callPlayerLevelUpgrade() { playerLevelUpgrade.raise(); }
    void callPlayerAutoExp(bool isAuto) { playerAutoExp.raise(isAuto); }
    // menuId: menu value 70000 to 70004.
    void callPressedMenu(int menuId) { pressedMenu.raise(menuId); }
    void callShowPlayerView(bool isShow) { showPlayerView.raise(isShow); }
    // popupIndex: which card popup; uiId: the card's unique id, or the realm number for a realm card.
    void callShowCardPopup(int popupIndex, int ccId, int boardSlot, int uiId) {
        showCardPopup.raise(popupIndex, ccId, boardSlot, uiId);
    }
    void callCloseCardPopup() { closeCardPopup.raise(); }
    void callToggleCloseButton(bool isActive) { toggleCloseButton.raise(isActive); }
    // pIdx: book slot 0 to 4.
    void callToggleAutoLearnBook(int pIdx, bool isOn) { toggleAutoLearnBook.raise(pIdx, isOn); }
    void callUpdateStorageRing() { updateStorageRing.raise(); }
    void callExploreCardBattle(int ecId, const NPCData& cntNPC, bool isBoss) {
        exploreCardBattle.raise(ecId, cntNPC, isBoss);
    }
    void callBattleOver(int ecId, bool isPlayerWin) { battleOver.raise(ecId, isPlayerWin); }
    void callShowGoodsDetail(int ccId, int num, int price, int shopIdx, int pNum) {
        showGoodsDetail.raise(ccId, num, price, shopIdx, pNum);
    }
    void callShowEquipmentPopup(const EquipmentRecord& cntSE) { showEquipmentPopup.raise(cntSE); }
    void callUpdateBookLevel(int pIdx) { updateBookLevel.raise(pIdx); }
    // aIdx: attribute index; the player screen refreshes them all anyway.
    void callUpdatePlayerAttrById(int aIdx) { updatePlayerAttrById.raise(aIdx); }
    void callCompleteLearnBook(int pIdx) { completeLearnBook.raise(pIdx); }
    // aIdx: 2 health or 3 experience.
    void callUseMaterialByType(int aIdx) { useMaterialByType.raise(aIdx); }
    // aIdx: pill effect type.
    void callUseMedicineByType(int aIdx) { useMedicineByType.raise(aIdx); }
    void callShowRewardDetail(int rType, int rIdx, int claimed) { showRewardDetail.raise(rType, rIdx, claimed); }
    // vValue: 0 to 1.
    void callChangeBGMVolume(float vValue) { changeBGMVolume.raise(vValue); }
    void callChangeSoundsVolume(float vValue) { changeSoundsVolume.raise(vValue); }
    // A rule changed the board (goods arrived, sold, used, worn; a card
    // granted, put away or taken out): the board view draws what it names.
    void callBoardChanged(const BoardChange& change) { boardChanged.raise(change); }
};

}  // namespace lingka
