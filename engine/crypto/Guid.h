#pragma once
// Random (version 4) GUIDs from the system's secure random source.
#include <array>
#include <cstdint>
#include <string>

namespace eng {

class Guid {
public:
    using Bytes = std::array<std::uint8_t, 16>;

    // RFC 4122 byte order: byte 6 carries the version (high nibble 4), byte 8 the variant (10xx).
    static Bytes NewV4();
    // Lower-case "xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx" in the same byte order.
    static std::string ToString(const Bytes& guid);
};

}  // namespace eng
