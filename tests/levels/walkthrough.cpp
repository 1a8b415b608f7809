/*
 * Parses a level's walkthrough into ways between rooms and steps to be done, and finds routes over
 * those ways. Blank lines and whatever follows a # are skipped, and a line that does not fit the
 * format throws.
 */
#include "tests/levels/walkthrough.h"

#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <stdexcept>

namespace brindlecove {
namespace {

std::vector<std::string> wordsOf(const std::string& text) {
    std::istringstream words(text);
    return {std::istream_iterator<std::string>(words), {}};
}

std::vector<std::string> partsOf(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::istringstream all(text);
    for (std::string part; std::getline(all, part, separator);) parts.push_back(part);
    return parts;
}

}  // namespace

Walkthrough Walkthrough::of(int level) {
    const std::string path = LEVELS_DIR "/level" + std::to_string(level) + "/walkthrough.txt";
    std::ifstream file(path);
    if (!file) throw std::runtime_error("cannot read " + path);

    Walkthrough walkthrough;
    for (std::string line; std::getline(file, line);) {
        line = line.substr(0, line.find('#'));
        if (wordsOf(line).empty()) continue;
        const auto halves = partsOf(line, ':');
        const auto head = wordsOf(halves.at(0));
        // The head is three words: "way hall main1" goes from hall to main1, while "a|b in main1"
        // is a step in main1, done once a or b is set. A step's middle word is not kept.
        if (head.size() != 3 || halves.size() > 2) throw std::runtime_error(path + ": cannot read '" + line + "'");

        std::vector<Move> moves;
        for (const std::string& move : partsOf(halves.size() == 2 ? halves[1] : "", ',')) {
            if (!wordsOf(move).empty()) moves.push_back(wordsOf(move));
        }
        if (head[0] == "way") {
            walkthrough.ways.push_back({head[1], head[2], moves});
        } else {
            walkthrough.steps.push_back({line, partsOf(head[0], '|'), head[2], moves});
        }
    }
    return walkthrough;
}

const Walkthrough::Way& Walkthrough::firstWay(const std::string& from, const std::string& to) const {
    // Outwards from the goal, noting for each room the way that leads towards it.
    std::map<std::string, const Way*> towards{{to, nullptr}};
    std::vector<std::string> rooms{to};
    for (std::size_t next = 0; next < rooms.size(); ++next) {
        for (const Way& way : ways) {
            // emplace refuses a room that is already known, so the way found first, which is on a
            // shortest route, stays. With ways a to b and b to c, asking from a to c returns a to
            // b.
            if (way.to == rooms[next] && towards.emplace(way.from, &way).second) rooms.push_back(way.from);
        }
    }
    // Also throws when both rooms are the same, as the goal itself is entered with a null way.
    if (!towards[from]) throw std::runtime_error("no way leads from " + from + " to " + to);
    return *towards[from];
}

}  // namespace brindlecove
