// Whether the device is on a network, as last reported by whatever watches it.
#pragma once

#include "platform/services/signal.h"

namespace brindlecove {

class Network {
public:
    bool reachable() const { return reachable_; }

    void setReachable(bool reachable) {
        if (std::exchange(reachable_, reachable) != reachable) changed.raise(reachable);
    }

    Signal<bool> changed;

private:
    bool reachable_ = true;
};

}  // namespace brindlecove
