/*
 * Drives one five-frame scene through its views and compares a log of what ran, in order. Entering
 * a frame puts its clips in place, runs the steps registered for it and then announces the new
 * clips. Timers and tweens run on stage time, which advances by wait, and they end with their
 * owner. Most tests append words to the shared log, so its text proves both order and count.
 */
#include "platform/stage/tween.h"
#include "tests/support/stage_fixture.h"

namespace brindlecove {
namespace {

// This is 1/24 second rounded up to a whole microsecond, so that waiting one tick does not fall
// just short of it.
constexpr Duration tick = 41667us;

class Frames : public StageTest {
protected:
    // The door belongs to the room view and the safe to the close-up; the inventory names no view
    // and so stays through changes of frame.
    Clip& scene = show(R"(b:frames="5" b:labels="room=2 closeUp=3")", R"(
        <g b:name="inventory" b:frames="9"/>
        <g b:name="door" b:frames="4" b:on="room"><g b:name="knob"/></g>
        <g b:name="safe" b:on="closeUp"/>)");
    std::string log;

    Action note(const std::string& what) {
        return [this, what] { log += what + ' '; };
    }
    void noteAdded() {
        scene.on(Event::Added, owner, [this](Clip& added) { log += added.name() + ' '; });
    }
};

TEST_F(Frames, AStepRunsWithItsChildrenInPlaceAndBeforeTheyAreAnnounced) {
    noteAdded();
    // The step already finds the knob, yet it logs before either Added event; the door is then
    // announced before the knob inside it.
    scene.onFrame("room", [&] { log += scene.find("door.knob") ? "step " : "early "; });
    scene.show("room");
    EXPECT_EQ(log, "step door knob ");
}

TEST_F(Frames, AViewsClipsAreMadeAnewWhileTheOthersLiveOn) {
    scene.show("room");
    scene["door"].show(3);
    scene["inventory"].show(7);
    // The timer hangs on the door's owner, so leaving the room before the second is up must cancel
    // it.
    stage.after(1s, scene["door"].owner(), note("timer"));
    scene.show("closeUp");
    scene.show("room");
    wait(2s);

    EXPECT_EQ(scene["door"].frame(), 1);
    EXPECT_EQ(scene["inventory"].frame(), 7);
    EXPECT_EQ(log, "");
}

// What code does at removal must see the whole of what leaves, and be done before it goes.
TEST_F(Frames, CodeOnAClipThatLeavesIsToldOnceWhenAllThatLeavesIsOff) {
    struct Watcher : Behaviour {
        Clip& watched;
        std::string& notes;
        Watcher(Clip& clip, std::string& log) : watched(clip), notes(log) {}
        // The knob looks at its parent, the door, which must already be marked as removed when the
        // knob is told.
        void onRemoved() override { notes += watched.parent()->removed() ? "told " : "early "; }
    };
    scene.show("room");
    scene["door"]["knob"].attach(std::make_unique<Watcher>(scene["door"]["knob"], log));
    scene.show("closeUp");
    // The second visit makes a new knob without a watcher, so leaving again must add nothing to
    // the log.
    scene.show("room");
    scene.show("closeUp");
    EXPECT_EQ(log, "told ");
}

TEST_F(Frames, AStepMayJumpAndWhatItLeftIsNeverAnnounced) {
    noteAdded();
    // The jump abandons the room at its first step: the second step is skipped, and the door and
    // knob are gone before they could be announced.
    scene.onFrame("room", [&] { scene.show("closeUp"); });
    scene.onFrame("room", note("late"));
    scene.playFrom("room");
    wait(1s);
    EXPECT_EQ(scene.label(), "closeUp");
    EXPECT_EQ(log, "safe ");
}

TEST_F(Frames, PlayingOnFromARestingFrameDoesNotRerunItsStepAndEndsOnTheLast) {
    scene.onFrame(2, [&] {
        scene.stop();
        log += "rest ";
    });
    scene.play();
    wait(1s);
    // If the step ran again it would stop the scene on frame 2. Two ticks bring it to 4, and it
    // then rests on 5.
    scene.playFrom(2);
    wait(2 * tick);
    EXPECT_EQ(scene.frame(), 4);
    wait(1s);
    EXPECT_EQ(scene.frame(), 5);
    EXPECT_EQ(log, "rest ");
    EXPECT_FALSE(stage.nextDue()) << "a still stage must let the window sleep";
}

TEST_F(Frames, WhatTheArtLacksIsALoudError) {
    EXPECT_THROW(scene["door"], ArtError);
    // The scene starts on frame 1, where neither the door nor the safe exists.
    EXPECT_THROW(scene.show("cellar"), ArtError);
    EXPECT_THROW(scene.show(6), ArtError);
    EXPECT_THROW(scene["inventory"].setText("1"), ArtError);
}

TEST_F(Frames, AtTickRateZeroClipsStandStillAndTimersGoOn) {
    scene.play();
    stage.setTickRate(0);
    stage.after(100ms, owner, note("timeout"));
    stage.every(400ms, owner, note("interval"));
    // One second holds the timeout at 100 ms and the intervals at 400 and 800 ms; the next would
    // fall at 1,200.
    wait(1s);
    EXPECT_EQ(scene.frame(), 1);
    EXPECT_EQ(log, "timeout interval interval ");

    // The scene was still set to play, so the new rate alone gets it moving.
    stage.setTickRate(24);
    wait(tick);
    EXPECT_EQ(scene.frame(), 2);
}

TEST_F(Frames, AnIntervalThatCancelsItsOwnerRunsNoMore) {
    stage.every(1s, owner, [&] {
        owner.cancel();
        // The callback still uses its captures after cancelling its owner, so it must not be
        // destroyed while it runs.
        log += "once";
    });
    wait(5s);
    EXPECT_EQ(log, "once");
}

TEST_F(Frames, TweensEaseArriveOnTimeAndDieWithTheirOwner) {
    Clip& moved = scene["inventory"];
    // Halfway in time, the quadratic gives 1 - 0.5² = 0.75 of the 100 units and the exponential 1
    // - 2⁻⁵ = 0.96875.
    for (const auto& [easing, halfway] : {std::pair{Easing::QuadraticOut, 75.0}, {Easing::ExponentialOut, 96.875}}) {
        moved.setPosition({});
        tween(moved, {.position = Point{100, 0}, .scale = 0.5, .time = 1s, .easing = easing}, owner, note("there"));
        wait(500ms);
        EXPECT_NEAR(moved.position().x, halfway, 0.01);
        wait(500ms);
        EXPECT_EQ(moved.position().x, 100);
    }
    tween(moved, {.position = Point{}, .time = 1s}, owner, note("cancelled"));
    // Cancelling leaves the clip where it was, at 100, and the finishing action does not run.
    owner.cancel();
    wait(2s);
    EXPECT_EQ(moved.position().x, 100);
    EXPECT_EQ(log, "there there ");
}

}  // namespace
}  // namespace brindlecove
