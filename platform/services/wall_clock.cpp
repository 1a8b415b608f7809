/*
 * Reads the system clock, rounding down to whole milliseconds, before 1970 too.
 */
#include "platform/services/wall_clock.h"

namespace brindlecove {

std::chrono::milliseconds SystemClock::now() const {
    return std::chrono::floor<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch());
}

}  // namespace brindlecove
