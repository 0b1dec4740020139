#include <algorithm>
#include <cmath>

#include "tools/sound/SoundEffects.h"

namespace snd {

Buffer LaserLoop() {
    // A steady electric hum with a slow shimmer. A little more than a second is rendered and its
    // tail crossfaded into its head, so the loop comes round without a seam.
    const size_t length = static_cast<size_t>(Samples(1.0)), fade = static_cast<size_t>(Samples(0.1));
    Buffer b(length + fade);
    Osc saw(Osc::Shape::Saw), sub(Osc::Shape::Sine), shimmer(Osc::Shape::Sine), lfo(Osc::Shape::Sine);
    Svf lp;
    for (size_t i = 0; i < b.size(); ++i) {
        const double wobble = lfo.Next(4);  // four wobbles a second
        lp.Set(1800 + 600 * wobble, 1.2);
        b[i] = static_cast<float>(0.45 * lp.Process(saw.Next(110)) + 0.35 * sub.Next(55) +
                                  0.12 * shimmer.Next(880) * (0.5 + 0.5 * wobble));
    }
    for (size_t i = 0; i < fade; ++i) {
        const float k = static_cast<float>(i) / static_cast<float>(fade);
        b[i] = b[i] * k + b[length + i] * (1 - k);
    }
    b.resize(length);
    return b;
}

Buffer RocketFly() {
    // Ignition: a noisy whoosh that rises and thins out.
    Buffer b(Samples(0.8));
    Noise noise(21);
    Svf band;
    for (size_t i = 0; i < b.size(); ++i) {
        const double t = static_cast<double>(i) / SampleRate;
        band.Set(500 + 2500 * t, 1.5);
        band.Process(noise.Next());
        b[i] = static_cast<float>(0.9 * band.band * Decay(t, 0.05, 0.35));
    }
    return b;
}

Buffer RocketBlast() {
    // A short, dry crack over a thump: lighter than a block blast.
    Buffer b(Samples(0.6));
    Osc sub(Osc::Shape::Sine);
    Noise noise(22);
    Svf lp;
    for (size_t i = 0; i < b.size(); ++i) {
        const double t = static_cast<double>(i) / SampleRate;
        lp.Set(300 + 7000 * std::exp(-t / 0.05), 0.8);
        b[i] = static_cast<float>(
            std::tanh(1.6 * (0.9 * lp.Process(noise.Next()) * Decay(t, 0.001, 0.14) +
                             0.8 * sub.Next(60 + 80 * std::exp(-t / 0.04)) * Decay(t, 0.001, 0.12))));
    }
    return b;
}

Buffer ShieldUp() {
    // A rising glassy sweep with a chime at the top.
    Buffer b(Samples(0.7));
    Osc a(Osc::Shape::Sine), c(Osc::Shape::Triangle);
    for (size_t i = 0; i < b.size(); ++i) {
        const double t = static_cast<double>(i) / SampleRate;
        const double hz = 300 * std::pow(2.0, std::min(t, 0.35) / 0.35 * 2);
        b[i] = static_cast<float>(0.4 * a.Next(hz) * Decay(t, 0.02, 0.3) +
                                  0.3 * c.Next(1568) * (t > 0.3 ? Decay(t - 0.3, 0.003, 0.15) : 0));
    }
    return b;
}

}  // namespace snd
