// brindlecove-bench: how fast and light the game is in its real window. Leave the window alone while it runs.
// Without a display: xvfb-run -s '-screen 0 1280x720x24' build/bin/brindlecove-bench

#include <malloc.h>
#include <sys/resource.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <fstream>

#include "app/command_line.h"
#include "contract/level.h"
#include "shell/package.h"
#include "tools/bench/window_player.h"
#include "tools/drive/targets.h"

namespace brindlecove {
namespace {

using namespace std::chrono_literals;

// Decimal, not 1024 * 1024; all sizes reported here are divided by it.
constexpr double megabyte = 1e6;

// A missed target is only marked in the printed line. It neither stops the run nor changes the
// exit code.
void report(const std::string& figure, double value, double target, const char* unit) {
    std::printf("%-58s %8.2f %-2s  (target %g%s)\n", figure.c_str(), value, unit, target,
                value > target ? ", MISSED" : "");
    // Shows each figure as soon as it is known, even when the output goes to a pipe.
    std::fflush(stdout);
}

// Keeps the samples sorted by duration, so a percentile is a number of steps into the map and the
// slowest sample is the last one, along with the words that say what it was.
class Timings {
public:
    void add(Duration time, std::string what) {
        if (time > Duration::zero()) samples_.emplace(time, std::move(what));
    }

