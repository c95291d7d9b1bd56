/*
 * Opens a window, feeds SDL's events to a stage and draws the stage when its picture has changed.
 * The loop in run updates the stage, presents it, and sleeps until the next due time or an event.
 * Mouse and touch both end up as pointer calls in stage units. drawn_ holds the last list shown,
 * and resetting it forces a new drawing. Video must be set up before the window and outlive it,
 * because it starts and quits SDL.
 */
#include "platform/window.hpp"

#include <filesystem>
#include <string_view>

#include "runtime/pages.hpp"

namespace lk {
namespace {

Milliseconds displayFrame(SDL_Window& window) {
    SDL_DisplayMode mode{};
    SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(&window), &mode);
    // Some displays report a rate of 0; they are taken for 60 Hz, or about 16.7 ms a frame.
    return 1000.0 / (mode.refresh_rate > 0 ? mode.refresh_rate : 60);
}

void allowLandscapeOnly() {
    SDL_SetHint(SDL_HINT_ORIENTATIONS, "LandscapeLeft LandscapeRight");
}

/// Linux offers OpenGL even without a GPU, by an emulation that is far heavier than SDL's own software renderer.
void avoidEmulatedGpu() {
    // Needs SDL's video driver to be chosen already, and must come before the window and renderer
    // are made, or the hints are too late.
    if (std::string_view(SDL_GetPlatform()) != "Linux") return;
    std::error_code ignored;
    for (const char* gpu : {"/dev/dri", "/dev/nvidiactl", "/dev/dxg"}) {
        // Any of these device files is taken as the sign of a GPU.
        if (std::filesystem::exists(gpu, ignored)) return;
    }
    if (std::string_view(SDL_GetCurrentVideoDriver()) != "x11") return;  // the others cannot do without OpenGL
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
}

bool hasTouchScreen() {
    for (int i = 0; i < SDL_GetNumTouchDevices(); ++i) {
        if (SDL_GetTouchDeviceType(SDL_GetTouchDevice(i)) == SDL_TOUCH_DEVICE_DIRECT) return true;
    }
    return false;
}

SDL_Window* createWindow(bool fullscreen) {
    SDL_Rect display{0, 0, int(stageRect.w), int(stageRect.h)};
    fullscreen ? SDL_GetDisplayBounds(0, &display) : SDL_GetDisplayUsableBounds(0, &display);
    // The scale never exceeds 1: a display half as wide as the stage gives at most 0.5, and both
    // sides shrink alike. If the bounds cannot be read, the stage's own size stands.
    const double fit = std::min({1.0, display.w / stageRect.w, display.h / stageRect.h});
    // A full screen is asked for at its own size, since there may be no window manager to enlarge it.
    const SDL_Point size =
        fullscreen ? SDL_Point{display.w, display.h} : SDL_Point{int(stageRect.w * fit), int(stageRect.h * fit)};
    const Uint32 flags = SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                         (fullscreen ? Uint32{SDL_WINDOW_FULLSCREEN_DESKTOP} : 0);
    return required(SDL_CreateWindow("Latchkey", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y, flags),
                    "cannot open a window");
}

}  // namespace

Window::Video::Video() {
    allowLandscapeOnly();  // a phone looks as the window is made, before the host can ask
    // SDL would otherwise also report touches as mouse events and the reverse, and one tap would
    // press twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // The click that brings the window to the front also reaches the stage.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) throw std::runtime_error(std::string("no display: ") + SDL_GetError());
    // With no display SDL falls back on a driver that shows nothing.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    // Such a driver is accepted only if it was asked for by name.
    if ((driver == "offscreen" || driver == "dummy") && SDL_GetHint(SDL_HINT_VIDEODRIVER) == nullptr) {
        // The destructor does not run for an object whose constructor throws, so SDL is shut down
        // here.
        SDL_Quit();
        throw std::runtime_error("no display to open a window on");
    }
    avoidEmulatedGpu();
}

// video_ is declared before window_, so SDL is running by the time the touch screen is looked for
// and the window is made.
Window::Window(bool fullscreen, Log& log)
    : log_(log),
      window_(createWindow(fullscreen || hasTouchScreen())),
      renderer_(required(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_PRESENTVSYNC), "cannot draw")),
      screen_(*renderer_, log) {}

void Window::run(Stage& stage) {
    const Clock& clock = stage.services().clock;
    while (!quit_) {
        stage.update();
        const Milliseconds begun = clock.now();
        const auto due = stage.nextDue();
        // Something due at the stage's own present time means that it changes with every frame.
        const bool moving = due == stage.now();
        // What is about to change anyway, such as the hub before a load completes, is not worth a picture.
        if (moving || !due || *due > begun + 1 || !stage.pending()) present(stage);

        // While something moves, the next turn comes one display frame later; otherwise at the due
        // time, or after a second if nothing is due.
        const Milliseconds wake = moving ? begun + displayFrame(*window_) : due.value_or(begun + 1000);
        SDL_Event event;
        // Rounded up, so that the loop does not wake early and spin: 50.4 ms become 51. A time
        // already past gives 0, which still takes a waiting event.
        const int sleep = static_cast<int>(std::ceil(std::max(0.0, wake - clock.now())));
        if (SDL_WaitEventTimeout(&event, sleep) == 0) continue;
        // The sleep may have been long, so the stage catches up before it receives the input.
        stage.update();
        do {
            handle(event, stage);
        } while (SDL_PollEvent(&event) != 0);
    }
}

