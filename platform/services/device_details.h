// What the game runs on. Whatever the device does not tell is empty.
#pragma once

#include <string>

namespace brindlecove {

struct DeviceDetails {
    std::string operatingSystem;
    std::string manufacturer;
    std::string model;
};

DeviceDetails readDeviceDetails();

}  // namespace brindlecove
