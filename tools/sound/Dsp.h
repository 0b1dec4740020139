#pragma once

#include <cmath>
#include <cstdint>
#include <vector>

namespace snd {

constexpr int SampleRate = 44100;
using Buffer = std::vector<float>;

inline double MidiToHz(double note) { return 440.0 * std::pow(2.0, (note - 69.0) / 12.0); }
inline int Samples(double seconds) { return static_cast<int>(std::lround(seconds * SampleRate)); }

// Fixed-seed white noise so every build writes the same samples.
class Noise {
public:
    explicit Noise(uint32_t seed = 0x1234567u) : state(seed ? seed : 1u) {}
    float Next() {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return static_cast<float>(state) / 2147483648.0f - 1.0f;
    }

private:
    uint32_t state;
};

// Band-limited oscillator (polyBLEP edges) with its own phase.
class Osc {
public:
    enum class Shape { Sine, Saw, Square, Triangle };
    explicit Osc(Shape shape, double phase = 0) : shape(shape), phase(phase) {}
    float Next(double hz);

private:
    Shape shape;
    double phase;
    double triangle = 0;
};

// Topology-preserving state-variable filter.
class Svf {
public:
    void Set(double cutoffHz, double q);
    // Returns the low-pass output; band and high are kept for callers that want them.
    float Process(float in);
    float band = 0, high = 0;

private:
    double g = 0.1, k = 1.4, ic1 = 0, ic2 = 0;
};

// Exponential decay envelope value at time t with a short linear attack (no click at the start).
inline double Decay(double t, double attack, double decay) {
    if (t < 0) return 0;
    if (t < attack) return t / attack;
    return std::exp(-(t - attack) / decay);
}

// Peak-normalises to `peakDb` dBFS; silence stays silence.
void Normalise(Buffer& buffer, double peakDb);
// Short linear fades at both ends of a one-shot sound.
void FadeEdges(Buffer& buffer, double inSeconds, double outSeconds);
float Peak(const Buffer& buffer);

}  // namespace snd
