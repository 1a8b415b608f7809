/*
 * Takes a clip through its steps in a circle. fun compares the flags with stepsDone_, jumps ahead
 * if later steps are done, and has armNext arm the one that follows. The step calls finishStep,
 * which stops the listening and, after any delay, has playOpening run its frames. Handlers that
 * scriptOpening put on those frames do the accompanying work, and the one on the last frame
 * records the flags, shows the end state and calls fun again. state_ guards the path: finishStep
 * needs Armed, and the frame handlers need Opening.
 */
#include "level_framework/objects/scene_object.h"

#include <utility>

namespace brindlecove {

SceneObject::SceneObject(Play& play, Clip& clip, const ObjectRules& rules, std::string_view view)
    : play_(play),
      clip_(clip),
      rules_(rules),
      played_(std::ranges::count(rules.playedIn, view) > 0),
      atHome_(played_ && rules.playedIn.front() == view) {
    if (played_) {
        // It may lie in something that is only a picture here.
        for (Clip* around = clip.parent(); around != &play.gameMc(); around = around->parent()) {
            if (around->node().takesInput) around->setInput(true);
        }
        for (std::size_t step = 0; step < rules.steps.size(); ++step) scriptOpening(step);
    } else if (!rules.steps.empty()) {
        clip.setInput(false);
    }
}

// With start 1, a first step that ends on frame 10 begins on 2, and the next begins on 11 unless
// it names its own frame. The minimum keeps a step that adds no frames from beginning past its
// end.
int SceneObject::firstFrameOf(std::size_t step) const {
    const int resting = step == 0 ? rules_.start : lastFrameOf(step - 1);
    return std::min(openingOf(step).from > 0 ? openingOf(step).from : resting + 1, lastFrameOf(step));
}

int SceneObject::lastFrameOf(std::size_t step) const {
    return openingOf(step).last > 0 ? openingOf(step).last : clip_.frameCount();
}

void SceneObject::scriptOpening(std::size_t step) {
    const Opening& opening = openingOf(step);
    const auto at = [this, step](int frame, Action action) {
        // The handlers stay on the clip, so a jump or another step's opening may reach the same
        // frame; the test lets only the step now opening act.
        clip_.onFrame(frame, [this, step, action = std::move(action)] {
            if (state_ == State::Opening && stepsDone_ == step) action();
        });
    };
    const auto orElse = [](int frame, int fallback) { return frame > 0 ? frame : fallback; };

    // Zero does not lock at all; a negative value locks at the first frame, and no frame here
    // unlocks again.
    if (opening.unlockFrame != 0) at(firstFrameOf(step), [this] { play_.enablefalse(clip_); });
    if (opening.unlockFrame > 0) at(opening.unlockFrame, [this] { play_.enabletrue(); });
    if (!opening.sound.empty())
        at(orElse(opening.soundFrame, firstFrameOf(step)), [&] { play_.playsound(opening.sound); });
    at(orElse(opening.hideFrame, orElse(opening.unlockFrame, lastFrameOf(step))), [&] { hideButtons(opening); });
    for (const Cue& cue : opening.cues) at(cue.frame, [&] { run(cue.effects, play_, clip_); });
    // Ends the opening, so a handler on the same frame that ran after this one would be turned
    // away. The clip must stop before fun, which does nothing while it plays.
    at(lastFrameOf(step), [this, step] {
        clip_.stop();
        record(openingOf(step));
        showEndState(step, false);
        fun();
    });
}

void SceneObject::onRemoved() {
    // Opening includes the delay before the first frame, so leaving during the wait records the
    // flags too.
    if (state_ == State::Opening) record(openingOf(stepsDone_));
}

void SceneObject::record(const Opening& opening) {
    play_.set(std::exchange(setAtEnd_, {}));
    for (const Flag flag : opening.sets) play_.set(flag);
}

void SceneObject::updateLook() {
    if (rules_.shownWhen) clip_.setVisible(play_.holds(*rules_.shownWhen));
    if (rules_.handWhen) clip_.setHand(play_.holds(*rules_.handWhen));
}

void SceneObject::fun() {
    if (clip_.removed() || state_ == State::Opening || clip_.playing()) return;
    const bool onEntry = state_ == State::New;
    if (onEntry) {
        state_ = State::Resting;
        // Parts that a later step uses may be in sight before it, and must not change when it begins.
        for (const Step& step : rules_.steps) step.dress(clip_, false);
    }
    updateLook();

    // The search runs from the end: if only the second of three steps holds, done is 2 and the
    // first counts as passed.
    std::size_t done = rules_.steps.size();
    while (done > stepsDone_ && !play_.holds(rules_.steps[done - 1].done(played_))) --done;
    if (done > stepsDone_ && onEntry && atHome_ && openingOf(done - 1).replays) return playOpening(done - 1);

    // Where the object is not played, the end state is shown again at each call, so that an item
    // taken meanwhile disappears.
    if (done > stepsDone_ || (done > 0 && !played_)) {
        disarm();
        showEndState(done - 1, true);
    } else if (onEntry && rules_.start != clip_.frame()) {
        clip_.show(rules_.start);
    }
    armNext();
}

void SceneObject::showEndState(std::size_t step, bool jump) {
    const Opening& opening = openingOf(step);
    state_ = State::Resting;
    stepsDone_ = step + 1;

    const auto isTaken = [this](const Offer& each) { return play_.holds(each.item.taken); };
    // Only a jump may land on the emptied frame. An opening that gives nothing passes this test as
    // well.
    const bool emptied = jump && opening.emptied > 0 && std::ranges::all_of(opening.gives, isTaken);
    if (jump) {
        clip_.show(emptied ? opening.emptied : lastFrameOf(step));
        rules_.steps[step].dress(clip_, true);
    }
    if (!emptied) std::ranges::for_each(opening.gives, [this](const Offer& each) { offer(each); });
    hideButtons(opening);
    if (!played_) return;
    // As at its arrival, for a game saved by a version that lost them when the view was left.
    if (jump) record(opening);
    // Runs on arrival and again on each jump. A jump over several steps runs only the last one's
    // effects.
    run(opening.then, play_, clip_);
}

void SceneObject::offer(const Offer& offer) {
    Clip& target = part(offer.target);
    if (play_.holds(offer.item.taken)) return target.setVisible(false);
    if (!played_) return;
    target.setHand(true);
    target.on(offer.on, [this, &target, &offer] {
        target.setVisible(false);
        play_.clickFunction(offer.item, offer.replaces);
    });
}

void SceneObject::hideButtons(const Opening& opening) {
    if (atHome_) effect::hide(opening.hides)(play_, clip_);
}

void SceneObject::armNext() {
    if (clip_.removed() || state_ != State::Resting || stepsDone_ == rules_.steps.size()) return;
    const Step& step = rules_.steps[stepsDone_];
    step.dress(clip_, false);
    step.mirror(clip_, play_.progress());
    if (!played_) return;
    state_ = State::Armed;
    // Set before arm, because finishStep would ignore a step that finished while being armed.
    step.arm(*this);
    // One that only waits for flags is asked again at the next re-sync.
    if (state_ == State::Armed && hands_.empty() && !accept_) state_ = State::Resting;
}

void SceneObject::listen(Clip& part, Event event, Action action) {
    part.setHand(true);
    hands_.push_back(part.weak_from_this());
    part.on(event, armed_, [action = std::move(action)](Clip&) { action(); });
}

bool SceneObject::drop(const Item& item, const Clip& slot) {
    // A copy, because accepting may finish the step.
    const auto accept = accept_;
    return accept && accept(item, slot);
}

void SceneObject::disarm() {
    armed_.cancel();
    accept_ = {};
    for (const auto& watched : std::exchange(hands_, {})) {
        if (const auto part = watched.lock()) part->setHand(false);
    }
    state_ = State::Resting;
}

void SceneObject::finishStep(std::optional<Duration> delay, Flag setAtEnd) {
    if (state_ != State::Armed) return;
    setAtEnd_ = setAtEnd;
    disarm();
    // Follows disarm, which leaves Resting, and precedes the wait, so that fun keeps away during
    // the delay.
    state_ = State::Opening;
    const Duration wait = delay.value_or(openingOf(stepsDone_).delay);
    if (wait == Duration::zero()) return playOpening(stepsDone_);
    // The timer belongs to the clip, since armed_ covers only the step that has just ended.
    play_.stage().after(wait, clip_.owner(), [this] { playOpening(stepsDone_); });
}

void SceneObject::solve(Flag solved, const Items& takes) {
    play_.set(solved);
    play_.visiblefalse(takes);
    finishStep();
}

void SceneObject::playOpening(std::size_t step) {
    // Needed here too, as fun comes straight to this method to replay an opening.
    state_ = State::Opening;
    stepsDone_ = step;
    // An opening without frames of its own still has its work done.
    if (clip_.shows(lastFrameOf(step))) return clip_.show(lastFrameOf(step));
    clip_.playFrom(firstFrameOf(step));
}

}  // namespace brindlecove
