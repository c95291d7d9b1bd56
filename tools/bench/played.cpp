// The figures of a game that is played on the virtual clock, with every change drawn.

#include <fstream>
#include <iostream>

#include "platform/sdl_audio.hpp"
#include "tools/bench/measures.hpp"
#include "tools/playtest/finisher.hpp"
#include "tools/playtest/player.hpp"
#include "tools/playtest/temporary_folder.hpp"

namespace lk::bench {
namespace {

/// A line of /proc/self/status, in MiB.
double memory(const std::string& field) {
    std::ifstream status("/proc/self/status");
    for (std::string word; status >> word;) {
        double kibibytes = 0;
        if (word == field && status >> kibibytes) return kibibytes / 1024;
    }
    throw std::runtime_error("the system does not tell " + field);
}

/// A rig that draws as the window does, and times each step together with its drawing.
struct TimedRig {
    TemporaryFolder saves;
    Rig rig{saves.path()};
    OffScreen screen{int(stageRect.w), int(stageRect.h), rig.log};
    DrawList drawn;
    std::vector<Milliseconds> frames;
    std::map<std::string, Milliseconds> firstVisits;

    TimedRig() {
        rig.around = [this](const auto& step) { time(step); };
        rig.wait(6000);
    }

    std::string label() const { return rig.loadedGame() != nullptr ? rig.game().gameMc.label() : ""; }

    void time(const std::function<void()>& step) {
        const std::string before = label();
        const Milliseconds start = wallTime();
        step();
        DrawList list = rig.stage().drawList();
        if (list == drawn || (rig.loadedGame() == nullptr && rig.stage().pending())) return;
        screen.draw(list);
        drawn = std::move(list);
        const Milliseconds took = wallTime() - start;
        if (label() != before) {
            firstVisits.try_emplace(label(), took);
        } else if (!before.empty()) {
            frames.push_back(took);
        }
    }

    void enter(const ListedGame& game) {
        Player(rig).slot(game.slot);
        rig.settle();
    }
};

}  // namespace

void measurePlay(const ListedGame& game) {
    TimedRig timed;
    SdlAudio audio(timed.rig.log);
    const Milliseconds start = wallTime();
    timed.enter(game);
    // The rig is silent, so the mixer's share of time and memory is added here.
    audio.play(timed.rig.game().module.library().sound("soundBg"), 1, true);
    const Milliseconds firstRoom = wallTime() - start;
    timed.firstVisits.erase(timed.label());

    Finisher(timed.rig, game).finish();
    const auto worst = std::ranges::max_element(timed.firstVisits, {}, [](const auto& visit) { return visit.second; });
    std::ranges::sort(timed.frames);
    std::cout << firstRoom << ' ' << worst->second << ' ' << worst->first << ' '
              << timed.frames.at(timed.frames.size() * 99 / 100) << ' ' << memory("VmHWM:") << '\n';
}

void measureGrowth(const ListedGame& game) {
    TimedRig timed;
    const auto visit = [&](int times) {
        for (int i = 0; i < times; ++i) {
            timed.enter(game);
            Player(timed.rig).home();
        }
        return memory("VmRSS:");
    };
    const double before = visit(10);
    std::cout << visit(100) - before << '\n';
}

}  // namespace lk::bench
