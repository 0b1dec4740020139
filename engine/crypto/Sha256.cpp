/*
 * Hashes a byte span in one OpenSSL call and spells the digest as lowercase hex.
 */
#include "engine/crypto/Sha256.h"

#include <openssl/evp.h>

namespace eng {

std::string Sha256::Hex(std::span<const std::uint8_t> bytes) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    static const std::uint8_t empty = 0;  // OpenSSL wants a pointer even for no bytes
    if (EVP_Digest(bytes.empty() ? &empty : bytes.data(), bytes.size(), digest, &length, EVP_sha256(),
                   nullptr) != 1)
        return {};
    static const char* const digits = "0123456789abcdef";
    std::string hex;
    hex.reserve(length * 2);
    for (unsigned int i = 0; i < length; ++i) {
        // The high half of the byte goes first, so 0xA5 becomes "a5" and each byte takes exactly
        // two characters.
        hex += digits[digest[i] >> 4];
        hex += digits[digest[i] & 15];
    }
    return hex;
}

}  // namespace eng
