// A level's walkthrough as read from its file; docs/levels.md has the format.
#pragma once

#include <string>
#include <vector>

namespace brindlecove {

struct Walkthrough {
    using Move = std::vector<std::string>;

    struct Way {
        std::string from;
        std::string to;
        std::vector<Move> moves;
    };
    struct Step {
        std::string line;
        std::vector<std::string> flags;  ///< it is done once any of them is set
        std::string room;
        std::vector<Move> moves;
    };

    static Walkthrough of(int level);
    /// The first of the fewest ways that lead there; throws if none do.
    const Way& firstWay(const std::string& from, const std::string& to) const;

    std::vector<Way> ways;
    std::vector<Step> steps;
};

}  // namespace brindlecove
