#pragma once

#include "host/hub.hpp"
#include "host/wait_clip.hpp"

namespace lk {

/// The application's outermost layer: the device's screen, focus, the host's timer and its pause.
class Shell final : public Program {
public:
    /// Shows the host's root on the stage.
    Shell(Module& host, const Catalogue& games);

    const Hub& hub() const { return hub_; }

private:
    /// One second of the host timer.
    void timerfun();
    /// Focus is lost.
    void deactfun();
    /// Focus is gained.
    void actfun();

    Module& host_;
    const Services& services_;
    Hub hub_;
    WaitClip waitClip_;
    std::string android_url;  ///< the application's own page on the app store
    int timeCount = 0;        ///< seconds that the host has run unpaused
};

}  // namespace lk