void Window::present(const Stage& stage) {
    DrawList list = stage.drawList();
    // An unchanged list costs no drawing, unless drawn_ was reset because the window lost its
    // content.
    if (drawn_ == list) return;
    screen_.draw(list);
    if (!std::exchange(shown_, true)) {
        SDL_ShowWindow(window_.get());
        screen_.draw(list);  // not every system keeps what a hidden window was given
    }
    drawn_ = std::move(list);
}

Point Window::toStage(int x, int y) const {
    SDL_Point size{};
    SDL_GetWindowSize(window_.get(), &size.x, &size.y);
    // Half a pixel is added to hit the pixel's centre. In a window half as wide as the stage, x =
    // 0 becomes 1.
    return {(x + .5) * stageRect.w / size.x, (y + .5) * stageRect.h / size.y};
}

void Window::handle(const SDL_Event& event, Stage& stage) {
    switch (event.type) {
        case SDL_QUIT:
            quit_ = true;
            break;
        case SDL_WINDOWEVENT:
            handleWindow(event.window, stage);
            break;
        case SDL_APP_WILLENTERBACKGROUND:
            setFocus(false, stage);
            break;
        case SDL_APP_DIDENTERFOREGROUND:
            setFocus(true, stage);
            break;
        case SDL_RENDER_DEVICE_RESET:
            screen_.forgetTextures();
            // The list may be unchanged, but it must be drawn again with new textures.
            drawn_.reset();
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            handleFinger(event.tfinger, stage);
            break;
        case SDL_MOUSEWHEEL:
            // SDL counts scrolling away from the user as positive; the stage gets the opposite
            // sign.
            stage.wheel(-event.wheel.preciseY);
            break;
        case SDL_MOUSEMOTION: {
            // A held button keeps the mouse with the window even outside it.
            const Point at = toStage(event.motion.x, event.motion.y);
            stageRect.contains(at) ? stage.pointerMove(at) : stage.pointerLeave();
            break;
        }
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) break;
            // The stage learns the position before the press. Outside the stage the position is
            // not passed on, but the release still is, so a press that began inside can end.
            if (const Point at = toStage(event.button.x, event.button.y); stageRect.contains(at)) stage.pointerMove(at);
            event.type == SDL_MOUSEBUTTONDOWN ? stage.pointerPress() : stage.pointerRelease();
            break;
        default:
            break;
    }
}

void Window::handleWindow(const SDL_WindowEvent& event, Stage& stage) {
    switch (event.event) {
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            drawn_.reset();
            break;
        case SDL_WINDOWEVENT_LEAVE:
            stage.pointerLeave();
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            setFocus(false, stage);
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            setFocus(true, stage);
            break;
        default:
            break;
    }
}

void Window::handleFinger(const SDL_TouchFingerEvent& event, Stage& stage) {
    if (SDL_GetTouchDeviceType(event.touchId) > SDL_TOUCH_DEVICE_DIRECT) return;  // a touch pad moves the mouse
    // The first finger down is the pointer until it is lifted; further fingers are ignored.
    if (event.type == SDL_FINGERDOWN && !finger_) finger_ = event.fingerId;
    if (finger_ != event.fingerId) return;
    // SDL gives finger positions as fractions of the window, so .5 is the middle of the stage.
    stage.pointerMove({event.x * stageRect.w, event.y * stageRect.h});
    if (event.type == SDL_FINGERDOWN) stage.pointerPress();
    if (event.type != SDL_FINGERUP) return;
    finger_.reset();
    stage.pointerRelease();
    stage.pointerLeave();  // a lifted finger hovers over nothing
}

void Window::setFocus(bool focused, Stage& stage) {
    // Losing the focus and going to the background can both report the same change; the stage
    // hears of it once.
    if (std::exchange(focused_, focused) == focused) return;
    // The finger's lifting may not be reported after this, and a finger still held would block all
    // later ones.
    finger_.reset();
    stage.focusChanged(focused);
}

void Window::keepAwake(bool on) {
    on ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
}

void Window::fixLandscape() {
    allowLandscapeOnly();
}

void Window::showHandCursor(bool on) {
    if (std::exchange(hand_, on) == on) return;
    // Made at the first need and kept, since the cursor must exist for as long as it is set.
    if (!handCursor_) handCursor_.reset(SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND));
    SDL_SetCursor(on ? handCursor_.get() : SDL_GetDefaultCursor());
}

void Window::openPage(const Page& page) {
    // The system would also open files and other kinds of address, so those are turned away first.
    if (!isWebAddress(page.address)) return log_.notice(page.address + " is no web address, and is not opened");
    if (SDL_OpenURL(page.address.c_str()) != 0) log_.notice("cannot open " + page.address);
}

}  // namespace lk
