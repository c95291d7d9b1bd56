/*
 * Checks how query values are encoded and which addresses count as web addresses.
 */
#include "runtime/pages.hpp"

#include <gtest/gtest.h>

namespace lk {
namespace {

TEST(Pages, AQueryIsAddedWithItsValuesEncoded) {
    // Encoding goes by UTF-8 bytes, so "Å" gives %C3%85, and a space gives %20, not a plus.
    EXPECT_EQ(withQuery("https://example.com/s", {{"u", "http://a.b/?c=d&e#f"}, {"t", "Å 5%+_~-"}}),
              "https://example.com/s?u=http%3A%2F%2Fa.b%2F%3Fc%3Dd%26e%23f&t=%C3%85%205%25%2B_~-");
    EXPECT_EQ(withQuery("https://example.com/s?v=1", {{"u", ""}}), "https://example.com/s?v=1&u=");
}

TEST(Pages, OnlyHttpAndHttpsAreWebAddresses) {
    for (const char* address : {"http://example.com", "https://example.com/a?b"}) EXPECT_TRUE(isWebAddress(address));
    for (const char* address : {"", "file:///etc/passwd", "javascript:alert(1)", "--help", "example.com",
                                "httpx://example.com", "ftp://example.com/https://"}) {
        EXPECT_FALSE(isWebAddress(address)) << address;
    }
}

}  // namespace
}  // namespace lk
