/*
 * Paints one shared scene and checks the result by the colour at chosen points or by the rectangle
 * that a repaint covered. The fixture builds the scene anew for each test, which then changes a
 * clip or moves the pointer. Successive paints build on the earlier picture, so a damage rectangle
 * that is too small would leave old pixels behind.
 */
#include "tests/support/stage_fixture.h"

namespace brindlecove {
namespace {

class Painting : public StageTest {
protected:
    Clip& scene = show(R"(b:frames="12")", R"svg(
        <rect width="960" height="540" fill="#00f"/>
        <rect b:name="door" x="100" y="100" width="100" height="100" fill="#f00" b:pivot="150 150" b:keys="1: turn 0; 12: move 300 90 turn 70 fade .5"/>
        <clipPath id="round"><circle cx="700" cy="200" r="50"/></clipPath>
        <g clip-path="url(#round)"><rect b:name="item" x="600" y="100" width="200" height="200" fill="#0f0"/></g>
        <g b:name="button" b:button="" b:hit="0 400 100 100">
          <rect b:look="up" y="400" width="100" height="100" fill="#000"/>
          <rect b:look="over" y="400" width="100" height="100" fill="#888"/>
          <rect b:look="down" y="400" width="100" height="100" fill="#fff"/>
        </g>
        <b:field b:name="clock" x="300" y="10" width="100" height="30" size="20" fill="#fff" outline="#000">00:00</b:field>)svg");
};

TEST_F(Painting, RepaintsOnlyWhatChangedEvenAtTickRateZero) {
    EXPECT_EQ(paint(), designArea);
    EXPECT_TRUE(paint().empty());

    stage.setTickRate(0);
    scene["clock"].setText("00:01");
    const Rect damage = paint();
    // The point is the middle of the clock's box, which covers 3,000 square units. The limit below
    // leaves room for a margin but is far from the 518,400 of the full scene.
    EXPECT_TRUE(damage.contains({350, 25}));
    EXPECT_LT(damage.width * damage.height, 10'000);
    EXPECT_TRUE(paint().empty());
}

TEST_F(Painting, PieceByPieceGivesThePictureThatOnePaintingGives) {
    scene["door"].setGlow(Glow{.blur = {10, 8}, .strength = 2});
    // A step of 42 ms is just over 1/24 second, so at that tick rate the door is painted about
    // once a frame, turning, moving and fading.
    for (scene.play(); scene.playing(); wait(42ms)) paint();
    scene["item"].bringToFront();
    scene["clock"].setText("9");
    paint();

    // A painter without history draws the final state in one go. Equal pixels prove that the
    // piecemeal repaints missed nothing.
    Painter fresh(Locations::standard().font());
    fresh.paint(stage.root(), 960, 540);
    EXPECT_TRUE(fresh.canvas().pixels == painter.canvas().pixels);
}

TEST_F(Painting, MasksAllButUnmaskedClips) {
    EXPECT_TRUE(hasColour({700, 200}, 0x00FF00));
    // This point is 45 left of and 45 above the circle's centre, so about 64 away: inside the item
    // but beyond the radius of 50.
    EXPECT_TRUE(hasColour({655, 155}, 0x0000FF));
    scene["item"].setUnmasked(true);
    EXPECT_TRUE(hasColour({655, 155}, 0x00FF00));
}

TEST_F(Painting, GlowsOutsideOrInsideUntilItIsTakenOff) {
    // The door's left edge is at x = 100, so the two points lie 2 outside and 1 inside it.
    const Point outside{98, 150};
    const Point inside{101, 150};
    scene["door"].setGlow(Glow{.blur = {10, 10}, .strength = 9});
    EXPECT_TRUE(hasColour(outside, 0xFFFFFF));
    EXPECT_TRUE(hasColour(inside, 0xFF0000));
    scene["door"].setGlow(Glow{.blur = {10, 10}, .strength = 9, .inner = true});
    EXPECT_TRUE(hasColour(outside, 0x0000FF));
    EXPECT_TRUE(hasColour(inside, 0xFFFFFF));
    scene["door"].setGlow({});
    EXPECT_TRUE(hasColour(inside, 0xFF0000));
}

TEST_F(Painting, ShowsAButtonsLooks) {
    const Point middle{50, 450};
    EXPECT_TRUE(hasColour(middle, 0x000000));
    stage.pointer().move(middle);
    EXPECT_TRUE(hasColour(middle, 0x888888));
    EXPECT_TRUE(stage.pointer().hand());
    stage.pointer().press(middle);
    EXPECT_TRUE(hasColour(middle, 0xFFFFFF));
    // Leaving while the button is still held must bring back the first look, without a release.
    stage.pointer().leave();
    EXPECT_TRUE(hasColour(middle, 0x000000));
}

}  // namespace
}  // namespace brindlecove
