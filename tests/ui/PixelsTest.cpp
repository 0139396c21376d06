// Speed never changes the look: the screen drawn the fast way (prepared
// copies, text made in its colour, only the changed regions repainted) is
// held to the same screen drawn the plain way, in full, every copy scaled and
// tinted as it is drawn. Allowed: the odd level of rounding in a blend, never
// a difference a player could see.
#include <cstdlib>

#include "ShellFixture.h"

namespace lingka::ui::test {
namespace {

struct Difference {
    int worst = 0;            // the largest difference of one channel, 0..255
    double visibleShare = 0;  // the share of pixels off by more than a few levels
};

Difference compare(const std::vector<std::uint32_t>& a, const std::vector<std::uint32_t>& b) {
    Difference d;
    if (a.size() != b.size() || a.empty()) return {255, 1};
    std::size_t visible = 0;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (a[i] == b[i]) continue;
        int pixelWorst = 0;
        for (int shift = 0; shift < 32; shift += 8)
            pixelWorst = std::max(pixelWorst, std::abs(static_cast<int>((a[i] >> shift) & 0xFF) -
                                                       static_cast<int>((b[i] >> shift) & 0xFF)));
        d.worst = std::max(d.worst, pixelWorst);
        if (pixelWorst > 6) ++visible;
    }
    d.visibleShare = static_cast<double>(visible) / static_cast<double>(a.size());
    return d;
}

class PixelsTest : public ShellTest {
protected:
    // The frame as it stands drawn plainly in full, then fast (twice, so that
    // what is prepared on a second sighting is used), with nothing moving between.
    std::pair<std::vector<std::uint32_t>, std::vector<std::uint32_t>> plainAndFast() {
        app->setReferenceDrawing(true);
        app->drawIfDirty(true);
        auto plain = app->readPixels();
        app->setReferenceDrawing(false);
        for (int i = 0; i < 3; ++i) app->drawIfDirty(true);
        return {std::move(plain), app->readPixels()};
    }

    // The frame as the game last drew it (regions repainted over earlier
    // frames) against the same state drawn plainly in full.
    void expectRepaintedLikeWhole(const char* what) {
        const auto drawn = app->readPixels();
        app->setReferenceDrawing(true);
        app->drawIfDirty(true);
        const Difference d = compare(app->readPixels(), drawn);
        app->setReferenceDrawing(false);
        EXPECT_LT(d.visibleShare, 0.0005) << what << ": worst channel difference " << d.worst;
        EXPECT_LE(d.worst, 40) << what;
    }

    void expectSameLook(const char* what) {
        const auto [plain, fast] = plainAndFast();
        const Difference d = compare(plain, fast);
        EXPECT_LT(d.visibleShare, 0.0005) << what << ": worst channel difference " << d.worst;
        EXPECT_LE(d.worst, 40) << what;
    }
};

TEST_F(PixelsTest, TheMainScreenAndAPopupLookTheSameDrawnFast) {
    startGame();
    wait(0.5);
    expectSameLook("main screen");
    app->backKey();  // the exit question, over the main screen
    wait(0.5);
    expectSameLook("popup");
}

TEST_F(PixelsTest, TheFullBoardWithGoodsFlyingLooksTheSameDrawnFast) {
    hooks = makeGameHooks();
    app->setHooks(hooks.get());
    hooks->startBench(*app);
    wait(0.7);  // fly cards on their way
    expectSameLook("full board");
}

TEST_F(PixelsTest, FramesThatRepaintOnlyWhatChangedAddUpToTheWholeFrame) {
    hooks = makeGameHooks();
    app->setHooks(hooks.get());
    hooks->startBench(*app);
    app->setPixelsEveryFrame(true);
    wait(1.3);  // goods flying, counts changing, workshop countdowns ticking
    expectRepaintedLikeWhole("full board");
    app->backKey();
    wait(0.5);
    expectRepaintedLikeWhole("popup opened");
    app->backKey();
    wait(0.5);
    expectRepaintedLikeWhole("popup closed");
    ASSERT_TRUE(hooks->revealSlot(*app, 70).centre);
    wait(0.5);
    expectRepaintedLikeWhole("board scrolled");
}

TEST_F(PixelsTest, AnIdleMainScreenRepaintsOnlyWhatChangesAndPresentsNothingElse) {
    startGame();
    app->setPixelsEveryFrame(true);
    wait(1);
    app->drawIfDirty(true);
    double largest = 0;
    int presented = 0, frames = 0;
    for (; frames < 60 * 6; ++frames) {
        if (!app->frame(engine::kFrameSeconds, engine::kFrameSeconds)) continue;
        if (app->lastRepaintedShare() > 0) ++presented;
        largest = std::max(largest, app->lastRepaintedShare());
    }
    // The clock and the energy countdown change; the rest of the screen stays.
    EXPECT_GT(presented, 0);
    EXPECT_LT(presented, frames / 10);
    EXPECT_LT(largest, 0.05);
    expectRepaintedLikeWhole("idle main screen");
}

}  // namespace
}  // namespace lingka::ui::test
