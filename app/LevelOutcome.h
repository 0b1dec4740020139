#pragma once
// Watches the level a run was started on (`--level`) from the first launch to its result, for
// `--until-end`: how long it took in game seconds, the balls lost, the paddle's health left and
// the crystals caught. It reads only what the game shows a player (the class-wide play state),
// after each frame, and changes nothing.
#include <string>

class LevelOutcome {
public:
    LevelOutcome(int location, int level) : location_(location), level_(level) {}

    // After each frame of `step` seconds.
    void AfterFrame(float step);
    // Play has begun on the level asked for (the first ball launched).
    bool Started() const { return started_; }
    // Won or lost.
    bool Decided() const { return won_ || lost_; }
    bool Won() const { return won_; }
    // Game seconds since the first launch.
    double Seconds() const { return seconds_; }
    int BallsLost() const { return ballsLost_; }

    // One line of JSON: location, level, seed, result ("won", "lost" or "undecided" when the run
    // stopped first), game seconds, balls lost, health left, crystals caught, the blocks and
    // turrets still standing (what held an undecided level up), the error lines the log saw and,
    // on a boss level, the game seconds the boss was in play.
    std::string Json(unsigned seed) const;

private:
    int location_, level_;
    bool started_ = false, won_ = false, lost_ = false;
    double seconds_ = 0;
    int lastLife_ = 0;
    int ballsLost_ = 0;
    int health_ = 0;
    int crystals_ = 0;
    int blocksLeft_ = 0, turretsLeft_ = 0;
    bool boss_ = false;  // a boss was in play at some time: a boss level
    double bossSeconds_ = 0;
};
