// One stretch of play, from the set-up to the score: the views and their objects, the inventory, the input lock.
// This is all that objects and effects see of the game.
#pragma once

#include <memory>
#include <optional>

#include "level_framework/inventory_panel.h"
#include "level_framework/item_drag.h"
#include "level_framework/navigation.h"
#include "platform/stage/stage.h"

namespace brindlecove {

class Play {
public:
    /// `ended` stops the timer and the input of play.
    Play(const Outside& outside, const LevelRules& rules, Clip& gameMc, Progress& progress, Action ended);

    /// Drops what has been used up, and shows the view in which the game was left.
    void start();
    /// The handlers of slots and hot spots last until `input` is cancelled.
    void listen(Owner& input);
    /// The entry step of every room, close-up and inner view of the game clip.
    void enterView();

    Stage& stage() const { return gameMc_.stage(); }
    Clip& gameMc() const { return gameMc_; }
    const LevelRules& rules() const { return rules_; }
    /// Own what is to end with play, and with the view or close-up.
    Owner& owner() { return owner_; }
    Owner& visit() { return visit_; }

    // --- Flags, sound and input ---

    Progress& progress() const { return progress_; }
    bool holds(const Condition& condition) const { return condition.holds(progress_); }
    void set(Flag flag, bool value = true);
    /// Only while sound effects are on.
    void playsound(std::string_view effect) const;

    /// The input lock: a switch, not a count. It also ends when the clip that took it leaves the stage.
    void enablefalse(Clip& holder);
    void enabletrue() { gameMc_.setInput(true); }
    bool locked() const { return !gameMc_.takesInput(); }

    // --- Items ---

    const Inventory& inventory() const { return inventory_; }
    InventoryPanel& panel() { return panel_; }
    ItemDrag& drag() { return drag_; }
    /// Picks an item up. Its flag is set, and `replaces` go, when it lands in its slot.
    void clickFunction(const Item& item, const Items& replaces);
    /// Takes items out of the inventory, if they are in it.
    void visiblefalse(const Items& items);
    /// Hides an item in its slot, and shows it again.
    void lend(const Item& item);
    void visibletrue(const Item& item);
    /// Offers an item that was let go to the objects in view.
    void drop(const Item& item, const Clip& slot);

    bool examining() const { return examined_.has_value(); }
    void examine(const Item& item, std::string_view innerView);

    // --- Views ---

    std::string_view currentView() const { return gameMc_.label(); }
    const ViewRules& rulesOf(std::string_view view) const;
    Navigation& navigation() const { return *navigation_; }
    void showView(std::string_view view);
    /// Does a view's entry work and sets up its help buttons.
    void setScene(std::string_view view);
    /// Frees the input if the move has taken away the clip that locked it.
    void afterMove();
    /// Ends play, and shows the score after the delay.
    void end(Duration delay);

    // --- Objects ---

    /// Those on the stage that have these rules.
    std::vector<SceneObject*> copiesOf(std::string_view object) const;
    /// Re-syncs every object on the stage.
    void checkposfun1();

private:
    struct Examined {
        Item item;
        std::string_view lastFrame;  ///< the view that it was opened from
    };
    struct Live {
        std::weak_ptr<Clip> clip;
        SceneObject* object = nullptr;
    };

    void zoomFun(std::string_view clicked);
    bool route(std::string_view clicked);
    void bringToLife(Clip& clip);
    std::vector<SceneObject*> objects() const;
    void offerSkip(const Skippable& skippable);
    /// The used-up rules: all of them, or those of the item whose inner view is being left.
    void inerwindowfun(const Item* closed);
    void inventoryChanged();

    Outside outside_;
    const LevelRules& rules_;
    Clip& gameMc_;
    Progress& progress_;
    Action ended_;

    Inventory inventory_;
    InventoryPanel panel_;
    ItemDrag drag_{*this};
    std::unique_ptr<Navigation> navigation_;
    std::optional<Examined> examined_;
    std::vector<Live> live_;
    std::weak_ptr<Clip> lockHolder_;

    Owner visit_;
    Owner owner_;
};

}  // namespace brindlecove
