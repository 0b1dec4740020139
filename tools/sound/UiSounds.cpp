/*
 * Renders the interface, bonus and level-result sounds, and holds the table through which the tool
 * reaches every effect, including those defined elsewhere. Each function sizes a buffer in
 * seconds, layers oscillators or noise into it and returns it by value, keeping nothing between
 * calls. Most tones are added to what is already there, so notes can overlap, while steps that
 * assign samples or filter the mix depend on their place in the order. Levels matter only relative
 * to each other within a sound, since the caller normalises the peak.
 */
#include <cmath>

#include "tools/sound/SoundEffects.h"

namespace snd {
namespace {

// Plucked tone with a little octave shimmer; adds into `b` at `start` seconds.
void Pluck(Buffer& b, double start, double midi, double decay, double level, Osc::Shape shape) {
    // Fresh oscillators for each call let overlapping notes keep separate phases.
    Osc o(shape), sh(Osc::Shape::Sine);
    const size_t from = static_cast<size_t>(Samples(start));
    // The note rings to the end of the buffer, so the buffer's length decides how much of the tail
    // survives. A start beyond the end adds nothing.
    for (size_t i = from; i < b.size(); ++i) {
        const double t = static_cast<double>(i - from) / SampleRate;
        const double hz = MidiToHz(midi);
        b[i] +=
            static_cast<float>(level * (o.Next(hz) * 0.7 + 0.3 * sh.Next(hz * 2)) * Decay(t, 0.002, decay));
    }
}

// A bright bell for a star; each star of the win screen rings a step higher.
Buffer StarNote(double midi) {
    Buffer b(Samples(0.6));
    Pluck(b, 0, midi, 0.3, 0.45, Osc::Shape::Sine);
    // An octave higher, 20 ms later and at under half the level, this colours the strike without
    // sounding like a second note.
    Pluck(b, 0.02, midi + 12, 0.18, 0.2, Osc::Shape::Triangle);
    return b;
}

}  // namespace

const std::vector<Effect>& Effects() {
    // The caller renders these in order and names each file after its entry, so an effect missing
    // here is never written. A name ending in "_loop" also makes the caller skip the edge fade.
    static const std::vector<Effect> effects{
        {"paddle_hit", PaddleHit},
        {"wall_hit", WallHit},
        {"block_hit", BlockHit},
        {"blast", Blast},
        {"lootbox_blast", LootboxBlast},
        {"swarm_release", SwarmRelease},
        {"crystal_break", CrystalBreak},
        {"bonus_positive", BonusPositive},
        {"bonus_negative", BonusNegative},
        {"menu_open", MenuOpen},
        {"access_denied", AccessDenied},
        {"countdown_tick", CountdownTick},
        {"gun_shot", GunShot},
        {"turel_shot", TurelShot},
        {"turel_explosion", TurelExplosion},
        {"vortex_in", VortexIn},
        {"vortex_out", VortexOut},
        {"danger_warning", DangerWarning},
        {"laser_loop", LaserLoop},
        {"rocket_fly", RocketFly},
        {"rocket_blast", RocketBlast},
        {"shield_up", ShieldUp},
        {"boss_burst1", BossBurst1},
        {"boss_burst2", BossBurst2},
        {"boss_die", BossDie},
        {"stone_fly", StoneFly},
        {"stone_grow", StoneGrow},
        {"swarm_launch", SwarmLaunch},
        {"swarm_shot", SwarmShot},
        {"swarm_burst", SwarmBurst},
        {"swarm_hit", SwarmHit},
        {"boss_charge", BossCharge},
        {"boss_plasma", BossPlasma},
        {"boss_jaw", BossJaw},
        {"boss_ice_fan", BossIceFan},
        {"boss_clones", BossClones},
        {"boss_vortex", BossVortex},
        {"level_win", LevelWin},
        {"level_lose", LevelLose},
        {"star_1", Star1},
        {"star_2", Star2},
        {"star_3", Star3},
        {"upgrade_buy", UpgradeBuy},
        {"shop_buy", ShopBuy},
        {"crystals_open", CrystalsOpen},
        {"roulette_tick_1", RouletteTick1},
        {"roulette_tick_2", RouletteTick2},
        {"roulette_tick_3", RouletteTick3},
        {"roulette_prize", RoulettePrize},
        {"daily_claim", DailyClaim},
    };
    return effects;
}

Buffer BonusPositive() {
    // Major arpeggio going up.
    Buffer b(Samples(0.7));
    const double notes[] = {72, 76, 79, 84};
    for (int i = 0; i < 4; ++i) Pluck(b, i * 0.07, notes[i], 0.18, 0.5, Osc::Shape::Square);
    // Starts at 4 * 0.07 seconds, so it continues the arpeggio's rhythm as a quieter fifth note
    // with a softer shape.
    Pluck(b, 0.28, 91, 0.25, 0.25, Osc::Shape::Sine);
    return b;
}

Buffer BonusNegative() {
    // Falling minor steps through a closing filter: something bad just dropped.
    Buffer b(Samples(0.75));
    const double notes[] = {67, 63, 60};
    Svf lp;
    for (int n = 0; n < 3; ++n) {
        // The second saw runs 0.7% sharp, so the pair beats slowly: near 392 Hz they differ by
        // about 2.7 Hz.
        Osc a(Osc::Shape::Saw), c(Osc::Shape::Saw);
        const size_t from = static_cast<size_t>(Samples(n * 0.16));
        for (size_t i = from; i < b.size(); ++i) {
            const double t = static_cast<double>(i - from) / SampleRate;
            // Each note also slides down by 3% of its pitch per second, counted from its own
            // start.
            const double hz = MidiToHz(notes[n]) * (1 - 0.03 * t);
            b[i] += static_cast<float>(0.3 * (a.Next(hz) + c.Next(hz * 1.007)) *
                                       Decay(t, 0.005, n == 2 ? 0.22 : 0.1));
        }
    }
    // Filtering waits until all three notes are mixed, so one sweep closes over the whole phrase.
    // The cutoff starts at 2700 Hz and is near 835 Hz when the buffer ends.
    for (size_t i = 0; i < b.size(); ++i) {
        const double t = static_cast<double>(i) / SampleRate;
        lp.Set(2400 * std::exp(-t / 0.5) + 300, 2);
        b[i] = lp.Process(b[i]);
    }
    return b;
}

Buffer MenuOpen() {
    // Soft whoosh up and a two-note chime.
    Buffer b(Samples(0.45));
    Noise noise(21);
    Svf bp;
    for (size_t i = 0; i < b.size(); ++i) {
        const double t = static_cast<double>(i) / SampleRate;
        bp.Set(400 + 3000 * t / 0.45, 1.5);
        // The return value is not needed; the call updates bp.band, which the next line reads.
        bp.Process(noise.Next());
        // The half sine peaks at 0.125 seconds and is back to zero at 0.25, where fmin holds it,
        // so the whoosh is gone before the sweep finishes. This assigns rather than adds, so it
        // must come before the plucks.
        b[i] = static_cast<float>(0.5 * bp.band * std::sin(M_PI * std::fmin(1, t / 0.25)));
    }
    Pluck(b, 0.06, 81, 0.14, 0.35, Osc::Shape::Sine);
    Pluck(b, 0.12, 88, 0.2, 0.35, Osc::Shape::Sine);
    return b;
}

Buffer AccessDenied() {
    // Two low buzzes.
    Buffer b(Samples(0.36));
    Svf lp;
    lp.Set(1400, 0.8);
    for (int n = 0; n < 2; ++n) {
        Osc sq(Osc::Shape::Square), sq2(Osc::Shape::Square);
        // Each buzz lasts 0.13 seconds out of a 0.18 second step, which leaves a 50 ms gap between
        // the two.
        const size_t from = static_cast<size_t>(Samples(n * 0.18)), to = from + Samples(0.13);
        for (size_t i = from; i < std::min(to, b.size()); ++i) {
            const double t = static_cast<double>(i - from) / SampleRate;
            // A 4 ms rise and a 20 ms fall keep the square waves from clicking. The fall starts at
            // 0.11 seconds and reaches zero as the buzz ends.
            const double env = std::fmin(1, t / 0.004) * std::fmin(1, (0.13 - t) / 0.02);
            // The two pitches lie a semitone apart and beat about nine times a second, which makes
            // the buzz rough.
            b[i] += static_cast<float>(0.4 * (sq.Next(146.8) + sq2.Next(155.6)) * env);
        }
    }
    // One pass over the finished mix, gap included, carries the filter's state from the first buzz
    // into the second.
    for (float& s : b) s = lp.Process(s);
    return b;
}

Buffer CountdownTick() {
    Buffer b(Samples(0.16));
    // The two sines are an octave apart, and their levels add up to 1.
    Osc o(Osc::Shape::Sine), o2(Osc::Shape::Sine);
    for (size_t i = 0; i < b.size(); ++i) {
        const double t = static_cast<double>(i) / SampleRate;
        b[i] = static_cast<float>((0.8 * o.Next(1046.5) + 0.2 * o2.Next(2093)) * Decay(t, 0.002, 0.045));
    }
    return b;
}

Buffer LevelWin() {
    // A rising fanfare that lands on a held major chord.
    Buffer b(Samples(1.4));
    const double run[] = {67, 72, 76, 79};
    for (int i = 0; i < 4; ++i) Pluck(b, i * 0.09, run[i], 0.2, 0.4, Osc::Shape::Square);
    // Four notes struck together at 0.38 seconds, just after the last run note at 0.27. Their slow
    // decay fills the remaining second.
    for (double n : {72.0, 76.0, 79.0, 84.0}) Pluck(b, 0.38, n, 0.7, 0.22, Osc::Shape::Triangle);
    return b;
}

Buffer LevelLose() {
    // Three falling notes that sag at the end: the level is lost.
    Buffer b(Samples(1.3));
    const double notes[] = {67, 64, 60};
    for (int n = 0; n < 3; ++n) {
        Osc o(Osc::Shape::Triangle), o2(Osc::Shape::Sine);
        const size_t from = static_cast<size_t>(Samples(n * 0.24));
        for (size_t i = from; i < b.size(); ++i) {
            const double t = static_cast<double>(i - from) / SampleRate;
            // Only the last note sags: it loses 6% of its pitch, about a semitone, over 0.6
            // seconds and then holds there.
            const double bend = n == 2 ? 1 - 0.06 * std::fmin(1, t / 0.6) : 1;
            const double hz = MidiToHz(notes[n]) * bend;
            b[i] += static_cast<float>(0.4 * (o.Next(hz) + 0.4 * o2.Next(hz / 2)) *
                                       Decay(t, 0.01, n == 2 ? 0.5 : 0.18));
        }
    }
    return b;
}

// The three stars together spell a major triad: 84, then four semitones up to 88, then three more
// to 91.
Buffer Star1() { return StarNote(84); }
Buffer Star2() { return StarNote(88); }
Buffer Star3() { return StarNote(91); }

}  // namespace snd
