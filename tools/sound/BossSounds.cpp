// The boss fight's explosions: two short bursts that pop over a dying boss and the long, deep
// blast of the end, with debris rattling after it.
#include <cmath>

#include "tools/sound/Dsp.h"
#include "tools/sound/Instruments.h"
#include "tools/sound/SoundEffects.h"

namespace snd {
namespace {

Buffer Burst(double seconds, double pitch, uint32_t seed) {
    Buffer b(Samples(seconds));
    Osc sub(Osc::Shape::Sine);
    Noise noise(seed);
    Svf lp;
    for (size_t i = 0; i < b.size(); ++i) {
        const double t = static_cast<double>(i) / SampleRate;
        lp.Set(300 + 6000 * std::exp(-t / 0.05), 0.8);
        const double crack = lp.Process(noise.Next()) * Decay(t, 0.001, 0.14);
        const double thump = sub.Next(pitch * (1 + 1.5 * std::exp(-t / 0.04))) * Decay(t, 0.001, 0.12);
        b[i] = static_cast<float>(std::tanh(2.0 * (0.8 * crack + 0.8 * thump)));
    }
    return b;
}

}  // namespace

Buffer BossBurst1() { return Burst(0.55, 55, 31); }
Buffer BossBurst2() { return Burst(0.45, 70, 32); }

Buffer StoneFly() {
    // A rock hurled past: band-passed noise sweeping up, then away.
    Buffer b(Samples(0.6));
    Noise noise(35);
    Svf bp;
    for (size_t i = 0; i < b.size(); ++i) {
        const double t = static_cast<double>(i) / SampleRate;
        bp.Set(300 + 2200 * std::sin(M_PI * t / 0.6), 2.5);
        b[i] = static_cast<float>(bp.Process(noise.Next()) * Decay(t, 0.12, 0.3) * 1.8);
    }
    return b;
}

Buffer StoneGrow() {
    // Rock grinding out of the hull: a low rumble with crackle.
    Buffer b(Samples(0.7));
    Noise noise(36);
    Osc sub(Osc::Shape::Saw);
    Svf lp;
    for (size_t i = 0; i < b.size(); ++i) {
        const double t = static_cast<double>(i) / SampleRate;
        lp.Set(500, 1.2);
        const double grit = lp.Process(noise.Next()) * Decay(t, 0.05, 0.4);
        b[i] =
            static_cast<float>(std::tanh(1.5 * (grit + 0.3 * sub.Next(48 + 10 * t) * Decay(t, 0.05, 0.4))));
    }
    return b;
}

Buffer BossDie() {
    // A long roar: a falling sub, noise through a slowly closing filter, and late debris clicks.
    Buffer b(Samples(3.2));
    Osc sub(Osc::Shape::Sine), sub2(Osc::Shape::Triangle);
    Noise noise(33), clicks(34);
    Svf lp, bp;
    for (size_t i = 0; i < b.size(); ++i) {
        const double t = static_cast<double>(i) / SampleRate;
        lp.Set(120 + 7000 * std::exp(-t / 0.35), 0.7);
        const double roar = lp.Process(noise.Next()) * Decay(t, 0.003, 1.1);
        const double boom =
            (sub.Next(28 + 70 * std::exp(-t / 0.2)) + 0.4 * sub2.Next(41 + 50 * std::exp(-t / 0.3))) *
            Decay(t, 0.002, 0.9);
        double rattle = 0;
        if (t > 0.4) {
            bp.Set(2500, 3);
            const double c = clicks.Next();
            rattle = bp.Process(std::fabs(c) > 0.985 ? c : 0) * Decay(t - 0.4, 0.01, 1.2) * 3;
        }
        b[i] = static_cast<float>(std::tanh(1.6 * (0.9 * roar + 0.9 * boom + 0.4 * rattle)));
    }
    return b;
}

}  // namespace snd
