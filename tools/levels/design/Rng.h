#pragma once
// A small seeded generator (splitmix64): the pack must come out the same on every build.
#include <cstdint>
#include <string_view>

namespace levels {

class Rng {
public:
    explicit Rng(std::uint64_t seed) : state(seed) {}
    static std::uint64_t Hash(std::string_view text, std::uint64_t seed = 1469598103934665603ull) {
        for (char c : text) seed = (seed ^ static_cast<unsigned char>(c)) * 1099511628211ull;
        return seed;
    }

    std::uint64_t Next() {
        std::uint64_t z = (state += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // [0, n), n > 0
    int Below(int n) { return static_cast<int>(Next() % static_cast<std::uint64_t>(n)); }
    // [a, b], both ends possible
    int Range(int a, int b) { return a + Below(b - a + 1); }
    double Unit() { return static_cast<double>(Next() >> 11) * (1.0 / 9007199254740992.0); }
    bool Chance(double p) { return Unit() < p; }

private:
    std::uint64_t state;
};

}  // namespace levels
