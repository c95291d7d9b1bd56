// Measures the built modules on SDL's software renderer at 1280 by 800. Run it with a display, or under xvfb-run.

#include <cstdio>
#include <filesystem>
#include <iomanip>
#include <iostream>
#include <iterator>
#include <optional>
#include <sstream>
#include <thread>

#include "tools/bench/measures.hpp"

namespace lk::bench {
namespace {

// An odd count, so that the median is a figure that was really measured: of five sorted values it
// is the third.
constexpr int repeats = 5;

/// Runs one measure in a fresh process, and returns the words that it printed.
std::vector<std::string> inFreshProcess(const std::string& measure, int slot) {
    // The path travels in the environment, so that spaces or quotes in it need no escaping. With
    // exec the bench takes the shell's place, and no idle shell stays beside it while it is
    // measured.
    const std::string command = "exec \"$LATCHKEY_BENCH\" " + measure + ' ' + std::to_string(slot);
    const auto close = [](std::FILE* pipe) { pclose(pipe); };
    // The deleter's type is a lambda without captures, which can be default-constructed, so the
    // pipe alone is passed. Closing the pipe waits for the child to end, so two measures never
    // overlap.
    const std::unique_ptr<std::FILE, decltype(close)> child(popen(command.c_str(), "r"));
    std::array<char, 256> line{};
    // A measure that throws before it prints leaves the pipe empty, and fgets then returns null.
    // Its own message has gone to standard error by then.
    if (!child || std::fgets(line.data(), line.size(), child.get()) == nullptr)
        throw std::runtime_error(measure + " failed");
    std::istringstream words(line.data());
    return {std::istream_iterator<std::string>(words), {}};
}

double median(std::vector<double> values) {
    // The list must not be empty. A single value comes back unchanged, which lets report() take
    // one-off figures too.
    std::ranges::sort(values);
    return values[values.size() / 2];
}

/// A figure, its limit and, where it has one, the floor of the same work with SDL alone.
void report(const std::string& what, const std::vector<double>& values, double most, const std::string& unit,
            std::optional<double> floor = {}) {
    const double figure = median(values);
    std::cout << std::left << std::setw(58) << what << std::right << std::fixed << std::setprecision(2) << std::setw(8)
              << figure << ' ' << std::left << std::setw(4) << unit << "at most " << std::defaultfloat
              << std::setprecision(6) << std::setw(5) << most;
    // The factor tells how far the figure lies above the floor: 20 ms over a floor of 10 ms prints
    // as x2.
    if (floor) {
        std::cout << "  floor " << std::fixed << std::setprecision(2) << *floor << std::defaultfloat << " (x"
                  << std::setprecision(3) << figure / *floor << ')';
    }
    // A figure equal to its limit still passes. The flush shows each result before the next slow
    // measure starts.
    std::cout << (figure > most ? "  MISSED" : "") << std::endl;
}

// The order of the runs matters: the playthroughs name the worst label, the floor runs then time
// that label and leave their pictures on disk, and the floor's memory is measured from those
// pictures.
void reportGame(const ListedGame& game) {
    std::vector<std::vector<std::string>> runs(repeats);
    for (auto& run : runs) run = inFreshProcess("play", game.slot);
    // Takes one figure from all the runs. Index 2 of a playthrough is a label and not a number, so
    // it must not be asked for here.
    const auto column = [&](std::size_t index) {
        std::vector<double> values(runs.size());
        std::ranges::transform(runs, values.begin(), [&](const auto& run) { return std::stod(run.at(index)); });
        return values;
    };
    const std::string worst = runs.back().at(2);
    // The children inherit the environment, and the floor runs read the label from there.
    setenv("LATCHKEY_BENCH_LABEL", worst.c_str(), 1);
    std::vector<std::vector<std::string>> floors(repeats);
    for (auto& run : floors) run = inFreshProcess("floor", game.slot);
    // The floor prints no label, so its percentile stands at index 2, where the playthrough has it
    // at 3.
    const auto floor = [&](std::size_t index) {
        std::vector<double> values(floors.size());
        std::ranges::transform(floors, values.begin(), [&](const auto& run) { return std::stod(run.at(index)); });
        return median(values);
    };
    const double memoryFloor = std::stod(inFreshProcess("floor-memory", game.slot).at(0));

    std::cout << game.name << '\n';
    report("  tap on the slot to the first room drawn", column(0), 100, "ms", floor(0));
    report("  tap to the new view drawn, worst label (" + worst + ")", column(1), 33, "ms", floor(1));
    report("  one frame of a drag or an animation, 99th percentile", column(3), 8, "ms", floor(2));
    report("  peak memory over a playthrough", column(4), 70, "MiB", memoryFloor);
    report("  growth over 100 loads and unloads", {std::stod(inFreshProcess("growth", game.slot).at(0))}, 1, "MiB");
    report("  CPU at rest in a room with music", {std::stod(inFreshProcess("rest", game.slot).at(0))}, 2, "%");
}

void reportAll() {
    // Resolved here, since in the child's shell /proc/self/exe would name the shell.
    setenv("LATCHKEY_BENCH", std::filesystem::read_symlink("/proc/self/exe").c_str(), 1);
    setenv("SDL_RENDER_DRIVER", "software", 1);
    setenv("SDL_FRAMEBUFFER_ACCELERATION", "0", 1);
    // The final 0 keeps a driver that the caller has already set, while the lines above overwrite
    // theirs.
    setenv("SDL_AUDIODRIVER", "dummy", 0);  // mixes as for a real device

    std::vector<double> starts(repeats);
    std::vector<double> hubMemory(repeats);
    for (int run = 0; run < repeats; ++run) {
        std::this_thread::sleep_for(std::chrono::seconds(1));  // an X server resets itself after its last client
        const Milliseconds start = wallTime();
        const auto figures = inFreshProcess("start", 0);
        // The child prints a moment and not a duration. If it was launched at 5000 and drew the
        // hub at 5120, the start took 120 ms, the shell's share included.
        starts[run] = std::stod(figures.at(0)) - start;
        hubMemory[run] = std::stod(figures.at(1));
    }
    report("process start to the hub drawn", starts, 130, "ms");
    report("peak memory on the hub", hubMemory, 70, "MiB");
    report("CPU at rest on the hub", {std::stod(inFreshProcess("rest", 0).at(0))}, .5, "%");
    for (const auto& game : listedGames()) reportGame(game);
}

// A measure or slot that matches nothing prints nothing, and the parent then reports it as failed.
void runMeasure(const std::string& measure, int slot) {
    if (measure == "start") measureStart();
    if (measure == "rest") measureRest(slot);
    for (const auto& game : listedGames()) {
        if (game.slot == slot && measure == "play") measurePlay(game);
        if (game.slot == slot && measure == "growth") measureGrowth(game);
        if (game.slot == slot && measure == "floor") {
            // Unset when the floor is run by hand, and a std::string must not be made from a null
            // pointer.
            const char* label = std::getenv("LATCHKEY_BENCH_LABEL");
            measureFloor(game, label != nullptr ? label : "");
        }
        if (game.slot == slot && measure == "floor-memory") measureFloorMemory(game);
    }
}

}  // namespace
}  // namespace lk::bench

int main(int argc, char** argv) {
    try {
        // With two arguments this is a child that takes one measure, otherwise the parent that
        // runs them all. A slot that is not a number throws from stoi and ends in the handler
        // below.
        argc == 3 ? lk::bench::runMeasure(argv[1], std::stoi(argv[2])) : lk::bench::reportAll();
    } catch (const std::exception& error) {
        std::cerr << "bench: " << error.what() << '\n';
        return 1;
    }
}
