#pragma once

#include "platform/sdl_screen.hpp"
#include "runtime/clip.hpp"

namespace lk {

/// Draws a clip with a caption, and with or without its touch areas.
void photograph(OffScreen& screen, const Clip& clip, const std::string& caption, bool withAreas);

/// Pages of small pictures. Each page is written when it is full, and its name printed.
class ContactSheet {
public:
    ContactSheet(std::string fileStem, int columns, int rows, Log& log);

    void add(const Clip& clip, const std::string& caption, bool withAreas = false);
    /// Writes the last page.
    void finish();

private:
    std::string fileStem_;
    int columns_;
    int rows_;
    OffScreen tile_;
    OffScreen page_;
    int count_ = 0;
    int pages_ = 0;
};

}  // namespace lk
