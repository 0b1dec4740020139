/*
 * Synthesises single notes straight into a shared loop. Each instrument builds fresh oscillators
 * and filters, renders its note sample by sample from time zero, and mixes it in through
 * LoopBuffer::Add, which sums and wraps. Notes can therefore overlap and be added in any order.
 * LoopDelay instead works on a whole buffer, so it echoes only what has been mixed in before it is
 * called.
 */
#include "tools/sound/Instruments.h"

#include <cmath>

namespace snd {

void Kick(LoopBuffer& out, double start, double level) {
    Osc o(Osc::Shape::Sine);
    const long s0 = Samples(start);
    for (long i = 0; i < Samples(0.35); ++i) {
        const double t = static_cast<double>(i) / SampleRate;
        const double hz = 45 + 110 * std::exp(-t / 0.03);
        out.Add(s0 + i, static_cast<float>(level * std::tanh(1.5 * o.Next(hz)) * Decay(t, 0.001, 0.12)));
    }
}

void Snare(LoopBuffer& out, double start, double level) {
    Osc o(Osc::Shape::Triangle);
    // The start time seeds the noise, so hits at different times differ while the same hit repeats
    // exactly: 0.5 s gives seed 507.
    Noise noise(static_cast<uint32_t>(start * 1000) + 7);
    Svf bp;
    bp.Set(1800, 0.9);
    const long s0 = Samples(start);
    for (long i = 0; i < Samples(0.3); ++i) {
        const double t = static_cast<double>(i) / SampleRate;
        bp.Process(noise.Next());
        const double v = 0.9 * bp.band * Decay(t, 0.001, 0.07) + 0.5 * o.Next(190) * Decay(t, 0.001, 0.04);
        out.Add(s0 + i, static_cast<float>(level * v));
    }
}

void Hat(LoopBuffer& out, double start, double level, bool open) {
    Noise noise(static_cast<uint32_t>(start * 4000) + 3);
    Svf hp;
    hp.Set(8000, 0.8);
    const long s0 = Samples(start);
    const double decay = open ? 0.09 : 0.025;
    for (long i = 0; i < Samples(open ? 0.3 : 0.1); ++i) {
        const double t = static_cast<double>(i) / SampleRate;
        hp.Process(noise.Next());
        out.Add(s0 + i, static_cast<float>(level * hp.high * Decay(t, 0.0005, decay)));
    }
}

void Bass(LoopBuffer& out, double start, double length, double midi, double level, double brightness) {
    Osc a(Osc::Shape::Saw), sub(Osc::Shape::Sine);
    Svf lp;
    const double hz = MidiToHz(midi);
    // The extra 0.05 s holds the release: at a 0.01 s time constant the gate has dropped to
    // exp(-5), about 0.7%, when the loop stops.
    const long s0 = Samples(start), n = Samples(length + 0.05);
    for (long i = 0; i < n; ++i) {
        const double t = static_cast<double>(i) / SampleRate;
        // The cutoff follows the pitch, so low and high notes keep a similar tone. At brightness 1
        // it falls from 9.5 times the note frequency towards 1.5 times.
        lp.Set(hz * (1.5 + brightness * 8 * std::exp(-t / 0.08)), 1.2);
        const double gate = t < length ? 1.0 : std::exp(-(t - length) / 0.01);
        const double env = std::fmin(1, t / 0.003) * gate;
        out.Add(s0 + i,
                static_cast<float>(level * env * (0.7 * lp.Process(a.Next(hz)) + 0.5 * sub.Next(hz))));
    }
}

void Pad(LoopBuffer& out, double start, double length, const std::vector<double>& chord, double level,
         double cutoff) {
    const long s0 = Samples(start), n = Samples(length + 0.8);
    for (size_t v = 0; v < chord.size(); ++v) {
        // Differing start phases keep the chord's voices from lining up, and the 0.3% detune each
        // way makes the pair beat slowly: about 1.2 Hz on a 200 Hz note.
        Osc a(Osc::Shape::Saw, 0.13 * v), b(Osc::Shape::Saw, 0.57 * v);
        Svf lp;
        lp.Set(cutoff, 0.7);
        const double hz = MidiToHz(chord[v]);
        for (long i = 0; i < n; ++i) {
            const double t = static_cast<double>(i) / SampleRate;
            const double attack = std::fmin(1, t / 0.35);
            const double release = t < length ? 1.0 : std::exp(-(t - length) / 0.25);
            const double x = 0.5 * (a.Next(hz * 0.997) + b.Next(hz * 1.003));
            // Dividing by the chord size keeps the level steady however many notes it has; an
            // empty chord never gets here.
            out.Add(s0 + i, static_cast<float>(level * attack * release * lp.Process(x) / chord.size()));
        }
    }
}

void Pluck(LoopBuffer& out, double start, double midi, double level, double decay, bool soft) {
    Osc a(soft ? Osc::Shape::Triangle : Osc::Shape::Square), b(Osc::Shape::Sine);
    Svf lp;
    const double hz = MidiToHz(midi);
    // Six time constants bring the tail down to about 0.25% before it is cut, so a decay of 0.2
    // renders 1.2 s.
    const long s0 = Samples(start), n = Samples(decay * 6);
    for (long i = 0; i < n; ++i) {
        const double t = static_cast<double>(i) / SampleRate;
        lp.Set(hz * (2 + 10 * std::exp(-t / 0.05)), 0.9);
        const double v = 0.6 * lp.Process(a.Next(hz)) + 0.4 * b.Next(hz * 2);
        out.Add(s0 + i, static_cast<float>(level * v * Decay(t, 0.002, decay)));
    }
}

void Lead(LoopBuffer& out, double start, double length, double midi, double level) {
    Osc a(Osc::Shape::Square), b(Osc::Shape::Saw), vib(Osc::Shape::Sine);
    Svf lp;
    lp.Set(2600, 1.0);
    const long s0 = Samples(start), n = Samples(length + 0.15);
    for (long i = 0; i < n; ++i) {
        const double t = static_cast<double>(i) / SampleRate;
        // Vibrato depth grows over the first 0.3 s, so the note starts on pitch and then sways by
        // up to 0.6%.
        const double hz = MidiToHz(midi) * (1 + 0.006 * vib.Next(5.5) * std::fmin(1, t / 0.3));
        const double gate = t < length ? 1.0 : std::exp(-(t - length) / 0.05);
        const double env = std::fmin(1, t / 0.01) * gate * (0.75 + 0.25 * std::exp(-t / 0.1));
        out.Add(s0 + i,
                static_cast<float>(level * env * lp.Process(0.5 * a.Next(hz) + 0.5 * b.Next(hz * 1.004))));
    }
}

void LoopDelay(Buffer& buffer, double seconds, double feedback, double mix) {
    const size_t n = buffer.size(), d = static_cast<size_t>(Samples(seconds));
    // A zero delay would feed each sample into itself, and one as long as the loop has no earlier
    // sample to read; both leave the buffer dry.
    if (d == 0 || d >= n) return;
    Buffer wet(n, 0.0f);
    // Two passes: the second one starts with the echoes the first left in flight.
    for (int pass = 0; pass < 2; ++pass)
        for (size_t i = 0; i < n; ++i) {
            // Adding n before subtracting keeps the unsigned index from underflowing: with n 10
            // and d 3, sample 0 reads sample 7. The second pass overwrites wet rather than adding
            // to it, so echoes aren't doubled, and buffer stays dry until both passes finish.
            const size_t from = (i + n - d) % n;
            wet[i] = static_cast<float>(buffer[from] * mix + wet[from] * feedback);
        }
    for (size_t i = 0; i < n; ++i) buffer[i] += wet[i];
}

}  // namespace snd
