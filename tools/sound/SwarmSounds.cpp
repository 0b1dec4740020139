// The swarm's sounds: a fighter's shot (a thin falling zap), its burst (a small bright pop with
// a crackle) and its bolt striking (a short dull snap). Short and high, so a swarm over a busy
// board stays apart from the blocks' and the boss's lower blasts.
#include <cmath>

#include "tools/sound/Dsp.h"
#include "tools/sound/SoundEffects.h"

namespace snd {

Buffer SwarmLaunch() {
    // A fighter's engine lighting: a short rising whoosh with a whine on top.
    Buffer b(Samples(0.4));
    Noise noise(43);
    Osc saw(Osc::Shape::Saw);
    Svf bp;
    for (size_t i = 0; i < b.size(); ++i) {
        const double t = static_cast<double>(i) / SampleRate;
        bp.Set(600 + 3000 * t / 0.4, 2);
        bp.Process(noise.Next());
        const double whine = saw.Next(500 + 900 * t / 0.4) * 0.15;
        b[i] = static_cast<float>((bp.band + whine) * Decay(t, 0.08, 0.15));
    }
    return b;
}

Buffer SwarmShot() {
    Buffer b(Samples(0.14));
    Osc sq(Osc::Shape::Square);
    Svf lp;
    for (size_t i = 0; i < b.size(); ++i) {
        const double t = static_cast<double>(i) / SampleRate;
        lp.Set(5000 * std::exp(-t / 0.06) + 600, 1.5);
        const double hz = 1900 * std::exp(-t / 0.035) + 320;
        b[i] = static_cast<float>(lp.Process(sq.Next(hz)) * Decay(t, 0.001, 0.05));
    }
    return b;
}

Buffer SwarmBurst() {
    Buffer b(Samples(0.35));
    Noise noise(41);
    Osc sine(Osc::Shape::Sine);
    Svf bp;
    for (size_t i = 0; i < b.size(); ++i) {
        const double t = static_cast<double>(i) / SampleRate;
        bp.Set(900 + 5000 * std::exp(-t / 0.04), 1.2);
        bp.Process(noise.Next());
        const double pop = sine.Next(420 * std::exp(-t / 0.05) + 110) * Decay(t, 0.001, 0.07);
        b[i] = static_cast<float>(std::tanh(1.6 * (bp.band * Decay(t, 0.001, 0.12) + 0.7 * pop)));
    }
    return b;
}

Buffer SwarmHit() {
    Buffer b(Samples(0.12));
    Noise noise(42);
    Svf lp;
    for (size_t i = 0; i < b.size(); ++i) {
        const double t = static_cast<double>(i) / SampleRate;
        lp.Set(2400 * std::exp(-t / 0.03) + 300, 1);
        b[i] = static_cast<float>(lp.Process(noise.Next()) * Decay(t, 0.001, 0.04) * 1.5);
    }
    return b;
}

}  // namespace snd
