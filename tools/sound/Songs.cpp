/*
 * Composes the three music loops in code, one function per song. Each function builds a Grid from
 * its tempo, mixes its instruments bar by bar into a LoopBuffer of the grid's length, then takes
 * the samples out and runs an echo over the finished mix. Pitches are MIDI note numbers, and one
 * index picks both the chord and the bass root of a bar, so those two tables must keep the same
 * length and order. Songs() pairs the functions with the names the caller uses.
 */
#include "tools/sound/Songs.h"

#include "tools/sound/Instruments.h"

namespace snd {
namespace {

constexpr int Bars = 8;

struct Grid {
    double beat;  // seconds per beat
    int bars = Bars;
    // Bars and beats count from zero, four beats to a bar. At 120 BPM, bar 2 and beat 1.5 give (8
    // + 1.5) * 0.5 = 4.75 seconds.
    double At(int bar, double beatInBar) const { return (bar * 4 + beatInBar) * beat; }
    int Length() const { return Samples(bars * 4 * beat); }
};

}  // namespace

const std::vector<Song>& Songs() {
    // Built on the first call and shared by later ones. The names become the file names under
    // music/.
    static const std::vector<Song> songs{{"menu", MenuLoop}, {"gameplay", GameplayLoop}, {"boss", BossLoop}};
    return songs;
}

Buffer MenuLoop() {
    // 96 BPM, dreamy major sevenths; soft pulse and a triangle arpeggio with long echoes.
    const Grid g{60.0 / 96};
    LoopBuffer out(g.Length());
    // Every chord here needs four notes, because the arpeggio's order table indexes up to 3.
    const std::vector<std::vector<double>> chords{
        {60, 64, 67, 71}, {57, 60, 64, 67}, {53, 57, 60, 64}, {55, 59, 62, 67}};
    const double roots[] = {36, 33, 29, 31};
    for (int bar = 0; bar < Bars; ++bar) {
        const int c = bar % 4;
        Pad(out, g.At(bar, 0), 4 * g.beat - 0.05, chords[c], 0.55, 1500);
        Bass(out, g.At(bar, 0), 2.6 * g.beat, roots[c], 0.45, 0.2);
        Bass(out, g.At(bar, 3), 0.9 * g.beat, roots[c] + 7, 0.3, 0.2);
        Kick(out, g.At(bar, 0), 0.45);
        for (int e = 0; e < 8; ++e) Hat(out, g.At(bar, e * 0.5), e % 2 ? 0.1 : 0.05, false);
        const int order[] = {0, 1, 2, 3, 2, 1, 0, 2};
        for (int s = 0; s < 8; ++s) {
            // In the second half the last note of each bar jumps a further octave: 67 + 12 = 79 in
            // bar 0 becomes 91 in bar 4.
            const double note = chords[c][order[s]] + 12 + (bar >= 4 && s == 7 ? 12 : 0);
            Pluck(out, g.At(bar, s * 0.5), note, 0.22, 0.25, true);
        }
    }
    // The samples are moved out, so every instrument must be mixed in before this point.
    Buffer buffer = std::move(out.Data());
    // Three quarters of a beat, 0.469 seconds here, puts the echoes between the eighth notes.
    LoopDelay(buffer, g.beat * 0.75, 0.45, 0.35);
    return buffer;
}

Buffer GameplayLoop() {
    // 120 BPM in A minor: driving eighth bass, four-beat drums, square arpeggio, a lead in the second half.
    const Grid g{60.0 / 120};
    LoopBuffer out(g.Length());
    const std::vector<std::vector<double>> chords{{57, 60, 64}, {53, 57, 60}, {48, 52, 55}, {55, 59, 62}};
    const double roots[] = {33, 29, 36, 31};
    // One row for each bar of the second half, one note per beat; bar 4 reads row 0.
    const double melody[Bars / 2][4] = {
        {76, 74, 72, 71}, {72, 69, 72, 74}, {76, 79, 76, 72}, {74, 71, 74, 79}};
    for (int bar = 0; bar < Bars; ++bar) {
        const int c = bar % 4;
        Pad(out, g.At(bar, 0), 4 * g.beat - 0.05, chords[c], 0.35, 1100);
        for (int e = 0; e < 8; ++e) {
            // The fourth and eighth notes of the bar leap an octave, so bar 0 runs 33, 33, 33, 45
            // twice.
            const double note = roots[c] + (e % 4 == 3 ? 12 : 0);
            Bass(out, g.At(bar, e * 0.5), 0.42 * g.beat, note, 0.5, 0.6);
        }
        Kick(out, g.At(bar, 0), 0.9);
        Kick(out, g.At(bar, 2), 0.9);
        if (bar % 2 == 1) Kick(out, g.At(bar, 2.5), 0.6);
        Snare(out, g.At(bar, 1), 0.55);
        Snare(out, g.At(bar, 3), 0.55);
        for (int e = 0; e < 8; ++e) Hat(out, g.At(bar, e * 0.5), e % 2 ? 0.16 : 0.08, e == 7);
        for (int s = 0; s < 16; ++s) {
            // Three chord notes cycle against sixteen steps, so the accents drift across the beats
            // until the next bar restarts the cycle. Steps 6, 7, 14 and 15 go up another octave.
            const double note = chords[c][s % 3] + 12 + (s % 8 >= 6 ? 12 : 0);
            Pluck(out, g.At(bar, s * 0.25), note, 0.12, 0.09, false);
        }
        if (bar >= 4) {
            for (int n = 0; n < 4; ++n) Lead(out, g.At(bar, n), 0.85 * g.beat, melody[bar - 4][n], 0.18);
        }
    }
    Buffer buffer = std::move(out.Data());
    LoopDelay(buffer, g.beat * 0.75, 0.3, 0.2);
    return buffer;
}

Buffer BossLoop() {
    // 138 BPM in D minor with a Phrygian flat second: sixteenth bass, four-on-the-floor, stabs.
    // Sixteen bars: at this tempo eight would be under 14 seconds and repeat too soon.
    const Grid g{60.0 / 138, 16};
    LoopBuffer out(g.Length());
    const std::vector<std::vector<double>> chords{{50, 53, 57}, {51, 55, 58}, {50, 53, 57}, {46, 50, 53},
                                                  {50, 53, 57}, {51, 55, 58}, {48, 52, 55}, {49, 52, 57}};
    const double roots[] = {26, 27, 26, 22, 26, 27, 24, 25};
    // Runs to g.bars, not Bars, because this grid overrides the default length; the eight chords
    // play through twice.
    for (int bar = 0; bar < g.bars; ++bar) {
        const int c = bar % 8;
        Pad(out, g.At(bar, 0), 4 * g.beat - 0.05, chords[c], 0.3, 900);
        for (int s = 0; s < 16; ++s) {
            const double note = roots[c] + (s % 4 == 2 ? 12 : 0);
            Bass(out, g.At(bar, s * 0.25), 0.2 * g.beat, note, 0.42, s % 4 == 0 ? 1.0 : 0.5);
        }
        for (int b = 0; b < 4; ++b) Kick(out, g.At(bar, b), 0.95);
        Snare(out, g.At(bar, 1), 0.6);
        Snare(out, g.At(bar, 3), 0.6);
        // A snare fill closes each group of four bars.
        if (bar % 4 == 3) {
            Snare(out, g.At(bar, 3.5), 0.4);
            Snare(out, g.At(bar, 3.75), 0.45);
        }
        for (int s = 0; s < 16; ++s) Hat(out, g.At(bar, s * 0.25), s % 2 ? 0.12 : 0.06, s % 4 == 2);
        // Off-beat stabs of the chord, up an octave.
        for (int b = 0; b < 4; ++b) {
            for (double note : chords[c]) Pluck(out, g.At(bar, b + 0.5), note + 12, 0.1, 0.07, false);
        }
        // The riff answers in odd bars, then plays in all of the last four as a climax.
        if (bar % 2 == 1 || bar >= 12) {
            const double riff[] = {74, 75, 74, 72, 70, 69};
            // Six eighths from beat 1 start their last note at beat 3.5, which ends inside the
            // bar.
            for (int n = 0; n < 6; ++n) Lead(out, g.At(bar, 1 + n * 0.5), 0.4 * g.beat, riff[n], 0.16);
        }
    }
    Buffer buffer = std::move(out.Data());
    LoopDelay(buffer, g.beat * 0.5, 0.25, 0.15);
    return buffer;
}

}  // namespace snd
