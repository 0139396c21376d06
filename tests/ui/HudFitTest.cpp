// Every HUD text fits its box at every value the game reaches: the longest
// titles, experience and stones in the hundreds of millions, full energy.
// The gift-code field holds the longest entry it takes.
#include "ShellFixture.h"
#include "engine/Text.h"
#include "engine/TextInput.h"
#include "ui/shell/SettingsPopup.h"

namespace lingka::ui::test {
namespace {

using HudFitTest = ShellTest;

TEST_F(HudFitTest, EveryHudTextFitsItsBoxAtTheLargestValues) {
    startGame();
    struct Case {
        const char* title;
        // Experience is a double because the second case goes past two million million, far beyond
        // an int. There the current value also exceeds the one needed for the upgrade.
        double exp, upgradeExp;
        int stones, energy, maxEnergy;
    };
    const Case cases[] = {
        {"炼气大圆满", 99999950, 99999950, 10000000, 200, 200},
        {"散仙·大圆满", 2.1e12, 9.9e11, 100000000, 999, 1000},
        {"淬体一重", 0, 100, std::numeric_limits<int>::max(), std::numeric_limits<int>::max(), std::numeric_limits<int>::max()},
    };
    auto& events = EventManager::instance();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        PlayerRecord& p = player();
        p.levelTitle = c.title;
        p.currentExp = c.exp;
        p.upgradeExp = c.upgradeExp;
        p.mainCurrency = c.stones;
        p.currentEnergy = c.energy;
        p.maxEnergy = c.maxEnergy;
        // The record is written directly, so these three events are what makes the HUD take up the
        // level and experience, the energy and the currency.
        events.callPlayerLevelUpgrade();
        events.callUpdateHUDEnergy();
        events.callUpdateHUDCurrency();
        wait(0.1);
        for (const char* name : {"txtLevel", "txtExp", "txtEnergy", "txtCurrency", "txtGameTime"}) {
            auto* text = dynamic_cast<engine::Text*>(main().find(name));
            ASSERT_NE(text, nullptr) << name;
            // Measured with the app's own fonts, in both directions, as a text that wraps could
            // fit the width and still be too high.
            const engine::TextLayout& laid = text->layout(app->fonts());
            EXPECT_LE(laid.width, text->size().x) << name << ": " << text->plain();
            EXPECT_LE(laid.height, text->size().y) << name << ": " << text->plain();
            // Shrinking a text until it fits is allowed, but not below 18, where the box checks
            // alone would still pass.
            EXPECT_GE(text->drawnFontSize(app->fonts()), 18) << name;
        }
    }
}

TEST_F(HudFitTest, TheGiftCodeFieldHoldsItsLongestEntryInsideItsBox) {
    startGame();
    main().onOpenSettings();
    auto* field = dynamic_cast<engine::TextInput*>(main().settings().find("giftCodeInput"));
    ASSERT_NE(field, nullptr);
    auto* shown = dynamic_cast<engine::Text*>(field->find("text"));
    ASSERT_NE(shown, nullptr);
    // Three kinds of glyph: a wide Latin letter, a Chinese character and a digit. The entry is
    // built glyph by glyph, because "灵" takes several bytes in UTF-8.
    for (const std::string glyph : {"W", "灵", "8"}) {
        std::string entry;
        for (std::size_t i = 0; i < field->maxLength; ++i) entry += glyph;
        field->setValue(entry);
        // One unit of slack for rounding in the measured width.
        EXPECT_LE(shown->layout(app->fonts()).width, shown->size().x + 1) << entry;
    }
    field->setValue("");
}

}  // namespace
}  // namespace lingka::ui::test
