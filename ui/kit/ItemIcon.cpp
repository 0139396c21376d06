#include "ui/kit/ItemIcon.h"

#include "core/RunData.h"
#include "engine/App.h"
#include "engine/Image.h"
#include "ui/kit/Theme.h"
#include "ui/cards/CardLayout.h"

namespace lingka::ui {

using namespace engine;

ItemIcon::ItemIcon(App& app, std::string n) : Node(std::move(n)), app_(app) {
    frame_ = &add<Image>(theme::img::itemFramePlain, "frame");
    frame_->fillParent();
    icon_ = &add<Image>("", "icon");
    // The icon sits inside the frame's border, as on the kit's frames.
    icon_->setAnchoring({{0.14f, 0.14f}, {0.86f, 0.86f}, {0, 0}, {0, 0}, {0, 0}});
    icon_->setPreserveAspect(true);
}

void ItemIcon::setCard(int ccId) {
    ccId_ = ccId;
    const CommonCard* card = RunData::getCommonCardById(ccId);
    frame_->setPath(card ? theme::itemFrame(card->cardType) : std::string(theme::img::itemFramePlain));
    // A missing sprite leaves the frame empty rather than showing a wrong picture.
    icon_->setPath(card ? cardlayout::iconPath(app_.assets(), *card) : std::string());
}

Text& addLabel(Node& parent, std::string text, const Rect& r, int fontSize, Color color, HAlign h, VAlign v,
               std::string name) {
    auto& t = parent.add<Text>(std::move(text), fontSize, std::move(name));
    t.setRect(r);
    t.setAlign(h, v);
    t.setColor(color);
    return t;
}

}  // namespace lingka::ui
