// The blueprint popup: what the blueprint makes, each material it needs
// with how many are held, completing it (the card turns into its product in
// the same slot) and selling it.
#pragma once

#include "ui/goods/GoodsPopup.h"

namespace lingka::ui {

class BlueprintPopup final : public GoodsPopup {
public:
    BlueprintPopup(engine::App& app, int ccId, int uniqueId);

    void onComplete();
    void onSell();

private:
    const int ccId_;
    const int uniqueId_;
};

}  // namespace lingka::ui
