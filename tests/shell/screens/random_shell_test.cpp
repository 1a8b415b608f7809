// No order of presses, Back, leaving and quitting crashes the shell or leaves it on a screen with no way on.
#include "platform/services/whole_file.h"
#include "tests/support/game_fixture.h"
#include "tests/support/mutation.h"
#include "tests/support/served_levels.h"
#include "tests/support/shell_play.h"

namespace brindlecove {
namespace {

class RandomShell : public GameTest, public testing::WithParamInterface<unsigned> {};

TEST_P(RandomShell, AlwaysHasAWayOn) {
    // News on the title, a reward on the level list, and downloaded levels that are not there.
    set("servers.promotion", server().address());
    set("servers.version", server().address());
    set("servers.promotion_module", server().address("/NewReleasePromo.mod"));
    server().serve("/NewReleasePromo.mod",
                   sign("NewReleasePromo", readWholeFile(SERVED_MODULES "/NewReleasePromo.mod").value()));
    server().serve("/promotion_assets/assets/NewReleaseAlert.xml",
                   "<a><NewLink id1='https://example.com/1' id2='mailto:x' id3='' id4='https://example.com/4'/>"
                   "<Changed id='1'/></a>");
    server().serve("/Brindlecove.xml", "<version><New id='9.0'/></version>");
    serveLevel(*this, 6);
    if (GetParam() % 2 == 0) writeSave(R"({"tcoin": 500, "LangEnter": true, "ssst": 3, "completed": {"Game1": true}})");

    ShellPlay play(*this, GetParam());
    launch();
    play.expectAWayOn();
    play.burst(150);
}

INSTANTIATE_TEST_SUITE_P(Seed, RandomShell, testing::Range(1U, seedCount() + 1));

}  // namespace
}  // namespace brindlecove
