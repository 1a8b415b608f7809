#pragma once

#include <string>

namespace brindlecove {

// What the game runs on. Whatever the device does not tell is empty.
struct DeviceDetails {
    std::string operatingSystem;
    std::string manufacturer;
    std::string model;
};

DeviceDetails readDeviceDetails();

}  // namespace brindlecove
