#pragma once

#include "engine/game.hpp"

namespace lk {

/// How a lock or a tapped object gives way. Its clip's own script unlocks input when the animation is over.
struct Opening {
    std::string variable;
    int value = 0;  ///< the variable's value now; opening writes one more
    std::string label = "a1";
    std::string sound = "slide";  ///< none if empty
};

struct CombinationLock {
    std::vector<int> answers;  ///< the frame that each dial must show
    std::string clue;          ///< the variable that must be set first; none if empty
    Opening opening;
    std::string dialPrefix = "q";
};

/// Combination locks and objects that one tap advances. Each clip keeps what it was armed with.
class Locks {
public:
    explicit Locks(gamecontainer& game) : game_(game) {}

    /// Arms the dials in `clip`. With no `button`, every turn of a dial tries the lock.
    void openLock(Clip& clip, const CombinationLock& lock, Clip* button);
    /// Arms an object for one tap, which plays it or the clip that holds it.
    void Click_Movefun(Clip& clip, const Opening& opening);
    void Click_Movefun(Clip& clip, const Opening& opening, Clip& plays);

private:
    /// Turns a dial.
    void clk_fun(Clip& dial);
    /// Opens the lock if all is right.
    void checkfun_open(Clip& clip, const CombinationLock& lock, Clip* button);
    /// The tap on an armed object.
    void Movieclip_clk_fun(Clip& clip, const Opening& opening, Clip& plays);
    void open(Clip& clip, const Opening& opening);

    gamecontainer& game_;
};

}  // namespace lk
