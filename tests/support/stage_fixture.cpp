/*
 * Takes a test from a few lines of SVG to a clip that can be pressed and looked at. `draw` and
 * `translate` write the source files, `bake` turns them into Art, and `show` draws, bakes and puts
 * the class on the stage in one go. Files count only if they are written before the bake.
 */
#include "tests/support/stage_fixture.h"

#include "platform/languages.h"

namespace brindlecove {

StageTest::StageTest() {
    translate("Yes", "Ja");
}

void StageTest::draw(const std::string& body, const std::string& name) const {
    // The inner parentheses matter: a literal plus a single character would move a pointer instead
    // of joining text.
    folder.write("art/" + name, R"(<svg xmlns:b="urn:brindlecove:art" b:context="test">)" + ('\n' + body) + "</svg>");
}

void StageTest::translate(const std::string& english, const std::string& other) const {
    const std::string header = "msgid \"\"\nmsgstr \"Content-Type: text/plain; charset=UTF-8\\n\"\n\n";
    // The context must match the one that `draw` puts on the root element. Each call writes whole
    // files with this one entry, so it replaces the constructor's "Yes".
    const std::string entry = "msgctxt \"test\"\nmsgid \"" + english + "\"\nmsgstr \"" + other + "\"\n";
    for (const Language& language : languages) folder.write("po/" + std::string(language.key) + ".po", header + entry);
}

std::shared_ptr<const Art> StageTest::bake() const {
    // By way of its bytes, as the game gets it.
    return std::make_shared<const Art>(Art::decode(bake::bakeArt(sources).encode()));
}

Clip& StageTest::show(const std::string& attributes, const std::string& content) {
    draw("<g b:class=\"scene\" " + attributes + '>' + content + "</g>");
    return stage.root().add(Clip::make(stage, bake(), "scene"));
}

void StageTest::click(Point at) {
    stage.pointer().press(at);
    stage.pointer().release();
}

std::string StageTest::nameAt(Point at) {
    const Clip* target = stage.pointer().targetAt(at);
    return target ? target->name() : "";
}

testing::AssertionResult StageTest::hasColour(Point at, std::uint32_t colour) {
    paint();
    // Rows are 960 pixels wide, as in `paint`: (10, 2) is pixel 1930.
    const std::uint32_t pixel = painter.canvas().pixels.at(static_cast<std::size_t>(at.y * 960 + at.x)) & 0xFFFFFF;
    for (const int shift : {0, 8, 16}) {
        // Each channel may be off by 12, so 0x80 accepts 0x74 to 0x8C. The casts to int keep a
        // negative difference from wrapping.
        if (std::abs(static_cast<int>(pixel >> shift & 0xFF) - static_cast<int>(colour >> shift & 0xFF)) > 12) {
            return testing::AssertionFailure() << "it is " << (std::ostringstream() << std::hex << pixel).str();
        }
    }
    return testing::AssertionSuccess();
}

}  // namespace brindlecove
