// Every scene object is a chain of steps: a door shows itself, then takes a key; a lock is solved, then opens.
// Each step waits for something, plays its opening, and rests in its end state, where the next one waits.
#pragma once

#include <concepts>
#include <memory>

#include "level_framework/effects.h"

namespace brindlecove {

class SceneObject;

/// A child of the end state that hands over an item until that is taken.
struct Offer {
    std::string_view target;  ///< empty for the object itself
    Item item;
    Items replaces;           ///< leave the inventory as it lands
    Event on = Event::Click;  ///< what takes it
};

struct Cue {
    int frame = 0;
    Effects effects;
};

/// For `Opening::unlockFrame`: input stays locked when the opening ends.
inline constexpr int staysLocked = -1;

/// What follows once a step is done. A frame that is left 0 takes the default named.
struct Opening {
    Duration delay{};
    int from = 0;  ///< the frame after the one that the object rests on
    int last = 0;  ///< the clip's last frame
    std::string_view sound;
    int soundFrame = 0;   ///< `from`
    int unlockFrame = 0;  ///< input is locked from `from` until here; by default not at all
    Names hides;          ///< hints and buttons of the object's own view
    int hideFrame = 0;    ///< `unlockFrame`, or else `last`
    std::vector<Cue> cues;
    bool replays = false;  ///< plays again at every showing of its view

    // The end state, whose work is done again whenever the object is shown in it.
    std::vector<Offer> gives;
    int emptied = 0;  ///< is shown in place of `last` once all has been taken
    /// What the end records. It is set also when the view is left before the end, which a player may do as soon as
    /// input is free again; `then` is only for what the end shows or starts.
    Flags sets;
    Effects then;
};

/// A kind of step is a struct of rules with these members. `arm` makes the object listen for what completes the step,
/// and in the end calls `finishStep`. It may also have `dress(Clip&, bool done) const`, to set the faces of its parts
/// in every copy of the object, or `mirror(Clip&, const Progress&) const`, to show there what is saved of a step that
/// is not done yet.
template <class Kind>
concept StepKind = requires(const Kind& kind, SceneObject& object) {
    { kind.done() } -> std::convertible_to<Condition>;
    { kind.opening } -> std::convertible_to<Opening>;
    kind.arm(object);
};

/// Holds a step of any kind, so that a level's table can list them together.
class Step {
public:
    template <StepKind Kind>
    Step(Kind rules) : done_(rules.done()), shownDone_(done_) {
        const auto kept = std::make_shared<const Kind>(std::move(rules));
        opening_ = {kept, &kept->opening};
        arm_ = [kept](SceneObject& object) { kept->arm(object); };
        if constexpr (requires(Clip & clip) { kept->dress(clip, true); }) {
            dress_ = [kept](Clip& clip, bool done) { kept->dress(clip, done); };
        }
        if constexpr (requires(Clip & clip, Progress & progress) { kept->mirror(clip, progress); }) {
            mirror_ = [kept](Clip& clip, const Progress& progress) { kept->mirror(clip, progress); };
        }
        if constexpr (requires { kept->shownDone(); }) shownDone_ = kept->shownDone();
    }

    /// A copy that is not played may count a step as done that the played one has still to show.
    const Condition& done(bool played) const { return played ? done_ : shownDone_; }
    const Opening& opening() const { return *opening_; }
    void arm(SceneObject& object) const { arm_(object); }
    void dress(Clip& clip, bool done) const {
        if (dress_) dress_(clip, done);
    }
    void mirror(Clip& clip, const Progress& progress) const {
        if (mirror_) mirror_(clip, progress);
    }

private:
    Condition done_;
    Condition shownDone_;
    std::shared_ptr<const Opening> opening_;
    std::function<void(SceneObject&)> arm_;
    std::function<void(Clip&, bool)> dress_;
    std::function<void(Clip&, const Progress&)> mirror_;
};

}  // namespace brindlecove
