/*
 * Asks the system for its interfaces once during construction and then every five seconds, and
 * passes each answer to the network.
 */
#include "platform/desktop/network_watch.h"

#include <ifaddrs.h>
#include <net/if.h>

#include "platform/services/network.h"
#include "platform/stage/stage.h"

namespace brindlecove {
namespace {

constexpr std::chrono::seconds period{5};

bool isConnected(const ifaddrs& entry) {
    // Loopback is running too, but the mask leaves both flags set, which differs from IFF_RUNNING
    // alone, so it fails here.
    if (!entry.ifa_addr || (entry.ifa_flags & (IFF_RUNNING | IFF_LOOPBACK)) != IFF_RUNNING) return false;
    return entry.ifa_addr->sa_family == AF_INET || entry.ifa_addr->sa_family == AF_INET6;
}

bool anyInterfaceConnected() {
    ifaddrs* list = nullptr;
    if (::getifaddrs(&list) != 0) return true;  // not knowing is no reason to warn the player
    const ifaddrs* entry = list;
    while (entry && !isConnected(*entry)) entry = entry->ifa_next;
    const bool found = entry != nullptr;
    ::freeifaddrs(list);
    return found;
}

}  // namespace

NetworkWatch::NetworkWatch(Stage& stage, Network& network) {
    // Holds the network by reference, so the network has to outlive the timer.
    const auto look = [&network] { network.setReachable(anyInterfaceConnected()); };
    look();
    stage.every(period, owner_, look);
}

}  // namespace brindlecove
