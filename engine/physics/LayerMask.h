#pragma once
// Layer numbers 0..31 (Object::layer) and the bit masks queries take.
#include <cstdint>

namespace eng {

struct LayerMask {
    static constexpr int LayerCount = 32;
    static constexpr int DefaultLayer = 0;
    // Objects on this layer are skipped by queries that use the default mask.
    static constexpr int IgnoreRaycastLayer = 2;
    static constexpr std::uint32_t AllLayers = 0xffffffffu;
    static constexpr std::uint32_t DefaultRaycastLayers = ~(1u << IgnoreRaycastLayer);

    static constexpr std::uint32_t Of(int layer) {
        return layer >= 0 && layer < LayerCount ? 1u << layer : 0u;
    }
    static constexpr bool Contains(std::uint32_t mask, int layer) { return (mask & Of(layer)) != 0; }
};

}  // namespace eng
