#pragma once

#include "engine/game.hpp"

namespace lk {

/// The pages that a game's buttons open. Nothing waits for them.
class Links {
public:
    explicit Links(gamecontainer& game) : game_(game) {}

    /// Arms those of the screen's link buttons that are named, each for its own event and page.
    void arm(Clip& screen, std::initializer_list<std::string_view> buttons) const;

    /// The maker's site.
    void moregameclickfun() const;

private:
    /// The maker's developer page on the app store.
    void androidfun() const;
    /// The game's page on a walkthrough site.
    void helpfun() const;
    void WalkThroughfun() const;
    /// The maker's blog.
    void commentfun() const;
    void google_btnclickfun() const;
    void facebook_btnclickfun() const;
    void twitter_btnclickfun() const;
    void open(const Page& page) const;

    gamecontainer& game_;
};

}  // namespace lk
