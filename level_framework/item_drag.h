// A press on a slot, from the press to its end: it opens the item for a look, or drags it onto the scene.
#pragma once

#include <optional>

#include "level_framework/item.h"
#include "platform/stage/clip.h"

namespace brindlecove {

class Play;

class ItemDrag {
public:
    explicit ItemDrag(Play& play) : play_(play) {}

    /// The handlers last until `input` is cancelled.
    void listen(Owner& input);
    /// The slot that is being dragged, if any.
    const Clip* grasped() const { return grasp_ ? grasp_->slot : nullptr; }
    /// Lets go if the slot no longer holds what was grasped.
    void checkGrasp();
    void letGo();

private:
    struct Grasp {
        Clip* slot = nullptr;
        std::size_t index = 0;
        Item item;
    };

    void downFun(std::size_t index);
    void upFun();
    /// The pointer has left the window.
    void upFun1();

    Play& play_;
    std::optional<Grasp> grasp_;
};

}  // namespace brindlecove
