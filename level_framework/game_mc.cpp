/*
 * Takes a level through its labelled frames: start, inst, game, the views of play, and cong.
 * Handlers registered in the constructor set up each screen on arrival, and buttons mostly just
 * show the next frame. The game frame creates the Play, which works on the same clip and
 * progress_, and cong gives it up. What removel must stop hangs on playInput_, and resumePlay
 * fills that again. The shell has to arrive through call before the player leaves the start
 * screen, since the later screens use Mc_root_ without a test.
 */
#include "level_framework/game_mc.h"

#include "level_framework/score.h"

namespace brindlecove {
namespace {

using namespace std::chrono_literals;

enum MuteFrame : std::uint8_t { SoundOn = 1, Muted };
enum PanelFrame : std::uint8_t { Closed = 1, Open };

}  // namespace

GameMc::GameMc(const contract::LevelEnvironment& environment, const LevelRules& rules, Clip& clip)
    : environment_(environment), rules_(rules), clip_(clip) {
    clip.onFrame("start", [this] { startviewfun(); });
    clip.onFrame("inst", [this] { leadsToGame(clip_["backbtn"], rules_.traits.instructionsDelay, false); });
    clip.onFrame("game", [this] { gameviewfun(); });
    clip.onFrame("cong", [this] { congviewfun(); });
    for (const auto& [label, frame] : clip.node().labels) {
        // Relies on the game frame having come first, because gameviewfun creates play_.
        if (contract::isPlayView(label)) clip.onFrame(frame, [this] { play_->enterView(); });
    }
    // Wires buttons that are added later; the forEach below catches those already present.
    clip.on(Event::Added, clip.owner(), [this](Clip& added) { wireButton(added); });
    clip.forEach([this](Clip& present) { wireButton(present); });
    startviewfun();
}

void GameMc::call(contract::Host& shell, const SharedRecord& bbj) {
    Mc_root_ = &shell;
    // Anywhere else a game is under way, on the record that the shell has already.
    if (currentView() != "start") return;
    progress_.attach(bbj);
    // A record without a saved game is not played on; a fresh one takes its place.
    if (!progress_.saved()) progress_.attach(Record::make());
    clip_["continuebtn"].setVisible(progress_.saved());
}

void GameMc::clean() {
    progress_.attach(Record::make());
    Mc_root_->storeData1(progress_.record());
}

void GameMc::wireButton(Clip& button) {
    if (button.name() == "MainMeneumc") {
        button.on(Event::Click, [this] {
            // Timer, sounds and input end first, because the level is unloaded once this handler
            // has returned.
            removel();
            Mc_root_->MainMenu();
        });
    }
    for (const Button& own : rules_.buttons) {
        // outside() is called at the click and not here: during construction Mc_root_ is still
        // null.
        if (own.name == button.name()) button.on(own.on, [this, &own] { own.action(outside()); });
    }
}

// --- The screens ---

void GameMc::startviewfun() {
    progress_.attach(Record::make());
    pausevar_ = false;
    clip_["playbtn"].on(Event::Click, [this] { playfn(); });
    clip_["continuebtn"].setVisible(false);
    leadsToGame(clip_["continuebtn"], rules_.traits.continueDelay, true);
    clip_["sharedPopup.btnPlay"].on(Event::Click, [this] { newGame(); });
    leadsToGame(clip_["sharedPopup.btnContinue"], {}, false);
}

void GameMc::playfn() {
    btnsound();
    // With no saved game there is nothing to lose, so a new one starts without asking. Otherwise
    // the popup offers the choice.
    if (!progress_.saved()) return newGame();
    clip_["sharedPopup"].setVisible(true);
}

void GameMc::newGame() {
    clean();
    clip_.show("inst");
}

void GameMc::leadsToGame(Clip& button, Duration delay, bool clicks) {
    button.on(Event::Click, [this, &button, delay, clicks] {
        // Taken off before the delay begins, so a second click can't schedule the game frame
        // twice.
        button.off(Event::Click);
        if (clicks) btnsound();
        if (delay == Duration::zero()) return clip_.show("game");
        environment_.stage.after(delay, button.owner(), [this] { clip_.show("game"); });
    });
}

void GameMc::btnsound() {
    if (!rules_.traits.startScreenClicks) return;
    environment_.module.play(environment_.sound, "arrowsnd_" + std::to_string(rules_.WalkThrough_url_no), 1);
}

void GameMc::gameviewfun() {
    play_ = std::make_shared<Play>(outside(), rules_, clip_, progress_, [this] { removel(); });
    clip_["txtCoins"].setText(std::to_string(Mc_root_->totalCoins()));
    environment_.stage.after(5ms, play_->owner(), [this] { startgame(); });
}

void GameMc::startgame() {
    clip_["btnMute"].show(Mc_root_->effectsoundoff() ? SoundOn : Muted);
    // A continued game shows its time at once, not a blank until the first tick.
    clip_["timeText"].setText(progress_.saved() ? timerText(progress_.timeCount()) : "0:0");
    resumePlay();
    play_->start();
}

void GameMc::congviewfun() {
    // The ending's own handler is still running inside the play that it ends.
    playInput_.cancel();
    play_->enabletrue();
    play_->owner().cancel();
    environment_.stage.dispose(std::move(play_));

    // Must come before clean(), which replaces the record that the time is read from.
    clip_["score"].setText(std::to_string(scoreFor(progress_.timeCount())));
    environment_.sound.stopAll();
    clean();
    clip_["playagnbtn"].on(Event::Click, [this] {
        clean();
        Mc_root_->checkplayed();
        clip_.show("start");
    });
    Mc_root_->checkRFun();
    Mc_root_->shared_object(rules_.WalkThrough_url_no);
}

// --- Timer, pause and sound ---

void GameMc::resumePlay() {
    // Drops the timer and handlers of an earlier call. Without this, two calls would leave two
    // timers, and every second would count twice.
    playInput_.cancel();
    environment_.stage.every(1s, playInput_, [this] { timerfun(); });
    clip_["btnMute"].on(Event::Click, playInput_, [this](Clip&) { soundActions(); });
    clip_["pausebut"].on(Event::Press, playInput_, [this](Clip&) { pauseGame(); });
    play_->listen(playInput_);
}

void GameMc::removel() {
    environment_.sound.stopAll();
    playInput_.cancel();
    // The menu button calls this on any screen, also before there is a play.
    if (play_) play_->drag().letGo();
}

void GameMc::timerfun() {
    // The timer keeps ticking during a pause, but those ticks are dropped and not made up later.
    if (pausevar_) return;
    progress_.countSecond();
    // With this trait, one counted second is enough for the game to be offered for continuing.
    if (rules_.traits.timerMarksSaved) progress_.markSaved();
    clip_["timeText"].setText(timerText(progress_.timeCount()));
}

void GameMc::pauseGame() {
    pausevar_ = true;
    environment_.sound.stopAll();
    Clip& pauseMc = clip_["pauseMc"];
    pauseMc.show(Open);
    pauseMc["MC"].on(Event::Click, [this, &pauseMc] {
        // The panel closes first, because soundreset reads its frame to decide whether the pause
        // ends.
        pauseMc.show(Closed);
        soundreset();
    });
}

void GameMc::soundreset() {
    pausevar_ = play_ && clip_["pauseMc"].shows(Open);
}

void GameMc::soundActions() {
    Clip& btnMute = clip_["btnMute"];
    btnMute.show(btnMute.shows(SoundOn) ? Muted : SoundOn);
    // Picture and shell each flip their own state. They stay in step because startgame sets the
    // picture from the shell.
    Mc_root_->mutefun();
}

}  // namespace brindlecove
