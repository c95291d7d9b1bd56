/*
 * Runs the play scripts named on the command line, each with an application of its own, and prints
 * failures to standard error as FILE:LINE: message. A failing script does not stop the ones after
 * it, but it makes the exit status 1, as wrong usage does. Without `--data` each script starts on
 * an empty folder; with it they share one, so the order of the files can matter.
 */
#include <fstream>
#include <iostream>

#include "tools/playtest/script.hpp"
#include "tools/playtest/temporary_folder.hpp"

namespace {

void play(const std::string& file, const std::string& data) {
    std::ifstream script(file);
    if (!script || std::filesystem::is_directory(file)) {
        // The 0 stands where runScript would put the number of the failing line.
        throw lk::PlayFailure("0: expected a script, found no such file");
    }
    // Declared before the rig and so destroyed after it: the folder is still there while the
    // application shuts down.
    const lk::TemporaryFolder empty;
    lk::Rig rig(data.empty() ? empty.path() : std::filesystem::path(data));
    const auto tellNotices = [&] {
        for (const auto& line : rig.log.takeNotices()) std::cerr << "latchkey: " << line << '\n';
    };
    try {
        runScript(rig, script);
    } catch (const lk::PlayFailure&) {
        // The notices live in the rig's log, which is gone once the exception has left this
        // function.
        tellNotices();
        throw;
    }
    tellNotices();
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> files(argv + 1, argv + argc);
    std::string data;
    if (files.size() >= 2 && files[0] == "--data") {
        data = files[1];
        files.erase(files.begin(), files.begin() + 2);
    }
    if (files.empty() || files[0].starts_with("--")) {
        std::cerr << "usage: playtest [--data DIR] FILE...\n";
        return 1;
    }

    int status = 0;
    for (const auto& file : files) {
        try {
            play(file, data);
        } catch (const std::exception& error) {
            std::cerr << file << ':' << error.what() << '\n';
            status = 1;
        }
    }
    return status;
}
