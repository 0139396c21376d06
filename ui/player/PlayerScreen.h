// The player screen, opened by the character card: the name and realm, how
// many levels remain to the next realm card, the ten final attributes, the
// six equipment slots and the five book slots. A worn piece's slot opens a
// small panel with its attributes, from which it is taken off (its card goes
// back to the board; on a full board it stays worn, "卡池已满").
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "core/EventManager.h"
#include "core/data/PlayerRecord.h"
#include "core/RunData.h"
#include "engine/Button.h"
#include "engine/Routines.h"
#include "ui/player/PlayerView.h"

namespace lingka::engine {
class App;
class Node;
class Text;
}  // namespace lingka::engine

namespace lingka::ui {

class ItemIcon;
class BookSlots;
class PopupFrame;

// One attribute of the player: its label and its final value.
class PlayerAttrRow final : public engine::Node {
public:
    PlayerAttrRow(int attrIdx, engine::Vec2 size);
    void updateAttrData();
    // The value as the row shows it: "9/3秒", "14", "80/120", "12.5%".
    static std::string attrValueText(int attrIdx, const PlayerRecord& p);
    engine::Text& txtAttrValue() { return *txtAttrValue_; }

private:
    int attrIdx_;
    engine::Text* txtAttrValue_;
};

// One equipment slot (eTypeIdx 0 to 5 holds equipment type eTypeIdx + 1):
// the worn piece's icon and name, or the slot's name when nothing is worn.
class EquipmentSlot final : public engine::Button {
public:
    static constexpr engine::Vec2 itemSize{136, 180};

    EquipmentSlot(engine::App& app, int eTypeIdx);
    void updateEquipmentText();
    void onShowPiece();
    bool isWearing() const { return wornPiece_.has_value(); }
    // The slot's name ("武器") when nothing is worn, else the piece's.
    engine::Text& txtSlot() { return *txtSlot_; }
    engine::Text& txtName() { return *txtName_; }

private:
    int eTypeIdx_;
    std::optional<EquipmentRecord> wornPiece_;
    ItemIcon* icon_;
    engine::Text* txtSlot_;
    engine::Text* txtName_;
};

class PlayerScreen final : public PlayerView {
public:
    explicit PlayerScreen(engine::App& app);

    void showView() override;
    void hideView() override;
    void refreshAll() override;
    void updatePlayerAttrs() override;
    void updatePlayerBooks() override;
    // The same as updatePlayerAttrs: every row follows whatever changed.
    void updatePlayerAttr(int) { updatePlayerAttrs(); }
    void showLevelTip();
    void updateEquipmentSlots();

    void OnShowEquipmentPopup(const EquipmentRecord& se);
    void onCloseEquipmentPopup();
    void onTakeOff();
    bool equipmentPopupShown() const { return equipmentPopup_.get() != nullptr; }
    PlayerAttrRow& attrItem(int attrIdx) { return *attrRows_.at(static_cast<std::size_t>(attrIdx)); }
    EquipmentSlot& equipmentSlot(int eTypeIdx) { return *equipmentSlots_.at(static_cast<std::size_t>(eTypeIdx)); }

    bool onBack() override;

private:
    // Pops node in (a little small and clear, then full size), on its own handle.
    void popIn(engine::Node& node, engine::RoutineHandle& handle);

    engine::App& app_;
    PopupFrame* frame_;
    engine::Text* txtName_;
    engine::Text* txtLevelTip_;
    std::array<PlayerAttrRow*, 10> attrRows_{};
    std::array<EquipmentSlot*, 6> equipmentSlots_{};
    BookSlots* books_;
    engine::NodeRef equipmentPopup_;
    EquipmentRecord shownPiece_;
    std::vector<Subscription> subs_;
    engine::RoutineHandle popIn_;
    engine::RoutineHandle panelPopIn_;
};

}  // namespace lingka::ui
