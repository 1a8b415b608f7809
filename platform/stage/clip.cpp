/*
 * Builds trees of clips from the nodes of the art and keeps them in step with frames, input and
 * removal. A change of frame goes through goTo: it sets the frame, lets arrangeChildren remove,
 * keep or build children, runs the steps of that frame and then announces the new clips. A child
 * without a timeline follows the frame of the clip around it. Parents own their children, while
 * children point back with bare pointers and listeners are held weakly, so remove and the
 * destructor have to undo those links.
 */
#include "platform/stage/clip.h"

#include <algorithm>
#include <deque>

#include "platform/languages.h"
#include "platform/stage/stage.h"

namespace brindlecove {
namespace {

bool drawsItsLooks(const Node& node) {
    return !node.looks.empty() || std::ranges::any_of(node.children, drawsItsLooks);
}

/// How a button without looks of its own answers the pointer: by the same few units whatever its size.
Matrix swelling(Look look, const Rect& extent) {
    const double units = look == Look::Over ? 3 : -3;
    // The longer side counts, but as at least 48: a button 100 wide grows by 1.03 under the
    // pointer, and one 10 wide by 1.0625 instead of 1.3.
    const double scale = 1 + units / std::max({extent.width, extent.height, 48.0});
    return Matrix::scaling(scale, scale).about(extent.centre());
}

}  // namespace

Clip::Clip(Stage& stage, std::shared_ptr<const Art> art, const Node& node)
    : stage_(stage),
      art_(std::move(art)),
      node_(node),
      position_(node.origin),
      visible_(!node.hidden),
      takesInput_(node.takesInput),
      childrenTakeInput_(!node.button),
      hand_(node.button) {}

Clip::~Clip() {
    // Lets their owners forget them.
    for (const auto& watched : listeners_) {
        if (const auto listener = watched.lock()) listener->spent = true;
    }
    // A child may outlive this clip through another shared_ptr and must not be left with a
    // dangling parent.
    for (const auto& child : children_) child->parent_ = nullptr;
}

std::shared_ptr<Clip> Clip::make(Stage& stage, const std::shared_ptr<const Art>& art, std::string_view className) {
    const auto found = art->classes.find(className);
    if (found == art->classes.end()) throw ArtError("the art has no class " + std::string(className));
    // Dropped on return, so the clips built here are not announced with Event::Added, unlike those
    // that goTo brings in.
    Clips made;
    return build(stage, art, found->second, 0, made);
}

std::shared_ptr<Clip> Clip::makeHolder(Stage& stage) {
    // Static because a clip keeps a reference to its node, which must outlive it.
    static const Node empty;
    return std::shared_ptr<Clip>(new Clip(stage, nullptr, empty));
}

std::shared_ptr<Clip> Clip::build(Stage& stage, const std::shared_ptr<const Art>& art, const Node& node, int outerFrame,
                                  Clips& made) {
    std::shared_ptr<Clip> clip(new Clip(stage, art, node));
    // Listed before its children are built, so Event::Added is raised for a parent before its
    // children. Unnamed clips are not announced.
    if (!node.name.empty()) made.push_back(clip);
    clip->outerFrame_ = outerFrame;
    if (node.languageKeyed) clip->frame_ = std::max(languagePosition(stage.language()), 1);
    clip->arrangeChildren(clip->hasTimeline() ? clip->frame_ : std::max(outerFrame, 1), made);
    if (node.playing != Playing::No) clip->play();
    return clip;
}

std::string Clip::path() const {
    const std::string above = parent_ ? parent_->path() : "";
    return above.empty() || name().empty() ? above + name() : above + '.' + name();
}

// --- Nesting ---

Clip* Clip::nearest(std::string_view name) {
    // Breadth first, where scenery does not count as a level.
    std::deque<Clip*> open{this};
    while (!open.empty()) {
        const Clip* clip = open.front();
        open.pop_front();
        for (const auto& child : clip->children_) {
            if (child->name().empty()) {
                open.push_front(child.get());
            } else if (child->name() == name) {
                return child.get();
            } else {
                open.push_back(child.get());
            }
        }
    }
    return nullptr;
}

// "menu.play" takes the nearest menu and then looks for play inside it. If that menu has none the
// result is null, even when another menu further down has one.
Clip* Clip::find(std::string_view names) {
    const auto dot = names.find('.');
    Clip* first = nearest(names.substr(0, dot));
    return first && dot != std::string_view::npos ? first->find(names.substr(dot + 1)) : first;
}

Clip& Clip::operator[](std::string_view names) {
    if (Clip* found = find(names)) return *found;
    throw ArtError("no clip " + std::string(names) + " in " + path() + " on frame " + std::to_string(frame_));
}

void Clip::forEach(const std::function<void(Clip&)>& visit) {
    visit(*this);
    // Over a copy, because a visit may remove or add children. The parent check passes over those
    // that have been taken out meanwhile.
    for (const auto& child : Clips(children_)) {
        if (child->parent_ == this) child->forEach(visit);
    }
}

Clip& Clip::add(std::shared_ptr<Clip> child) {
    child->parent_ = this;
    return *children_.emplace_back(std::move(child));
}

void Clip::remove() {
    if (removed_) return;
    auto self = shared_from_this();
    // The whole subtree is marked and its listeners cancelled before any behaviour hears of it, so
    // a play or goTo called from onRemoved does nothing.
    forEach([](Clip& clip) {
        clip.removed_ = true;
        clip.playing_ = false;
        clip.owner_.cancel();
    });
    if (parent_) std::erase(parent_->children_, self);
    parent_ = nullptr;
    forEach([](Clip& clip) {
        for (const auto& behaviour : clip.behaviours_) behaviour->onRemoved();
    });
    stage_.dispose(std::move(self));
}

void Clip::removeChildren() {
    while (!children_.empty()) children_.back()->remove();
}

void Clip::bringToFront() {
    if (!parent_) return;
    const auto place = std::ranges::find(parent_->children_, shared_from_this());
    // Moves this clip to the end and keeps the order of the rest: a, b, c, d with b in front
    // becomes a, c, d, b.
    std::rotate(place, place + 1, parent_->children_.end());
}

// --- Frames ---

void Clip::follow(int outerFrame, Clips& made) {
    outerFrame_ = outerFrame;
    if (!hasTimeline()) arrangeChildren(outerFrame, made);
}

void Clip::arrangeChildren(int frame, Clips& made) {
    std::size_t above = 0;  // where the next new child goes: just over its elder sibling in the art
    for (const Node& node : node_.children) {
        // A child is recognised by the address of its node, so it keeps its state for as long as
        // its node stays on. Children whose nodes are not in this list are left alone.
        const auto found = std::ranges::find(children_, &node, [](const auto& child) { return &child->node_; });
        if (!node.isOn(frame)) {
            if (found != children_.end()) (*found)->remove();
        } else if (found != children_.end()) {
            above = static_cast<std::size_t>(found - children_.begin()) + 1;
            (*found)->follow(frame, made);
        } else {
            auto child = build(stage_, art_, node, frame, made);
            child->parent_ = this;
            // Removals in this loop can shorten the list: if above is 3 and a removal leaves 2
            // children, the new one goes in at 2 and not past the end.
            above = std::min(above, children_.size());
            children_.insert(children_.begin() + static_cast<std::ptrdiff_t>(above++), std::move(child));
        }
    }
}

void Clip::goTo(int frame) {
    if (removed_) return;
    stage_.dispatch([&] {
        Clips made;
        frame_ = frame;
        if (hasTimeline()) arrangeChildren(frame, made);
        if (frame == frameCount() && node_.playing != Playing::Loop) playing_ = false;

        std::vector<Action> steps;
        for (auto [step, end] = steps_.equal_range(frame); step != end; ++step) steps.push_back(step->second);
        // Runs over copies, because a step may add further steps. Once a step has changed the
        // frame or removed the clip, the others are skipped.
        for (const Action& step : steps) {
            if (!removed_ && frame_ == frame) step();
        }
        // Comes last, so handlers find the children arranged and the steps of the frame done.
        for (const auto& clip : made) clip->bubble(Event::Added);
    });
}

// With 10 frames, 9 goes to 10, and 10 goes back to 1 when looping and stops otherwise. A looping
// clip with one frame enters it anew each time, steps included.
void Clip::advance() {
    if (frame_ < frameCount()) {
        goTo(frame_ + 1);
    } else if (node_.playing == Playing::Loop) {
        goTo(1);
    } else {
        stop();
    }
}

std::string_view Clip::label() const {
    const auto found = std::ranges::find(node_.labels, frame_, [](const auto& label) { return label.second; });
    return found == node_.labels.end() ? std::string_view() : found->first;
}

// A number from 1 to the frame count wins over a label; the label is looked up only when the
// number is out of range.
int Clip::numberOf(Frame frame) const {
    if (frame.number == lastFrame.number) return frameCount();
    if (frame.number >= 1 && frame.number <= frameCount()) return frame.number;
    if (const auto found = node_.labels.find(frame.label); found != node_.labels.end()) return found->second;
    throw ArtError(path() + " has no frame " +
                   (frame.label.empty() ? std::to_string(frame.number) : std::string(frame.label)));
}

void Clip::show(Frame frame) {
    // Stops before the move, so that a step on the new frame can set the clip playing again.
    stop();
    goTo(numberOf(frame));
}

// The frame is looked up first, so an unknown one throws before anything changes. Playing starts
// before the move, so that arriving at a last frame or a step there can still stop it. Steps do
// not run again when the clip is already there.
void Clip::playFrom(Frame frame) {
    const int number = numberOf(frame);
    play();
    if (number != frame_) goTo(number);
}

void Clip::play() {
    if (removed_) return;
    playing_ = true;
    stage_.animate(*this);
}

void Clip::onFrame(Frame frame, Action step) {
    steps_.emplace(numberOf(frame), std::move(step));
}

void Clip::showLanguage(std::string_view key) {
    forEach([key](Clip& clip) {
        if (clip.node_.languageKeyed && clip.hasLabel(key)) clip.show(key);
    });
}

// --- Appearance ---

bool Clip::drawn() const {
    if (!visible_) return false;
    if (node_.looks.empty()) return true;
    const Clip* button = parent_;
    while (button && !button->node_.button) button = button->parent_;
    // The look is that of the nearest button above, not of this clip. Outside a button only pieces
    // with Look::Up are drawn.
    return std::ranges::count(node_.looks, button ? button->look_ : Look::Up) > 0;
}

bool Clip::shown() const {
    // The chain of parents must end at the stage's root, so a clip that is not attached is not
    // shown.
    return drawn() && (parent_ ? parent_->shown() : this == &stage_.root());
}

std::string Clip::text() const {
    if (written_) return *written_;
    std::string text = node_.text;
    for (const auto& child : children_) {
        // The first drawn, unnamed child with some text supplies it. Text set by setText wins
        // before this, even when empty.
        if (text.empty() && child->name().empty() && child->drawn()) text = child->text();
    }
    return text;
}

void Clip::setText(std::string text) {
    if (!node_.field) throw ArtError(path() + " is no text field");
    written_ = std::move(text);
}

Pose Clip::pose() const {
    const Pose keyed = node_.motion.at(outerFrame_);
    // The rightmost matrix applies first: the scale acts about the clip's own origin, then the
    // keyed motion, then the position, which is therefore in the parent's units and unscaled.
    return {Matrix::translation(position_) * keyed.matrix * Matrix::scaling(scale_, scale_), keyed.alpha * node_.alpha};
}

Matrix Clip::lookOffset() const {
    return look_ == Look::Up || drawsItsLooks(node_) ? Matrix{} : swelling(look_, extent());
}

Matrix Clip::toStage() const {
    return parent_ ? parent_->toStage() * pose().matrix : pose().matrix;
}

Rect Clip::box(bool withNamedChildren) const {
    if (node_.hit) return *node_.hit;
    Rect box = node_.picture ? node_.picture->solid : node_.field ? node_.field->box : Rect{};
    for (const auto& child : children_) {
        // Unnamed children count as part of this clip if they take input; named ones count only
        // when asked for.
        const bool counts = child->name().empty() ? child->takesInput_ : withNamedChildren;
        if (!counts || !child->drawn()) continue;
        const Pose pose = child->pose();
        if (pose.alpha > 0) box = box | pose.matrix(child->box(withNamedChildren));
    }
    return node_.mask ? box & node_.mask->area : box;
}

Rect Clip::extent() const {
    return box(true);
}

// --- Input ---

Rect Clip::hitArea() const {
    // Where the children take input themselves, the named ones are left out; for a button they
    // belong to its area.
    return box(!childrenTakeInput_);
}

void Clip::on(Event event, Owner& owner, Handler handler) {
    // An owner has at most one handler for an event on this clip; a second call replaces the
    // first.
    off(event, owner);
    auto listener = std::make_shared<Listener>();
    listener->event = event;
    listener->owner = &owner;
    listener->handler = std::move(handler);
    listeners_.push_back(listener);
    owner.keep(std::move(listener));
}

void Clip::on(Event event, Action action) {
    // Registers under the clip's own owner, so a later action for the same event replaces this
    // one, and remove cancels it.
    on(event, owner_, [action = std::move(action)](Clip&) { action(); });
}

void Clip::off(Event event, const Owner& owner) {
    std::erase_if(listeners_, [&](const auto& watched) {
        const auto listener = watched.lock();
        // Erasing is not enough: a notify under way goes over its own copy of the list and skips
        // this listener only by the mark.
        if (listener && listener->event == event && listener->owner == &owner) listener->spent = true;
        return !listener || listener->spent;
    });
}

void Clip::notify(Event event, Clip& target) {
    for (const auto& watched : std::vector(listeners_)) {
        const auto listener = watched.lock();
        // Checked anew for each listener, since an earlier handler may have switched this one off
        // or removed the clip.
        if (listener && !listener->spent && listener->event == event && !removed_) listener->handler(target);
    }
}

void Clip::bubble(Event event) {
    // The way up is fixed first: a handler may remove the target, and those above still hear of a press.
    Clips way;
    for (Clip* clip = this; clip; clip = clip->parent_) way.push_back(clip->shared_from_this());
    for (const auto& clip : way) {
        // A new clip that has been removed by a handler is not announced any further up.
        if (event == Event::Added && removed_) return;
        clip->notify(event, *this);
    }
}

}  // namespace brindlecove
