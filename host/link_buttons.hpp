#pragma once

#include "runtime/library.hpp"

namespace lk {

/// Makes the host's link and video buttons open their pages, wherever the art places them. The store link reads
/// `android_url` at each press.
void bindLinkButtons(Library& library, Device& device, const std::string& android_url);

}  // namespace lk
