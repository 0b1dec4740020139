/*
 * Keeps one bit mask per layer, with each collision setting written to both layers' rows so the
 * order of the arguments to Collides makes no difference.
 */
#include "engine/physics/LayerMatrix.h"

namespace eng {

namespace {
bool Valid(int layer) { return layer >= 0 && layer < LayerMask::LayerCount; }
}  // namespace

LayerMatrix::LayerMatrix() { rows_.fill(LayerMask::AllLayers); }

void LayerMatrix::SetCollision(int layerA, int layerB, bool collide) {
    if (!Valid(layerA) || !Valid(layerB)) return;
    if (collide) {
        rows_[layerA] |= LayerMask::Of(layerB);
        rows_[layerB] |= LayerMask::Of(layerA);
    } else {
        rows_[layerA] &= ~LayerMask::Of(layerB);
        rows_[layerB] &= ~LayerMask::Of(layerA);
    }
}

bool LayerMatrix::Collides(int layerA, int layerB) const {
    return Valid(layerA) && Valid(layerB) && (rows_[layerA] & LayerMask::Of(layerB)) != 0;
}

std::uint32_t LayerMatrix::MaskFor(int layer) const { return Valid(layer) ? rows_[layer] : 0u; }

// Goes through SetCollision bit by bit, because assigning the row directly would leave the other
// layers' rows out of step: clearing bit 3 in layer 1's mask must also clear bit 1 in row 3.
void LayerMatrix::SetMaskFor(int layer, std::uint32_t mask) {
    if (!Valid(layer)) return;
    for (int other = 0; other < LayerMask::LayerCount; ++other)
        SetCollision(layer, other, (mask & LayerMask::Of(other)) != 0);
}

}  // namespace eng
