#pragma once
// One level played to its end with one seed, as the game's `--until-end` line tells it.
#include <optional>
#include <string>

namespace levels {

struct RunResult {
    int location = 0, level = 0;
    unsigned seed = 0;
    std::string result;  // "won", "lost", "undecided"; "failed" when the game printed no line
    double gameSeconds = 0;
    int ballsLost = 0, healthLeft = 0, crystals = 0, errors = 0;
    int blocksLeft = 0, turretsLeft = 0;  // still standing at the end
    std::optional<double> bossSeconds;    // boss levels: game seconds the boss was in play

    bool Won() const { return result == "won"; }
    // The result line of a run's output (the last line that parses); nullopt when there is none.
    static std::optional<RunResult> FromOutput(const std::string& output);
};

}  // namespace levels
