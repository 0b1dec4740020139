// Sounds of the upgrade screen, the crystal shop and the free-crystals window.
#include <cmath>

#include "tools/sound/SoundEffects.h"

namespace snd {
namespace {

void Chime(Buffer& b, double start, double midi, double decay, double level) {
    Osc o(Osc::Shape::Sine), o2(Osc::Shape::Triangle);
    const size_t from = static_cast<size_t>(Samples(start));
    for (size_t i = from; i < b.size(); ++i) {
        const double t = static_cast<double>(i - from) / SampleRate;
        const double hz = MidiToHz(midi);
        b[i] +=
            static_cast<float>(level * (0.75 * o.Next(hz) + 0.25 * o2.Next(hz * 3)) * Decay(t, 0.003, decay));
    }
}

}  // namespace

Buffer UpgradeBuy() {
    // A power-up sweep that rises into a bright two-note lock-in: the paddle got stronger.
    Buffer b(Samples(0.9));
    Osc saw(Osc::Shape::Saw);
    Svf lp;
    for (size_t i = 0; i < static_cast<size_t>(Samples(0.35)); ++i) {
        const double t = static_cast<double>(i) / SampleRate;
        const double hz = 180 * std::pow(4.0, t / 0.35);
        lp.Set(600 + 5000 * t / 0.35, 1.2);
        b[i] += static_cast<float>(0.35 * lp.Process(static_cast<float>(saw.Next(hz))) *
                                   std::sin(M_PI * t / 0.35));
    }
    Chime(b, 0.3, 84, 0.25, 0.45);
    Chime(b, 0.4, 91, 0.4, 0.4);
    return b;
}

Buffer ShopBuy() {
    // Coins into a till: three quick metallic pings and a soft thump.
    Buffer b(Samples(0.6));
    const double pings[] = {88, 93, 96};
    for (int i = 0; i < 3; ++i) Chime(b, i * 0.06, pings[i], 0.12, 0.35);
    Osc thump(Osc::Shape::Sine);
    for (size_t i = 0; i < static_cast<size_t>(Samples(0.15)); ++i) {
        const double t = static_cast<double>(i) / SampleRate;
        b[i] += static_cast<float>(0.4 * thump.Next(110 * (1 - t)) * Decay(t, 0.002, 0.05));
    }
    return b;
}

Buffer CrystalsOpen() {
    // Glassy sparkle running up: crystals on offer.
    Buffer b(Samples(0.8));
    const double run[] = {79, 83, 86, 91, 95};
    for (int i = 0; i < 5; ++i) Chime(b, i * 0.05, run[i], 0.3, 0.3);
    return b;
}

}  // namespace snd
