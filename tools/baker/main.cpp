/*
 * Turns the command line into one call: baking a scene, baking a tile, or packing a module. `run`
 * picks the command by name and argument count, and `main` turns its result into the exit code.
 * Errors thrown anywhere below end up as one line on the error stream.
 */
#include <cstdlib>
#include <iostream>

#include "tools/baker/commands.hpp"
#include "tools/baker/drawing.hpp"
#include "tools/baker/files.hpp"

namespace {

using namespace lk::baker;

constexpr const char* usage = R"(usage:
  baker scene SCENE.yaml FOLDER TILES TEXTS.yaml [NAME...]   bake a scene file, or some of its labels and symbols
  baker tile TILE.svg OUT.jpg                                bake a seamless texture
  baker pack ARCHIVE GAME INPUT...                           join baked folders, sounds and a font; GAME is - for the host
  baker preview ARCHIVE GAME INPUT...                        the same, but symbols may be missing
)";

// The drawing's square from 0 to 1024 is rendered one pixel to the unit, so anything outside it is
// left out.
void bakeTile(const std::string& source, const std::string& out) {
    constexpr int side = 1024;
    writeFile(out, Drawing(source, {}).render({}, {0, 0, side, side}, side, side).seamless().jpeg(80, false));
}

// The counts include the command itself. False means that nothing matched, and `main` then prints
// the usage.
bool run(const std::vector<std::string>& args) {
    const std::string command = args.empty() ? "" : args[0];
    if (command == "scene" && args.size() >= 5) {
        bakeScene({args[1], args[2], args[3], args[4], {args.begin() + 5, args.end()}});
    } else if (command == "tile" && args.size() == 3) {
        bakeTile(args[1], args[2]);
    } else if ((command == "pack" || command == "preview") && args.size() >= 4) {
        // An empty game tells the linker to build no root symbol.
        packModule({args[1], args[2] == "-" ? "" : args[2], {args.begin() + 3, args.end()}, command == "preview"});
    } else {
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    // Set before any command runs, so that it is in place when an encoder is made; it replaces a
    // value already in the environment.
    setenv("TJ_OPTIMIZE", "1", 1);  // the encoder's only switch for its smallest tables
    try {
        if (run({argv + 1, argv + argc})) return 0;
        std::cerr << usage;
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
    }
    return 1;
}
