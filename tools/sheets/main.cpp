// Shows a module's labels and symbols in their states, without running any game. tools/sheets.sh is the way in.

#include <iostream>
#include <set>

#include "platform/disk_files.hpp"
#include "platform/system.hpp"
#include "tools/sheets/contact_sheet.hpp"

namespace lk {
namespace {

namespace fs = std::filesystem;

/// A moment in the life of every clip at once.
struct Moment {
    // Runs from 0, a clip's first frame, to 1, its last, and is applied to each clip over its own
    // length.
    double progress = 0;
    double onceProgress = 1;  ///< of the clips that play once by themselves
    // Used directly as the frame number of translated symbols, so it counts from 1.
    int language = 1;
    // Decides whether the single-frame clips named i and a digit are visible.
    bool partsPlaced = true;
};

// Only the first two characters count: with the letter i, "i12" passes, while "i" and "icon" do
// not.
bool numbered(const Clip& clip, char letter) {
    return clip.name.size() > 1 && clip.name[0] == letter && std::isdigit(clip.name[1]) != 0;
}

// A symbol with this label has a frame for each language, so its frames must not be taken for
// steps of an animation.
bool translated(const Symbol& symbol) {
    return symbol.labels.contains("english");
}

// Sets the clip's own frame before it walks the children, so the recursion meets those that belong
// to the new frame. Progress is a share and not a frame number, which lets clips of different
// lengths reach their ends together.
void pose(Clip& clip, const Moment& moment) {
    // Clips named q and a digit stop one frame before their last: of 5 frames, 4 are used. The
    // lower bound of 1 keeps a clip of one frame valid.
    const int frames = std::max(1, clip.lastFrame() - (numbered(clip, 'q') ? 1 : 0));
    const double progress = clip.symbol().once ? moment.onceProgress : moment.progress;
    // With 11 frames, a progress of 0.5 gives 1 + 5, frame 6; 0 gives frame 1 and 1 gives frame
    // 11.
    clip.gotoAndStop(translated(clip.symbol()) ? moment.language : 1 + int(std::lround(progress * (frames - 1))));
    // Set at each pose, so a part hidden for the start comes back at the next moment. Parts with
    // more than one frame keep their visibility.
    if (numbered(clip, 'i') && frames == 1) clip.visible = moment.partsPlaced;
    for (Clip* child : clip.childClips()) pose(*child, moment);
}

// Tests the symbol first, then everything placed in it at any depth and at any frame, not only
// what is on display now. Placements without a symbol are passed over.
template <class Test>
bool holds(const Symbol& symbol, const Test& test) {
    return test(symbol) || std::ranges::any_of(symbol.children, [&](const Placement& child) {
               return child.symbol() != nullptr && holds(*child.symbol(), test);
           });
}

/// The frames at which a clip may rest, and others spread evenly between them.
std::set<int> samplesOf(const Symbol& symbol, int most) {
    // The set drops duplicates, so a symbol of length 1 gives just frame 1, and one of length 2
    // gives 1 and 2.
    std::set frames{1, std::min(2, symbol.length), std::min(3, symbol.length), symbol.length};
    for (const auto& [label, frame] : symbol.labels) {
        // The labels of a translated symbol name languages, not places to rest.
        if (!translated(symbol)) frames.insert(frame);
    }
    // Zero or less if the labels already fill the quota; then nothing is added, and the result may
    // exceed the quota. For length 100, a quota of 11 and no labels, the four fixed frames leave 7
    // more: 12, 25, 37, 50, 62, 75 and 87.
    const int more = most - static_cast<int>(frames.size());
    // In a short symbol the division can give 0, which is raised to 1, and several steps can fall
    // on the same frame, so fewer pictures may come out.
    for (int i = 1; i <= more; ++i) frames.insert(std::max(1, symbol.length * i / (more + 1)));
    return frames;
}

// Poses clips on a stage and photographs them into the folder. All names shown share one overview
// and one off-screen picture, so finish() belongs after the last show().
class Viewer {
public:
    // The overview's path is built from the member, since the parameter has been moved from by
    // then. This relies on folder_ being declared before overview_.
    Viewer(Library& library, fs::path folder)
        : library_(library), folder_(std::move(folder)), overview_(folder_ / "overview", 3, 4, library.log()) {}

    // A name from the manifest is shown as a symbol on its own. Any other name is taken for a
    // frame label of the game's track, and "overlay" stands for what lies over the frame "game".
    void show(const std::string& name) {
        const ClipPtr stage = library_.createEmpty();
        if (library_.manifest().symbols.contains(name)) {
            const ClipPtr symbol = library_.create(name);
            // A symbol that reaches left of and above its own origin, with its centre near it, is
            // drawn around that origin. At the stage's corner most of it could be cut off, so it
            // goes to the middle.
            if (symbol->localBounds().contains({-1, -1}) && symbol->localBounds().centre().x < 100) {
                symbol->pose.position = stageRect.centre();
            }
            stage->addChild(symbol);
            return states(name, *stage, {symbol.get()});
        }
        stage->addChild(library_.create("root"));
        Clip& track = (*stage->childClips().front())["gamecontainer"]["gameMc"];
        track.gotoAndStop(name == "overlay" ? "game" : name);
        furnish(track);
        std::vector<Clip*> own;
        for (const auto& child : track.symbol().children) {
            if (child.symbol() == nullptr || child.name.empty() || !child.existsAt(track.frame())) continue;
            // Each visible, animated child gets pictures of its own here, before the overlay as a
            // whole.
            if (name == "overlay" && child.symbol()->length > 1 && !child.hidden) {
                states(child.name, *stage, {&track[child.name]});
            }
            // The skip panel would hide the puzzle.
            if (child.firstFrame == child.lastFrame && child.name != "mcSkip") own.push_back(&track[child.name]);
        }
        // Only clips placed for this single frame are posed; the rest of the stage stays as it is
        // in every picture.
        states(name, *stage, own);
    }

