/*
 * Runs the views of a level and the objects that live in them. A click goes through zoomFun and
 * route to showView or the navigation; enterView then stores where the player is and sets up
 * hints, skip buttons and entry effects. A clip added to the game clip gets its scene object in
 * bringToLife, and flag changes and dropped items reach the objects on the stage through
 * objects(). A weak reference to the clip that locked the input lets a change of view release the
 * lock.
 */
#include "level_framework/play.h"

#include <utility>

#include "level_framework/objects/scene_object.h"

namespace brindlecove {
namespace {

constexpr std::string_view firstRoom = "main1";
constexpr double effectVolume = 0.8;

bool isInnerView(std::string_view view) {
    return view.starts_with("iner");
}

}  // namespace

// examined_, live_ and both owners are built after navigation_, so Navigation::make receives a
// Play that is not complete yet and must not use them.
Play::Play(const Outside& outside, const LevelRules& rules, Clip& gameMc, Progress& progress, Action ended)
    : outside_(outside),
      rules_(rules),
      gameMc_(gameMc),
      progress_(progress),
      ended_(std::move(ended)),
      inventory_(progress, rules.items),
      panel_(gameMc, outside.environment.module, inventory_, rules.traits.tooltipStays),
      navigation_(Navigation::make(rules.traits.closeUps, *this)) {
    gameMc.on(Event::Added, owner_, [this](Clip& clip) { bringToLife(clip); });
}

// Used-up items go before any view is shown. The stored label is used only if the clip has it, it
// is a play view and it is no inner view: a stored "iner2" leads to main1.
void Play::start() {
    inerwindowfun(nullptr);
    const std::string stored = progress_.currentlabel();
    const bool resumable = gameMc_.hasLabel(stored) && contract::isPlayView(stored) && !isInnerView(stored);
    if (!resumable) navigation_->depart();
    gameMc_.show(resumable ? stored : firstRoom);
}

void Play::listen(Owner& input) {
    drag_.listen(input);
    gameMc_.on(Event::Click, input, [this](Clip& target) { zoomFun(target.name()); });
}

// --- Flags, sound and input ---

void Play::set(Flag flag, bool value) {
    progress_.set(flag, value);
    for (SceneObject* object : objects()) object->updateLook();
}

// A true effectsoundoff() lets the sound through, whatever its name suggests. The level number
// completes the sound's name: "click" in level 1 is played as "click_1".
void Play::playsound(std::string_view effect) const {
    if (!outside_.shell.effectsoundoff()) return;
    const contract::LevelEnvironment& environment = outside_.environment;
    environment.module.play(environment.sound, std::string(effect) + '_' + std::to_string(outside_.level),
                            effectVolume);
}

void Play::enablefalse(Clip& holder) {
    lockHolder_ = holder.weak_from_this();
    gameMc_.setInput(false);
}

// A holder that has gone may never release its lock, so the move does it. clickFunction names
// gameMc_ itself as holder, so that its lock outlasts a change of view.
void Play::afterMove() {
    const auto holder = lockHolder_.lock();
    if (!holder || holder->removed()) enabletrue();
}

// --- Items ---

void Play::clickFunction(const Item& item, const Items& replaces) {
    playsound(rules_.traits.pickUpSound);
    enablefalse(gameMc_);
    // The callback may run after this call has returned, so it keeps copies of the item and of
    // what it replaces. Input stays locked until the pop has ended too.
    panel_.fly(item, [this, item, replaces] {
        for (const Item& spent : replaces) inventory_.remove(spent);
        inventory_.add(item);
        set(item.taken);
        progress_.markSaved();
        inventoryChanged();
        panel_.pop(item, [this] { enabletrue(); });
    });
}

void Play::visiblefalse(const Items& items) {
    for (const Item& item : items) inventory_.remove(item);
    inventoryChanged();
}

void Play::lend(const Item& item) {
    inventory_.setHidden(item, true);
    inventoryChanged();
}

void Play::visibletrue(const Item& item) {
    inventory_.setHidden(item, false);
    inventoryChanged();
}

void Play::inventoryChanged() {
    // Checked first, because the panel is refreshed with what is still grasped afterwards.
    drag_.checkGrasp();
    panel_.refresh(drag_.grasped());
}

void Play::drop(const Item& item, const Clip& slot) {
    // Objects are asked in the order in which they came to life, and the first that accepts the
    // item ends the search.
    for (SceneObject* object : objects()) {
        if (object->drop(item, slot)) return;
    }
}

void Play::examine(const Item& item, std::string_view innerView) {
    // The view is noted before show changes it, since closeBtn leads back there.
    examined_ = {item, currentView()};
    lend(item);
    gameMc_.show(innerView);
    afterMove();
}

void Play::inerwindowfun(const Item* closed) {
    for (const UsedUp& rule : rules_.usedUp) {
        if ((!closed || isAmong(*closed, rule.items)) && holds(rule.when)) visiblefalse(rule.items);
    }
}

// --- Views ---

const ViewRules& Play::rulesOf(std::string_view view) const {
    // A view without rules gets this empty set; it is static because a reference to it is
    // returned.
    static const ViewRules none;
    const auto found = std::ranges::find(rules_.views, view, &ViewRules::view);
    return found == rules_.views.end() ? none : *found;
}

void Play::zoomFun(std::string_view clicked) {
    if (route(clicked)) playsound("arrowsnd");
}

// Returns whether the click led anywhere, which decides the sound. The first route whose condition
// holds overrides the clicked name. closeBtn is kept out of the "zoom" branch, so that it returns
// through showView, which ends the examination.
bool Play::route(std::string_view clicked) {
    if (clicked == "downbtn") return navigation_->leaveCloseUp();

    std::string_view view = clicked == "closeBtn" && examined_ ? examined_->lastFrame : clicked;
    const auto alias =
        std::ranges::find_if(rules_.routes, [&](const Route& r) { return r.name == clicked && holds(r.when); });
    if (alias != rules_.routes.end()) view = alias->to;

    if (clicked != "closeBtn" && view.starts_with("zoom")) return navigation_->openCloseUp(view);
    if (!gameMc_.hasLabel(view) || !contract::isPlayView(view)) return false;
    showView(view);
    return true;
}

void Play::showView(std::string_view view) {
    if (view == currentView()) return;
    // Cleared before show, so that examining() is already false when the next view is set up.
    // Going back to the view that the item was opened from does not count as a departure.
    const auto examined = std::exchange(examined_, std::nullopt);
    if (examined) {
        inventory_.showAll();
        inerwindowfun(&examined->item);
        inventoryChanged();
    }
    if (!examined || examined->lastFrame != view) navigation_->depart();
    gameMc_.show(view);
    afterMove();
}

void Play::enterView() {
    const std::string_view view = currentView();
    if (isInnerView(view)) return setScene(view);
    progress_.setCurrentlabel(view);
    // With firstRoomMarksSaved off, entering main1 alone does not make a saved game, but entering
    // main2 does.
    if (view != firstRoom || rules_.traits.firstRoomMarksSaved) progress_.markSaved();
    setScene(view);
    // The entry effects may have moved on to another view, and then there is no arrival here.
    if (view == currentView()) navigation_->arrive();
}

void Play::setScene(std::string_view view) {
    visit_.cancel();
    const ViewRules& scene = rulesOf(view);
    for (const Hint& hint : scene.hints) {
        Clip& button = gameMc_[hint.button];
        button.setVisible(holds(hint.shownWhen));
        const auto roll1fun1 = [&button] { button.show(button.frame() == 1 ? 2 : 1); };
        button.on(Event::Click, roll1fun1);
    }
    if (scene.skippable) offerSkip(*scene.skippable);
    run(scene.entry, *this, gameMc_);
}

void Play::offerSkip(const Skippable& skippable) {
    Clip& skip = gameMc_[skippable.skipButton];
    Clip& video = gameMc_[skippable.videoButton];
    for (Clip* button : {&skip, &video}) button->setVisible(holds(skippable.shownWhen));
    skip.on(Event::Press, [this, &skippable] { run(skippable.skip, *this, gameMc_); });
    video.on(Event::Press, [this, &skippable] { outside_.shell.skippuzzlefun(outside_.level, skippable.video); });
}

void Play::end(Duration delay) {
    // Runs before the delay, so that waiting for the score adds no play time.
    ended_();
    if (delay == Duration::zero()) return gameMc_.show("cong");
    stage().after(delay, owner_, [this] { gameMc_.show("cong"); });
}

// --- Objects ---

void Play::bringToLife(Clip& clip) {
    const std::string& kind = clip.node().object;
    if (kind.empty()) return;
    const auto rules = std::ranges::find(rules_.objects, kind, &ObjectRules::object);
    if (rules == rules_.objects.end()) throw ArtError("the level has no rules for the object " + kind);

    auto made = std::make_unique<SceneObject>(*this, clip, *rules, navigation_->viewOf(clip));
    SceneObject& object = *made;
    clip.attach(std::move(made));
    std::erase_if(live_, [](const Live& each) { return each.clip.expired(); });
    // Listed before fun() runs, so that a flag set from there updates the new object as well. The
    // clip owns the object; the weak pointer beside it tells when the raw one is no longer valid.
    live_.push_back({clip.weak_from_this(), &object});
    object.fun();
}

std::vector<SceneObject*> Play::objects() const {
    std::vector<SceneObject*> onStage;
    for (const Live& each : live_) {
        if (const auto clip = each.clip.lock(); clip && !clip->removed()) onStage.push_back(each.object);
    }
    return onStage;
}

std::vector<SceneObject*> Play::copiesOf(std::string_view object) const {
    // Separates an unknown name, which throws, from a known object that has no copy on the stage,
    // which gives an empty list.
    if (std::ranges::count(rules_.objects, object, &ObjectRules::object) == 0) {
        throw ArtError("the level has no object " + std::string(object));
    }
    auto copies = objects();
    std::erase_if(copies, [&](const SceneObject* each) { return each->rules().object != object; });
    return copies;
}

void Play::checkposfun1() {
    for (SceneObject* object : objects()) object->fun();
}

}  // namespace brindlecove
