// Touch and focus, which Xvfb cannot send. tests/window/ has the mouse in a real window.

#include "platform/window.hpp"

#include <gmock/gmock.h>

#include "app/application.hpp"
#include "platform/disk_files.hpp"
#include "tools/playtest/fakes.hpp"

namespace lk {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

struct WindowInput : testing::Test {
    NotingLog log;
    VirtualClock clock;
    SilentAudio audio;
    DiskFiles files{modulesFolder(), {}, log};
    // A member so that it is set between the others: the driver must be chosen before the window
    // below is built.
    SDL_bool withoutDisplay = SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "dummy", SDL_HINT_OVERRIDE);
    Window window{false, log};
    Application application{{clock, audio, files, window, log}, listedGames()};
    Clip& hub = application.hostRoot()["gameMc"];

    void finger(SDL_EventType type, SDL_FingerID id, const std::string& button) {
        const Point at = hub[button].boundsOnStage().centre();
        // SDL gives touch positions as a share of the window, from 0 to 1, so the stage point is
        // divided by the size of the stage.
        SDL_Event event{
            .tfinger = {.type = type, .fingerId = id, .x = float(at.x / stageRect.w), .y = float(at.y / stageRect.h)}};
        SDL_PushEvent(&event);
    }

    void deliver() {
        // run() returns on quit. As the queue keeps its order, what was pushed earlier is handled
        // first, and a test must push its events before calling this.
        SDL_Event quit{.type = SDL_QUIT};
        SDL_PushEvent(&quit);
        window.run(application.stage());
    }
};

TEST_F(WindowInput, ASecondFingerNeitherTapsNorDisturbsTheFirst) {
    finger(SDL_FINGERDOWN, 1, "b3");
    // The second finger goes down and up while the first is still held. Label s3 shows that the
    // tap on b3 still counted and the one on b4 did not.
    finger(SDL_FINGERDOWN, 2, "b4");
    finger(SDL_FINGERUP, 2, "b4");
    finger(SDL_FINGERUP, 1, "b3");
    deliver();
    EXPECT_EQ(hub.label(), "s3");
}

TEST_F(WindowInput, LosingFocusPausesTheHostAndLetsTheScreenSleep) {
    EXPECT_FALSE(SDL_IsScreenSaverEnabled());
    SDL_Event lost{.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_FOCUS_LOST}};
    SDL_PushEvent(&lost);
    deliver();
    EXPECT_EQ(application.hostRoot()["pauseMclip"].frame(), 2);
    EXPECT_TRUE(SDL_IsScreenSaverEnabled());
}

TEST_F(WindowInput, OnlyWebAddressesAreOpened) {
    // The address is refused with a notice.
    window.openPage({"file:///etc/passwd"});
    EXPECT_THAT(log.takeNotices(), ElementsAre(HasSubstr("no web address")));
}

}  // namespace
}  // namespace lk
