/*
 * Ends what an owner holds: bonds are marked spent and dropped, and the token that guards watch
 * expires, with a new one made at the next `watch`.
 */
#include "platform/stage/owner.h"

#include <utility>

namespace brindlecove {

void Owner::cancel() {
    life_.reset();
    for (const auto& bond : std::exchange(bonds_, {})) bond->spent = true;
}

void Owner::keep(std::shared_ptr<Bond> bond) {
    std::erase_if(bonds_, [](const auto& kept) { return kept->spent; });
    bonds_.push_back(std::move(bond));
}

std::weak_ptr<const void> Owner::watch() {
    if (!life_) life_ = std::make_shared<char>();
    return life_;
}

}  // namespace brindlecove
