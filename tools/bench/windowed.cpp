// The figures that need the real window, clock and audio.

#include <ctime>
#include <fstream>
#include <iostream>
#include <thread>

#include "platform/disk_files.hpp"
#include "platform/sdl_audio.hpp"
#include "platform/system.hpp"
#include "platform/window.hpp"
#include "tools/bench/measures.hpp"
#include "tools/playtest/temporary_folder.hpp"

namespace lk::bench {
namespace {

/// As the application's main() has it.
struct Desktop {
    // Members are built from top to bottom and destroyed in reverse. The later ones are given the
    // earlier ones, so the application has to stay last and the folder first.
    TemporaryFolder saves;
    StandardErrorLog log;
    SystemClock clock;
    Window window{false, log};
    SdlAudio audio{log};
    DiskFiles files{modulesFolder(), saves.path(), log};
    Application application{{clock, audio, files, window, log}, listedGames()};
};

void askToQuit() {
    // Goes through SDL's event queue, which may be filled from another thread, as measureRest
    // does.
    SDL_Event quit{.type = SDL_QUIT};
    SDL_PushEvent(&quit);
}

}  // namespace

/// A line of /proc/self/status, in MiB.
double memory(const std::string& field) {
    std::ifstream status("/proc/self/status");
    for (std::string word; status >> word;) {
        double kibibytes = 0;
        // The number follows its field's name, whose colon is part of the word: "VmHWM: 51200 kB"
        // gives 50.
        if (word == field && status >> kibibytes) return kibibytes / 1024;
    }
    throw std::runtime_error("the system does not tell " + field);
}

void measureStart() {
    Desktop desktop;
    askToQuit();  // heard once the first frame is on the screen
    desktop.window.run(desktop.application.stage());
    // Without std::fixed a large clock value would be cut to six digits, 123456789 to 1.23457e+08,
    // and the difference taken by the parent would be lost.
    std::cout << std::fixed << wallTime() << ' ' << memory("VmHWM:") << '\n';
}

void measureRest(int slot) {
    Desktop desktop;
    Stage& stage = desktop.application.stage();
    if (slot > 0) {
        // Enters the game as a player would, with a tap on the middle of its button.
        stage.pointerMove(
            desktop.application.hostRoot()["gameMc"]['b' + std::to_string(slot)].boundsOnStage().centre());
        stage.pointerPress();
        stage.pointerRelease();
    }
    // Measures from a second thread, while run() keeps the main one. Declared after the desktop,
    // so it is joined before the desktop goes.
    const std::jthread watcher([] {
        std::this_thread::sleep_for(std::chrono::seconds(6));  // the start-up clip runs for five
        // Counts the processor time of all threads, the audio's included. 50 ms used in 10 seconds
        // make 0.5 percent.
        const auto processorTime = std::clock();
        const Milliseconds start = wallTime();
        std::this_thread::sleep_for(std::chrono::seconds(10));
        const Milliseconds used = 1000.0 * double(std::clock() - processorTime) / CLOCKS_PER_SEC;
        std::cout << 100 * used / (wallTime() - start) << '\n';
        askToQuit();
    });
    desktop.window.run(stage);
}

}  // namespace lk::bench
