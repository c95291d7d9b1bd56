// Games are played on real files and killed outright while they save. Each play goes on from what the last one left.

#include <gtest/gtest.h>

#include <csignal>
#include <fstream>
#include <iostream>
#include <list>
#include <nlohmann/json.hpp>
#include <thread>

#include "tests/kills/saved_state.hpp"
#include "tools/playtest/finisher.hpp"
#include "tools/playtest/temporary_folder.hpp"
#include "tools/soak/child_process.hpp"
#include "tools/soak/dice.hpp"

namespace lk {
namespace {

namespace fs = std::filesystem;

constexpr int playsAtOnce = 20;
constexpr int killsOfEach = 10;
constexpr int mostLost = 1000;  // milliseconds

/// Real time, the same in all processes.
Milliseconds now() {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

/// Reports each state between two events with its time, and last the time of its death. It never leaves the game, so
/// nothing makes it wait for the files.
void playUntilKilled(const ListedGame& game, const fs::path& saves, unsigned seed, const ChildProcess::Report& report) {
    Dice dice(seed);
    Rig rig(saves);
    const Milliseconds deadline = now() + mostLost + dice.between(200, 800);
    Json last = "nothing yet";
    rig.around = [&](const auto& step) {
        step();
        if (rig.loadedGame() == nullptr) return;
        const Json state = stateOf(rig.game());
        if (std::exchange(last, state) == state) return;
        report(Json{now(), state}.dump());
        if (now() < deadline) return;
        // This change is on its way to the disk.
        std::this_thread::sleep_for(std::chrono::microseconds(dice.between(0, 1 << dice.between(6, 12))));
        report(Json(now()).dump());
        std::ignore = std::raise(SIGKILL);
    };
    for (Finisher finisher(rig, game);; std::this_thread::sleep_for(std::chrono::milliseconds(20))) {
        if (finisher.step()) continue;
        finisher.finish();
        Player(rig).tap(rig.clip("playagnbtn"));
    }
}

/// One save folder, and the plays that follow one another on it.
class Career {
public:
    explicit Career(ListedGame game) : game_(std::move(game)) {}

    void play(unsigned seed) {
        before_ = stateIn(file(), record_);
        child_.emplace([&](const auto& report) { playUntilKilled(game_, saves_.path(), seed, report); });
    }

    /// For how long the game had been ahead of the save when it died.
    Milliseconds awaitKill() {
        auto outcome = join();
        if (!outcome.killed) throw std::runtime_error(game_.name + ": " + outcome.failure);
        const Milliseconds death = std::stod(outcome.lines.back());
        outcome.lines.pop_back();
        const Json saved = stateIn(file(), record_);
        Milliseconds overtaken = death;
        for (; !outcome.lines.empty(); outcome.lines.pop_back()) {
            const Json entry = Json::parse(outcome.lines.back());
            if (entry.at(1) == saved) return death - overtaken;
            overtaken = entry.at(0);
        }
        if (saved == before_) return death - overtaken;
        throw std::runtime_error(game_.name + " was never in the state that it saved: " + saved.dump());
    }

    bool diedWriting() const { return fs::exists(file().string() + ".new"); }

    void finish() {
        child_.emplace([&](const auto& /*report*/) {
            Rig rig(saves_.path());
            Finisher(rig, game_).finish();
        });
    }

    ChildProcess::Outcome join() { return child_ ? child_->join() : ChildProcess::Outcome{}; }

private:
    fs::path file() const {
        return saves_.path() / ("Game" + std::to_string(game_.slot) + '-' + record_.storeName + ".json");
    }

    ListedGame game_;
    GameRecord record_ = game_.record();
    TemporaryFolder saves_;
    Json before_;
    std::optional<ChildProcess> child_;
};

TEST(Kills, LeaveAWholeRecentSaveThatCanBeFinished) {
    const auto games = listedGames();
    std::list<Career> careers;
    while (careers.size() < playsAtOnce) careers.emplace_back(games[careers.size() % games.size()]);

    unsigned seed = 0;
    int midWrite = 0;
    Milliseconds worstLoss = 0;
    for (int round = 0; round < killsOfEach; ++round) {
        for (auto& career : careers) career.play(++seed);
        for (auto& career : careers) {
            worstLoss = std::max(worstLoss, career.awaitKill());
            midWrite += career.diedWriting() ? 1 : 0;
        }
    }
    std::cout << seed << " kills, " << midWrite << " with a file half written; at most " << worstLoss << " ms lost\n";
    EXPECT_LE(worstLoss, mostLost);

    // A lost item stays lost, so this and the endings on the way speak for all the saves before.
    for (auto& career : careers) career.finish();
    for (auto& career : careers) EXPECT_EQ(career.join().failure, "");
}

}  // namespace
}  // namespace lk
