/*
 * Opens and closes close-ups in the way that Navigation::make picks. With OwnViews a close-up is
 * one more view of the game clip, so moves go through Play::showView. With InContainers the room
 * stays and a container over it changes frame; enter stores the frame's label in the progress,
 * arrive reopens the stored one, and depart resets it to "empty".
 */
#include "level_framework/navigation.h"

#include "level_framework/play.h"

namespace brindlecove {
namespace {

class OwnViews final : public Navigation {
public:
    explicit OwnViews(Play& play) : play_(play) {}

    void arrive() override {}
    void depart() override {}

    bool openCloseUp(std::string_view name) override {
        if (!play_.gameMc().hasLabel(name) || !play_.holds(play_.rulesOf(name).gate)) return false;
        play_.showView(name);
        return true;
    }

    bool leaveCloseUp() override {
        const std::string_view backFrame = play_.rulesOf(play_.currentView()).back;
        if (!backFrame.empty()) play_.showView(backFrame);
        return !backFrame.empty();
    }

    std::string viewOf(const Clip& /*clip*/) const override { return std::string(play_.currentView()); }

private:
    Play& play_;
};

/// The room lives on beneath its container, so it is brought in line whenever a close-up is closed.
class InContainers final : public Navigation {
public:
    explicit InContainers(Play& play) : play_(play) {}

    void arrive() override {
        Clip& shots = container();
        // Registered before the show below, so that the first frame shown goes through enter as
        // well.
        for (const auto& [label, frame] : shots.node().labels) shots.onFrame(frame, [this, &shots] { enter(shots); });
        const std::string stored = play_.progress().clabel1();
        shots.show(shots.hasLabel(stored) ? stored : empty);
    }

    void depart() override { play_.progress().setClabel1(empty); }

    bool openCloseUp(std::string_view name) override {
        // The gate is looked up under the full name: "zoom6" in room "main1" is asked for as
        // "main1.zoom6", while the container knows it as "zoom6".
        if (play_.examining() || !container().hasLabel(name) || !play_.holds(play_.rulesOf(inRoom(name)).gate))
            return false;
        container().show(name);
        play_.afterMove();
        return true;
    }

    bool leaveCloseUp() override {
        if (container().shows(empty)) return false;
        container().show(empty);
        play_.afterMove();
        play_.checkposfun1();
        return true;
    }

    std::string viewOf(const Clip& clip) const override {
        // Climbs from the clip itself outwards. A clip inside "main1shots" on label "zoom6" gives
        // "main1.zoom6"; one outside the container gives "main1".
        for (const Clip* around = &clip; around; around = around->parent()) {
            if (around->name() == containerName()) return inRoom(around->label());
        }
        return std::string(play_.currentView());
    }

private:
    static inline const std::string empty = "empty";

    std::string containerName() const { return std::string(play_.currentView()) + "shots"; }
    Clip& container() const { return play_.gameMc()[containerName()]; }
    std::string inRoom(std::string_view closeUp) const {
        return std::string(play_.currentView()) + '.' + std::string(closeUp);
    }

    void enter(Clip& shots) {
        play_.progress().setClabel1(shots.label());
        // The button has this same name in whichever room the container lies, and the "empty"
        // frame needs none.
        if (!shots.shows(empty)) shots["main1close"].on(Event::Click, [this] { leaveCloseUp(); });
        play_.setScene(inRoom(shots.label()));
    }

    Play& play_;
};

}  // namespace

std::unique_ptr<Navigation> Navigation::make(CloseUps kind, Play& play) {
    if (kind == CloseUps::InContainers) return std::make_unique<InContainers>(play);
    return std::make_unique<OwnViews>(play);
}

}  // namespace brindlecove
