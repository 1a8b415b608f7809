// A piece of baked art on the stage: it has frames, children and a name, and takes presses.
//
// Going to a frame happens at once, in this order:
//  1. children that are not on that frame are removed and those that are new to it are made, on their frame 1;
//     children on both frames live on as they are;
//  2. the frame's step runs, and may jump to another frame;
//  3. each new clip that is still there is announced by `Event::Added`, parents before their children.
// So a view sets its scene first, and the objects in it have the last word.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/art/art.h"
#include "platform/stage/owner.h"

namespace brindlecove {

class Clip;
class Stage;

/// A frame by its number, from 1, or by its label.
struct Frame {
    constexpr Frame(int frameNumber) : number(frameNumber) {}
    constexpr Frame(const char* frameLabel) : label(frameLabel) {}
    constexpr Frame(std::string_view frameLabel) : label(frameLabel) {}
    Frame(const std::string& frameLabel) : label(frameLabel) {}

    int number = 0;
    std::string_view label;
};
inline constexpr Frame lastFrame{-1};

/// All but `Leave` bubble from their target up to the root.
enum class Event : std::uint8_t {
    Press,
    Move,     ///< while pressed; the target is the pressed clip
    Release,  ///< goes to the pressed clip wherever the pointer is, so that no press is left open
    Click,    ///< press and release on the same clip
    Over,
    Out,
    Leave,  ///< the pointer left the window; every clip hears it
    Added,  ///< a named clip was made by a change of frame
};

/// Is given the event's innermost target.
using Handler = std::function<void(Clip& target)>;

struct Glow {
    std::uint32_t colour = 0xFFFFFF;
    double opacity = 1;
    Point blur;
    double strength = 1;
    bool inner = false;

    friend bool operator==(const Glow&, const Glow&) = default;
};

/// Code that lives exactly as long as the clip it is attached to.
class Behaviour {
public:
    virtual ~Behaviour() = default;
    /// Runs once its clip has left the stage, before the clip is disposed of and while all around it still stands,
    /// so that what it was in the middle of can be settled.
    virtual void onRemoved() {}
};

class Clip : public std::enable_shared_from_this<Clip> {
public:
    /// Makes one of the art's classes; throws ArtError if there is none of that name.
    static std::shared_ptr<Clip> make(Stage& stage, const std::shared_ptr<const Art>& art, std::string_view className);
    /// An empty clip to hold others.
    static std::shared_ptr<Clip> makeHolder(Stage& stage);
    Clip(const Clip&) = delete;
    Clip& operator=(const Clip&) = delete;
    ~Clip();

    Stage& stage() const { return stage_; }
    const Node& node() const { return node_; }
    const std::shared_ptr<const Art>& art() const { return art_; }
    const std::string& name() const { return node_.name; }
    /// The names from the root down to this clip, joined by dots.
    std::string path() const;

    /// Owns the timers and handlers that are to end when this clip is removed.
    Owner& owner() { return owner_; }
    void attach(std::unique_ptr<Behaviour> behaviour) { behaviours_.push_back(std::move(behaviour)); }

    // --- Nesting ---

    Clip* parent() const { return parent_; }
    /// From the bottom to the top, unnamed scenery included.
    const std::vector<std::shared_ptr<Clip>>& children() const { return children_; }
    /// The nearest clip of that name inside this one, or null. Names may be joined by dots.
    Clip* find(std::string_view names);
    /// As `find`, but throws ArtError if there is none.
    Clip& operator[](std::string_view names);
    /// Calls `visit` with this clip and all inside it, parents first. It may remove them.
    void forEach(const std::function<void(Clip&)>& visit);

    /// Puts `child` on top of the others.
    Clip& add(std::shared_ptr<Clip> child);
    /// Gone to the eye and deaf at once, but destroyed only once the current event has been dispatched.
    void remove();
    void removeChildren();
    bool removed() const { return removed_; }
    void bringToFront();

    // --- Frames ---

    int frame() const { return frame_; }
    int frameCount() const { return std::max(node_.frameCount, 1); }
    /// The label of the frame shown; empty if it has none.
    std::string_view label() const;
    bool hasLabel(std::string_view label) const { return node_.labels.contains(label); }
    /// Throws ArtError if there is no such frame.
    int numberOf(Frame frame) const;
    bool shows(Frame frame) const { return frame_ == numberOf(frame); }
    bool playing() const { return playing_; }

