// All that makes one level differ from another: a level is one value of `LevelRules`.
//
// Views are named by their labels. A close-up in a room's view container is named with its room: "main1.zoom6".
#pragma once

#include <optional>

#include "contract/level.h"
#include "level_framework/objects/step.h"

namespace brindlecove {

enum class CloseUps : std::uint8_t {
    OwnViews,      ///< views of the game clip, left by the back arrow
    InContainers,  ///< frames of a container that lies over each room, left by its close button
};

struct Traits {
    CloseUps closeUps = CloseUps::OwnViews;
    std::string_view pickUpSound = "itemcollect";
    Duration continueDelay{};      ///< from the start screen's Continue to play
    Duration instructionsDelay{};  ///< from the instructions' button to play
    /// What makes a game count as in progress, besides a pick-up and a move to another view.
    bool firstRoomMarksSaved = true;
    bool timerMarksSaved = false;
    bool tooltipStays = false;       ///< emptied instead of hidden
    bool startScreenClicks = false;  ///< at full volume, even with sound effects off
};

struct Hint {
    std::string_view button;
    Condition shownWhen;
};

/// The free skip and the solution video of a hard puzzle.
struct Skippable {
    std::string_view skipButton = "skip";
    std::string_view videoButton = "video1";
    int video = 1;
    Condition shownWhen;
    Effects skip;
};

struct ViewRules {
    std::string_view view;
    std::string_view back;  ///< where its back arrow leads
    Condition gate;         ///< its hot spot does nothing unless this holds
    Effects entry;
    std::vector<Hint> hints;
    std::optional<Skippable> skippable;
};

/// A hot spot or arrow that leads somewhere else than to the view of its own name.
struct Route {
    std::string_view name;
    std::string_view to;
    Condition when;
};

struct ObjectRules {
    std::string_view object;  ///< its `b:object` in the art
    Names playedIn;           ///< the first of them has its hint
    std::optional<Condition> shownWhen;
    std::optional<Condition> handWhen;
    int start = 1;  ///< the frame that it rests on before its first step
    std::vector<Step> steps;
};

/// The rooms' tables as one.
inline std::vector<ObjectRules> joined(std::initializer_list<std::vector<ObjectRules>> tables) {
    std::vector<ObjectRules> all;
    for (const auto& table : tables) all.insert(all.end(), table.begin(), table.end());
    return all;
}

/// Items that open an inner view when they are pressed, instead of being dragged.
struct Examinable {
    Items items;
    std::string_view view;
    Condition needs;
    bool draggedToo = false;  ///< whenever it does not open
};

/// Items that go once they have served: when the inner view of one of them is left, and when play starts.
struct UsedUp {
    Items items;
    Condition when;
};

/// What a level's own buttons can reach, on any screen.
struct Outside {
    contract::Host& shell;
    const contract::LevelEnvironment& environment;
    int level = 0;
};

struct Button {
    std::string_view name;
    std::function<void(const Outside&)> action;
    Event on = Event::Click;
};

struct LevelRules {
    int WalkThrough_url_no = 0;  ///< the level's number
    Traits traits;
    Items items;
    std::vector<Examinable> examinable;
    std::vector<UsedUp> usedUp;
    std::vector<ViewRules> views;  ///< those that have any rule
    std::vector<Route> routes;
    std::vector<ObjectRules> objects;
    std::vector<Button> buttons;
};

}  // namespace brindlecove
