/*
 * Lays out the lower part of a drawing popup and runs what follows a draw. A button calls the
 * subclass's onNormalDraw or onVideoDraw; a granted draw reaches showOutcome, which sends the
 * notices, starts the reveal and lets the subclass redraw its rows when the text is complete. A
 * video draw goes through playVideo first, since the popup may close before the clip ends.
 */
#include "ui/realms/RevealRealmPopup.h"

#include "engine/App.h"
#include "engine/Button.h"
#include "engine/Image.h"
#include "ui/shell/AudioManager.h"
#include "ui/kit/Theme.h"
#include "ui/realms/RealmKit.h"
#include "ui/realms/RealmVideo.h"

namespace lingka::ui {

using namespace engine;

namespace {
constexpr float bodyW = 848;
}  // namespace

RevealRealmPopup::RevealRealmPopup(App& app, const Look& look) : PopupFrame(look.title, look.size, 0, look.name) {
    Node& b = body();
    // The layout hangs from top. With 500, the divider is at 460, the box spans 500 to 900, the
    // buttons start at 950, the count lines at 1080 and the hint at 1170.
    const float top = look.outcomeTop;
    auto& rule = b.add<Image>(theme::img::divider, "divider");
    rule.setRect({124, top - 40, 600, 24});
    txtResult_ = &realmkit::outcomeBox(b, {0, top, bodyW, 400}, look.placeholder);
    normalBtn_ = &realmkit::actionButton(b, look.normalLabel, {34, top + 450, 360, 120}, true, "normalBtn",
                                         [this] { onNormalDraw(); });
    videoBtn_ = &realmkit::actionButton(b, look.videoLabel, {454, top + 450, 360, 120}, false, "adBtn",
                                     [this] { onVideoDraw(); });
    txtNormalCost_ = &realmkit::label(b, "", {0, top + 580, bodyW / 2, 60}, theme::fontSmall, theme::textBody,
                                      HAlign::Center, "txtNormalCost");
    txtVideoTimes_ = &realmkit::label(b, "", {bodyW / 2, top + 580, bodyW / 2, 60}, theme::fontSmall, theme::textBody,
                                   HAlign::Center, "txtADTimes");
    if (!look.hint.empty())
        realmkit::label(b, look.hint, {0, top + 670, bodyW, 60}, theme::fontSmall, theme::inkSoft, HAlign::Center, "hint");
    // Built last because it takes the result text and both buttons. The labels are passed again so
    // that they can be restored after the busy label.
    reveal_ = std::make_unique<RevealText>(
        app.scheduler(), *txtResult_,
        std::vector<RevealText::ActionButton>{{normalBtn_, look.normalLabel}, {videoBtn_, look.videoLabel}}, look.busyLabel);
}

void RevealRealmPopup::showOutcome(const std::string& text) {
    AudioManager::instance().PlayExtraLevelSound();
    realmkit::attrsChanged();
    refreshLabels();
    reveal_->start(text, [this] {
        refreshRows();
        refreshLabels();
    });
}

void RevealRealmPopup::playVideo(const Outcome& refusal, std::function<RealmOutcome()> reward) {
    NodeRef self = ref();
    playRealmVideo(refusal, [self, reward = std::move(reward)] {
        // The reward is claimed before the popup is looked up, so closing the popup during the
        // clip does not lose the draw.
        const RealmOutcome outcome = reward();
        // showOutcome sends attrsChanged itself; when the popup is gone, the last branch sends it
        // so that the HUD still follows.
        auto* popup = static_cast<RevealRealmPopup*>(self.get());
        if (!outcome.done)
            realmkit::warn(*outcome.refusal());
        else if (popup)
            popup->showOutcome(outcome.text);
        else
            realmkit::attrsChanged();
    });
}

}  // namespace lingka::ui
