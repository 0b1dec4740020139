// The timed gifts: the wheel's peg ticks (three woody clicks of slightly different pitch, one
// picked at random each time a sector passes the pointer), the chime of a prize won on the
// wheel, and the coins of a claimed calendar day.
#include <cmath>

#include "tools/sound/SoundEffects.h"

namespace snd {
namespace {

// A short click: a filtered noise burst over a quick sine knock.
Buffer Tick(double knockHz, uint32_t seed) {
    Buffer b(Samples(0.07));
    Noise noise(seed);
    Svf bp;
    bp.Set(knockHz * 3, 2.5);
    Osc knock(Osc::Shape::Sine);
    for (size_t i = 0; i < b.size(); ++i) {
        const double t = static_cast<double>(i) / SampleRate;
        bp.Process(noise.Next());
        b[i] = static_cast<float>((0.6 * bp.band + 0.5 * knock.Next(knockHz * (1 - 2 * t))) *
                                  Decay(t, 0.0008, 0.012));
    }
    return b;
}

// A struck bell: a sine with a little inharmonic partial.
void Bell(Buffer& b, double start, double midi, double decay, double level) {
    Osc a(Osc::Shape::Sine), c(Osc::Shape::Sine);
    const size_t from = static_cast<size_t>(Samples(start));
    const double hz = MidiToHz(midi);
    for (size_t i = from; i < b.size(); ++i) {
        const double t = static_cast<double>(i - from) / SampleRate;
        b[i] +=
            static_cast<float>(level * (0.8 * a.Next(hz) + 0.2 * c.Next(hz * 2.76)) * Decay(t, 0.003, decay));
    }
}

}  // namespace

Buffer RouletteTick1() { return Tick(900, 31); }
Buffer RouletteTick2() { return Tick(1000, 47); }
Buffer RouletteTick3() { return Tick(1120, 53); }

Buffer RoulettePrize() {
    // A bright run up to a held chord.
    Buffer b(Samples(1.3));
    const double run[] = {76, 79, 84, 88};
    for (int i = 0; i < 4; ++i) Bell(b, i * 0.08, run[i], 0.22, 0.35);
    for (double n : {84.0, 88.0, 91.0}) Bell(b, 0.36, n, 0.6, 0.25);
    return b;
}

Buffer DailyClaim() {
    // Coins tumbling into a pile: quick high bells at uneven steps, falling a little.
    Buffer b(Samples(0.9));
    const double at[] = {0, 0.06, 0.11, 0.19, 0.24, 0.33, 0.41};
    const double notes[] = {96, 93, 98, 91, 95, 89, 94};
    for (int i = 0; i < 7; ++i) Bell(b, at[i], notes[i], 0.09 + 0.02 * i, 0.3);
    return b;
}

}  // namespace snd
