/*
 * Draws into an off-screen surface and reads the pixels back. Positions are given in units of the
 * stage and turned into pixels by at(), so the same expectations serve screens of different sizes
 * and shapes. Most pictures come from FlagArchive, whose four colours show which way a picture is
 * turned and whose count of reads shows when one is decoded again. Notices left in the log fail a
 * test when it is torn down.
 */
#include <SDL_image.h>
#include <gmock/gmock.h>

#include "platform/disk_files.hpp"
#include "platform/sdl_screen.hpp"
#include "tests/platform/whole_files.hpp"
#include "tools/playtest/fakes.hpp"
#include "tools/playtest/temporary_folder.hpp"

namespace lk {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr Uint32 black = 0x000000;
constexpr Uint32 red = 0xff0000;
constexpr Uint32 green = 0x00ff00;
constexpr Uint32 blue = 0x0000ff;
constexpr Uint32 white = 0xffffff;

/// 16:10, a phone's wide shape, and 4:3.
constexpr std::array<SDL_Point, 3> shapes{{{640, 400}, {780, 360}, {512, 384}}};

// Compares red, green and blue one by one and allows 24 of 255 for JPEG loss, blending and
// rounding. Against red, 0xf00000 passes with a difference of 15, but 0xe00000 fails with 31.
MATCHER_P(LooksLike, colour, "") {
    *result_listener << "which is " << std::hex << arg << " for " << colour;
    return std::ranges::all_of(std::array{0U, 8U, 16U}, [&](unsigned shift) {
        return std::abs(int(arg >> shift & 255U) - int(Uint32(colour) >> shift & 255U)) <= 24;
    });
}

/// One picture, "flag": red and green above, blue and white below. Its mask takes away the right half.
struct FlagArchive final : Archive {
    static constexpr int side = 256;
    std::map<std::string, std::string> files;
    // Mutable because read() is const but must count.
    mutable int reads = 0;

    FlagArchive() {
        const TemporaryFolder folder;
        const Surface colours = blankSurface(side, side, SDL_PIXELFORMAT_RGB888);
        int quarter = 0;
        for (const Uint32 colour : {red, green, blue, white}) {
            // Quarters 0 to 3 run left to right, then down: quarter 2 has remainder 0 and quotient
            // 1, so it starts at 0, 128.
            const SDL_Rect rect{quarter % 2 * side / 2, quarter / 2 * side / 2, side / 2, side / 2};
            SDL_FillRect(colours.get(), &rect, colour);
            ++quarter;
        }
        IMG_SaveJPG(colours.get(), (folder.path() / "flag.jpg").c_str(), 95);

        const Surface mask = blankSurface(side, side, SDL_PIXELFORMAT_INDEX8);
        const SDL_Rect left{0, 0, side / 2, side};
        SDL_FillRect(mask.get(), &left, 255);
        IMG_SavePNG(mask.get(), (folder.path() / "flag.png").c_str());
        for (const char* file : {"flag.jpg", "flag.png"}) files[file] = bytesOf(folder.path() / file);
    }

    std::string read(const std::string& file) const override {
        ++reads;
        return files.at(file);
    }
};

struct Drawing : testing::Test {
    NotingLog log;
    FlagArchive archive;
    // A pointer, so that a test can put a screen of another size in its place.
    std::unique_ptr<OffScreen> screen = std::make_unique<OffScreen>(1280, 800, log);

    void TearDown() override { EXPECT_THAT(log.takeNotices(), testing::IsEmpty()); }

    /// The flag, 200 units square around its origin.
    DrawItem flag(const Pose& pose, bool masked = false) const {
        // The origin is the picture's centre, so a pose turns and mirrors it on the spot.
        return {Picture{"flag", masked, {-100, -100, 200, 200}}, &archive, pose.matrix(), pose.alpha};
    }

