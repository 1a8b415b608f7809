/*
 * Draws whole numbers from a seeded engine; low must not exceed high.
 */
#include "platform/services/random.h"

namespace brindlecove {

int SeededRandom::between(int low, int high) {
    return std::uniform_int_distribution(low, high)(engine_);
}

}  // namespace brindlecove
