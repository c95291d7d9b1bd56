#pragma once

#include <array>
#include <string>

#include "tools/baker/raster.hpp"
#include "tools/baker/scene.hpp"

namespace lk::baker {

struct Language {
    const char* name;  ///< the frame label
    const char* tag;
    const char* font = "Noto Serif";
    double scale = 1;  ///< for a script that looks small at the same size
};

/// In the order of a translated clip's frames.
inline constexpr std::array<Language, 20> languages{{
    {"english", "en"},
    {"arabic", "ar", "Noto Naskh Arabic,Noto Serif", 1.15},
    {"danish", "da"},
    {"french", "fr"},
    {"german", "de"},
    {"greek", "el"},
    {"italian", "it"},
    {"japanese", "ja", "Noto Serif CJK JP"},
    {"korean", "ko", "Noto Serif CJK KR"},
    {"malay", "ms"},
    {"polish", "pl"},
    {"portuguese", "pt"},
    {"russian", "ru"},
    {"spanish", "es"},
    {"swedish", "sv"},
    {"turkish", "tr"},
    {"vietnamese", "vi"},
    {"chineses", "zh-cn", "Noto Serif CJK SC"},
    {"chineseT", "zh-tw", "Noto Serif CJK TC"},
    {"dutch", "nl"},
}};

/// The shape of the words, wrapped and shrunk if need be, in a picture of this size.
Raster letter(const std::string& words, const Layer& layer, int width, int height, double pixelsPerUnit);

/// "#rrggbb" or "#rgb" as a number.
unsigned colourValue(const Layer& layer);

}  // namespace lk::baker
