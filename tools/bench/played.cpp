// The figures of a game that is played on the virtual clock, with every change drawn.

#include <SDL_mixer.h>

#include <fstream>
#include <iostream>

#include "platform/disk_files.hpp"
#include "platform/sdl_audio.hpp"
#include "platform/system.hpp"
#include "tools/bench/measures.hpp"
#include "tools/bench/sdl_alone.hpp"
#include "tools/playtest/finisher.hpp"
#include "tools/playtest/player.hpp"
#include "tools/playtest/temporary_folder.hpp"

namespace lk::bench {
namespace {

/// The game's module, and the host's for what the game lacks: the floor's list does not say whose a picture is.
class Either final : public Archive {
public:
    Either(std::unique_ptr<Archive> game, std::unique_ptr<Archive> host)
        : game_(std::move(game)), host_(std::move(host)) {}

    // Just a runtime_error from the game leads on to the host. If the host lacks the file as well,
    // its error reaches the caller.
    std::string read(const std::string& file) const override {
        try {
            return game_->read(file);
        } catch (const std::runtime_error&) {
            return host_->read(file);
        }
    }

private:
    std::unique_ptr<Archive> game_;
    std::unique_ptr<Archive> host_;
};

/// Where the floor's process finds the pictures that the floor held at its most.
std::string heldPicturesFile(int slot) {
    // The name depends on the slot alone, so that two processes agree on it without passing it
    // along.
    return (std::filesystem::temp_directory_path() / ("latchkey-bench-held-" + std::to_string(slot))).string();
}

/// A rig that draws each change, and times each step. The runtime's steps are timed together with their drawing;
/// the floor's steps by their drawing alone.
struct TimedRig {
    using Drawer = std::function<void(const DrawList&)>;

    // Declared before the rig, which needs its path on construction, and so removed after the rig
    // is gone.
    TemporaryFolder saves;
    Rig rig{saves.path()};
    Drawer draw;
    bool timesTheStep = true;
    DrawList drawn;
    std::vector<Milliseconds> frames;
    std::map<std::string, Milliseconds> firstVisits;

    explicit TimedRig(Drawer drawer) : draw(std::move(drawer)) {
        // Hooked up before the first wait, so that the start-up is drawn too. The hook holds this,
        // so the object must stay where it was built.
        rig.around = [this](const auto& step) { time(step); };
        // Takes the host past its start-up clip, which runs for five seconds.
        rig.wait(6000);
    }

    // Empty while no game is loaded, by which time() tells the hub's frames from a game's.
    std::string label() const { return rig.loadedGame() != nullptr ? rig.game().gameMc.label() : ""; }

