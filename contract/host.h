// What a level may ask of the shell. Every call returns at once, and none can fail.
#pragma once

#include <functional>
#include <string>

#include "platform/record.h"

namespace brindlecove::contract {

class Host {
public:
    /// Acknowledges `getAccess`.
    virtual void responseFun() = 0;

    /// The level's saved record, never null. What the level writes into it, the shell has.
    virtual SharedRecord levelRecord(int level) = 0;
    /// Makes this the current level's record and writes it to the disk. Does nothing with null.
    virtual void storeData1(SharedRecord record) = 0;

    /// Whatever the name says, true means that sound effects are on.
    virtual bool effectsoundoff() const = 0;
    /// Switches sound effects on or off.
    virtual void mutefun() = 0;

    /// The language key.
    virtual std::string languge() const = 0;
    /// Lets the player choose a language, and then calls `getAccess` again.
    virtual void main_langfun() = 0;

    virtual int totalCoins() const = 0;
    /// Saves the balance and shows it on the shell's panels.
    virtual void updateCoins() = 0;
    /// Sell a hint or a skip. `answer` is called at most once, perhaps before they return: true once it is paid for.
    virtual void deductHintPuzzleCoins(std::function<void(bool)> answer) = 0;
    virtual void deductSkipPuzzleCoins(std::function<void(bool)> answer) = 0;

    /// Offers the level's walkthrough page.
    virtual void walkthroughFun(int level) = 0;
    /// Offers a puzzle's solution video.
    virtual void skippuzzlefun(int level, int puzzle) = 0;
    /// Opens the game's page in the store, to be rated.
    virtual void rFun() = 0;

    /// Reports the level as completed.
    virtual void shared_object(int level) = 0;
    /// Is called just before `shared_object`, and does nothing.
    virtual void checkRFun() = 0;
    /// Takes away the overlay that the completion laid over the level.
    virtual void checkplayed() = 0;
    /// Stores the record and returns to the level list. The level is unloaded once its handler has returned.
    virtual void MainMenu() = 0;

protected:
    ~Host() = default;
};

}  // namespace brindlecove::contract
