/*
 * Turns text into Base64 cipher text and back. Both directions derive the key from the password
 * anew on each call and share one IV, and Decrypt undoes Encrypt's steps in reverse, giving up at
 * the first that fails.
 */
#include "game/progress/AES.h"

#include <array>
#include <vector>

#include "BuildSettings.h"
#include "engine/crypto/Aes128Cbc.h"
#include "engine/crypto/Base64.h"
#include "engine/crypto/Pbkdf2.h"
#include "engine/crypto/Utf8.h"

namespace {

// The length is converted from bits to bytes: 128 / 8 gives a 16-byte key.
std::vector<std::uint8_t> DeriveKey(std::string_view password) {
    return eng::Pbkdf2::HmacSha1(eng::Utf8::AsBytes(password), eng::Utf8::AsBytes(settings::SaltKey),
                                 AES::Iterations, AES::KeyLength / 8);
}

std::span<const std::uint8_t> Iv() { return eng::Utf8::AsBytes(settings::VIKey); }

}  // namespace

std::string AES::Encrypt(std::span<const std::uint8_t> value, std::string_view password) {
    std::vector<std::uint8_t> padded(value.begin(), value.end());
    // Rounds up to whole 16-byte blocks: 20 bytes become 32, 16 stay 16.
    padded.resize((padded.size() + eng::Aes128Cbc::BlockSize - 1) / eng::Aes128Cbc::BlockSize *
                      eng::Aes128Cbc::BlockSize,
                  0);
    std::optional<std::vector<std::uint8_t>> cipher =
        eng::Aes128Cbc::Encrypt(DeriveKey(password), Iv(), padded);
    // Only a key of the wrong size fails, and the build settings are checked to be 16 characters.
    return cipher ? eng::Base64::Encode(*cipher) : std::string();
}

std::string AES::Encrypt(std::string_view value, std::string_view password) {
    return Encrypt(eng::Utf8::AsBytes(value), password);
}

std::optional<std::string> AES::Decrypt(std::string_view value, std::string_view password) {
    std::optional<std::vector<std::uint8_t>> cipher = eng::Base64::Decode(value);
    if (!cipher) return std::nullopt;
    std::optional<std::vector<std::uint8_t>> plain =
        eng::Aes128Cbc::Decrypt(DeriveKey(password), Iv(), *cipher);
    if (!plain) return std::nullopt;
    // Still holds the padding: a 20-byte text comes back as 32 bytes, and its 12 NULs are then
    // stripped.
    std::string text(plain->begin(), plain->end());
    while (!text.empty() && text.back() == '\0') text.pop_back();
    // Zero padding has nothing to verify, so this test is what reveals a wrong key.
    if (!eng::Utf8::IsValid(text)) return std::nullopt;
    return text;
}
