/*
 * Tests how a target's name or point becomes a place to press, using a small room whose clips
 * overlap. Most checks go full circle: they press the point that was chosen and ask the stage's
 * pointer which clip it hit.
 */
#include "tools/drive/targets.h"

#include <gtest/gtest.h>

namespace brindlecove {
namespace {

class TargetsTest : public testing::Test {
protected:
    TargetsTest() {
        const Node dial{.name = "dial", .hit = Rect{0, 0, 40, 40}};
        auto art = std::make_shared<Art>();
        // Later children lie on top. The rug covers the letter but for a strip from x = 295 to
        // 300, and the dial covers the safe's first 40 units each way. Door and chest have no hit
        // area of their own.
        art->classes["Room"] = {
            .name = "room",
            .children = {
                {.name = "safe", .hit = Rect{0, 0, 60, 60}, .children = {{.name = "door", .children = {dial}}}},
                {.name = "chest", .origin = {100, 0}, .children = {dial}},
                {.name = "letter", .hit = Rect{200, 0, 100, 100}},
                {.name = "rug", .button = true, .hit = Rect{200, 0, 95, 100}},
            }};
        room = &stage.root().add(Clip::make(stage, art, "Room"));
    }

    // Gives the path of the clip under the chosen point, or the error's text if no point could be
    // chosen.
    std::string pressed(std::string_view target) {
        try {
            return stage.pointer().targetAt(pressPoint(stage, target))->path();
        } catch (const DriveError& error) {
            return error.what();
        }
    }

    Stage stage;
    Clip* room = nullptr;
};

TEST_F(TargetsTest, TakesTheTopmostMatchThatCanBeReached) {
    EXPECT_EQ(pressed("dial"), "room.chest.dial");
    EXPECT_EQ(pressed("safe.dial"), "room.safe.door.dial");
    EXPECT_EQ(pressed("10,10"), "room.safe.door.dial");
    EXPECT_EQ(pressed("door.safe.dial"), "there is no clip door.safe.dial");
    (*room)["chest"].setInput(false);
    EXPECT_EQ(pressed("dial"), "room.safe.door.dial");
}

TEST_F(TargetsTest, FindsTheUncoveredPartOfAClip) {
    EXPECT_EQ(pressed("letter"), "room.letter");
    EXPECT_EQ(pressed("safe"), "room.safe");
    // The chest can be hit only through its dial.
    EXPECT_EQ(pressed("chest"), "room.chest.dial");
}

TEST_F(TargetsTest, SaysWhyAPressCannotReach) {
    (*room)["chest"].setVisible(false);
    (*room)["safe"].setChildrenInput(false);
    (*room)["letter"].setScale(0.5);
    (*room)["letter"].setPosition({100, 0});
    EXPECT_EQ(pressed("chest.dial"), "room.chest.dial is hidden");
    EXPECT_EQ(pressed("safe.dial"), "room.safe.door.dial is locked");
    // At half size and moved by 100 the letter spans x from 200 to 250, wholly beneath the rug.
    EXPECT_EQ(pressed("letter"), "room.letter is covered by room.rug");
    EXPECT_EQ(pressed("960,0"), "960,0 is not a point on the screen");
    // The centre is found even for a hidden clip: 100 for the chest plus half of the dial's 40.
    EXPECT_EQ(centreOf(stage, "chest.dial"), (Point{120, 20}));
}

TEST_F(TargetsTest, ListsWhatCanBeReachedWithAPointThatDoes) {
    (*room)["safe"].setVisible(false);
    std::string paths;
    for (const Target& target : listTargets(stage)) {
        paths += target.path + (target.hand ? "(hand) " : " ");
        const std::string hit = stage.pointer().targetAt(target.point)->path();
        // The point of a clip that holds others may land on one of them, whose path then begins
        // with the clip's own.
        EXPECT_TRUE(hit.starts_with(target.path));
        EXPECT_EQ(hit == target.path, target.innermost);
    }
    EXPECT_EQ(paths, "room room.chest room.chest.dial room.letter room.rug(hand) ");
}

}  // namespace
}  // namespace brindlecove
