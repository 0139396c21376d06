// 存档管理's export draws the QR code when the code fits in one and says why
// not when it does not; either way the whole code is on the clipboard.
#include <gtest/gtest.h>

#include <random>

#include "core/saves/TransferCode.h"
#include "engine/Text.h"
#include "ui/saves/ExportCodePopup.h"
#include "ui/saves/QrCodeView.h"
#include "tests/ui/ShellFixture.h"

namespace lingka::ui::test {
namespace {

class SavesPopups : public ShellTest {
protected:
    ExportCodePopup& openExport() {
        auto& popup = app->ui().push<ExportCodePopup>(*app);
        app->step();
        return popup;
    }
    bool drawn(const std::string& text) {
        app->drawIfDirty(true);
        for (const auto& t : app->visibleTexts())
            if (t.find(text) != std::string::npos) return true;
        return false;
    }
};

TEST_F(SavesPopups, TheQrCodeIsDrawnWhenTheCodeFitsAndTheClipboardHoldsItWhole) {
    startGame();
    {
        auto& popup = openExport();
        EXPECT_TRUE(popup.hasQrCode());
        ASSERT_TRUE(qrModulesOf(popup.code()));
        EXPECT_EQ(app->platform().clipboardFake->text(), popup.code());
        EXPECT_TRUE(readTransferCode(popup.code()).done);
        EXPECT_TRUE(drawn("存档码已复制到剪贴板"));
        popup.close();
        app->step();
    }
    // A save too rich for any QR version: a name of 4000 characters no packing shrinks much.
    std::mt19937 draw(3);
    std::string name;
    for (int i = 0; i < 4000; ++i) name += static_cast<char>('a' + draw() % 26);
    player().playerName = name;
    auto& popup = openExport();
    EXPECT_GT(popup.code().size(), 4296u);
    EXPECT_FALSE(popup.hasQrCode());
    EXPECT_TRUE(drawn("存档太大，放不进二维码"));
    EXPECT_EQ(app->platform().clipboardFake->text(), popup.code());
    EXPECT_EQ(readTransferCode(popup.code()).record.playerName, name);
}

}  // namespace
}  // namespace lingka::ui::test
