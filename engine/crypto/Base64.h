#pragma once
// Base64 with the standard alphabet of RFC 4648 and "=" padding.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

class Base64 {
public:
    static std::string Encode(std::span<const std::uint8_t> bytes);
    // Strict: the text must be exactly what Encode writes (length a multiple of 4, only the
    // alphabet, padding only at the end, unused bits zero, no whitespace). Anything else is
    // nullopt, so a damaged stored text is noticed instead of decoding to garbage.
    static std::optional<std::vector<std::uint8_t>> Decode(std::string_view text);
};

}  // namespace eng
