/*
 * Turns the place of a thumb into a position from 0 to 1. Dragging, the wheel and scrollTo all
 * just move the thumb; report then derives the position from it and passes it on only when it has
 * changed. The handlers capture the object itself, so the destructor has to take them off again.
 */
#include "runtime/scroll_bar.hpp"

namespace lk {
namespace {

constexpr const char* handlerName = "scrollBar";
constexpr double wheelStep = .04;  // of the whole range

}  // namespace

ScrollBar::ScrollBar(Module& module, Clip& bar, Clip& content, std::function<void(double)> scrolled)
    : module_(module),
      bar_(bar.shared()),
      content_(content.shared()),
      thumb_(bar["thumb"].shared()),
      scrolled_(std::move(scrolled)) {
    const Rect track = bar["track"].boundsInParent();
    const Rect thumb = thumb_->boundsInParent();
    thumb_->pose.position.y += track.y - thumb.y;
    // The thumb can move by the track's height less its own: a track of 200 and a thumb of 40
    // leave 160, of which one wheel notch covers 6.4.
    travel_ = {thumb_->pose.position.x, thumb_->pose.position.y, 0, track.h - thumb.h};

    bar.arm(On::press, handlerName, [this](const Event& event) { grab(event.target == thumb_.get()); });
    for (Clip* surface : {&bar, &content}) {
        surface->on(On::wheel, handlerName, [this](const Event& event) {
            Point& position = thumb_->pose.position;
            position = travel_.clamp(position + Point{0, event.wheel * wheelStep * travel_.h});
        });
    }
    Listeners& stage = module.stageListeners();
    for (const On event : {On::release, On::leave}) stage.add(event, handlerName, [this](const Event&) { letGo(); });
    stage.add(On::frame, handlerName, [this](const Event&) { report(); });
}

ScrollBar::~ScrollBar() {
    letGo();
    bar_->disarm(On::press, handlerName);
    bar_->off(On::wheel, handlerName);
    content_->off(On::wheel, handlerName);
    for (const On event : {On::release, On::leave, On::frame}) module_.stageListeners().remove(event, handlerName);
}

void ScrollBar::grab(bool byThumb) {
    if (!byThumb) {
        // A press beside the thumb first centres it on the pointer, in the bar's units, so that
        // the drag starts from there.
        const double pointer = bar_->toStage().inverse().apply(module_.stage().pointer()).y;
        thumb_->pose.position.y += pointer - thumb_->boundsInParent().centre().y;
    }
    module_.stage().startDrag(*thumb_, travel_);
    held_ = true;
}

void ScrollBar::letGo() {
    // The stage has a single drag for all clips, so only one begun here may be stopped.
    if (std::exchange(held_, false)) module_.stage().stopDrag();
}

void ScrollBar::scrollTo(double position) {
    // A drag still under way would pull the thumb back to the pointer.
    letGo();
    thumb_->pose.position.y = travel_.y + std::clamp(position, 0.0, 1.0) * travel_.h;
    report();
}

void ScrollBar::report() {
    const double position = (thumb_->pose.position.y - travel_.y) / travel_.h;
    if (std::exchange(position_, position) != position) scrolled_(position);
}

}  // namespace lk
