#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace lk {

/// The address with these keys and values added to its query, the values percent-encoded.
std::string withQuery(std::string address, const std::vector<std::pair<std::string, std::string>>& query);

/// Only these are ever handed to the system to open.
inline bool isWebAddress(std::string_view address) {
    return address.starts_with("https://") || address.starts_with("http://");
}

}  // namespace lk
