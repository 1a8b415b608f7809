/*
 * Drives a level by clicks, drags and waits, and reads where it stands from the game's view, flags
 * and inventory record. playUntil repeats playStep, which takes the first step with no flag set,
 * goes to its room and passes its moves to make, which is act followed by rest. No progress is
 * remembered between calls, so a level may be restarted or disturbed and then simply played on.
 */
#include "tests/levels/player.h"

#include <algorithm>

namespace brindlecove {
namespace {

// Tests the clip before its children and stops at the first match. A test that always returns
// false therefore visits the whole tree, as goTo uses it.
bool anyClip(const Clip& clip, const auto& test) {
    return test(clip) || std::ranges::any_of(clip.children(), [&](const auto& child) { return anyClip(*child, test); });
}

}  // namespace

bool Player::finished() const {
    return test_.game().state().level && test_.view() == "cong";
}

// Once the level is finished every step counts as done, including those whose flags can no longer
// be read as set; nextStep then throws.
bool Player::isDone(const Walkthrough::Step& step) const {
    return finished() || std::ranges::any_of(step.flags, [this](const std::string& flag) { return test_.flag(flag); });
}

const Walkthrough::Step& Player::nextStep() const {
    const auto next = std::ranges::find_if(walkthrough_.steps, [this](const auto& step) { return !isDone(step); });
    if (next == walkthrough_.steps.end()) throw DriveError("the walkthrough has no step left");
    return *next;
}

// The order of the targets is their priority, and at most one is clicked.
bool Player::clickAnyOf(std::initializer_list<std::string_view> targets) {
    const auto* found =
        std::ranges::find_if(targets, [this](auto target) { return test_.exists(target) && test_.reachable(target); });
    if (found != targets.end()) test_.click(*found);
    return found != targets.end();
}

void Player::resume() {
    // The pointer may still be down and the game inactive, so both are put right before anything
    // is clicked. Closing one cover can reveal another, hence the loop until none of the targets
    // can be reached.
    test_.game().release();
    test_.game().activate();
    do {
        rest();
    } while (clickAnyOf({"continu", "enter_inside", "No_btn", "langmc1.Titlecontinue5", "pauseMc.MC",
                         "sharedPopup.btnContinue", "backbtn"}));

    if (!test_.game().state().level || test_.view() == "start") {
        if (!test_.game().state().level) test_.launch();
        test_.playLevel(level_);
        rest();
    }
}

void Player::rest() {
    if (!test_.game().state().level) return;
    // Longer than any pause between a move and what it starts.
    constexpr Duration quiet = 1200ms;
    constexpr Duration tick = 200ms;
    Duration waited{};
    for (Duration still{}; still < quiet; waited += tick) {
        if (waited > 60s) throw DriveError("the level does not come to rest in " + test_.view());
        test_.wait(tick);
        // Any lock or motion sets the count back to zero, so six quiet ticks in a row are needed:
        // 6 × 200 ms = 1200 ms.
        still = test_.locked() || moving() ? Duration::zero() : still + tick;
    }
}

bool Player::moving() const {
    // Counts only clips that play although their node says they do not start by themselves.
    // Counting those that play from the outset too would keep rest from ending while one of them
    // loops.
    return anyClip(test_.clip("gameMc"),
                   [](const Clip& clip) { return clip.playing() && clip.node().playing == Playing::No; });
}

bool Player::leaveView() {
    if (clickAnyOf({"closeBtn", "main1close", "downbtn"})) return true;
    const std::string here = test_.view();
    // Only a way that opens with a plain single click will do, and only that first move is made,
    // without a rest afterwards.
    const auto away = std::ranges::find_if(walkthrough_.ways, [&](const auto& way) {
        const std::string& target = way.moves.front().front();
        return way.from == here && way.moves.front().size() == 1 && test_.exists(target) && test_.reachable(target);
    });
    if (away == walkthrough_.ways.end()) return false;
    act(away->moves.front());
    return true;
}

void Player::goTo(const std::string& room) {
    // Each round clears one obstacle or walks one way, then looks afresh at where that has led.
    // Finishing the level ends the search even if the room was not reached.
    for (int tries = 0; !finished(); ++tries) {
        if (tries > 30) throw DriveError("cannot get from " + test_.view() + " to " + room);
        // An open hint closes, and an item that was left lying about goes home, at a click.
        std::string inTheWay;
        anyClip(test_.clip("gameMc"), [&](const Clip& clip) {
            const bool openHint = clip.name().starts_with("hint") && clip.frame() == 2;
            if ((openHint || clip.unmasked()) && clip.shown()) inTheWay = clip.path();
            return false;
        });

        if (!inTheWay.empty()) {
            test_.click(inTheWay);
            rest();  // the item may have been lying on its target
        } else if (clickAnyOf({"closeBtn", "main1close"}) ||
                   (test_.view().starts_with("zoom") && clickAnyOf({"downbtn"}))) {
            rest();
        } else if (test_.view() == room) {
            return;
        } else {
            for (const auto& move : walkthrough_.firstWay(test_.view(), room).moves) make(move);
        }
    }
}

void Player::playStep() {
    const auto& step = nextStep();
    try {
        goTo(step.room);
        // Merely coming here may have done it.
        for (auto move = step.moves.begin(); move != step.moves.end() && !isDone(step); ++move) make(*move);
        if (!isDone(step)) throw DriveError("the step has had no effect");
    } catch (const DriveError& error) {
        throw DriveError("'" + step.line + "': " + error.what());
    }
}

void Player::beginStep(std::size_t moves) {
    const auto& step = nextStep();
    goTo(step.room);
    for (std::size_t i = 0; i < std::min(moves, step.moves.size()) && !isDone(step); ++i) {
        if (i > 0) rest();
        // Asked again because the rest may have completed the step. No rest follows the last move,
        // so the caller finds its motion still under way.
        if (!isDone(step)) act(step.moves[i]);
    }
}

void Player::playUntil(const std::string& flag) {
    rest();
    while (!finished() && !test_.flag(flag)) playStep();
}

void Player::make(const Walkthrough::Move& move) {
    if (!finished()) act(move);
    rest();
}

// Forms of a move: "item 13" clicks a held item, "drag 6 x" drops it on x, and "drag 6? x" does so
// only if it is held. "catch x 5" clicks x when it shows frame 5, giving up after about 20 s. "x?"
// clicks x if it can be reached, and "x *3" clicks it three times, whatever the one character
// before the number.
void Player::act(const Walkthrough::Move& move) {
    const std::string& word = move.at(0);
    if (word == "item") return test_.click(slotOf(std::stoi(move.at(1))));
    if (word == "drag") {
        const int kind = std::stoi(move.at(1));
        if (holds(kind) || !move[1].ends_with('?')) test_.drag(slotOf(kind), move.at(2));
        return;
    }
    if (word == "catch") {
        for (int ticks = 0; test_.frame(move.at(1)) != std::stoi(move.at(2)); ++ticks) {
            if (ticks > 1000) throw DriveError(move[1] + " never shows frame " + move[2]);
            test_.wait(20ms);
        }
        return test_.click(move[1]);
    }
    if (word.ends_with('?')) {
        const std::string target = word.substr(0, word.size() - 1);
        if (test_.exists(target) && test_.reachable(target)) test_.click(target);
        return;
    }
    for (int times = move.size() > 1 ? std::stoi(move[1].substr(1)) : 1; times > 0; --times) test_.click(word);
}

// Gives 0 for an item that is not held. The kind is the third entry of a slot's list, and the
// first missing or empty slot ends the search.
int Player::slotNumber(int kind) const {
    for (int slot = 1;; ++slot) {
        const auto* entry = test_.record()->get("inven" + std::to_string(slot)).as<Value::List>();
        if (!entry || entry->empty()) return 0;
        if (entry->at(2).toNumber() == kind) return slot;
    }
}

std::string Player::slotOf(int kind) {
    if (!holds(kind)) throw DriveError("item " + std::to_string(kind) + " is not held");
    std::string slot = "mcContainer.i" + std::to_string(slotNumber(kind));
    const Rect bar = test_.clip("mcScrollbar").bounds();
    const auto inSight = [&] {
        const Clip& held = test_.clip(slot);
        return held.bounds().y >= bar.y && held.bounds().bottom() <= bar.bottom();
    };
    // Clicks down the scrollbar in steps of 40, from 5 below its top, until the slot lies wholly
    // within the bar's height. Each click gets 600 ms to scroll before the slot is measured again.
    for (double y = bar.y + 5; !inSight() && y < bar.bottom() && test_.shown("mcScrollbar"); y += 40) {
        test_.click(std::to_string(bar.centre().x) + ',' + std::to_string(y));
        test_.wait(600ms);
    }
    return slot;
}

}  // namespace brindlecove
