// Brings one clip of the scene to life by its chain of steps. It is made anew with its view, and takes its state from
// the flags. Only in the views where it is played does it take presses and animate; elsewhere it just shows its state.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "level_framework/level_rules.h"
#include "level_framework/play.h"

namespace brindlecove {

class SceneObject : public Behaviour {
public:
    SceneObject(Play& play, Clip& clip, const ObjectRules& rules, std::string_view view);

    /// Catches up with the flags, never going back and never cutting an opening short.
    void fun();
    /// Applies the rules for its visibility and its hand cursor.
    void updateLook();
    /// Whether it has made use of the item that was let go over it.
    bool drop(const Item& item, const Clip& slot);

    const ObjectRules& rules() const { return rules_; }

    /// Left in the middle of an opening, it still records what the end would.
    void onRemoved() override;

    // --- For the step that is armed ---

    Play& play() const { return play_; }
    Clip& clip() const { return clip_; }
    bool atHome() const { return atHome_; }
    /// The object itself for an empty name.
    Clip& part(std::string_view name) const { return name.empty() ? clip_ : clip_[name]; }
    /// "N3" for "N" and 3.
    Clip& part(std::string_view stem, int number) const { return clip_[std::string(stem) + std::to_string(number)]; }
    /// Owns timers and tweens that are to end with the step, or with the view.
    Owner& armed() { return armed_; }

    /// Until the step is finished the part shows the hand and answers the event.
    void listen(Clip& part, Event event, Action action);
    void acceptDrops(std::function<bool(const Item&, const Clip& slot)> accept) { accept_ = std::move(accept); }
    /// Stops listening and plays the step's opening, after its own delay or the one given.
    /// `setAtEnd` is set when the opening ends. Does nothing if no step is armed.
    void finishStep(std::optional<Duration> delay = {}, Flag setAtEnd = {});
    /// Sets a puzzle's flag, takes the items that carried its clue, and finishes the step.
    void solve(Flag solved, const Items& takes = {});

private:
    const Opening& openingOf(std::size_t step) const { return rules_.steps[step].opening(); }
    int firstFrameOf(std::size_t step) const;
    int lastFrameOf(std::size_t step) const;
    void scriptOpening(std::size_t step);
    void playOpening(std::size_t step);
    /// With `jump` it goes there at once; else the opening has just arrived.
    void showEndState(std::size_t step, bool jump);
    void record(const Opening& opening);
    void offer(const Offer& offer);
    void hideButtons(const Opening& opening);
    void armNext();
    void disarm();

    Play& play_;
    Clip& clip_;
    const ObjectRules& rules_;
    bool played_;
    bool atHome_;  ///< in the first view where it is played, which has its hint

    std::size_t stepsDone_ = 0;
    enum class State : std::uint8_t { New, Resting, Armed, Opening } state_ = State::New;
    Flag setAtEnd_;
    Owner armed_;
    std::vector<std::weak_ptr<Clip>> hands_;
    std::function<bool(const Item&, const Clip&)> accept_;
};

}  // namespace brindlecove
