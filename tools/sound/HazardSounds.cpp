#include <algorithm>
#include <cmath>

#include "tools/sound/SoundEffects.h"

namespace snd {

Buffer TurelShot() {
    // A short metallic cough: a falling square through a band-pass, with a click of noise.
    Buffer b(Samples(0.22));
    Osc sq(Osc::Shape::Square);
    Noise noise(21);
    Svf bp;
    bp.Set(1800, 2);
    for (size_t i = 0; i < b.size(); ++i) {
        const double t = static_cast<double>(i) / SampleRate;
        const double hz = 520 * std::exp(-t / 0.05) + 140;
        bp.Process(sq.Next(hz));
        b[i] = static_cast<float>(0.7 * bp.band * Decay(t, 0.001, 0.07) +
                                  0.35 * noise.Next() * Decay(t, 0.0005, 0.01));
    }
    return b;
}

Buffer TurelExplosion() {
    // Heavier than a block blast: a long rumble with metal debris pinging on top.
    Buffer b(Samples(1.6));
    Noise noise(22);
    Svf lp;
    Osc sub(Osc::Shape::Sine), ping(Osc::Shape::Triangle);
    for (size_t i = 0; i < b.size(); ++i) {
        const double t = static_cast<double>(i) / SampleRate;
        lp.Set(150 + 3500 * std::exp(-t / 0.2), 0.9);
        const double rumble = lp.Process(noise.Next()) * Decay(t, 0.003, 0.5);
        const double thump = sub.Next(30 + 70 * std::exp(-t / 0.1)) * Decay(t, 0.002, 0.35);
        const double debris = 0.2 * ping.Next(2200 + 300 * std::sin(t * 40)) * Decay(t - 0.12, 0.001, 0.05);
        b[i] = static_cast<float>(std::tanh(1.6 * (rumble + thump) + debris));
    }
    return b;
}

Buffer VortexIn() {
    // A falling whoosh: noise swept down through a resonant filter, with a sinking tone.
    Buffer b(Samples(0.8));
    Noise noise(23);
    Svf bp;
    Osc tone(Osc::Shape::Sine);
    for (size_t i = 0; i < b.size(); ++i) {
        const double t = static_cast<double>(i) / SampleRate;
        bp.Set(2600 * std::exp(-t / 0.3) + 200, 6);
        bp.Process(noise.Next());
        const double env = std::fmin(1, t / 0.05) * std::fmin(1, (0.8 - t) / 0.2);
        b[i] = static_cast<float>((0.8 * bp.band + 0.35 * tone.Next(900 * std::exp(-t / 0.35) + 90)) * env);
    }
    return b;
}

Buffer VortexOut() {
    // The same whoosh rising, ending in a pop: the ball is spat out.
    Buffer b(Samples(0.6));
    Noise noise(24);
    Svf bp;
    Osc tone(Osc::Shape::Sine);
    for (size_t i = 0; i < b.size(); ++i) {
        const double t = static_cast<double>(i) / SampleRate;
        bp.Set(250 + 2800 * (t / 0.6) * (t / 0.6), 6);
        bp.Process(noise.Next());
        const double env = std::fmin(1, t / 0.1) * std::fmin(1, (0.6 - t) / 0.06);
        b[i] = static_cast<float>((0.7 * bp.band + 0.3 * tone.Next(120 + 900 * t)) * env +
                                  0.6 * tone.Next(1400) * Decay(t - 0.48, 0.001, 0.04));
    }
    return b;
}

Buffer DangerWarning() {
    // The boss alarm with the border's three flashes: a two-tone klaxon, three rising swells of
    // a buzzy square through a band-pass, each 0.4 s, the last one left to ring out.
    Buffer b(Samples(1.4));
    Osc low(Osc::Shape::Square), high(Osc::Shape::Square);
    Svf bp;
    bp.Set(1400, 1.5);
    constexpr double Period = 0.4;
    for (size_t i = 0; i < b.size(); ++i) {
        const double t = static_cast<double>(i) / SampleRate;
        const int pulse = std::min(2, static_cast<int>(t / Period));
        const double local = t - pulse * Period;
        // Each swell slides up a little; the two tones beat against each other.
        const double hz = 440 + 220 * std::min(1.0, local / 0.25);
        bp.Process(0.5 * low.Next(hz) + 0.5 * high.Next(hz * 1.5));
        const double gain = pulse < 2 ? Decay(local, 0.02, 0.25) : Decay(local, 0.02, 0.45);
        b[i] = static_cast<float>(0.8 * bp.band * gain);
    }
    return b;
}

}  // namespace snd
