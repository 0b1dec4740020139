#include "engine/crypto/Guid.h"

#include <openssl/rand.h>

#include <random>

namespace eng {

Guid::Bytes Guid::NewV4() {
    Bytes guid{};
    if (RAND_bytes(guid.data(), static_cast<int>(guid.size())) != 1) {
        // The system source failing is all but impossible; a GUID must still be unique per run.
        std::random_device device;
        for (auto& byte : guid) byte = static_cast<std::uint8_t>(device());
    }
    guid[6] = static_cast<std::uint8_t>((guid[6] & 0x0F) | 0x40);
    guid[8] = static_cast<std::uint8_t>((guid[8] & 0x3F) | 0x80);
    return guid;
}

std::string Guid::ToString(const Bytes& guid) {
    static constexpr char Hex[] = "0123456789abcdef";
    std::string out;
    out.reserve(36);
    for (std::size_t i = 0; i < guid.size(); ++i) {
        if (i == 4 || i == 6 || i == 8 || i == 10) out += '-';
        out += Hex[guid[i] >> 4];
        out += Hex[guid[i] & 0x0F];
    }
    return out;
}

}  // namespace eng
