// A catalogue card on the board: its tablet by card type, the title, the
// icon, the tier glow and the text of its bottom band (a count for stacking
// cards). A tap opens the card's popup through the popup host; a drop is
// decided by the board model (resolveDrop) and dispatched here.
#pragma once

#include <optional>
#include <string>

#include "core/board/CardEntry.h"
#include "core/data/Tables.h"
#include "ui/cards/DraggableCard.h"

namespace lingka::engine {
class Image;
class Text;
}  // namespace lingka::engine

namespace lingka::ui {

class CatalogueCard : public DraggableCard {
public:
    CatalogueCard(BoardView& pool, int typeValue, bool isMaterialCard, std::string name);

    const int typeValue;           // type value, 50000 to 50014
    const bool isMaterialCard;  // a stacking card: one card stands for the whole stack
    int commonCardId = 0;
    int instanceId = 0;  // unique id of an instance card (the entry's last field)
    std::optional<CommonCard> catalogueCard;
    std::optional<int> popupIndex;  // the popup a tap opens; none for a map

    int poolKey() const override { return typeValue; }
    void recycle() override;

    // Shows catalogue card ccId: tablet, title, icon, glow.
    void setCommonCard(int ccId);
    // The card type's own set-up with the entry's last field (a unique id,
    // the explore-card id or the ccId again).
    virtual void setUp(int lastField) = 0;

protected:
    void onTap() override;
    void dropOn(CardView* target) override;
    // The uiId a tap passes to the popup: the unique id, the realm number for a realm card.
    virtual int popupUid() const { return instanceId; }
    // A material let go over a furnace of its kind, or realm experience over
    // the DaoJi card. True when the card left the board (all of it went in);
    // false sends it back to its slot. A card that feeds nothing goes back
    // (logged).
    virtual bool feedCard(CatalogueCard& target, DropAction action);

    // The bottom band: "数量:{0}" for a stack, or a text of the card's own.
    void showCount(int count);
    void showBand(const std::string& text);
    // The count's pulse of a refreshed stack: 1.5 s of green, swelling twice a second.
    void playCountPulse();

    void setTitle(const std::string& title);
    void setIcon(const std::string& path);

    engine::Image* imgIcon = nullptr;
    engine::Text* txtCardTitle = nullptr;
    engine::Text* txtCount = nullptr;

private:
    engine::Image* tablet_ = nullptr;
    engine::Image* glow_ = nullptr;
    engine::Image* badge_ = nullptr;
    engine::Text* titleShadow_ = nullptr;
    engine::RoutineHandle pulse_;
};

}  // namespace lingka::ui
