/*
 * Turns a save's summary into display strings and adds the text lines that show them, so the
 * popups share one wording and one way of fitting text.
 */
#include "ui/saves/SaveTexts.h"

#include "core/TextFormat.h"

namespace lingka::ui::savetext {

engine::Text& addLine(engine::Node& parent, std::string text, const engine::Rect& r, int size, engine::Color colour,
                      engine::HAlign align, std::string name) {
    auto& t = parent.add<engine::Text>(std::move(text), size, std::move(name));
    t.setRect(r);
    t.setAlign(align, engine::VAlign::Middle);
    t.setColor(colour);
    // Whole-number division: size 30 may shrink to 20, size 32 to 21.
    t.setShrinkToFit(size * 2 / 3);
    return t;
}

std::string dateText(std::int64_t unixSeconds) {
    // "2026-01-08 08:00:30" is cut to its first 16 characters, "2026-01-08 08:00"; a shorter text
    // stays whole.
    std::string text = TextFormat::dateTimeText(unixSeconds);
    // The seconds say nothing to a player choosing a backup.
    if (text.size() > 16) text.resize(16);
    return text;
}

std::string realmAndLevel(const SaveSummary& s) { return s.realmTitle + " · " + std::to_string(s.level) + "级"; }

std::string summaryLine(const SaveSummary& s) {
    return s.playerName + " · " + realmAndLevel(s) + " · 灵石 " + TextFormat::largeNumberText(s.stones);
}

}  // namespace lingka::ui::savetext
