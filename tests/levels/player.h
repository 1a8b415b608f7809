// Plays a level by its walkthrough, with the pointer alone, from whatever state it finds the game in.
#pragma once

#include <string>

#include "tests/levels/walkthrough.h"
#include "tests/support/game_fixture.h"

namespace brindlecove {

class Player {
public:
    Player(GameTest& test, int level) : test_(test), level_(level), walkthrough_(Walkthrough::of(level)) {}

    /// Closes whatever covers the level, and gets back into play if the level has been left.
    void resume();
    bool finished() const;
    /// The first step that is still to be done.
    const Walkthrough::Step& nextStep() const;

    /// Throws unless the step has then been done.
    void playStep();
    /// Breaks off right after that many of the step's moves, while things may still be moving.
    void beginStep(std::size_t moves);
    /// Plays until the flag is set, and no further.
    void playUntil(const std::string& flag);
    void playToEnd() { playUntil("cong"); }

    void goTo(const std::string& room);
    /// Moves as a walkthrough writes them, and then a rest.
    void make(const Walkthrough::Move& move);
    /// The slot that holds the item, scrolled into sight.
    std::string slotOf(int kind);
    bool holds(int kind) const { return slotNumber(kind) > 0; }
    /// Waits until the level takes input and nothing has moved for a while.
    void rest();
    /// Whether something in the level still moves by itself.
    bool moving() const;
    /// Leaves as a player would: by the cross or the back arrow, or else the way to another room. False if it cannot.
    bool leaveView();

private:
    bool isDone(const Walkthrough::Step& step) const;
    int slotNumber(int kind) const;
    void act(const Walkthrough::Move& move);
    bool clickAnyOf(std::initializer_list<std::string_view> targets);

    GameTest& test_;
    int level_;
    Walkthrough walkthrough_;
};

}  // namespace brindlecove
