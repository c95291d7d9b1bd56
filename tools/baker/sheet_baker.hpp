#pragma once

#include "tools/baker/files.hpp"
#include "tools/baker/studio.hpp"

namespace lk::baker {

/// Takes a sheet's pictures and returns its clip in the form that runtime/symbol.cpp reads.
Json bakeSheet(const Sheet& sheet, const Studio& studio);

}  // namespace lk::baker
