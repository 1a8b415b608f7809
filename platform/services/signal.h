// Something that a service announces. A listener is heard for as long as its owner lives.
#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "platform/stage/owner.h"

namespace brindlecove {

template <class... Args>
class Signal {
public:
    void listen(Owner& owner, std::function<void(Args...)> handler) {
        std::erase_if(listeners_, [](const auto& watched) { return watched.expired(); });
        auto listener = std::make_shared<Listener>();
        listener->handler = std::move(handler);
        listeners_.push_back(listener);
        owner.keep(std::move(listener));
    }

    void raise(Args... args) const {
        // Over a copy, because a handler may add listeners.
        for (const auto& watched : std::vector(listeners_)) {
            if (const auto listener = watched.lock()) listener->handler(args...);
        }
    }

private:
    struct Listener : Bond {
        std::function<void(Args...)> handler;
    };

    std::vector<std::weak_ptr<Listener>> listeners_;
};

}  // namespace brindlecove
