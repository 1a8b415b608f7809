// Seeded damage to the files that the game reads: what a worn card, a bad copy or a careless server might leave.
#pragma once

#include <random>
#include <string>
#include <string_view>

namespace brindlecove {

/// How many seeds a seeded test runs: a few, unless BRINDLECOVE_SEEDS asks for more.
unsigned seedCount();

class Mutation {
public:
    explicit Mutation(unsigned seed) : random_(seed) {}

    /// From 0 to `limit` - 1, the same with every standard library.
    std::size_t below(std::size_t limit) { return random_() % limit; }
    template <class T, std::size_t N>
    const T& pick(const T (&among)[N]) {
        return among[below(N)];
    }

    /// One to three of: cut short, bits flipped, bytes changed, invalid UTF-8 put in, a span lost or repeated.
    std::string damage(std::string bytes);
    /// A JSON value of some unlikely type or size: huge numbers, invalid text, deep nesting, long lists.
    std::string oddJson();
    /// The same for the value of an XML attribute, and for an element.
    std::string oddAttribute();
    std::string oddElement();

private:
    std::string anyNumber();

    std::mt19937 random_;
};

}  // namespace brindlecove
