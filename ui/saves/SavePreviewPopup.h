// What an import or a restore would bring, beside the current save (name,
// realm, level, stones, date), before anything changes: confirmed, the
// current save is kept as a backup and the new one put in place.
#pragma once

#include "core/EventManager.h"
#include "core/saves/SaveTransfer.h"
#include "ui/kit/FramedPopup.h"
#include "ui/saves/SavesPopup.h"

namespace lingka::engine {
class Text;
}

namespace lingka::ui {

class SavePreviewPopup final : public FramedPopup {
public:
    enum class From { code, backup };
    SavePreviewPopup(ReplaceSave replace, SaveCandidate candidate, From from);

    void onConfirm();
    const SaveCandidate& candidate() const { return candidate_; }

private:
    void refreshCurrent();
    ReplaceSave replace_;
    SaveCandidate candidate_;
    From from_;
    std::vector<engine::Text*> currentColumn_;
    std::vector<Subscription> subscriptions_;
};

}  // namespace lingka::ui
