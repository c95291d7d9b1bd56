#pragma once

#include "platform/sdl_screen.hpp"
#include "runtime/stage.hpp"

namespace lk {

/// The application's window and the device behind it.
class Window final : public Device {
public:
    /// Hidden until its first frame is drawn. Throws if there is no display.
    Window(bool fullscreen, Log& log);

    /// Feeds the stage and draws it, sleeping whenever nothing moves, until the player quits.
    void run(Stage& stage);

    void keepAwake(bool on) override;
    void fixLandscape() override;
    void showHandCursor(bool on) override;
    void openPage(const Page& page) override;

private:
    struct Video : Pinned {
        Video();
        ~Video() override { SDL_Quit(); }
    };

    void handle(const SDL_Event& event, Stage& stage);
    void handleWindow(const SDL_WindowEvent& event, Stage& stage);
    void handleFinger(const SDL_TouchFingerEvent& event, Stage& stage);
    void setFocus(bool focused, Stage& stage);
    Point toStage(int x, int y) const;
    void present(const Stage& stage);

    Log& log_;
    Video video_;
    Owned<SDL_Window, SDL_DestroyWindow> window_;
    Renderer renderer_;
    SdlScreen screen_;
    Owned<SDL_Cursor, SDL_FreeCursor> handCursor_;
    std::optional<DrawList> drawn_;
    std::optional<SDL_FingerID> finger_;
    bool hand_ = false;
    bool focused_ = true;
    bool shown_ = false;
    bool quit_ = false;
};

}  // namespace lk
