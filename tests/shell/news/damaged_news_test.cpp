// Whatever the maker's server sends in place of its two small files and the promotion's art, the game starts and
// plays on.
#include "platform/services/whole_file.h"
#include "tests/support/game_fixture.h"
#include "tests/support/mutation.h"
#include "tests/support/shell_play.h"

namespace brindlecove {
namespace {

const std::string promotionPath = "/promotion_assets/assets/NewReleaseAlert.xml";
const std::string goodPromotion =
    "<promotion><NewLink id1='https://example.com/1' id2='https://example.com/2' id3='https://example.com/3' "
    "id4='https://example.com/4'/><PromoID id1='a' id2='brindlecove' id3='c' id4='d'/><Changed id='2'/></promotion>";
const std::string goodVersion = "<version><New id='1.0'/></version>";

class DamagedNews : public GameTest, public testing::WithParamInterface<unsigned> {
protected:
    // The three addresses lead to the test's own server. The save already holds IsUpdateClicked,
    // so a version file that comes through undamaged can also bring up the reward on the level
    // list.
    DamagedNews() {
        set("servers.promotion", server().address());
        set("servers.version", server().address());
        set("servers.promotion_module", server().address("/NewReleasePromo.mod"));
        server().serve("/NewReleasePromo.mod", sign("NewReleasePromo", module));
        writeSave(R"({"tcoin": 10, "LangEnter": true, "IsUpdateClicked": true})");
    }

    // Read before the constructor's body runs, although it is declared below it, so the body can
    // already sign it.
    const std::string module = readWholeFile(SERVED_MODULES "/NewReleasePromo.mod").value();

    std::string damaged(Mutation& mutation, const std::string& good) {
        std::string text = good;
        switch (mutation.below(3)) {
        case 0: return mutation.damage(text);
        case 1: return text.insert(text.find('>') + 1, mutation.oddElement());
        default: {
            // The search starts anywhere, so it may hit a closing quote. In goodVersion the quotes
            // stand at 17 and 21: a start at 5 replaces 1.0, a start at 19 finds the quote at 21,
            // and a start at 25 finds none and leaves the text whole. After the last quote there
            // is no end to find, and replace() then cuts its count down to the rest of the text.
            const std::size_t quote = text.find('\'', mutation.below(text.size()));
            if (quote == std::string::npos) return text;
            const std::size_t end = text.find('\'', quote + 1);
            return text.replace(quote + 1, end - quote - 1, mutation.oddAttribute());
        }
        }
    }
};

TEST_P(DamagedNews, NoneOfThemStopsTheGame) {
    Mutation mutation(GetParam());
    ShellPlay play(*this, GetParam());
    for (int round = 0; round < 3; ++round) {
        const std::string promotion = damaged(mutation, goodPromotion);
        const std::string version = damaged(mutation, goodVersion);
        SCOPED_TRACE(promotion.substr(0, 200) + "\n" + version.substr(0, 200));
        server().serve(promotionPath, promotion);
        server().serve("/Brindlecove.xml", version);
        // Signed as it is, so that it is the art that must be read with care.
        if (mutation.below(2) == 0) {
            // The set number stays at 2, so a copy kept from an earlier round would be used again
            // and the damaged module might not be asked for.
            std::filesystem::remove(dataDir() / "NewReleasePromo.mod");
            server().serve("/NewReleasePromo.mod", sign("NewReleasePromo", mutation.damage(module)));
        }
        launch();
        toTitle();
        wait(1s);
        play.burst(15);
    }
}

// The end of Range is exclusive: with a seedCount() of 2 the seeds are 1 to 6.
INSTANTIATE_TEST_SUITE_P(Seed, DamagedNews, testing::Range(1U, seedCount() * 3 + 1));

}  // namespace
}  // namespace brindlecove
