#pragma once
// SHA-256 digests, written as lowercase hex: how the game tells one file's contents from
// another's (e.g. whether the level pack shipped with the app changed since it was unpacked).
#include <cstdint>
#include <span>
#include <string>

namespace eng {

class Sha256 {
public:
    // 64 hex digits; empty only when the library fails.
    static std::string Hex(std::span<const std::uint8_t> bytes);
};

}  // namespace eng
