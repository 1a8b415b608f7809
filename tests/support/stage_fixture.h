// The fixture of tests that bake a few lines of SVG and put them on a stage.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/paint/painter.h"
#include "platform/services/locations.h"
#include "platform/stage/stage.h"
#include "tests/support/temp_folder.h"
#include "tools/bake/bake.h"

namespace brindlecove {

using namespace std::chrono_literals;

class StageTest : public testing::Test {
protected:
    StageTest();

    /// Writes art/NAME with `body` inside its root element, from line 2 on.
    void draw(const std::string& body, const std::string& name = "drawing.svg") const;
    /// Gives every language but English this translation.
    void translate(const std::string& english, const std::string& other) const;
    std::shared_ptr<const Art> bake() const;
    /// Bakes `content` as the inside of a class with these attributes, and puts that on the stage.
    Clip& show(const std::string& attributes, const std::string& content);

    void wait(Duration time) { stage.advanceTo(stage.now() + time); }
    void click(Point at);
    /// The name of the clip that a press there would reach.
    std::string nameAt(Point at);
    /// Returns what changed.
    Rect paint() { return painter.paint(stage.root(), 960, 540); }
    /// Whether the stage has about that colour, 0xRRGGBB, at that point.
    testing::AssertionResult hasColour(Point at, std::uint32_t colour);

    TempFolder folder;
    bake::Sources sources{{folder / "art"}, folder / "po", folder / "cache"};
    Stage stage;
    Painter painter{Locations::standard().font()};
    Owner owner;
};

}  // namespace brindlecove
