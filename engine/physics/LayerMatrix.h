#pragma once
// Which layers collide with which. Symmetric; every pair collides until told otherwise.
#include <array>
#include <cstdint>

#include "engine/physics/LayerMask.h"

namespace eng {

class LayerMatrix {
public:
    LayerMatrix();

    // Out-of-range layers are ignored (and never collide).
    void SetCollision(int layerA, int layerB, bool collide);
    bool Collides(int layerA, int layerB) const;
    // The layers that layer collides with, as a mask.
    std::uint32_t MaskFor(int layer) const;
    void SetMaskFor(int layer, std::uint32_t mask);

private:
    std::array<std::uint32_t, LayerMask::LayerCount> rows_;
};

}  // namespace eng
