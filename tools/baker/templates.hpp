#pragma once

// The kinds of label that every game has, and the controls that each of them carries.

#include "tools/baker/layer_reader.hpp"

namespace lk::baker {

/// A room and its views.
std::vector<Sheet> roomSheets(const Source& file, const LayerReader& reader);
Sheet closeUpSheet(const std::string& label, const Source& entry, const LayerReader& reader);
Sheet puzzleSheet(const std::string& label, const Source& entry, const LayerReader& reader);

}  // namespace lk::baker