    void time(const std::function<void()>& step) {
        const std::string before = label();
        Milliseconds start = wallTime();
        step();
        DrawList list = rig.stage().drawList();
        // A step that changes nothing on the stage costs no drawing and would water down the
        // percentile, so it is left out.
        if (list == drawn || (rig.loadedGame() == nullptr && rig.stage().pending())) return;
        // For the floor the clock starts again here, which leaves out the step and the making of
        // the list.
        if (!timesTheStep) start = wallTime();
        draw(list);
        drawn = std::move(list);
        const Milliseconds took = wallTime() - start;
        // A step that changes the label counts as a visit, and others inside a game as frames.
        // Just the first visit is kept: if a label takes 20 ms and later 5 ms, 20 stays. Steps on
        // the hub count as neither.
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
    StandardErrorLog log;
    OffScreen screen(int(stageRect.w), int(stageRect.h), log);
    TimedRig timed([&](const DrawList& list) { screen.draw(list); });
    SdlAudio audio(timed.rig.log);
    // Taken once the rig is built, so the host's start-up is not part of the time to the first
    // room.
    const Milliseconds start = wallTime();
    timed.enter(game);
    // The rig is silent, so the mixer's share of time and memory is added here.
    audio.play(timed.rig.game().module.library().sound("soundBg"), 1, true);
    const Milliseconds firstRoom = wallTime() - start;
    // The first room has a figure of its own and would otherwise compete for the worst label.
    timed.firstVisits.erase(timed.label());

    Finisher(timed.rig, game).finish();
    const auto worst = std::ranges::max_element(timed.firstVisits, {}, [](const auto& visit) { return visit.second; });
    // Sorted for the percentile below: of 250 frames it takes index 247, and with no frames at all
    // at() throws.
    std::ranges::sort(timed.frames);
    std::cout << firstRoom << ' ' << worst->second << ' ' << worst->first << ' '
              << timed.frames.at(timed.frames.size() * 99 / 100) << ' ' << memory("VmHWM:") << '\n';
}

void measureFloor(const ListedGame& game, const std::string& label) {
    SdlAlone alone;
    long mostHeld = 0;
    TimedRig timed([&](const DrawList& list) {
        alone.draw(list);
        // Opening the file again empties it, so in the end it holds the single list that showed
        // the most bytes.
        if (SdlAlone::bytesShown(list) <= mostHeld) return;
        mostHeld = SdlAlone::bytesShown(list);
        std::ofstream held(heldPicturesFile(game.slot));
        for (const DrawItem& item : list) {
            const auto* picture = std::get_if<Picture>(&item.content);
            if (picture == nullptr || item.glow) continue;
            // Width and height are enough, since the memory depends on the decoded size and not on
            // the place.
            const Rect box = item.matrix.box(picture->rect);
            held << picture->file << ' ' << picture->masked << ' ' << box.w << ' ' << box.h << '\n';
        }
    });
    // Set after the start-up steps have run, which is harmless to the figures, since steps outside
    // a game are not recorded.
    timed.timesTheStep = false;
    timed.enter(game);
    const Milliseconds firstRoom = timed.firstVisits.at(timed.label());
    timed.firstVisits.erase(timed.label());
    Finisher(timed.rig, game).finish();
    std::ranges::sort(timed.frames);
    const auto visited = timed.firstVisits.find(label);
    // A label that this playthrough did not come by gives 0.
    std::cout << firstRoom << ' ' << (visited != timed.firstVisits.end() ? visited->second : 0.0) << ' '
              << timed.frames.at(timed.frames.size() * 99 / 100) << '\n';
}

void measureFloorMemory(const ListedGame& game) {
    // As the runtime's playthrough: the mixer plays the music while the most pictures are held.
    if (SDL_Init(SDL_INIT_AUDIO) != 0 || Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 2048) != 0)
        throw std::runtime_error(SDL_GetError());
    const TemporaryFolder saves;
    StandardErrorLog log;
    DiskFiles files(modulesFolder(), saves.path(), log);
    const Either archive(files.openModule("Game" + std::to_string(game.slot)), files.openModule("Host"));
    // The mixer decodes music while it plays, so these bytes have to stay until the music is
    // freed.
    const std::string music = archive.read("soundBg.ogg");
    Mix_Music* playing = Mix_LoadMUSType_RW(streamOver(music), MUS_OGG, 1);
    Mix_PlayMusic(playing, -1);

    DrawList list;
    std::ifstream held(heldPicturesFile(game.slot));
    Picture picture;
    // Reads the fields in the order in which measureFloor wrote them, and stops at the end of the
    // file. Each picture goes to the origin at its noted size.
    for (double w = 0, h = 0; held >> picture.file >> picture.masked >> w >> h;) {
        picture.rect = {0, 0, w, h};
        list.push_back({.content = picture, .archive = &archive});
    }
    SdlAlone alone;
    alone.draw(list);
    std::cout << memory("VmHWM:") << '\n';
    // Music has to be freed while the audio is still open.
    Mix_FreeMusic(playing);
    Mix_CloseAudio();
}

void measureGrowth(const ListedGame& game) {
    StandardErrorLog log;
    OffScreen screen(int(stageRect.w), int(stageRect.h), log);
    TimedRig timed([&](const DrawList& list) { screen.draw(list); });
    const auto visit = [&](int times) {
        for (int i = 0; i < times; ++i) {
            timed.enter(game);
            Player(timed.rig).home();
        }
        // The memory resident now and not its peak, since a peak could not show what an unload
        // gives back.
        return memory("VmRSS:");
    };
    // The first ten visits fill whatever is kept for good. If 50 MiB are resident then and 50.5
    // after the next hundred, the growth is 0.5.
    const double before = visit(10);
    std::cout << visit(100) - before << '\n';
}

}  // namespace lk::bench
