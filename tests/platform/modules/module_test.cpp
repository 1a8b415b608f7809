// Loading and unloading code is tested where the shell hosts a level.
#include "platform/modules/module.h"

#include <random>

#include "tests/support/stage_fixture.h"

namespace brindlecove {
namespace {

// The baked panel has two frames, and no code is set, so the bytes that the tests cut and damage
// come from a file that loads on its own art.
class ModuleFiles : public StageTest {
protected:
    ModuleFiles() {
        draw(
            R"(<g b:class="panel" b:frames="2" b:labels="open=2"><circle b:name="knob" r="9" b:keys="1: turn 0; 2: turn 9"/></g>)");
        file.art = bake()->encode();
    }

    ModuleFile file{.name = "Panel"};
};

TEST_F(ModuleFiles, AreRefusedUnlessTheyAreWhatWasAskedFor) {
    EXPECT_TRUE(Module::load("Panel", file.encode())->has("panel"));
    EXPECT_THROW(Module::load("Other", file.encode()), ModuleError);
    // One byte too many is refused, so a load has to account for its whole input.
    EXPECT_THROW(Module::load("Panel", file.encode() + 'x'), ModuleError);
    EXPECT_THROW(Module::load("Panel", file.encode())->function<void()>("absent"), ModuleError);
    file.code = "no shared object";
    EXPECT_THROW(Module::load("Panel", file.encode()), ModuleError);
    file.code.clear();
    ++file.interfaceVersion;
    try {
        // The added text breaks the layout as well, yet the error must speak of the version: the
        // version has to be judged before anything whose layout may differ.
        Module::load("Panel", file.encode() + "laid out anew");
        ADD_FAILURE() << "a module for another interface was loaded";
    } catch (const ModuleError& error) {
        EXPECT_STREQ(error.what(), "the module is for another version");
    }
}

TEST_F(ModuleFiles, GiveErrorsWhenCutShortOrNestedTooDeeply) {
    const std::string bytes = file.encode();
    for (std::size_t size = 0; size < bytes.size(); ++size) {
        EXPECT_THROW(Module::load("Panel", bytes.substr(0, size)), ModuleError) << size;
    }

    Art deep;
    Node* innermost = &deep.classes["panel"];
    // Each list receives a single child, so no later growth moves the node that the pointer holds.
    for (int depth = 0; depth < 500; ++depth) innermost = &innermost->children.emplace_back();
    file.art = deep.encode();
    EXPECT_THROW(Module::load("Panel", file.encode()), ModuleError);
}

TEST_F(ModuleFiles, AreRefusedOrHarmlessWhateverByteIsDamaged) {
    const std::string sound = file.encode();
    std::mt19937 random(1);
    int refused = 0;
    for (std::size_t at = 0; at < sound.size(); ++at) {
        std::string bytes = sound;
        // The new byte may equal the old one, and a damaged colour may still load, so the test
        // counts refusals without asking for one in each round.
        bytes[at] = static_cast<char>(random());
        try {
            const auto module = Module::load("Panel", bytes);
            if (module->has("panel")) stage.root().add(module->make(stage, "panel")).play();
        } catch (const ModuleError&) {
            ++refused;
        }
        // The module handle ended with the try block, while a clip made from it may still be on
        // the stage. Playing, clicking and painting must therefore work without that handle.
        wait(100ms);
        click({1, 1});
        paint();
        stage.root().removeChildren();
    }
    EXPECT_GT(refused, 0);
}

}  // namespace
}  // namespace brindlecove
