/*
 * Tests baking from the drawing to the result, by looking at bounds, colours, texts and sounds,
 * and at the messages of drawings that must fail. Tests write their sources with the fixture's
 * helpers, bake them, and mostly inspect the clips on a stage. The shared room drawing is seen by
 * two cameras, one for the whole stage and one for a part enlarged ten times, so expected
 * positions can be worked out from its numbers.
 */
#include "tests/support/stage_fixture.h"

namespace brindlecove {
namespace {

class Baking : public StageTest {
protected:
    // Returns the message of the error that baking throws, or a fixed text when it throws none, so
    // that both outcomes can be compared as strings.
    std::string faultOf(const std::string& body) {
        draw(body);
        try {
            bake();
        } catch (const std::runtime_error& error) {
            return error.what();
        }
        return "no fault";
    }
    // Folders are not counted, only the files at any depth below the cache.
    std::ptrdiff_t cachedPictures() const {
        const std::filesystem::recursive_directory_iterator all(sources.cache);
        return std::count_if(begin(all), end(all), [](const auto& entry) { return entry.is_regular_file(); });
    }

    // The four dials stand two to a row, 20 units apart, centred on (110,110), (130,110),
    // (110,130) and (130,130). The close-up shows x from 100 to 196 and y from 100 to 154.
    const std::string room = R"svg(
        <defs>
          <g id="dial" b:frames="2" b:hit="-5 -5 10 10"><g b:faces="red green"/></g>
          <rect id="red" x="-5" y="-5" width="10" height="10" fill="#f00"/>
          <rect id="green" x="-5" y="-5" width="10" height="10" fill="#0f0"/>
          <g id="room">
            <rect width="960" height="540" fill="#fff"/>
            <g b:object="safe" b:frames="3">
              <g b:keys="1: move 0 0; 3: move 0 20 linear">
                <use href="#dial" b:name="N{n}" b:repeat="4" b:columns="2" b:step="20 0" b:row-step="0 20" x="110" y="110"/>
              </g>
            </g>
            <rect b:object="farDoor" x="800" width="50" height="50"/>
            <rect x="150" y="100" width="20" height="20" fill="#00f"/>
            <use href="#shade"/>
          </g>
          <g id="shade" b:light=""><rect y="125" width="960" height="415" fill-opacity=".5"/></g>
        </defs>
        <g b:view="main1"><svg viewBox="0 0 960 540"><use href="#room"/></svg></g>
        <g b:view="zoom1"><svg viewBox="100 100 96 54"><use href="#room"/></svg></g>
        <g b:class="game"><b:views/></g>)svg";
};

TEST_F(Baking, ACloseUpIsTheRoomsOwnDrawingWithItsObjectsAndItsLight) {
    draw(room);
    Clip& game = stage.root().add(Clip::make(stage, bake(), "game"));
    // The fourth dial is centred on (130,130) and reaches 5 units to each side.
    EXPECT_EQ(game["N4"].bounds(), (Rect{125, 125, 10, 10}));
    EXPECT_TRUE(game.find("farDoor"));

    game.show("zoom1");
    EXPECT_FALSE(game.find("farDoor")) << "what the camera cannot see is left out";
    // Enlarged ten times from the corner (100,100): (125 - 100) * 10 = 250, and 10 units become
    // 100.
    EXPECT_EQ(game["N4"].bounds(), (Rect{250, 250, 100, 100}));
    // The second dial turns green and the first stays red, so repeated clips must not share a
    // frame.
    game["N2"].show(2);
    EXPECT_TRUE(hasColour({100, 100}, 0xFF0000));
    EXPECT_TRUE(hasColour({300, 100}, 0x00FF00));
    EXPECT_TRUE(hasColour({600, 100}, 0x0000FF));
    // This is (130,130) in the room, on the red fourth dial and below y = 125, where the
    // half-black shade begins.
    EXPECT_TRUE(hasColour({300, 300}, 0x800000)) << "the light lies on clips too";
    EXPECT_TRUE(hasColour({900, 500}, 0x808080));

    game["safe"].show(2);
    // Frame 2 is halfway through a move of 20 units. The first dial's top goes from 105 to 115 in
    // the room, which is (115 - 100) * 10 = 150 here.
    EXPECT_EQ(game["N1"].bounds().y, 150) << "motion is in the drawing's units";
}

TEST_F(Baking, ScenerySinksIntoTheBackdropUnlessItCoversAClip) {
    const Clip& scene = show("", R"(
        <rect width="960" height="540" fill="#fff"/>
        <rect b:name="key" x="100" y="100" width="50" height="50" fill="#f00"/>
        <rect x="500" y="100" width="50" height="50" fill="#0f0"/>
        <rect x="125" y="100" width="50" height="50" fill="#00f"/>)");
    // White and green share the backdrop, the key is a clip, and blue needs a picture of its own
    // above it because the two overlap from x = 125 to 150.
    EXPECT_EQ(scene.children().size(), 3U);
    EXPECT_TRUE(scene.art()->images.at(static_cast<std::size_t>(scene.children()[0]->node().picture->image)).opaque);
    EXPECT_TRUE(hasColour({525, 125}, 0x00FF00));
    EXPECT_TRUE(hasColour({140, 125}, 0x0000FF));
}

TEST_F(Baking, RendersOnlyWhatAnEditHasChanged) {
    draw(room);
    bake();
    const auto before = cachedPictures();
    // The comment moves every element down a line, which must not make any picture stale.
    std::string edited = "<!-- a new line -->\n" + room;
    // Only the door gets a new colour. It lies outside the close-up, so the edit costs a single
    // picture although two views use the room.
    edited.replace(edited.find("<rect b:object"), 5, "<rect fill=\"#123\"");
    draw(edited);
    bake();
    EXPECT_EQ(cachedPictures(), before + 1);
}

TEST_F(Baking, ATextHasEveryLanguageAndIsMadeInTheStages) {
    stage.setLanguage("dutch");
    draw(R"(<g id="button" b:button=""><rect width="90" height="40"/><b:slot/></g>)", "shared.svg");
    Clip& scene =
        show("", R"(<use href="#button" b:name="yes"><b:text width="90" height="40" size="20">Yes</b:text></use>)");
    EXPECT_EQ(scene["yes"].text(), "Ja");
    // Frames are numbered by the language's place in the list. The text has no name, so its frames
    // pass to the named button around it.
    EXPECT_EQ(scene["yes"].frame(), 20);
    scene.showLanguage("english");
    EXPECT_EQ(scene["yes"].text(), "Yes");
}

TEST_F(Baking, KoreanBreaksLinesOnlyBetweenWords) {
    // Other languages may wrap the word; Korean must keep it on one line, where it is too wide.
    const std::string scene = R"(<g b:class="scene"><b:text width="90" height="100" size="20">Yes</b:text></g>)";
    translate("Yes", "가나다라마바사아");
    EXPECT_NE(faultOf(scene).find("does not fit its box"), std::string::npos);
    translate("Yes", "가나다라 마바사아");
    EXPECT_EQ(faultOf(scene), "no fault");
}

TEST_F(Baking, FaultsNameTheirFileLineAndElement) {
    // Makes the text too wide for the 90 by 40 box in the cases below. The 12 unit case fails
    // earlier, since the size is checked before any translation.
    translate("Yes", "Selbstverständlichkeitserklärung");
    const std::vector<std::pair<std::string, std::string>> cases{
        {R"(<filter><feDropShadow/></filter>)", "<feDropShadow>: this element would not be drawn"},
        {R"(<g b:frame="3"/>)", "<g>: b:frame would have no effect"},
        {R"(<use href="#nothing"/>)", "<use>: refers to #nothing"},
        {R"svg(<rect width="9" height="9" fill="url(#nothing)"/>)svg", "refers to #nothing"},
        {R"(<g id="twin"/><g id="twin"/>)", "<g>: twin is also at"},
        {R"(<use id="loop" href="#loop"/>)", "<use>: it is drawn inside itself"},
        {R"(<g b:frames="3"><g b:on="4"/></g>)", "has no frame 4"},
        {R"(<g b:frames="3"><g b:keys="1: mov 1 1"/></g>)", "malformed 'mov'"},
        {R"svg(<filter id="f"/><g filter="url(#f)"><g b:name="a"/></g>)svg", "<g>: a filter or mask cannot"},
        {R"(<b:text width="90" height="40" size="20">No</b:text>)", "<b:text>: po/arabic.po has no 'No'"},
        {R"(<b:text width="90" height="40" size="20">Yes</b:text>)", "does not fit its box"},
        {R"(<b:text width="900" height="40" size="12">Yes</b:text>)", "smaller than 14 units"},
        {R"(<b:text width="90" height="40" size="20" lang="greek">&#x10FFF0;</b:text>)", "lack a glyph"},
        {R"(<g>)", "mismatch"},
    };
    for (const auto& [content, expected] : cases) {
        // All cases are wrapped the same way and stand on one line, so they share the expected
        // file and line.
        const std::string fault = faultOf("<g b:class=\"scene\">" + content + "</g>");
        EXPECT_NE(fault.find("drawing.svg:2: "), std::string::npos) << fault;
        EXPECT_NE(fault.find(expected), std::string::npos) << fault;
    }
}

TEST_F(Baking, SoundsAreMixedFromTheirVoicesAndMustNotClip) {
    // Without a suffix no sounds are baked at all.
    sources.soundSuffix = "_7";
    folder.write("art/chime.sox", "# two notes\nsynth .1 sine 440 gain -6\nsynth .1 sine 660 gain -6 pad .1\n");
    // The second voice starts after .1 seconds of silence, so the mix lasts .2 seconds; the
    // expected size is 44 + 17640 = 17684 bytes.
    EXPECT_EQ(bake()->sounds.at("chime_7").size(), 44U + 2 * 8820);
    folder.write("art/chime.sox", "synth .1 sine 440 gain 12\n");
    EXPECT_NE(faultOf("").find("chime.sox:1: "), std::string::npos);
}

}  // namespace
}  // namespace brindlecove