    /// Goes to the frame and rests there. Its step runs even if the clip was already on it.
    void show(Frame frame);
    /// Goes to the frame and plays on. From the frame that it rests on, it moves on without running that step again.
    void playFrom(Frame frame);
    void play();
    void stop() { playing_ = false; }
    /// Adds to the step that runs whenever the frame is reached.
    void onFrame(Frame frame, Action step);
    /// Sets every text in this clip to a language. Texts without that language stay as they are.
    void showLanguage(std::string_view key);

    // --- Appearance ---

    bool visible() const { return visible_; }
    void setVisible(bool visible) { visible_ = visible; }
    /// On the stage, and neither it nor anything around it is hidden.
    bool shown() const;
    /// Whether it is drawn when its parent is.
    bool drawn() const;

    Point position() const { return position_; }
    void setPosition(Point position) { position_ = position; }
    double scale() const { return scale_; }
    void setScale(double scale) { scale_ = scale; }
    const std::optional<Glow>& glow() const { return glow_; }
    void setGlow(std::optional<Glow> glow) { glow_ = glow; }
    /// An unmasked clip is drawn and pressed above the masked group that it is in, and outside its mask.
    bool unmasked() const { return unmasked_; }
    void setUnmasked(bool unmasked) { unmasked_ = unmasked; }

    /// What a field shows, or what a baked text says.
    std::string text() const;
    void setText(std::string text);

    /// Where it stands in its parent at this moment.
    Pose pose() const;
    /// How a button is drawn differently under the pointer. Its hit area stays as it is.
    Matrix lookOffset() const;
    Matrix toStage() const;
    /// The box around it and all that is drawn in it, in its own coordinates.
    Rect extent() const;
    /// The same on the stage.
    Rect bounds() const { return toStage()(extent()); }
    bool overlaps(const Clip& other) const { return bounds().overlaps(other.bounds()); }

    // --- Input ---

    bool takesInput() const { return takesInput_; }
    bool childrenTakeInput() const { return childrenTakeInput_; }
    /// For the clip and all in it.
    void setInput(bool on) { takesInput_ = on; }
    /// Off: a press on a child counts as a press on this clip.
    void setChildrenInput(bool on) { childrenTakeInput_ = on; }
    bool hand() const { return hand_; }
    void setHand(bool hand) { hand_ = hand; }
    /// Where a press lands on this clip itself, in its own coordinates.
    Rect hitArea() const;

    /// An owner has one handler for each event of a clip: attaching again replaces it, so it never runs twice.
    void on(Event event, Owner& owner, Handler handler);
    void on(Event event, Action action);
    void off(Event event, const Owner& owner);
    void off(Event event) { off(event, owner_); }

private:
    friend class Pointer;
    friend class Stage;

    struct Listener : Bond {
        Event event{};
        const Owner* owner = nullptr;
        Handler handler;
    };
    using Clips = std::vector<std::shared_ptr<Clip>>;

    Clip(Stage& stage, std::shared_ptr<const Art> art, const Node& node);
    static std::shared_ptr<Clip> build(Stage& stage, const std::shared_ptr<const Art>& art, const Node& node,
                                       int outerFrame, Clips& made);

    bool hasTimeline() const { return node_.frameCount > 0; }
    void follow(int outerFrame, Clips& made);
    void arrangeChildren(int frame, Clips& made);
    void goTo(int frame);
    void advance();
    Clip* nearest(std::string_view name);
    Rect box(bool withNamedChildren) const;
    void notify(Event event, Clip& target);
    void bubble(Event event);

    Stage& stage_;
    std::shared_ptr<const Art> art_;
    const Node& node_;
    Clip* parent_ = nullptr;
    Clips children_;
    bool removed_ = false;

    int frame_ = 1;
    int outerFrame_ = 0;  ///< of the timeline above; 0 for a clip that code added
    bool playing_ = false;
    std::multimap<int, Action> steps_;

    Point position_;
    double scale_ = 1;
    bool visible_;
    bool unmasked_ = false;
    Look look_ = Look::Up;
    std::optional<Glow> glow_;
    std::optional<std::string> written_;

    bool takesInput_;
    bool childrenTakeInput_;
    bool hand_;
    std::vector<std::weak_ptr<Listener>> listeners_;

    std::vector<std::unique_ptr<Behaviour>> behaviours_;
    Owner owner_;
};

}  // namespace brindlecove
