#include <cmath>

#include "tools/sound/SoundEffects.h"

namespace snd {

Buffer PaddleHit() {
    // Rubbery thock: a falling sine body with a short click.
    Buffer b(Samples(0.22));
    Osc body(Osc::Shape::Sine), over(Osc::Shape::Triangle);
    Noise noise(11);
    Svf click;
    click.Set(3000, 0.8);
    for (size_t i = 0; i < b.size(); ++i) {
        const double t = static_cast<double>(i) / SampleRate;
        const double hz = 180 + 160 * std::exp(-t / 0.02);
        b[i] = static_cast<float>(body.Next(hz) * Decay(t, 0.001, 0.06) +
                                  0.35 * over.Next(hz * 2) * Decay(t, 0.001, 0.03) +
                                  0.4 * click.Process(noise.Next()) * Decay(t, 0.0005, 0.004));
    }
    return b;
}

Buffer WallHit() {
    // Dry, high tick so it never masks the block sounds.
    Buffer b(Samples(0.1));
    Osc tone(Osc::Shape::Sine);
    Noise noise(12);
    Svf band;
    band.Set(2500, 3);
    for (size_t i = 0; i < b.size(); ++i) {
        const double t = static_cast<double>(i) / SampleRate;
        band.Process(noise.Next());
        b[i] = static_cast<float>(0.6 * tone.Next(1250) * Decay(t, 0.0008, 0.018) +
                                  0.8 * band.band * Decay(t, 0.0005, 0.012));
    }
    return b;
}

Buffer BlockHit() {
    // Glassy ping: a fifth with a little inharmonic shimmer.
    Buffer b(Samples(0.35));
    Osc a(Osc::Shape::Sine), c(Osc::Shape::Sine), d(Osc::Shape::Sine);
    Noise noise(13);
    Svf hp;
    hp.Set(5000, 0.7);
    for (size_t i = 0; i < b.size(); ++i) {
        const double t = static_cast<double>(i) / SampleRate;
        hp.Process(noise.Next());
        b[i] = static_cast<float>(
            0.5 * a.Next(1046.5) * Decay(t, 0.001, 0.09) + 0.3 * c.Next(1568) * Decay(t, 0.001, 0.06) +
            0.15 * d.Next(2793) * Decay(t, 0.001, 0.03) + 0.3 * hp.high * Decay(t, 0.0005, 0.006));
    }
    return b;
}

Buffer Blast() {
    // Noise through a closing low-pass over a falling sub thump.
    Buffer b(Samples(1.3));
    Osc sub(Osc::Shape::Sine);
    Noise noise(14);
    Svf lp;
    for (size_t i = 0; i < b.size(); ++i) {
        const double t = static_cast<double>(i) / SampleRate;
        lp.Set(200 + 5000 * std::exp(-t / 0.12), 0.9);
        const double rumble = lp.Process(noise.Next()) * Decay(t, 0.002, 0.35);
        const double thump = sub.Next(35 + 60 * std::exp(-t / 0.08)) * Decay(t, 0.002, 0.25);
        b[i] = static_cast<float>(std::tanh(1.8 * (0.9 * rumble + 0.9 * thump)));
    }
    return b;
}

Buffer LootboxBlast() {
    // A lighter pop followed by a bright coin chime: the box gives something away.
    Buffer b(Samples(0.9));
    Noise noise(15);
    Svf lp;
    Osc sub(Osc::Shape::Sine);
    const double notes[] = {84, 88, 91, 96};
    Osc bells[4] = {Osc(Osc::Shape::Triangle), Osc(Osc::Shape::Triangle), Osc(Osc::Shape::Triangle),
                    Osc(Osc::Shape::Triangle)};
    for (size_t i = 0; i < b.size(); ++i) {
        const double t = static_cast<double>(i) / SampleRate;
        lp.Set(300 + 4000 * std::exp(-t / 0.06), 0.8);
        double v = 0.8 * lp.Process(noise.Next()) * Decay(t, 0.001, 0.12) +
                   0.7 * sub.Next(60 + 80 * std::exp(-t / 0.05)) * Decay(t, 0.001, 0.1);
        for (int n = 0; n < 4; ++n)
            v += 0.28 * bells[n].Next(MidiToHz(notes[n])) * Decay(t - 0.08 - n * 0.06, 0.002, 0.15);
        b[i] = static_cast<float>(std::tanh(1.4 * v));
    }
    return b;
}

Buffer SwarmRelease() {
    // Insect buzz rising as the swarm block takes off.
    Buffer b(Samples(0.65));
    Osc saw(Osc::Shape::Saw), lfo(Osc::Shape::Sine);
    Svf bp;
    for (size_t i = 0; i < b.size(); ++i) {
        const double t = static_cast<double>(i) / SampleRate;
        const double rise = t / 0.65;
        const double hz = (190 + 420 * rise * rise) * (1 + 0.04 * lfo.Next(22));
        bp.Set(700 + 2200 * rise, 4);
        bp.Process(saw.Next(hz));
        const double env = std::fmin(1, t / 0.05) * std::fmin(1, (0.65 - t) / 0.15);
        b[i] = static_cast<float>(bp.band * env);
    }
    return b;
}

Buffer CrystalBreak() {
    // A crystal shattering: a bright cluster of detuned bell partials, each with its own short
    // ring, over a burst of high glassy noise that scatters as the shards fall.
    Buffer b(Samples(0.9));
    constexpr double partials[] = {1318.5, 1975.5, 2637.0, 3322.4, 4186.0};
    constexpr double rings[] = {0.28, 0.2, 0.14, 0.1, 0.07};
    Osc bells[5] = {Osc(Osc::Shape::Sine), Osc(Osc::Shape::Sine), Osc(Osc::Shape::Sine),
                    Osc(Osc::Shape::Sine), Osc(Osc::Shape::Sine)};
    Noise noise(17);
    Svf glass;
    glass.Set(6500, 2.5);
    for (size_t i = 0; i < b.size(); ++i) {
        const double t = static_cast<double>(i) / SampleRate;
        double ring = 0;
        for (int p = 0; p < 5; ++p)
            ring += bells[p].Next(partials[p] * (1 + 0.004 * p)) * Decay(t, 0.0008, rings[p]);
        glass.Process(noise.Next());
        // The shards: the noise comes back in a few fading ticks after the first crack.
        const double tick = 0.5 + 0.5 * std::cos(2 * 3.14159265358979 * 23 * t);
        b[i] = static_cast<float>(0.22 * ring + 0.7 * glass.band * Decay(t, 0.0005, 0.02) +
                                  0.35 * glass.band * tick * Decay(t, 0.01, 0.18));
    }
    return b;
}

Buffer GunShot() {
    Buffer b(Samples(0.16));
    Osc sq(Osc::Shape::Square);
    Noise noise(16);
    Svf lp;
    lp.Set(4000, 0.7);
    for (size_t i = 0; i < b.size(); ++i) {
        const double t = static_cast<double>(i) / SampleRate;
        const double hz = 300 + 1300 * std::exp(-t / 0.03);
        b[i] = static_cast<float>(0.5 * lp.Process(sq.Next(hz)) * Decay(t, 0.001, 0.05) +
                                  0.3 * noise.Next() * Decay(t, 0.0005, 0.008));
    }
    return b;
}

}  // namespace snd
