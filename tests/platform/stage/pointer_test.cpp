/*
 * Sends pointer moves, presses and drags to a small scene and checks which clip is reached and
 * which events follow. A press looks for the innermost clip at the point that accepts input, and
 * its events then bubble up to the clips around it while still naming that target. Masks count for
 * hits as they do for painting, unless a clip is unmasked. A drag or scroll goes on from press to
 * release, even when the pointer leaves the clip.
 */
#include "platform/stage/scroll_bar.h"
#include "tests/support/stage_fixture.h"

namespace brindlecove {
namespace {

class Presses : public StageTest {
protected:
    // The dial lies inside the safe, and the light covers both but takes no input. The slots are
    // centred at y = 50, 150 and 250, while their mask ends at 200. The bar reaches from y = 100
    // to 400, with the thumb starting at 150.
    Clip& scene = show("", R"svg(
        <rect width="960" height="540"/>
        <g b:name="safe"><rect x="100" y="100" width="200" height="200"/><rect b:name="dial" x="150" y="150" width="50" height="50"/></g>
        <rect b:name="light" pointer-events="none" width="400" height="400"/>
        <clipPath id="window"><rect x="800" width="100" height="200"/></clipPath>
        <g clip-path="url(#window)"><g b:name="slot{n}" b:repeat="3" b:step="0 100" transform="translate(850 50)" b:hit="-40 -40 80 80"/></g>
        <g b:name="bar" b:hit="600 100 50 300"><g b:name="thumb" transform="translate(625 150)"/></g>)svg");
    Pointer& pointer = stage.pointer();
    std::string log;

