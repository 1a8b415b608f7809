/*
 * Builds a level from its rules and its art, and refuses the pair when they disagree. Survey walks
 * the art's node tree and collects view names and pairs of object and view; checkAgainstArt looks
 * up what the rules refer to and throws ArtError at the first name it cannot find. Once built, the
 * level waits for getAccess, which answers the host and then hands the game clip the host's record
 * for this level's number.
 */
#include "level_framework/level_root.h"

#include <set>

namespace brindlecove {
namespace {

/// The views and objects of a level's art, named as its tables name them.
class Survey {
public:
    explicit Survey(const Node& gameMc) { visitViews(gameMc, ""); }

    void expectView(std::string_view view) const {
        if (!views_.contains(view)) throw ArtError("the art has no view " + std::string(view));
    }
    void expectObject(std::string_view object, std::string_view view) const {
        if (!objects_.contains({std::string(object), std::string(view)})) {
            throw ArtError("the art has no object " + std::string(object) + " in " + std::string(view));
        }
    }

private:
    // A child belongs to a view only if it stands on that label's frame, so one that spans several
    // labels is visited once for each.
    void visitViews(const Node& holder, const std::string& prefix) {
        for (const auto& [label, frame] : holder.labels) {
            views_.insert(prefix + label);
            for (const Node& child : holder.children) {
                if (child.isOn(frame)) visit(child, prefix + label);
            }
        }
    }

    void visit(const Node& node, const std::string& view) {
        // In view "main1" a child named "main1shots" is a container, and its label "zoom6" becomes
        // the view "main1.zoom6". Returning here keeps its contents from counting as objects of
        // the room.
        if (node.name == view + "shots") return visitViews(node, view + '.');
        if (!node.object.empty()) objects_.emplace(node.object, view);
        for (const Node& child : node.children) visit(child, view);
    }

    std::set<std::string, std::less<>> views_;
    std::set<std::pair<std::string, std::string>> objects_;
};

// A misspelt view would otherwise just leave its rules unused.
void checkAgainstArt(const LevelRules& rules, const Node& gameMc) {
    const Survey art(gameMc);
    for (const ViewRules& view : rules.views) {
        art.expectView(view.view);
        if (!view.back.empty()) art.expectView(view.back);
    }
    for (const Route& route : rules.routes) art.expectView(route.to);
    for (const Examinable& examinable : rules.examinable) art.expectView(examinable.view);
    for (const ObjectRules& object : rules.objects) {
        for (const std::string_view view : object.playedIn) art.expectObject(object.object, view);
    }
}

}  // namespace

// gameMc_ takes rules_ and a child of clip_, so the header must go on declaring it after both.
LevelRoot::LevelRoot(const contract::LevelEnvironment& environment, LevelRules rules)
    : rules_(std::move(rules)),
      clip_(environment.module.make(environment.stage, "LevelRoot")),
      gameMc_(environment, rules_, (*clip_)["gameMc"]) {
    checkAgainstArt(rules_, gameMc_.clip().node());
}

// The texts take the language from the stage, and no option applies to these levels.
void LevelRoot::getAccess(contract::Host& host, SharedRecord /*options*/, std::string_view /*languge*/) {
    host.responseFun();
    gameMc_.call(host, host.levelRecord(rules_.WalkThrough_url_no));
}

}  // namespace brindlecove
