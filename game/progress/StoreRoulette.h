#pragma once
// One sector of the prize wheel: its colour in the wheel's picture (matched exactly), the amount
// it grants and the picture of the prize painted on it. Sectors 0, 2, 4 and 6 grant crystals;
// 1, 3, 5 and 7 a boost each (Roulette::PrizeOf).
#include <cstdint>

namespace eng {
struct Sprite;
}

struct StoreRoulette {
    std::uint32_t color = 0;  // 0xRRGGBB
    int value = 0;
    const eng::Sprite* icon = nullptr;
};
