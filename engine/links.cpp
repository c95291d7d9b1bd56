/*
 * Ties link buttons to the pages they open. arm looks each named button up in one table for its
 * event and its method, and the methods go through open, which hands the page to the device. The
 * share links carry the game's own play page in their query.
 */
#include "engine/links.hpp"

#include "engine/gamecontainer.hpp"
#include "runtime/pages.hpp"
#include "settings.hpp"

namespace lk {

void Links::arm(Clip& screen, std::initializer_list<std::string_view> buttons) const {
    struct Link {
        On event;
        void (Links::*open)() const;
    };
    const std::map<std::string_view, Link> links{
        {"android", {On::tap, &Links::androidfun}},
        {"WRFD", {On::press, &Links::moregameclickfun}},
        {"wrenfieldbtn", {On::press, &Links::moregameclickfun}},
        {"mcMoreGames", {On::press, &Links::moregameclickfun}},
        {"helpbtn", {On::press, &Links::helpfun}},
        {"WalkThroughMc", {On::tap, &Links::WalkThroughfun}},
        {"commentMc", {On::tap, &Links::commentfun}},
        {"google_btn", {On::press, &Links::google_btnclickfun}},
        {"facebook_btn", {On::press, &Links::facebook_btnclickfun}},
        {"twitter_btn", {On::press, &Links::twitter_btnclickfun}},
    };
    for (const auto button : buttons) {
        // at throws std::out_of_range for a name that the table lacks.
        const Link link = links.at(button);
        // The entry is captured by value, because the table ends with this call.
        screen[button].arm(link.event, "link", [this, link](const Event&) { (this->*link.open)(); });
    }
}

void Links::open(const Page& page) const {
    game_.module.stage().services().device.openPage(page);
}

void Links::androidfun() const {
    open({settings::makerDeveloperPage});
}

void Links::moregameclickfun() const {
    open({settings::makerSite});
}

void Links::helpfun() const {
    // A game without a help page leaves the button armed but without effect.
    if (game_.record.helpPage) open({*game_.record.helpPage});
}

void Links::WalkThroughfun() const {
    open({.address = game_.record.WalkThrough_url, .newWindow = false});
}

void Links::commentfun() const {
    open({.address = settings::makerBlog, .newWindow = false});
}

void Links::google_btnclickfun() const {
    open({withQuery(settings::googleSharePage, {{"url", game_.record.Game_url}})});
}

void Links::facebook_btnclickfun() const {
    // Besides the play page, this one passes the game's name as "t".
    open({withQuery(settings::facebookSharePage, {{"u", game_.record.Game_url}, {"t", game_.record.Game_Name}})});
}

void Links::twitter_btnclickfun() const {
    open({withQuery(settings::twitterSharePage, {{"status", game_.record.Game_url}})});
}

}  // namespace lk
