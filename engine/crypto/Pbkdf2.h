#pragma once
// PBKDF2 key derivation (RFC 2898 / RFC 8018).
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace eng {

class Pbkdf2 {
public:
    // Derives `length` bytes with HMAC-SHA1 as the pseudo-random function. Returns an empty
    // vector for iterations < 1, length 0 or a failure inside the library.
    static std::vector<std::uint8_t> HmacSha1(std::span<const std::uint8_t> password,
                                              std::span<const std::uint8_t> salt, int iterations,
                                              std::size_t length);
};

}  // namespace eng
