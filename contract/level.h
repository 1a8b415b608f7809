// What the shell may ask of a level module.
#pragma once

#include <string_view>

#include "contract/host.h"
#include "platform/modules/module.h"
#include "platform/services/address.h"
#include "platform/services/settings.h"

namespace brindlecove::contract {

/// A level's display.
class GameView {
public:
    virtual Clip& clip() = 0;
    /// The label of the view shown.
    virtual std::string_view currentView() const = 0;
    virtual void setPausevar(bool paused) = 0;

protected:
    ~GameView() = default;
};

/// Whether a view is one of play, and not a screen around it.
constexpr bool isPlayView(std::string_view label) {
    return label != "start" && label != "inst" && label != "game" && label != "cong";
}

/// A level's logic.
class GameObject {
public:
    /// The record that the level is working on.
    virtual SharedRecord data() const = 0;
    /// True stops the play timer from counting.
    virtual void setPausevar(bool paused) = 0;
    /// Ends the pause, unless the player has the level's own pause panel open.
    virtual void soundreset() = 0;
    /// "Remove listeners": stops the sounds, the play timer and the input of play.
    virtual void removel() = 0;
    /// Undoes `removel`. However often it is called, there is one play timer.
    virtual void resumePlay() = 0;

protected:
    ~GameObject() = default;
};

/// The first layout, of levels 1 to 101: logic and display are one object.
class GameClip : public GameObject, public GameView {
public:
    void setPausevar(bool paused) override = 0;

protected:
    ~GameClip() = default;
};

/// The second layout, of levels 102 to 151: the logic holds the display.
class GameContainer : public GameObject {
public:
    virtual GameView* gameMc() = 0;

protected:
    ~GameContainer() = default;
};

class LevelRoot {
public:
    virtual ~LevelRoot() = default;

    /// What the shell puts on the stage.
    virtual std::shared_ptr<Clip> clip() = 0;
    /// The hand-shake: once after loading, and again after every change of language.
    virtual void getAccess(Host& host, SharedRecord options, std::string_view languge) = 0;

    /// A level offers the one that its number calls for.
    virtual GameClip* gameMc() { return nullptr; }
    virtual GameContainer* gamecontainer() { return nullptr; }
};

/// What a level has of the device. All of it outlives the level.
struct LevelEnvironment {
    Stage& stage;
    Sound& sound;
    const Module& module;
    const Settings& settings;
    AddressOpener& opener;
};

inline constexpr const char* makeLevelRootName = "makeLevelRoot";

}  // namespace brindlecove::contract

/// The one function that a level module exports. The caller owns the root.
extern "C" [[gnu::visibility("default")]] brindlecove::contract::LevelRoot* makeLevelRoot(
    const brindlecove::contract::LevelEnvironment& environment);
