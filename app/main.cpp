/*
 * Reads the options, builds the platform services, and runs the window on the application's stage;
 * an unknown option exits with 2, an exception with 1.
 */
#include "app/application.hpp"
#include "platform/disk_files.hpp"
#include "platform/sdl_audio.hpp"
#include "platform/system.hpp"
#include "platform/window.hpp"

int main(int argc, char** argv) {
    lk::StandardErrorLog log;
    bool fullscreen = false;
    for (const auto& option : std::vector<std::string>(argv + 1, argv + argc)) {
        if (option != "--fullscreen") {
            log.notice("unknown option " + option + "; usage: latchkey [--fullscreen]");
            return 2;
        }
        fullscreen = true;
    }

    try {
        // Destroyed in reverse order, so the application goes before the services it was handed,
        // and all of them before the handler logs the error.
        lk::SystemClock clock;
        lk::Window window(fullscreen, log);
        lk::SdlAudio audio(log);
        lk::DiskFiles files(lk::modulesFolder(), lk::savesFolder(), log);
        lk::Application application({clock, audio, files, window, log}, lk::listedGames());
        window.run(application.stage());
    } catch (const std::exception& error) {
        log.notice(error.what());
        return 1;
    }
}