    void note(Clip& clip, Event event, const std::string& what) {
        // The handler receives the clip that was hit, so a note on the scene can log the dial's
        // name.
        clip.on(event, owner, [this, what](Clip& target) { log += what + ':' + target.name() + ' '; });
    }
};

TEST_F(Presses, ReachTheInnermostClipThatTakesInput) {
    EXPECT_EQ(nameAt({170, 170}), "dial");
    EXPECT_EQ(nameAt({110, 110}), "safe");
    // With its children's input off, the safe takes the press that the dial would have had.
    scene["safe"].setChildrenInput(false);
    EXPECT_EQ(nameAt({170, 170}), "safe");
    scene["safe"].setVisible(false);
    EXPECT_EQ(nameAt({170, 170}), "scene");
    scene.setInput(false);
    EXPECT_EQ(nameAt({170, 170}), "");
}

TEST_F(Presses, BubbleAndNameTheirTargetAndAHandlerAttachedTwiceRunsOnce) {
    // The clip, event and owner are the same both times, so the second handler must not add a
    // second call.
    for (int twice = 0; twice < 2; ++twice) note(scene, Event::Click, "click");
    note(scene["safe"], Event::Press, "press");
    note(scene["dial"], Event::Over, "over");
    note(scene["dial"], Event::Out, "out");
    note(scene["slot1"], Event::Leave, "leave");
    click({170, 170});
    // The pointer was not over slot1, yet slot1 hears that it left the stage, and before the dial
    // gets its Out.
    pointer.leave();
    EXPECT_EQ(log, "over:dial press:dial click:dial leave:slot1 out:dial ");
}

TEST_F(Presses, EndWithAReleaseWhereverTheyEndButClickOnlyWhereTheyBegan) {
    note(scene, Event::Release, "release");
    note(scene, Event::Click, "click");
    pointer.press({170, 170});
    // The release still goes to the dial, where the press began; being let go elsewhere, it makes
    // no click.
    pointer.move({500, 500});
    pointer.release();
    EXPECT_EQ(log, "release:dial ");
}

TEST_F(Presses, MayRemoveTheirOwnClipWhichIsDestroyedOnlyAfterwards) {
    // A weak pointer observes the clip without keeping it alive, so it can show when the clip is
    // really destroyed.
    const std::weak_ptr<Clip> watched = scene["safe"].weak_from_this();
    scene["dial"].on(Event::Press, [&] {
        scene["safe"].remove();
        log += watched.expired() ? "destroyed " : "kept ";
    });
    // Although the safe is off the stage by then, the same press must still bubble on to the
    // scene.
    note(scene, Event::Press, "press");
    click({170, 170});
    EXPECT_EQ(log, "kept press:dial ");
    EXPECT_TRUE(watched.expired());
}

TEST_F(Presses, DragAsGraspedOrCentredAndOutOfAMaskOnlyWhenUnmasked) {
    EXPECT_EQ(nameAt({850, 250}), "scene") << "the third slot lies outside the mask";
    Clip& slot = scene["slot1"];
    // The slot is grasped 10 right of and 10 below its centre. That offset is kept, so a pointer
    // at 210 puts the centre at 200.
    pointer.press({860, 60});
    pointer.startDrag(slot, false);
    pointer.move({210, 210});
    EXPECT_EQ(slot.bounds().centre(), (Point{200, 200}));
    EXPECT_TRUE(slot.overlaps(scene["dial"]));
    // The slot has been moved here but is still cut off by its mask, so the press goes through to
    // the safe.
    EXPECT_EQ(nameAt({210, 210}), "safe");
    slot.setUnmasked(true);
    EXPECT_EQ(nameAt({210, 210}), "slot1");

    pointer.startDrag(slot, true);
    // A centred drag moves the slot's centre to the pointer as soon as it starts. The release ends
    // it, so the move that follows has no effect.
    pointer.release();
    pointer.move({0, 0});
    EXPECT_EQ(slot.bounds().centre(), (Point{210, 210}));
}

// An unmasked clip in a masked group that holds another masked group.
TEST_F(StageTest, AnUnmaskedClipIsPressedWhereItIsPaintedOverItsWholeGroup) {
    Clip& scene = show("", R"svg(
        <rect width="960" height="540" fill="#000"/>
        <clipPath id="outer"><rect width="500" height="500"/></clipPath>
        <clipPath id="inner"><rect width="100" height="100"/></clipPath>
        <g clip-path="url(#outer)">
          <rect b:name="lifted" x="200" y="200" width="100" height="100" fill="#f00"/>
          <g clip-path="url(#inner)"><rect b:name="small" width="50" height="50" fill="#00f"/></g>
          <rect b:name="later" x="250" y="250" width="100" height="100" fill="#0f0"/>
        </g>)svg");
    EXPECT_TRUE(hasColour({260, 260}, 0x00FF00));
    EXPECT_EQ(nameAt({260, 260}), "later");
    // Both squares cover this point, and the later one lies on top until the first is unmasked,
    // which lifts it above its group.
    scene["lifted"].setUnmasked(true);
    EXPECT_TRUE(hasColour({260, 260}, 0xFF0000));
    EXPECT_EQ(nameAt({260, 260}), "lifted");
    // The small square in the inner group must remain reachable after the lifting.
    EXPECT_EQ(nameAt({10, 10}), "small");
}

TEST_F(Presses, MoveAScrollBarWithinItsTravelHoweverItIsScaled) {
    for (const double scale : {1.0, 0.5}) {
        Clip& bar = scene["bar"];
        bar.setScale(scale);
        std::vector<double> fractions;
        ScrollBar scrollBar(bar, [&](double fraction) { fractions.push_back(fraction); });
        // The thumb travels from 150 to 350, so a press at 200 gives (200 - 150) / 200 = 0.25. The
        // move to 530 is held at 1, and its x is ignored.
        pointer.press(Point{625, 200} * scale);
        pointer.move({100, 530});
        pointer.release();
        // The release has ended the drag, so this move must not report a third fraction.
        pointer.move(Point{625, 100} * scale);
        EXPECT_EQ(fractions, (std::vector{0.25, 1.0})) << scale;
        EXPECT_DOUBLE_EQ(scene["thumb"].toStage().offset().y, 350 * scale);
        // The thumb goes back to the top, so that the next scale measures its travel from the same
        // start.
        scrollBar.setFraction(0);
    }
}

}  // namespace
}  // namespace brindlecove
