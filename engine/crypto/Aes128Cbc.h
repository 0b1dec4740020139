#pragma once
// AES-128 in CBC mode, block by block. No padding is added or removed: the caller pads to whole
// blocks, so a stored format can choose its own padding (the profile uses zeros).
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace eng {

class Aes128Cbc {
public:
    static constexpr std::size_t BlockSize = 16;
    static constexpr std::size_t KeySize = 16;

    // Key and IV must be 16 bytes and the data a whole number of blocks (empty is fine);
    // anything else gives nullopt.
    static std::optional<std::vector<std::uint8_t>> Encrypt(std::span<const std::uint8_t> key,
                                                            std::span<const std::uint8_t> iv,
                                                            std::span<const std::uint8_t> data);
    static std::optional<std::vector<std::uint8_t>> Decrypt(std::span<const std::uint8_t> key,
                                                            std::span<const std::uint8_t> iv,
                                                            std::span<const std::uint8_t> data);
};

}  // namespace eng
