/*
 * Raises the window's events only on a change: a second `setActive(true)`, or a `close` after
 * `quit`, raises nothing.
 */
#include "platform/services/lifecycle.h"

namespace brindlecove {

const std::string_view appVersion = BRINDLECOVE_VERSION;

void Lifecycle::setActive(bool active) {
    if (std::exchange(active_, active) != active) (active ? activated : deactivated).raise();
}

void Lifecycle::close() {
    if (!std::exchange(quitting_, true)) closing.raise();
}

}  // namespace brindlecove
