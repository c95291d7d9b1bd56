#pragma once

#include "engine/game.hpp"

namespace lk {

/// With their start values. They are never saved.
struct SoundSettings {
    double volumse = 1;       ///< the volume of music and effects, from 0 to 1
    bool bgsoundon = false;   ///< music is on
    bool effctsound = false;  ///< effects are on
};

/// One play's sound panel and its music. The panel is on the scene track for as long as this lives.
class soundMc final : public Pinned {
public:
    explicit soundMc(gamecontainer& owner);
    ~soundMc() override;

    /// Shows the panel.
    void soundActions();
    /// Starts the music from its beginning, or stops all sound, as the music switch says.
    void Soundinit();

private:
    void init();
    /// The effects switch.
    void effectcontrol();
    /// Shows the effects switch's state.
    void effectfun();
    /// The music switch.
    void bgcontrol();
    /// Makes the volume follow the knob.
    void checkSlider();
    void dragSlider();
    void dropSlider();
    void closefun();
    /// Stops listening to the stage.
    void died();
    Clip& knob() const { return (*thisAccess)["volumeslider"]["mc"]; }

    gamecontainer& game_;
    ClipPtr thisAccess;                ///< the panel
    Audio::Channel mySoundChanel = 0;  ///< the music
    Rect bounds;                       ///< where the knob can go
    long num1 = 0;                     ///< the knob's offset when it was last read
};

}  // namespace lk
