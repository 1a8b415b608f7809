// The steps that are no puzzles: things that show a state, open by themselves, or open at a press.
#pragma once

#include "level_framework/objects/step.h"

namespace brindlecove {

/// Is in its end state whenever the condition holds at a showing, and never plays.
struct StatePicture {
    Condition when;
    Opening opening;

    Condition done() const { return when; }
    void arm(SceneObject& /*object*/) const {}
};

/// An item that simply lies there: the object's child `target`, or with no name the object itself.
StatePicture pickUp(Item item, std::string_view target = {});

/// Plays by itself the first time that it is seen, and sets its flag at the end.
struct Reveal {
    Condition needs;
    Flag seen;
    Opening opening;

    Condition done() const { return seen; }
    void arm(SceneObject& object) const;
};

/// Plays by itself once something else has happened, and again at every showing until `over` holds.
struct Consequence {
    Condition of;
    Condition over = Condition::never();
    Opening opening;

    Condition done() const { return of && over; }
    Condition shownDone() const { return of; }
    void arm(SceneObject& object) const;
};

/// Opens at one press on its target.
struct Opener {
    std::string_view target;  ///< empty for the object itself
    Event on = Event::Click;
    std::string_view pressSound;
    Flag opened;
    /// For one that has no flag and so shuts again when it is left: from when it stays open.
    Condition over = Condition::never();
    Opening opening;

    Condition done() const { return opened || over; }
    void arm(SceneObject& object) const;
};

}  // namespace brindlecove
