/*
 * Plays each chosen game with a range of seeds and tells which seeds fail. The options become a
 * list of games and a seed range, and every pair of the two runs in a child process with a fresh
 * folder for saves. The child sends its figures back as lines of text, which the parent turns into
 * a Depth or, after a failure, into a command that replays the seed. A failed seed does not stop
 * the others, but it decides the exit status.
 */
#include <unistd.h>

#include <iostream>
#include <sstream>

#include "tools/playtest/script.hpp"
#include "tools/playtest/temporary_folder.hpp"
#include "tools/soak/child_process.hpp"
#include "tools/soak/soak.hpp"

namespace {

using namespace lk;

struct Options {
    std::string program;
    std::vector<ListedGame> games = listedGames();
    int firstSeed = 1;
    int seeds = 100;
    bool trace = false;
};

// The arguments are joined into one line for Words to read, leaving out the first, which is the
// program and serves the replay command.
Options parse(const std::vector<std::string>& arguments) {
    std::string line;
    for (std::size_t i = 1; i < arguments.size(); ++i) line += arguments[i] + ' ';
    Options options{arguments.at(0)};
    for (Words words(line); !words.empty();) {
        if (words.take("--game")) {
            const std::string name = words.word();
            // Each use narrows the list further, so two different names leave no game and are
            // refused.
            std::erase_if(options.games, [&](const ListedGame& game) { return game.name != name; });
            if (options.games.empty()) throw std::runtime_error("expected a game, found " + name);
        } else if (words.take("--seeds")) {
            // The first number is a seed and the second a count: 5 3 plays seeds 5, 6 and 7.
            options.firstSeed = words.whole();
            options.seeds = words.whole();
            if (options.seeds < 1) throw std::runtime_error("expected at least one seed");
        } else if (words.take("--trace")) {
            options.trace = true;
        } else {
            throw std::runtime_error("expected an option, found " + words.word());
        }
    }
    return options;
}

/// In a process of its own, so that a crash, a sanitizer's report or an endless loop is told with its seed too.
std::optional<Depth> soakApart(const Options& options, const ListedGame& game, unsigned seed) {
    constexpr unsigned patienceInSeconds = 600;
    // Belongs to the parent and outlives the child, which exits without destroying it. So the
    // folder is there for the whole play and is removed once, even after a crash.
    const TemporaryFolder saves;
    const auto outcome = ChildProcess([&](const auto& report) {
                             // Set within the child, where the alarm's signal ends the process by
                             // default; join() then reports that signal as the failure.
                             alarm(patienceInSeconds);
                             const Depth depth = soak(game, seed, saves.path(), options.trace);
                             // The order is a contract with the parent, which reads the lines back
                             // by position.
                             for (const int figure : {depth.moves, depth.kindsHeld, int(depth.ended)}) {
                                 report(std::to_string(figure));
                             }
                         }).join();
    const auto& lines = outcome.lines;
    if (outcome.failure.empty()) return Depth{std::stoi(lines.at(0)), std::stoi(lines.at(1)), lines.at(2) == "1"};
    std::cerr << game.name << ", seed " << seed << ": " << outcome.failure << "\n    replay: " << options.program
              << " --game " << game.name << " --seeds " << seed << " 1 --trace\n";
    return std::nullopt;
}

// Takes a copy, because it sorts by the number of items held.
void summarise(const ListedGame& game, int seeds, std::vector<Depth> passed) {
    std::cout << game.name << ": " << passed.size() << " of " << seeds << " seeds finished\n";
    if (passed.empty()) return;
    std::ranges::sort(passed, {}, &Depth::kindsHeld);
    long moves = 0;
    for (const auto& depth : passed) moves += depth.moves;
    std::cout << "    their random play made " << moves << " moves, and reached the ending in "
              << std::ranges::count(passed, true, &Depth::ended) << "\n    of "
              << game.record().strInventoryObject.size() - 1 << " items it held (least, quartiles, most):";
    // With 9 plays the indices are 0, 2, 4, 6 and 8; with a single play all five figures are the
    // same.
    for (std::size_t quarter = 0; quarter <= 4; ++quarter) {
        std::cout << ' ' << passed[(passed.size() - 1) * quarter / 4].kindsHeld;
    }
    std::cout << '\n';
}

bool soakAll(const Options& options) {
    bool allPassed = true;
    for (const auto& game : options.games) {
        std::vector<Depth> passed;
        for (int n = 0; n < options.seeds; ++n) {
            if (const auto depth = soakApart(options, game, unsigned(options.firstSeed) + n)) passed.push_back(*depth);
        }
        // A failed seed adds nothing to the list, so a shorter list means failure. Later games
        // still run.
        allPassed = allPassed && std::ssize(passed) == options.seeds;
        summarise(game, options.seeds, passed);
    }
    return allPassed;
}

}  // namespace

// Exits with 0 if all seeds passed, 1 if some failed, and 2 if an exception such as a bad option
// stopped the run.
int main(int argc, char** argv) {
    try {
        return soakAll(parse({argv, argv + argc})) ? 0 : 1;
    } catch (const std::exception& error) {
        std::cerr << error.what() << "\nusage: soak [--game NAME] [--seeds FIRST COUNT] [--trace]\n";
        return 2;
    }
}
