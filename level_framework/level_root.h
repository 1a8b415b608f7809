// The root of a level module: all that the shell ever addresses.
#pragma once

#include "level_framework/game_mc.h"

namespace brindlecove {

class LevelRoot final : public contract::LevelRoot {
public:
    /// Throws ArtError if the rules and the art do not speak of the same views and objects.
    LevelRoot(const contract::LevelEnvironment& environment, LevelRules rules);

    std::shared_ptr<Clip> clip() override { return clip_; }
    void getAccess(contract::Host& host, SharedRecord options, std::string_view languge) override;
    contract::GameClip* gameMc() override { return &gameMc_; }

private:
    LevelRules rules_;
    std::shared_ptr<Clip> clip_;
    GameMc gameMc_;
};

}  // namespace brindlecove
