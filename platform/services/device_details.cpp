/*
 * Asks the kernel for the system's name and release, and sysfs for the maker and the model.
 */
#include "platform/services/device_details.h"

#include <sys/utsname.h>

#include <fstream>

namespace brindlecove {
namespace {

std::string firstLine(const char* file) {
    std::ifstream stream(file);
    std::string line;
    // If the file could not be opened this reads nothing, and the line stays empty.
    std::getline(stream, line);
    return line;
}

}  // namespace

DeviceDetails readDeviceDetails() {
    utsname system{};
    return {.operatingSystem = ::uname(&system) == 0 ? std::string(system.sysname) + " " + system.release : "",
            .manufacturer = firstLine("/sys/class/dmi/id/sys_vendor"),
            .model = firstLine("/sys/class/dmi/id/product_name")};
}

}  // namespace brindlecove
