// The notice that the device is not on a network.
#pragma once

#include "platform/services/network.h"
#include "shell/screens.h"

namespace brindlecove {

class NetworkNotice {
public:
    NetworkNotice(Screens& screens, Network& network) : internetPopup_(screens["internetPopup"]), network_(network) {
        internetPopup_["btnClose"].on(Event::Click, [this] { hide(); });
    }

    /// From now on the notice comes and goes with the network.
    void watch() {
        network_.changed.listen(owner_, [this](bool reachable) { internetPopup_.setVisible(!reachable); });
    }
    void checkNetworkAvailable() {
        if (!network_.reachable()) internetPopup_.setVisible(true);
    }
    void hide() { internetPopup_.setVisible(false); }

private:
    Clip& internetPopup_;
    Network& network_;
    Owner owner_;
};

}  // namespace brindlecove
