/*
 * Derives key bytes from a password and salt through OpenSSL's PBKDF2 with HMAC-SHA1, after
 * checking the arguments.
 */
#include "engine/crypto/Pbkdf2.h"

#include <openssl/evp.h>

#include <climits>

namespace eng {

std::vector<std::uint8_t> Pbkdf2::HmacSha1(std::span<const std::uint8_t> password,
                                           std::span<const std::uint8_t> salt, int iterations,
                                           std::size_t length) {
    // OpenSSL takes these lengths as int, so larger sizes must be refused before the casts below
    // could change their value. The caller sees an empty vector, which cannot be mistaken for a
    // key because length 0 is refused too.
    if (iterations < 1 || length == 0 || length > INT_MAX) return {};
    if (password.size() > INT_MAX || salt.size() > INT_MAX) return {};
    std::vector<std::uint8_t> key(length);
    // OpenSSL wants non-null pointers even for empty inputs.
    static const std::uint8_t empty = 0;
    const auto* pass = password.empty() ? &empty : password.data();
    const auto* saltData = salt.empty() ? &empty : salt.data();
    if (PKCS5_PBKDF2_HMAC_SHA1(reinterpret_cast<const char*>(pass), static_cast<int>(password.size()),
                               saltData, static_cast<int>(salt.size()), iterations, static_cast<int>(length),
                               key.data()) != 1)
        return {};
    return key;
}

}  // namespace eng
