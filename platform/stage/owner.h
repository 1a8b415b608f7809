// Whoever a timer, tween or handler belongs to. They end when it does.
#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace brindlecove {

using Action = std::function<void()>;

/// A callback that waits for its event. Only its owner keeps it alive; the source of the event just watches it,
/// so nothing of a module stays behind once the module's owners are gone.
struct Bond {
    virtual ~Bond() = default;
    bool spent = false;
};

class Owner {
public:
    Owner() = default;
    Owner(const Owner&) = delete;
    Owner& operator=(const Owner&) = delete;
    ~Owner() { cancel(); }

    /// Ends all that it owns now. It can own new things afterwards.
    void cancel();
    void keep(std::shared_ptr<Bond> bond);

    /// `callback`, made to do nothing once this owner has been cancelled or destroyed.
    template <class Callback>
    auto guard(Callback callback) {
        return [alive = watch(), callback = std::move(callback)](auto&&... arguments) mutable {
            if (!alive.expired()) callback(std::forward<decltype(arguments)>(arguments)...);
        };
    }
    /// Expires when this owner is cancelled or destroyed.
    std::weak_ptr<const void> watch();

private:
    std::vector<std::shared_ptr<Bond>> bonds_;
    std::shared_ptr<const void> life_;
};

}  // namespace brindlecove
