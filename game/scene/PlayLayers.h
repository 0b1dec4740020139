#pragma once
// Physics layers of the play field. Masks built from them are handed to the components by the
// scene builders; game code never names a layer number itself.
#include <cstdint>

#include "engine/physics/LayerMask.h"

struct PlayLayers {
    static constexpr int Ball = 8;
    static constexpr int Player = 9;    // the paddle
    static constexpr int Touchpad = 10; // the touch overlay: seen by queries, touches nothing
    static constexpr int Border = 11;   // the four border walls (the aim line bounces off them)
    static constexpr int Block = 12;
    static constexpr int Item = 13;

    static constexpr std::uint32_t Mask(int layer) { return eng::LayerMask::Of(layer); }
};
