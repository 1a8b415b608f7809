// Puts the tests' own small levels on the loopback file server.
#pragma once

#include "platform/services/whole_file.h"
#include "tests/support/game_fixture.h"

namespace brindlecove {

inline std::string levelPath(int level) {
    return "/brindlecove_assets/assets1/Game" + std::to_string(level) + ".mod";
}

inline std::string builtLevel(int level) {
    return readWholeFile(SERVED_MODULES "/Game" + std::to_string(level) + ".mod").value();
}

inline void serveLevel(GameTest& test, int level) {
    test.server().serve(levelPath(level), test.sign("Game" + std::to_string(level), builtLevel(level)));
}

}  // namespace brindlecove
