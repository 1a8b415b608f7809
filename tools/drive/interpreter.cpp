/*
 * Reads a command line word by word, runs it on the driver and answers with one line of JSON.
 * perform picks the command and returns its extra fields, and the describe functions turn clips,
 * targets and events into JSON. Bad input and impossible acts travel as exceptions up to
 * interpret, which makes them error answers, so the session goes on after a failure.
 */
#include "tools/drive/interpreter.h"

#include <map>
#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/services/json.h"
#include "tools/drive/driver.h"

namespace brindlecove {
namespace {

using Json = nlohmann::ordered_json;

/// A command's line, read word by word.
class Words {
public:
    explicit Words(const std::string& line) : stream_(line) {}

    std::string next() {
        std::string word;
        if (!(stream_ >> word)) throw DriveError("the command is incomplete");
        return word;
    }

    void end() {
        if (std::string word; stream_ >> word) throw DriveError("unexpected " + word);
    }

    // Refuses words left over, so a command that takes its final argument this way does not start
    // on a line with extra text.
    std::string last() {
        std::string word = next();
        end();
        return word;
    }

    double lastNumber(double low, double high) {
        const std::string word = last();
        const double number = Value(word).toNumber();
        // Written as a negated test so that NaN, which fails both comparisons, is refused too.
        if (!(number >= low && number <= high)) throw DriveError(word + " is not a number in range");
        return number;
    }

    /// With the blanks inside it.
    std::string rest() {
        std::string text = next();
        // The first word skips leading blanks, getline keeps the inner ones and the trim drops the
        // trailing ones. If only blanks follow, find_last_not_of gives npos, and npos + 1 is 0, so
        // nothing is added.
        if (std::string more; std::getline(stream_, more)) text += more.substr(0, more.find_last_not_of(" \t\r") + 1);
        return text;
    }

private:
    std::istringstream stream_;
};

Json describe(const Target& target) {
    const auto tidy = [](double units) { return std::round(units * 100) / 100; };
    return {{"path", target.path},          {"x", std::lround(target.point.x)}, {"y", std::lround(target.point.y)},
            {"w", tidy(target.area.width)}, {"h", tidy(target.area.height)},    {"hand", target.hand}};
}

Json describe(const AnalyticsEvent& event) {
    Json json{{"category", event.category}, {"action", event.action}, {"label", event.label}};
    if (event.value) json["value"] = *event.value;
    return json;
}

template <class T>
Json describe(const std::vector<T>& things) {
    // Starts as an array so that an empty list is written as [] and not as null.
    Json list = Json::array();
    for (const T& thing : things) list.push_back(describe(thing));
    return list;
}

Json describe(const Clip& clip) {
    return {{"path", clip.path()},
            {"shown", clip.shown()},
            {"frame", clip.frame()},
            {"label", clip.label()},
            {"text", clip.text()}};
}

Json state(Driver& driver) {
    const Shell::Status status = driver.state();
    Json json{{"screen", status.screen},
              {"ssst", status.ssst},
              {"totalCoins", status.totalCoins},
              {"languge", status.languge}};
    if (status.level) {
        json["view"] = status.level->view;
        json["locked"] = status.level->locked;
        // Parsed again so that the record nests as JSON instead of appearing as a quoted string.
        json["record"] = Json::parse(toJson(*status.level->record));
    }
    // Taken once, so that sounds, opened and events all come from the same take.
    const Outputs outputs = driver.takeOutputs();
    json["sounds"] = outputs.sounds;
    json["opened"] = outputs.opened;
    json["events"] = describe(outputs.events);
    return json;
}

/// Returns what the answer holds besides "ok".
Json perform(Driver& driver, Words words, ShotSize size) {
    // The limits keep the products below within 64 bits: 1e10 * 1000 is 1e13 and 1e11 * 1000 is
    // 1e14.
    constexpr double longestWait = 1e10;   // milliseconds
    constexpr double longestShift = 1e11;  // seconds
    static const std::map<std::string, void (Driver::*)()> plain{
        {"release", &Driver::release},       {"back", &Driver::back},         {"leave", &Driver::leave},
        {"deactivate", &Driver::deactivate}, {"activate", &Driver::activate}, {"quit", &Driver::quit}};
    static const std::map<std::string, void (Driver::*)(std::string_view)> aimed{
        {"click", &Driver::click}, {"press", &Driver::press}, {"move", &Driver::move}};

    const std::string command = words.next();
    if (plain.contains(command)) {
        // Checked before the call, so "quit now" fails and the game keeps running.
        words.end();
        (driver.*plain.at(command))();
    } else if (aimed.contains(command)) {
        (driver.*aimed.at(command))(words.last());
    } else if (command == "drag") {
        // Read in a statement of its own because C++ does not fix the order in which arguments are
        // evaluated; inside the call, the two names could be swapped.
        const std::string from = words.next();
        driver.drag(from, words.last());
    } else if (command == "wait") {
        // Milliseconds with fractions become whole ticks: "wait 1.5" waits 1500 of them.
        driver.wait(Duration(std::llround(words.lastNumber(0, longestWait) * 1000)));
    } else if (command == "clock") {
        driver.shiftClock(
            std::chrono::milliseconds(std::llround(words.lastNumber(-longestShift, longestShift) * 1000)));
    } else if (command == "network") {
        const std::string setting = words.last();
        if (setting != "on" && setting != "off") throw DriveError("the network is on or off");
        driver.setNetwork(setting == "on");
    } else if (command == "shot") {
        // Takes the rest of the line, so a file name may contain blanks.
        driver.shot(words.rest(), size.width, size.height);
    } else if (command == "targets") {
        words.end();
        return {{"targets", describe(driver.targets())}};
    } else if (command == "clip") {
        return describe(driver.clip(words.last()));
    } else if (command == "state") {
        words.end();
        return state(driver);
    } else {
        throw DriveError("there is no command " + command);
    }
    return Json::object();
}

}  // namespace

std::string interpret(Driver& driver, const std::string& line, ShotSize size) {
    Json answer{{"ok", true}};
    try {
        answer.update(perform(driver, Words(line), size));
    } catch (const std::exception& error) {
        // Replaces the whole answer. perform throws before update has run, so no half-filled
        // fields are lost.
        answer = {{"ok", false}, {"error", error.what()}};
    }
    // Added to successes and failures alike: once the game has quit, "back" answers with ok false,
    // the error and quit true.
    if (driver.hasQuit()) answer["quit"] = true;
    // Stands outside the try block, so it must not throw: text that is not valid UTF-8 gets
    // replacement characters instead of an exception. The indent of -1 keeps the answer on one
    // line.
    return answer.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace brindlecove
