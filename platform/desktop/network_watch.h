// Keeps a `Network` up to date: it is reachable while any interface but loopback is connected.
#pragma once

#include "platform/stage/owner.h"

namespace brindlecove {

class Network;
class Stage;

class NetworkWatch {
public:
    NetworkWatch(Stage& stage, Network& network);

private:
    Owner owner_;
};

}  // namespace brindlecove
