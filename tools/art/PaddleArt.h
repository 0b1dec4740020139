#pragma once

namespace art {

// Paddle pieces at 128 px per unit: centre 1.4 x 0.35 units, ends 0.35 x 0.35 units.
constexpr int PaddleCenterW = 180;
constexpr int PaddleH = 46;
constexpr int PaddleEndW = 46;

}  // namespace art
