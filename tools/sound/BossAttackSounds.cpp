// The attacks of the later bosses: a charge that whines upwards while a jaw or a clone gathers
// its shot (a loop), the zap of a plasma volley, the snap of a jaw, the icy spray of a fan of
// bullets, the shimmer of clones coming and going, and the warble of a vortex shot.
#include <cmath>

#include "tools/sound/Dsp.h"
#include "tools/sound/SoundEffects.h"

namespace snd {

Buffer BossCharge() {
    // One second that loops: a wobbling pair of tones over a hiss, seamless at the ends.
    Buffer b(Samples(1.0));
    Osc a(Osc::Shape::Saw), c(Osc::Shape::Sine);
    Noise noise(41);
    Svf bp, lp;
    for (size_t i = 0; i < b.size(); ++i) {
        const double t = static_cast<double>(i) / SampleRate;
        const double wob = std::sin(2 * M_PI * 6 * t);
        lp.Set(1800, 0.9);
        bp.Set(3000 + 800 * wob, 3);
        const double tone = lp.Process(a.Next(220 + 12 * wob)) * 0.35 + c.Next(440 + 24 * wob) * 0.3;
        b[i] = static_cast<float>(std::tanh(1.2 * (tone + 0.2 * bp.Process(noise.Next()))) * 0.7);
    }
    return b;
}

Buffer BossPlasma() {
    // A falling zap with a fizzing tail.
    Buffer b(Samples(0.45));
    Osc zap(Osc::Shape::Square);
    Noise noise(42);
    Svf lp;
    for (size_t i = 0; i < b.size(); ++i) {
        const double t = static_cast<double>(i) / SampleRate;
        lp.Set(900 + 5000 * std::exp(-t / 0.08), 1.5);
        const double s = zap.Next(180 + 900 * std::exp(-t / 0.06)) * Decay(t, 0.002, 0.18);
        b[i] = static_cast<float>(lp.Process(0.6 * s + 0.3 * noise.Next() * Decay(t, 0.01, 0.25)));
    }
    return b;
}

Buffer BossJaw() {
    // A heavy snap: a click, a thump and the rush of the released bullet.
    Buffer b(Samples(0.5));
    Osc sub(Osc::Shape::Sine);
    Noise noise(43);
    Svf bp;
    for (size_t i = 0; i < b.size(); ++i) {
        const double t = static_cast<double>(i) / SampleRate;
        bp.Set(600 + 2400 * std::exp(-t / 0.1), 2);
        const double thump = sub.Next(70 + 90 * std::exp(-t / 0.03)) * Decay(t, 0.001, 0.12);
        const double rush = bp.Process(noise.Next()) * Decay(t, 0.02, 0.3);
        b[i] = static_cast<float>(std::tanh(1.8 * (thump + 0.7 * rush)));
    }
    return b;
}

Buffer BossIceFan() {
    // Three quick glassy chirps close together.
    Buffer b(Samples(0.5));
    Osc tone(Osc::Shape::Triangle);
    Noise noise(44);
    Svf hp;
    for (size_t i = 0; i < b.size(); ++i) {
        const double t = static_cast<double>(i) / SampleRate;
        double s = 0;
        for (int k = 0; k < 3; ++k) {
            const double u = t - 0.05 * k;
            if (u > 0) s += Decay(u, 0.002, 0.09);
        }
        hp.Set(4000, 1);
        b[i] = static_cast<float>(0.45 * tone.Next(1600 + 600 * std::sin(40 * t)) * s +
                                  0.25 * hp.Process(noise.Next()) * Decay(t, 0.005, 0.2));
    }
    return b;
}

Buffer BossClones() {
    // A shimmer that swells and fades: detuned sines over a whisper.
    Buffer b(Samples(1.1));
    Osc a(Osc::Shape::Sine), c(Osc::Shape::Sine), d(Osc::Shape::Sine);
    Noise noise(45);
    Svf bp;
    for (size_t i = 0; i < b.size(); ++i) {
        const double t = static_cast<double>(i) / SampleRate;
        const double env = std::sin(M_PI * t / 1.1);
        bp.Set(5000, 4);
        const double s = a.Next(660) + c.Next(663) + d.Next(990 + 20 * std::sin(7 * t));
        b[i] = static_cast<float>(env * (0.22 * s + 0.15 * bp.Process(noise.Next())));
    }
    return b;
}

Buffer BossVortex() {
    // A warbling swoosh that dives.
    Buffer b(Samples(0.6));
    Osc tone(Osc::Shape::Sine);
    Noise noise(46);
    Svf bp;
    for (size_t i = 0; i < b.size(); ++i) {
        const double t = static_cast<double>(i) / SampleRate;
        bp.Set(500 + 1500 * std::exp(-t / 0.2), 2.5);
        const double w = tone.Next(500 * std::exp(-t / 0.3) + 120 + 60 * std::sin(50 * t));
        b[i] = static_cast<float>((0.5 * w + 0.5 * bp.Process(noise.Next())) * Decay(t, 0.01, 0.3));
    }
    return b;
}

}  // namespace snd
