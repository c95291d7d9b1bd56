/*
 * Appends keys and values to an address pair by pair: the first joins with '?' unless the address
 * already holds one, the rest with '&'.
 */
#include "runtime/pages.hpp"

namespace lk {

std::string withQuery(std::string address, const std::vector<std::pair<std::string, std::string>>& query) {
    constexpr std::string_view plain = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~";
    constexpr std::string_view hex = "0123456789ABCDEF";
    for (const auto& [key, value] : query) {
        address += (address.find('?') == std::string::npos ? '?' : '&') + key + '=';
        for (const char c : value) {
            const auto byte = static_cast<unsigned char>(c);
            // Encodes byte by byte, so "é" in UTF-8 becomes %C3%A9; keys go in unencoded.
            address += plain.find(c) != std::string_view::npos ? std::string(1, c)
                                                               : std::string{'%', hex[byte / 16], hex[byte % 16]};
        }
    }
    return address;
}

}  // namespace lk