    /// The colour at a point of the stage.
    Uint32 at(double x, double y) const {
        const SDL_Surface& pixels = screen->pixels();
        // Scales the point to whole pixels; the pitch is in bytes, hence the division by 4. The
        // point must lie short of the stage's right and bottom edges, since a point on an edge is
        // one pixel too far.
        const auto index = int(y / stageRect.h * pixels.h) * pixels.pitch / 4 + int(x / stageRect.w * pixels.w);
        // Drops the top byte, which holds no colour.
        return static_cast<const Uint32*>(pixels.pixels)[index] & white;
    }

    /// Top left, top right, bottom left, bottom right.
    std::array<Uint32, 4> corners(const Rect& r) const {
        return {at(r.x, r.y), at(r.right(), r.y), at(r.x, r.bottom()), at(r.right(), r.bottom())};
    }

    static auto are(Uint32 a, Uint32 b, Uint32 c, Uint32 d) {
        return ElementsAre(LooksLike(a), LooksLike(b), LooksLike(c), LooksLike(d));
    }

    /// The box around all of that colour.
    Rect extentOf(Uint32 colour) const {
        Rect box;
        for (int y = 0; y < int(stageRect.h); ++y) {
            for (int x = 0; x < int(stageRect.w); ++x) {
                // Wants the exact colour, so the blended pixels at the rim of a letter do not
                // widen the box.
                if (at(x, y) == colour) box = box.united({double(x), double(y), 1, 1});
            }
        }
        return box;
    }
};

TEST_F(Drawing, TheStageIsStretchedOverTheWholeOfAnyScreen) {
    for (const SDL_Point shape : shapes) {
        screen = std::make_unique<OffScreen>(shape.x, shape.y, log);
        screen->draw({{Picture{"flag", false, stageRect}, &archive}});
        // Just inside the edges: the corner at the full width would fall outside the surface.
        EXPECT_THAT(corners(stageRect.grown(-.1)), are(red, green, blue, white)) << shape.x;
        // Fifteen units either side of the centre, where the four quarters meet.
        EXPECT_THAT(corners(Rect::around(stageRect.centre(), 30, 30)), are(red, green, blue, white)) << shape.x;
    }
}

TEST_F(Drawing, ATurnedOrMirroredPictureKeepsItsPlaceOnAnyScreen) {
    const Rect place = Rect::around({900, 300}, 200, 200);
    for (const SDL_Point shape : shapes) {
        SCOPED_TRACE(shape.x);
        screen = std::make_unique<OffScreen>(shape.x, shape.y, log);
        screen->draw({flag({.position = place.centre(), .rotation = 90})});
        // A positive rotation is clockwise: the blue from the bottom left comes to the top left,
        // and the red to the top right.
        EXPECT_THAT(corners(place.grown(-8)), are(blue, red, white, green));
        EXPECT_THAT(corners(place.grown(8)), are(black, black, black, black));

        screen->draw({flag({.position = place.centre(), .scaleX = -1})});
        EXPECT_THAT(corners(place.grown(-8)), are(green, red, white, blue));

        screen->draw({flag({.position = place.centre(), .rotation = 45, .alpha = .5})});
        // At 45 degrees the corners point up, right, left and down, 141 units from the centre, so
        // points at 125 are still inside. Half opacity over black halves their colours.
        EXPECT_THAT((std::array{at(900, 175), at(1025, 300), at(775, 300), at(900, 425)}),
                    are(0x800000, 0x008000, 0x000080, 0x808080));
        // These points are 85 across and 85 down from the centre, outside the turned square, whose
        // sides lie where the two add up to 141.
        EXPECT_THAT(corners(place.grown(-15)), are(black, black, black, black));
    }
}

TEST_F(Drawing, OpacityBlendsWithWhatIsBeneathAndDoesNotStickToThePicture) {
    screen->draw({flag({{300, 300}}), flag({.position = {400, 300}, .alpha = .5}), flag({{700, 300}})});
    // Here the first flag is green and the second, half opaque, lays its red over it.
    EXPECT_THAT(at(350, 250), LooksLike(0x808000));
    // The third flag is the same picture at full opacity, drawn right after the faint one.
    EXPECT_THAT(at(650, 250), LooksLike(red));
}

TEST_F(Drawing, AMaskCutsThePictureAndItsGlowFollowsThatOutline) {
    // The flag covers 200 to 400 in both directions, and the mask leaves 200 to 300 across.
    const DrawItem half = flag({{300, 300}}, true);
    DrawItem halo = half;
    halo.glow = Glow{.colour = green, .blur = 20};
    screen->draw({halo, half});
    EXPECT_THAT(at(250, 250), LooksLike(red));
    // Two or three units outside the outline. The first lies in the half that the mask removed.
    for (const Point near : {Point{302, 250}, Point{197, 250}, Point{250, 197}, Point{250, 402}}) {
        EXPECT_THAT(at(near.x, near.y), LooksLike(green)) << near.x << ' ' << near.y;
    }
    // Twenty-five units away the glow has ended. At 398 there would be some if it followed the
    // picture's full rectangle.
    for (const double x : {175, 325, 398}) EXPECT_THAT(at(x, 250), LooksLike(black)) << x;
}

TEST_F(Drawing, TextStandsInItsBoxAsAligned) {
    DiskFiles files(modulesFolder(), {}, log);
    const auto withFont = files.openModule("Host");
    const Rect box{400, 300, 400, 60};
    const auto ink = [&](const std::string& words, Text::Align align) {
        screen->draw({{Text{words, box, 40, green, align}, withFont.get()}});
        return extentOf(green);
    };
    // The tolerance leaves room for the blank margin that a font has beside a glyph.
    EXPECT_NEAR(ink("10:00", Text::Align::start).x, box.x, 10);
    EXPECT_NEAR(ink("10:00", Text::Align::end).right(), box.right(), 10);
    const Rect centred = ink("10:00", Text::Align::centre);
    EXPECT_NEAR(centred.centre().x, box.centre().x, 5);
    EXPECT_NEAR(centred.centre().y, box.centre().y, 5);
    EXPECT_NEAR(centred.h, 30, 5);
    // Short text keeps its proportions and is not stretched to fill the box.
    EXPECT_LT(ink("1", Text::Align::centre).w, centred.w / 2);
}

TEST_F(Drawing, APictureIsDecodedOnceUntilOthersCrowdItOut) {
    screen = std::make_unique<OffScreen>(320, 200, log);
    const auto readsToDraw = [&](int room) {
        const std::string name = "room" + std::to_string(room);
        // The same bytes under a new name, which makes it another picture to the screen.
        archive.files[name + ".jpg"] = archive.files["flag.jpg"];
        archive.reads = 0;
        screen->draw({{Picture{name, false, stageRect}, &archive}});
        return archive.reads;
    };
    // The elements of a braced list are evaluated in order, so room 0 is drawn, then room 1, then
    // room 0 again, now without a read.
    EXPECT_THAT((std::array{readsToDraw(0), readsToDraw(1), readsToDraw(0)}), ElementsAre(1, 1, 0));
    // Thirty-eight more pictures push room 0 out, so it must be read again.
    for (int room = 2; room < 40; ++room) readsToDraw(room);
    EXPECT_EQ(readsToDraw(0), 1);
}

TEST_F(Drawing, ADamagedPictureOrFontIsReportedOnceAndTheRestIsDrawn) {
    archive.files["torn.jpg"] = archive.files["flag.jpg"].substr(0, 100);
    archive.files["font.ttf"] = "no font";
    for (const char* time : {"0:01", "0:02", "0:03"}) {
        screen->draw({{Picture{"torn", false, stageRect}, &archive},
                      {Text{time, {0, 0, 100, 40}, 20}, &archive},
                      flag({{300, 300}})});
    }
    // The torn picture is asked for in three frames but gives one notice.
    EXPECT_THAT(log.takeNotices(), ElementsAre(HasSubstr("torn.jpg")));
    EXPECT_THAT(at(250, 250), LooksLike(red));
}

}  // namespace
}  // namespace lk
