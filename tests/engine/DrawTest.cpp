/*
 * Draws small node trees onto a canvas that records calls instead of painting, then checks which
 * texts count as visible and where images land. The first test also follows the dirty flag:
 * drawing clears it and scrolling sets it again.
 */
#include <gtest/gtest.h>

#include "engine/Canvas.h"
#include "engine/Image.h"
#include "engine/ScrollView.h"
#include "engine/Text.h"
#include "engine/UiRoot.h"

namespace lingka::engine {
namespace {

// Writes down what is drawn, with the clip in force.
class RecordingCanvas final : public Canvas {
public:
    // Every character is as wide as the font size, so layout does not depend on any installed
    // font.
    struct Fixed final : TextMeasurer {
        float advance(char32_t, int size, bool) override { return static_cast<float>(size); }
        float lineHeight(int size) override { return static_cast<float>(size); }
    } fixed;
    std::vector<std::string> texts;
    std::vector<Rect> images;
    // Starts with the whole logical screen, so clip() has a value before any push. pushClip stores
    // the intersection with the current clip, so a nested clip can only shrink it, and each push
    // needs its pop.
    std::vector<Rect> clips{{0, 0, kLogicalWidth, kLogicalHeight}};

    void fillRect(const Rect&, Color) override {}
    void strokeRect(const Rect&, Color, float) override {}
    void drawImage(const std::string&, const Rect& r, Color) override { images.push_back(r); }
    void drawImagePart(const std::string&, const Rect&, const Rect& r, Color) override { images.push_back(r); }
    void drawImageSliced(const std::string&, const Rect& r, const Insets&, float, Color) override { images.push_back(r); }
    std::optional<Vec2> imageSize(const std::string&) override { return Vec2{100, 50}; }
    void drawTextSegment(const LaidSegment&, int, Vec2, float, Color) override {}
    TextMeasurer& measurer() override { return fixed; }
    void pushClip(const Rect& r) override { clips.push_back(clips.back().intersection(r)); }
    void popClip() override { clips.pop_back(); }
    Rect clip() const override { return clips.back(); }
    void noteVisibleText(std::string_view t) override { texts.emplace_back(t); }
};

TEST(Draw, OnlyTextsThatAreDrawnCountAsVisible) {
    Scheduler scheduler;
    UiRoot ui(scheduler);
    auto& s = ui.push<Screen>("main");
    // The colour markup must be gone from the recorded text, which reads 灵石:10.
    s.add<Text>("<color=red>灵石</color>:10").setRect({0, 0, 500, 50});
    s.add<Text>("隐藏").setVisible(false);
    auto& faded = s.add<Text>("淡出");
    faded.setRect({0, 100, 500, 50});
    faded.setOpacity(0);
    auto& list = s.add<ScrollView>(false, true);
    list.setRect({0, 200, 500, 100});
    list.setContentSize({500, 400});
    // The list shows 100 units of its 400-high content. At scroll 0 only the row at 0 is inside;
    // at scroll 300 the row at 300 moves to the top and the first one leaves the clip.
    list.content().add<Text>("第一行").setRect({0, 0, 500, 100});
    list.content().add<Text>("第四行").setRect({0, 300, 500, 100});

    RecordingCanvas canvas;
    ui.draw(canvas);
    EXPECT_EQ(canvas.texts, (std::vector<std::string>{"灵石:10", "第一行"}));
    EXPECT_FALSE(ui.dirty());
    list.setScroll({0, 300});
    EXPECT_TRUE(ui.dirty());
    // Texts pile up over draws, so the first frame's entries are dropped before the second.
    canvas.texts.clear();
    ui.draw(canvas);
    EXPECT_EQ(canvas.texts, (std::vector<std::string>{"灵石:10", "第四行"}));
}

TEST(Draw, ImagesKeepTheirProportionsAndFillFromTheLeft) {
    Scheduler scheduler;
    UiRoot ui(scheduler);
    auto& s = ui.push<Screen>("main");
    auto& icon = s.add<Image>("Textures/Icons/currency");
    icon.setRect({0, 0, 200, 200});
    icon.setPreserveAspect(true);  // the image is 100 x 50
    auto& bar = s.add<Image>("Textures/UI/progress_fill");
    bar.setRect({0, 300, 400, 20});
    bar.setFillAmount(0.25f);
    RecordingCanvas canvas;
    ui.draw(canvas);
    ASSERT_EQ(canvas.images.size(), 2u);
    // A 100 x 50 image fits a 200 x 200 box at scale 2, giving 200 x 100, and is centred with (200
    // - 100) / 2 = 50 above it.
    EXPECT_EQ(canvas.images[0], (Rect{0, 50, 200, 100}));
    // A quarter of the 400 width is 100, with the left edge in place.
    EXPECT_EQ(canvas.images[1], (Rect{0, 300, 100, 20}));
}

}  // namespace
}  // namespace lingka::engine
