#pragma once
// Scrambling of profile values while the game runs: UTF-8 bytes XOR a key, then Base64. The key
// comes from a fresh random GUID on every run, so a scrambled value never leaves the process.
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

class B64X {
public:
    static const std::array<std::uint8_t, 16>& Key();

    static std::string Encode(std::string_view value);
    // Anything that is not a value Encode wrote decodes to an empty text.
    static std::string Decode(std::string_view value);
    // In place: byte i XOR key byte (i mod key length). Returns the same bytes.
    static std::span<std::uint8_t> Encode(std::span<std::uint8_t> bytes, std::span<const std::uint8_t> key);
    static std::string Encrypt(std::string_view value, std::string_view key);
    static std::string Decrypt(std::string_view value, std::string_view key);
};
