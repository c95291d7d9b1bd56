#pragma once

#include "engine/game.hpp"
#include "engine/sound_panel.hpp"
#include "runtime/scheduler.hpp"

namespace lk {

/// The start of play, the play panel, the play timer, the pause and the info button.
class PlayScreen {
public:
    explicit PlayScreen(gamecontainer& game);

    /// Sets play up, and goes on to the room or view that the player stands in.
    void gameHandler();
    /// Stops the timer, ends the pause, disarms the panel's pause and sound buttons and takes the sound panel away.
    void tearDown();

    /// The maker's mark on the panel, which rooms show and views hide.
    void showTrio(bool shown) const;
    void showItemName(const std::string& name) const;

private:
    void startgame();
    /// Starts the timer, and arms the sound and pause buttons.
    void interaction();
    /// One second of the play timer.
    void timerfun();
    /// Shows the player, wordlessly, when progress is not being kept as it should be.
    void showSaveTrouble() const;
    void pauseGame();
    /// Resumes.
    void resetpause();
    /// Ends the pause and starts the music again.
    void soundreset();
    /// Opens the info panel.
    void infrmfun(Clip& button);
    /// Closes it.
    static void infrmfun1(Clip& button);

    gamecontainer& game_;
    ClipPtr mcGamePlayUI;              ///< the play panel; the same one in every play
    std::unique_ptr<soundMc> soundmc;  ///< drives this play's sound panel
    Scheduler::TimerId id = 0;         ///< the play timer
    bool pausevar = false;             ///< the game is paused
};

}  // namespace lk
