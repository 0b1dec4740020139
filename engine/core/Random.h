#pragma once
// The one seedable random source. Ranges follow the game's rules: a float in [a, b] with both
// ends possible, an integer in [a, b) that never yields b, a whole-degree rotation in [0, 360).
#include <cstdint>
#include <random>

namespace eng {

class Random {
public:
    explicit Random(std::uint32_t seed = 5489u) : engine_(seed) {}

    void Seed(std::uint32_t seed) { engine_.seed(seed); }
    // [a, b], both ends possible.
    float Range(float a, float b);
    // [a, b); gives a when b <= a.
    int Range(int a, int b);
    // [0, 1], both ends possible.
    float Value() { return Range(0.0f, 1.0f); }
    // Whole degrees in [0, 360).
    int Rotation() { return Range(0, 360); }

private:
    std::mt19937 engine_;
};

}  // namespace eng
