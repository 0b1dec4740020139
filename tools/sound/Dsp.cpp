/*
 * Signal primitives for the sound generators: an oscillator and a filter stepped one sample per
 * call, plus whole-buffer levelling and edge fades. Oscillator and filter carry state between
 * calls, so each voice needs its own instance, called in sample order. Svf::Set replaces only the
 * coefficients, which lets a cutoff be swept every sample without resetting the filter.
 */
#include "tools/sound/Dsp.h"

#include <algorithm>

namespace snd {
namespace {

// Correction that rounds off a jump within one sample either side of the phase wrap, and 0
// elsewhere. With dt 0.1, phase 0.05 gives -0.25 and phase 0.95 gives 0.25.
double PolyBlep(double t, double dt) {
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1.0;
    }
    if (t > 1.0 - dt) {
        t = (t - 1.0) / dt;
        return t * t + t + t + 1.0;
    }
    return 0.0;
}

}  // namespace

float Osc::Next(double hz) {
    const double dt = std::min(hz / SampleRate, 0.5);
    double out = 0;
    switch (shape) {
        case Shape::Sine:
            out = std::sin(2 * M_PI * phase);
            break;
        case Shape::Saw:
            out = 2.0 * phase - 1.0 - PolyBlep(phase, dt);
            break;
        case Shape::Square:
        case Shape::Triangle: {
            out = phase < 0.5 ? 1.0 : -1.0;
            out += PolyBlep(phase, dt);
            out -= PolyBlep(std::fmod(phase + 0.5, 1.0), dt);
            if (shape == Shape::Triangle) {
                // Leaky integration of the square gives a band-limited triangle.
                triangle = dt * 4.0 * out + (1 - dt) * triangle;
                out = triangle;
            }
            break;
        }
    }
    phase += dt;
    // One subtraction is enough because dt is capped at half a cycle.
    if (phase >= 1.0) phase -= 1.0;
    return static_cast<float>(out);
}

void Svf::Set(double cutoffHz, double q) {
    cutoffHz = std::clamp(cutoffHz, 20.0, SampleRate * 0.45);
    g = std::tan(M_PI * cutoffHz / SampleRate);
    k = 1.0 / std::max(q, 0.3);
}

float Svf::Process(float in) {
    const double a1 = 1.0 / (1.0 + g * (g + k)), a2 = g * a1, a3 = g * a2;
    const double v3 = in - ic2;
    const double v1 = a1 * ic1 + a2 * v3;
    const double v2 = ic2 + a2 * ic1 + a3 * v3;
    ic1 = 2 * v1 - ic1;
    ic2 = 2 * v2 - ic2;
    band = static_cast<float>(v1);
    high = static_cast<float>(in - k * v1 - v2);
    return static_cast<float>(v2);
}

float Peak(const Buffer& buffer) {
    float peak = 0;
    for (float s : buffer) peak = std::max(peak, std::fabs(s));
    return peak;
}

void Normalise(Buffer& buffer, double peakDb) {
    const float peak = Peak(buffer);
    if (peak <= 0) return;
    const float gain = static_cast<float>(std::pow(10.0, peakDb / 20.0) / peak);
    for (float& s : buffer) s *= gain;
}

void FadeEdges(Buffer& buffer, double inSeconds, double outSeconds) {
    // Clamped lengths let the two ramps overlap on a short buffer; a zero length skips its loop,
    // so nothing divides by zero.
    const size_t in = std::min(buffer.size(), static_cast<size_t>(Samples(inSeconds)));
    const size_t out = std::min(buffer.size(), static_cast<size_t>(Samples(outSeconds)));
    for (size_t i = 0; i < in; ++i) buffer[i] *= static_cast<float>(i) / in;
    for (size_t i = 0; i < out; ++i) buffer[buffer.size() - 1 - i] *= static_cast<float>(i) / out;
}

}  // namespace snd
