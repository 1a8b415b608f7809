// A level's game clip: the screens around play, the record, the play timer, and the pause and sound buttons.
#pragma once

#include <memory>

#include "level_framework/play.h"

namespace brindlecove {

class GameMc final : public contract::GameClip {
public:
    /// Starts on the start screen, with a record of its own.
    GameMc(const contract::LevelEnvironment& environment, const LevelRules& rules, Clip& clip);

    /// Meets the shell, and on the start screen takes over a game in progress from `bbj`, the shell's record.
    void call(contract::Host& shell, const SharedRecord& bbj);

    Clip& clip() override { return clip_; }
    std::string_view currentView() const override { return clip_.label(); }
    SharedRecord data() const override { return progress_.record(); }
    void setPausevar(bool paused) override { pausevar_ = paused; }
    void soundreset() override;
    void removel() override;
    void resumePlay() override;

private:
    Outside outside() const { return {*Mc_root_, environment_, rules_.WalkThrough_url_no}; }
    /// Starts the record anew, and has the shell store that.
    void clean();
    void wireButton(Clip& button);

    void startviewfun();
    void playfn();
    void newGame();
    /// Has the button lead into play, once.
    void leadsToGame(Clip& button, Duration delay, bool clicks);
    void btnsound();
    void gameviewfun();
    void startgame();
    void congviewfun();

    void timerfun();
    void pauseGame();
    void soundActions();

    const contract::LevelEnvironment& environment_;
    const LevelRules& rules_;
    Clip& clip_;
    contract::Host* Mc_root_ = nullptr;  ///< the shell

    Progress progress_;
    bool pausevar_ = false;
    std::shared_ptr<Play> play_;
    Owner playInput_;  ///< the timer and the handlers that `removel` ends
};

}  // namespace brindlecove
