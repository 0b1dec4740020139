/*
 * A small xorshift generator with a final multiply, whose whole sequence follows from its seed,
 * given as a number or as a hashed name.
 */
#pragma once

#include <cstdint>
#include <string_view>

namespace art {

// Fixed-seed generator so every build paints the same pixels.
class Rng {
public:
    // Zero is replaced because the shifts and xors would keep a zero state at zero for ever.
    explicit Rng(uint64_t seed) : state(seed ? seed : 0x9E3779B97F4A7C15ull) {}
    explicit Rng(std::string_view name) : Rng(Hash(name)) {}

    uint64_t Next() {
        state ^= state >> 12;
        state ^= state << 25;
        state ^= state >> 27;
        return state * 0x2545F4914F6CDD1Dull;
    }
    // Uniform in [a, b).
    double Uniform(double a, double b) { return a + (b - a) * static_cast<double>(Next() >> 11) * 0x1.0p-53; }
    // An empty range gives 0 without advancing the sequence.
    int Below(int n) { return n <= 0 ? 0 : static_cast<int>(Next() % static_cast<uint64_t>(n)); }

    static uint64_t Hash(std::string_view text) {
        uint64_t h = 1469598103934665603ull;
        for (char c : text) {
            h ^= static_cast<unsigned char>(c);
            h *= 1099511628211ull;
        }
        return h;
    }

private:
    uint64_t state;
};

}  // namespace art
