#include "engine/core/Random.h"

namespace eng {

float Random::Range(float a, float b) {
    // 2^24 + 1 evenly spaced steps so both ends come up.
    constexpr std::uint32_t steps = 1u << 24;
    std::uniform_int_distribution<std::uint32_t> dist(0, steps);
    float t = static_cast<float>(dist(engine_)) / static_cast<float>(steps);
    return a + (b - a) * t;
}

int Random::Range(int a, int b) {
    if (b <= a) return a;
    std::uniform_int_distribution<int> dist(a, b - 1);
    return dist(engine_);
}

}  // namespace eng
