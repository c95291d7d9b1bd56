/*
 * Ends a play once, tears it down and shows the rating. asked_ drops repeated requests until
 * playStarts, and playsEnded_ numbers the tear-downs, so that a delayed step whose number is out
 * of date does nothing. Arriving at "cong" rates the play and clears the save; play again returns
 * to "start".
 */
#include "engine/ending.hpp"

#include "engine/gamecontainer.hpp"

namespace lk {

int starsFor(int seconds, const std::array<int, 4>& thresholds, RatingBands bands) {
    // With thresholds {60, 120, 180, 240}, 120 seconds earns four stars if all bounds are
    // inclusive, three if only the first is.
    int stars = 1;
    for (std::size_t band = 0; band < thresholds.size(); ++band) {
        const bool inclusive = bands == RatingBands::boundsInclusive || band == 0;
        if (inclusive ? seconds <= thresholds[band] : seconds < thresholds[band]) ++stars;
    }
    return stars;
}

void Ending::endAfter(Milliseconds delay) {
    if (std::exchange(asked_, true)) return;
    game_.after(delay, [this, play = playsEnded_] {
        if (play != playsEnded_) return;
        removel();
        showEnding(playsEnded_);
    });
}

void Ending::endTornDown(Milliseconds delay) {
    if (std::exchange(asked_, true)) return;
    // Before the capture below, so that showEnding compares with the count after this tear-down.
    removel();
    game_.after(delay, [this, play = playsEnded_] { showEnding(play); });
}

void Ending::showEnding(int play) {
    if (play == playsEnded_) game_.gameMc.gotoAndStop("cong");
}

void Ending::removel() {
    ++playsEnded_;
    game_.stopAllSounds();
    game_.playScreen.tearDown();
    game_.drops.disarm();
    game_.router.disarm();
    game_.strip.removeScrollBar();
}

void Ending::congHandler() {
    Clip& track = game_.gameMc;
    const ClipPtr panel = game_.module.library().create("fgameCong");
    track["congUI"].addChild(panel);
    track.aliasChildrenOf(*panel);
    game_.links.arm(track, {"android"});
    // The time is read before resetAndClear puts progress back.
    track["starMc"].gotoAndStop(
        starsFor(game_.progress.timeCount, game_.record.ratingThresholds, game_.record.ratingBands));
    game_.title.LanguageFun();
    game_.enabletrue();
    game_.stopAllSounds();
    game_.resetAndClear();
    track["playagnbtn"].arm(On::tap, "playagnfn", [this](const Event&) { playagnfn(); });
}

void Ending::playagnfn() {
    game_.resetAndClear();
    game_.gameMc.gotoAndStop("start");
}

}  // namespace lk
