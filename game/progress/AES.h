#pragma once
// The text cipher of the stored profile: AES-128-CBC, key from PBKDF2-HMAC-SHA1 (1000 rounds) of
// the password with SaltKey as the salt, VIKey as the IV, zero padding, Base64 text. The three
// secrets are build settings; a profile can only be read with the values it was written with.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

class AES {
public:
    static constexpr int KeyLength = 128;  // bits
    static constexpr int Iterations = 1000;

    // Zero-pads to whole blocks (none when already whole; empty gives empty), encrypts, Base64.
    static std::string Encrypt(std::span<const std::uint8_t> value, std::string_view password);
    static std::string Encrypt(std::string_view value, std::string_view password);
    // Base64-decodes, decrypts, strips every trailing NUL. None when the text is not Base64, not
    // whole blocks, or does not decrypt to UTF-8 text (a wrong key or a damaged profile).
    static std::optional<std::string> Decrypt(std::string_view value, std::string_view password);
};
