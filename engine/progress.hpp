#pragma once

#include "engine/game.hpp"
#include "runtime/store.hpp"

namespace lk {

/// The progress variables, the play time and the place, and their record in the game's store.
class Progress {
public:
    Progress(const Game& game, Store& store);

    int timeCount = 0;         ///< seconds of unpaused play
    std::string currentlabel;  ///< the room or view that play stands in, or starts in

    /// Throws Missing for a variable that the game does not declare.
    int operator[](const std::string& variable) const;
    bool reached(const Mark& mark) const { return (*this)[mark.variable] >= mark.value; }
    bool reached(const Marks& marks) const;
    /// Sets and stores it.
    void set(const std::string& variable, int value);

    Store& store() const { return sharedobj; }
    bool savePresent() const { return sharedobj.get<std::string>("saved").has_value(); }
    void markSaved();
    void recordLabel(const std::string& label);
    void countSecond();

    /// Back to the start values; the store is not touched.
    void resets();
    /// Reads the record back. A value that makes no sense reads as absent.
    void sharedfun();
    /// Takes out of the store what a damaged save may have left there, so that a fresh play cannot inherit it.
    void dropLeftovers();

private:
    void requireDeclared(const std::string& variable) const;

    const Game& game_;
    Store& sharedobj;  ///< the game's store
    std::map<std::string, int> variables_;
};

}  // namespace lk
