// Plays a script from standard input, one gesture a line, so that the real window can be held against it. For line N it
// draws N.png and prints the stage points where the pointer went down and came up.

#include <iostream>
#include <sstream>

#include "tools/playtest/script.hpp"
#include "tools/playtest/temporary_folder.hpp"

int main() {
    try {
        const lk::TemporaryFolder saves;
        lk::Rig rig(saves.path());
        std::optional<lk::Point> from;
        rig.around = [&](const auto& step) {
            step();
            if (!from) from = rig.stage().pointer();
        };
        rig.shot("0.png");
        int number = 0;
        for (std::string line; std::getline(std::cin, line);) {
            from.reset();
            std::istringstream script(line + "\nshot " + std::to_string(++number) + ".png");
            runScript(rig, script);
            const lk::Point to = rig.stage().pointer();
            for (const lk::Point point : {from.value_or(to), to})
                std::cout << int(point.x) << ' ' << int(point.y) << ' ';
            std::cout << '\n';
        }
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
}
