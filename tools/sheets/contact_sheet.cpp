/*
 * Draws clips into small pictures and gathers them on numbered PNG pages. photograph paints one
 * clip with its caption and, if asked, the names and outlines of its touch areas. A ContactSheet
 * reuses one tile for this, copies it to the next free place on the page, and saves the page when
 * it is full. Nothing is saved on destruction, so the caller must end with finish or lose a
 * part-filled page.
 */
#include "tools/sheets/contact_sheet.hpp"

#include <iostream>

namespace lk {
namespace {

constexpr int pageWidth = 1440;

void outline(SDL_Surface& surface, const Rect& area) {
    // Areas are in stage units; on a surface half as wide as the stage they are halved.
    const Rect r = area.scaled(surface.w / stageRect.w);
    const auto [x, y, w, h] = SDL_Rect{int(r.x), int(r.y), int(r.w), int(r.h)};
    // Four bars one pixel thick, kept inside the area: with y 10 and h 20 the lower one is at 29.
    const std::array<SDL_Rect, 4> sides{{{x, y, w, 1}, {x, y + h - 1, w, 1}, {x, y, 1, h}, {x + w - 1, y, 1, h}}};
    SDL_FillRects(&surface, sides.data(), sides.size(), 0x40ff60);
}

void collectAreas(const Clip& clip, std::vector<std::pair<std::string, Rect>>& areas) {
    // An invisible clip hides its children too, so the whole branch is left out.
    if (!clip.visible) return;
    for (const auto& area : clip.areas()) areas.emplace_back(clip.name, clip.toStage().box(area));
    for (const Clip* child : clip.childClips()) collectAreas(*child, areas);
}

}  // namespace

void photograph(OffScreen& screen, const Clip& clip, const std::string& caption, bool withAreas) {
    DrawList list;
    clip.paint(list, {});
    std::vector<std::pair<std::string, Rect>> areas;
    if (withAreas) collectAreas(clip, areas);
    if (!list.empty()) {
        // Text needs an archive, and it is borrowed from the first thing painted. A clip that
        // paints nothing therefore gets no caption or names, though its areas are still outlined.
        const Archive* archive = list.front().archive;
        const auto write = [&](const std::string& words, const Rect& box, double size, unsigned colour) {
            if (!words.empty()) list.push_back({Text{words, box, size, colour, Text::Align::start}, archive});
        };
        for (const auto& [name, area] : areas) write(name, {area.x + 2, area.y, area.w, 18}, 13, 0x40ff60);
        write(caption, {8, 750, 600, 44}, 36, 0xffffff);
    }
    screen.draw(list);
    // Outlines go straight onto the pixels, so they must follow the drawing or it would cover
    // them.
    for (const auto& [name, area] : areas) outline(screen.pixels(), area);
}

// Tiles have the proportions 8 to 5: 4 columns give 360 by 225, and 3 rows a page 675 high. The
// page's height is read from the tile, so `tile_` must stay declared before `page_`.
ContactSheet::ContactSheet(std::string fileStem, int columns, int rows, Log& log)
    : fileStem_(std::move(fileStem)),
      columns_(columns),
      rows_(rows),
      tile_(pageWidth / columns, pageWidth / columns * 5 / 8, log),
      page_(pageWidth, tile_.pixels().h * rows, log) {}

void ContactSheet::add(const Clip& clip, const std::string& caption, bool withAreas) {
    photograph(tile_, clip, caption, withAreas);
    SDL_Surface& tile = tile_.pixels();
    // Fills row by row: with 4 columns of 360 by 225, the picture with count 5 goes to column 1,
    // row 1, at (360, 225).
    SDL_Rect place{count_ % columns_ * tile.w, count_ / columns_ * tile.h, 0, 0};
    SDL_BlitSurface(&tile, nullptr, &page_.pixels(), &place);
    if (++count_ == columns_ * rows_) finish();
}

void ContactSheet::finish() {
    // Resets the count for the next page. With nothing added since the last page no file is
    // written, so calling this right after a page has filled is harmless.
    if (std::exchange(count_, 0) == 0) return;
    const std::string file = fileStem_ + '-' + std::to_string(++pages_) + ".png";
    page_.savePng(file);
    // Empties the page, so that a part-filled one after it does not show these pictures again.
    page_.draw({});
    std::cout << file << '\n';
}

}  // namespace lk