    void reportAgainst(const std::string& figure, double target) const {
        if (samples_.empty()) return;
        const auto at = [this](std::ptrdiff_t percent) {
            // Rounds the rank up and then counts from 0: of 250 samples the 99th percentile is the
            // 248th, at index 247. A single sample serves for every percentile.
            const auto sample = std::next(samples_.begin(), (std::ssize(samples_) * percent + 99) / 100 - 1);
            return std::chrono::duration<double, std::milli>(sample->first).count();
        };
        report(figure + ", 99th percentile", at(99), target, "ms");
        std::printf("    of %zu; median %.2f ms; slowest %.2f ms, %s\n", samples_.size(), at(50), at(100),
                    samples_.rbegin()->second.c_str());
    }

private:
    std::multimap<Duration, std::string> samples_;
};

double cpuPercent(WindowPlayer& player) {
    constexpr auto span = 10s;
    // Lets the work of the step before die down, so that it is not counted.
    player.idle(1s);
    // std::clock counts the processor time of the whole process, not the time that passes. Over
    // the 10 seconds, 0.05 seconds of work make 0.5 per cent.
    const std::clock_t start = std::clock();
    player.idle(span);
    return 100.0 * static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC / span.count();
}

double residentMegabytes() {
    double pages = 0;
    // The first field is the total size and the second the resident part, both in pages; the
    // second read overwrites the first.
    std::ifstream("/proc/self/statm") >> pages >> pages;
    return pages * static_cast<double>(::sysconf(_SC_PAGESIZE)) / megabyte;
}

double heapMegabytes() {
    return static_cast<double>(::mallinfo2().uordblks) / megabyte;
}

double peakMegabytes() {
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    // Linux gives this figure in units of 1024 bytes. It is a high-water mark and never falls, so
    // it covers all that the process has done so far.
    return static_cast<double>(usage.ru_maxrss) * 1024 / megabyte;
}

bool holdsViews(const Clip& clip) {
    return clip.hasLabel("main1") ||
           std::ranges::any_of(clip.node().labels, [](const auto& label) { return label.first.starts_with("zoom"); });
}

/// Calls `visit` to show each view of `holder`, and those of the holders inside it. Most views lie behind puzzles,
/// so they are gone to directly and not by the press that would lead there.
void tourViews(Clip& holder, const std::function<void(Clip& holder, const std::string& view)>& visit) {
    for (const auto& [view, frame] : holder.node().labels) {
        if (!contract::isPlayView(view)) continue;
        visit(holder, view);
        // Gathered after the visit, because the view now shown decides which clips exist. The list
        // is complete before the tour goes deeper, so that showing views does not disturb the
        // walk, and the shared pointers keep the clips alive meanwhile.
        std::vector<std::shared_ptr<Clip>> inner;
        holder.forEach([&](Clip& clip) {
            // The walk can come upon the holder itself, which would make the tour recurse for
            // ever.
            if (&clip != &holder && holdsViews(clip)) inner.push_back(clip.shared_from_this());
        });
        for (const auto& clip : inner) tourViews(*clip, visit);
    }
}

void timeViews(WindowPlayer& player, const std::string& level, Timings& timings) {
    tourViews(expectClip(player.device().stage, "gameMc"), [&](Clip& holder, const std::string& view) {
        timings.add(player.timeToShow([&] { holder.show(view); }), level + " " + holder.name() + " " + view);
    });
}

/// On the level's art without its rules, which would end the level or take things away.
void timeAnimations(WindowPlayer& player, const std::string& level, Timings& timings) {
    Stage& stage = player.device().stage;
    Clip& root = stage.root().add(loadFromPackage(player.device(), level)->make(stage, "LevelRoot"));
    tourViews(root["gameMc"], [&](Clip& holder, const std::string& view) {
        // The time for the view is dropped here; only the frames of the clips in it count.
        player.timeToShow([&] { holder.show(view); });
        holder.forEach([&](Clip& clip) {
            // Views have a tour of their own, and stepping a holder through its frames would
            // switch the view in the middle of the walk.
            if (clip.node().languageKeyed || holdsViews(clip) || !clip.shown()) return;
            // A clip with one frame has nothing to step through and adds no sample.
            for (int frame = 2; frame <= clip.frameCount(); ++frame) {
                timings.add(player.timeToShow([&] { clip.show(frame); }), level + " " + view + " " + clip.name());
            }
            // Puts the clip back, so that the clips after it are timed with this one at its first
            // frame.
            clip.show(1);
        });
    });
    stage.dispatch([&] { root.remove(); });
}

// Expects the level list to be on show. The last reading leaves the game inactive, so nothing that
// needs it active may follow.
void measureStillness(WindowPlayer& player, int level) {
    report("CPU on the level list", cpuPercent(player), 0.5, "%");
    player.enterLevel(level);
    report("CPU in a still room with its timer running", cpuPercent(player), 3, "%");
    player.leaveLevel();
    Device& device = player.device();
    device.stage.dispatch([&] { device.lifecycle.setActive(false); });
    report("CPU in the background", cpuPercent(player), 0.5, "%");
}

/// The allocator keeps some freed pages and hands them back in its own time, so single readings swing by about a
/// megabyte. The lowest reading of the first and of the last ten entries shows growth without that swing.
void measureGrowth(WindowPlayer& player, int level) {
    constexpr int entries = 50;
    constexpr int window = 10;
    // A few rounds first, so that what is set up once and then kept does not pass for growth.
    for (int i = 0; i < 5; ++i) {
        player.enterLevel(level);
        player.leaveLevel();
    }
    // Read after those rounds, so that both growth figures start from the same state.
    const double heapBefore = heapMegabytes();
    std::vector<double> resident;
    for (int i = 0; i < entries; ++i) {
        player.enterLevel(level);
        player.leaveLevel();
        resident.push_back(residentMegabytes());
    }
    const double first = *std::ranges::min_element(resident.begin(), resident.begin() + window);
    const double last = *std::ranges::min_element(resident.end() - window, resident.end());
    report("growth of memory over 50 entries of a level", last - first, 1, "MB");
    report("    of which the heap in use", heapMegabytes() - heapBefore, 1, "MB");
}

void measure(const Locations& locations, const std::vector<int>& levels) {
    const auto moduleName = [](int level) { return "Game" + std::to_string(level); };
    // One player, and so one process, serves all measurements; each starts from what the earlier
    // ones left in memory.
    WindowPlayer player(locations);
    player.toLevelList();

    Timings views;
    for (const int level : levels) {
        const auto file = locations.packageDir / "modules" / (moduleName(level) + std::string(moduleExtension));
        report(file.filename(), static_cast<double>(std::filesystem::file_size(file)) / megabyte, 15, "MB");
        // This is the first time that the run enters the level, which the figure for first visits
        // depends on. The repeated entries of measureGrowth therefore come after this loop.
        player.enterLevel(level);
        timeViews(player, moduleName(level), views);
        player.leaveLevel();
    }
    views.reportAgainst("a new view on its first visit", 42);
    // Has to be read before the growth and the animations, whose memory would raise the peak as
    // well.
    report("peak memory over the levels", peakMegabytes(), 170, "MB");
    measureGrowth(player, levels.front());

    Timings frames;
    for (const int level : levels) timeAnimations(player, moduleName(level), frames);
    frames.reportAgainst("a frame of an animation", 20);
    measureStillness(player, levels.front());
}

int run(int argc, char** argv) {
    CLI::App app("Measures Brindlecove in its real window, on saves of its own.", "brindlecove-bench");
    std::vector<int> levels{1, 2, 3, 4, 5};
    app.add_option("LEVEL", levels, "The levels to measure (default: all five)")->check(CLI::Range(1, 5));
    if (!parseCommandLine(app, argc, argv)) return 0;

    // The process number keeps two runs at the same time from sharing a directory.
    const auto scratch = std::filesystem::temp_directory_path() / ("brindlecove-bench-" + std::to_string(::getpid()));
    Locations locations = Locations::standard();
    // Only the places for saves move to the scratch directory; the package is still read from its
    // standard place, and the player's own saves stay untouched.
    locations.dataDir = scratch / "data";
    locations.sharedDir = scratch / "shared";
    measure(locations, levels);
    std::filesystem::remove_all(scratch);
    return 0;
}

}  // namespace
}  // namespace brindlecove

int main(int argc, char** argv) {
    return brindlecove::reportingErrors("brindlecove-bench", brindlecove::run, argc, argv);
}
