/*
 * XORs bytes with a repeating key and writes them as Base64; reading runs the same XOR again,
 * which restores the bytes. Encode and Decode use the key of this run, Encrypt and Decrypt the
 * caller's.
 */
#include "game/progress/B64X.h"

#include <vector>

#include "engine/crypto/Base64.h"
#include "engine/crypto/Guid.h"
#include "engine/crypto/Utf8.h"

namespace {

std::string EncodeWith(std::string_view value, std::span<const std::uint8_t> key) {
    std::vector<std::uint8_t> bytes(value.begin(), value.end());
    B64X::Encode(bytes, key);
    return eng::Base64::Encode(bytes);
}

std::string DecodeWith(std::string_view value, std::span<const std::uint8_t> key) {
    std::optional<std::vector<std::uint8_t>> bytes = eng::Base64::Decode(value);
    if (!bytes) return {};
    B64X::Encode(*bytes, key);
    return eng::Utf8::FromBytes(*bytes);
}

}  // namespace

// Created on the first call and then kept, so values encoded earlier in the run still decode.
const std::array<std::uint8_t, 16>& B64X::Key() {
    static const std::array<std::uint8_t, 16> key = eng::Guid::NewV4();
    return key;
}

std::string B64X::Encode(std::string_view value) { return EncodeWith(value, Key()); }

std::string B64X::Decode(std::string_view value) { return DecodeWith(value, Key()); }

std::span<std::uint8_t> B64X::Encode(std::span<std::uint8_t> bytes, std::span<const std::uint8_t> key) {
    // An empty key leaves the bytes unchanged and would otherwise mean a modulo by zero.
    if (key.empty()) return bytes;
    // With a 3-byte key, byte 4 meets key byte 1.
    for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] ^= key[i % key.size()];
    return bytes;
}

std::string B64X::Encrypt(std::string_view value, std::string_view key) {
    return EncodeWith(value, eng::Utf8::AsBytes(key));
}

std::string B64X::Decrypt(std::string_view value, std::string_view key) {
    return DecodeWith(value, eng::Utf8::AsBytes(key));
}