    void finish() { overview_.finish(); }

private:
    /// Adds what the engine would.
    void furnish(Clip& track) {
        for (const auto& [holder, panel] :
             {std::pair("mcGamePlayUiContainer", "fGamePlayUI"), {"congUI", "fgameCong"}}) {
            // Either the holder or the panel may be absent from a module, and then that pair is
            // skipped.
            if (track.find(holder) != nullptr && library_.manifest().symbols.contains(panel)) {
                track[holder].addChild(library_.create(panel));
            }
        }
        if (track.find("mcContent") == nullptr) return;
        int kind = 0;
        for (Clip* slot : track["mcContent"]["mcContainer"].childClips()) {
            // Gives the slots kinds 1, 2, 3 and so on in child order. A slot with 5 frames that
            // comes sixth stays at 5.
            if (numbered(*slot, 'i')) slot->gotoAndStop(std::min(++kind, slot->lastFrame()));
        }
    }

    // The start, areas and end pictures are always written; the sheets of states and languages
    // only if some subject, at any depth, has such frames.
    void states(const std::string& name, const Clip& stage, const std::vector<Clip*>& subjects) {
        // Changes the subjects in place and returns the same stage each time, so a picture must be
        // taken before the next pose is asked for.
        const auto at = [&](const Moment& moment) -> const Clip& {
            for (Clip* subject : subjects) pose(*subject, moment);
            return stage;
        };
        const auto any = [&](const auto& test) {
            return std::ranges::any_of(subjects, [&](Clip* subject) { return holds(subject->symbol(), test); });
        };
        // Only the parts differ from the default moment: they are not placed yet. Clips that play
        // once are already at their end.
        const Moment start{.partsPlaced = false};
        const bool changes = any([](const Symbol& symbol) { return symbol.length > 1 && !translated(symbol); });
        fullSize(name + "-start", at(start), false);
        // The stage still holds the start pose here, and for the overview's first picture too.
        fullSize(name + "-areas", stage, true);
        overview_.add(stage, name, true);
        fullSize(name + "-end", at({1}), false);
        if (changes) overview_.add(stage, name + " at its end", true);

        if (changes) {
            ContactSheet sheet(folder_ / (name + "-states"), 3, 4, library_.log());
            const bool once = any([](const Symbol& symbol) { return symbol.once; });
            // There is at least one subject here, since without any the test for changes fails.
            const Clip& longest = **std::ranges::max_element(subjects, {}, &Clip::lastFrame);
            // 9 frames with two of playing once and the end make 12, as do 11 and the end, which
            // matches 3 by 4.
            for (const int frame : samplesOf(longest.symbol(), once ? 9 : 11)) {
                // If only a nested clip is animated, the longest subject may have a single frame;
                // the lower bound then avoids a division by zero.
                const double progress = double(frame - 1) / std::max(1, longest.lastFrame() - 1);
                sheet.add(at({progress, 0}), "frame " + std::to_string(frame));
            }
            // Holds everything else at its end, so that only the clips that play once differ
            // between these pictures.
            for (const double progress : once ? std::vector{.35, .7} : std::vector<double>{}) {
                sheet.add(at({1, progress}), "playing once");
            }
            sheet.add(at({1}), "end", true);
            sheet.finish();
        }
        if (any(translated)) {
            ContactSheet sheet(folder_ / (name + "-languages"), 2, 2, library_.log());
            for (int language = 1; language <= 20; ++language) sheet.add(at({1, 1, language}), "");
            sheet.finish();
        }
        // Returns to the first frame with the parts placed, since the overlay's subjects share a
        // stage with the pictures that follow.
        at({});
    }

    void fullSize(const std::string& name, const Clip& stage, bool withAreas) {
        // The one screen is reused, so each picture is saved before the next is taken.
        photograph(screen_, stage, "", withAreas);
        screen_.savePng(folder_ / (name + ".png"));
    }

    Library& library_;
    fs::path folder_;
    OffScreen screen_{int(stageRect.w), int(stageRect.h), library_.log()};
    ContactSheet overview_;
};

}  // namespace
}  // namespace lk

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (args.size() < 3) {
        std::cerr << "usage: sheets ARCHIVE.zip FOLDER NAME...\n";
        return 1;
    }
    try {
        const std::filesystem::path archive = args[0];
        lk::StandardErrorLog log;
        lk::DiskFiles files(archive.parent_path(), {}, log);
        // The archive's path is split: "games/abc.zip" opens module "abc" in the folder "games".
        lk::Library library(files.openModule(archive.stem()), log);
        lk::Viewer viewer(library, args[1]);
        for (auto name = args.begin() + 2; name != args.end(); ++name) viewer.show(*name);
        viewer.finish();
        std::cout << "At full size: " << args[1] << "/NAME-start.png, NAME-areas.png and NAME-end.png\n";
    } catch (const std::exception& error) {
        // A failure at one name also skips the names after it and the finishing of the overview.
        std::cerr << error.what() << '\n';
        return 1;
    }
}
