#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "platform/stage/owner.h"

namespace brindlecove {

// Something that a service announces. A listener is heard for as long as its owner lives.
template <typename... Args>
class Event {
public:
    void listen(Owner& owner, std::function<void(Args...)> handler) {
        std::erase_if(listeners_, [](const Listener& listener) { return listener.life.expired(); });
        listeners_.push_back({owner.life(), std::move(handler)});
    }

    void raise(Args... args) const {
        // A copy, because a handler may add listeners.
        for (const Listener& listener : std::vector(listeners_)) {
            if (!listener.life.expired()) listener.handler(args...);
        }
    }

private:
    struct Listener {
        std::weak_ptr<const void> life;
        std::function<void(Args...)> handler;
    };

    std::vector<Listener> listeners_;
};

}  // namespace brindlecove
