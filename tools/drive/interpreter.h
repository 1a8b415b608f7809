// The driver's commands as lines of text, each answered with a line of JSON. docs/driver.md lists them.
#pragma once

#include <string>

namespace brindlecove {

class Driver;

struct ShotSize {
    int width = 960;
    int height = 540;
};

/// Never throws: a failure is {"ok":false,"error":"..."}.
std::string interpret(Driver& driver, const std::string& line, ShotSize size = {});

}  // namespace brindlecove
