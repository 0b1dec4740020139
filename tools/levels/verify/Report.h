#pragma once
// What `levels verify` found, summed up per level and per location, and written as a JSON
// file, a Markdown table per location and a difficulty curve per location (PNG: game seconds
// per level, with the balls lost under it and the levels never won marked).
#include <string>
#include <vector>

#include "tools/levels/verify/RunResult.h"

namespace levels {

struct LevelVerdict {
    int location = 0, level = 0;
    int runs = 0, wins = 0;
    double medianSeconds = 0, worstSeconds = 0;  // over every run of the level
    double meanBallsLost = 0;
    bool NeverWon() const { return runs > 0 && wins == 0; }
};

struct LocationVerdict {
    int location = 0;
    int runs = 0, wins = 0;
    double medianSeconds = 0, worstSeconds = 0;
    int worstLevel = 0;                // the level of the slowest run
    std::vector<int> neverWon;         // levels no seed won
    std::vector<LevelVerdict> levels;  // in level order
    double WinRate() const { return runs ? static_cast<double>(wins) / runs : 0; }
};

class Report {
public:
    // Per location, in location order, each with its levels in order.
    static std::vector<LocationVerdict> Summarise(const std::vector<RunResult>& runs);

    static std::string Markdown(const LocationVerdict& location);
    // The curve as a PNG file at `path`.
    static bool Png(const LocationVerdict& location, const std::string& path, std::string& error);
    static constexpr unsigned NeverWonColour = 0xd02020;
    // Every run and every summary; `wallSeconds` and `jobs` say what the run cost.
    static std::string Json(const std::vector<RunResult>& runs, const std::vector<LocationVerdict>& locations,
                            double wallSeconds, int jobs);
    // Writes "verify.json", "location_NN.md" and "location_NN.png" into `folder`.
    static bool Write(const std::string& folder, const std::vector<RunResult>& runs,
                      const std::vector<LocationVerdict>& locations, double wallSeconds, int jobs,
                      std::string& error);
};

}  // namespace levels
