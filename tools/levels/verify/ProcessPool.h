#pragma once
// Plays a list of (location, level, seed) runs with the game executable, `jobs` processes at a
// time, each in a data folder of its own that keeps the unpacked pack between its runs (the
// profile is wiped before each run, so every run starts as a new player; the folders themselves
// are made anew for each pool, so a pack unpacked by an earlier pool is never played). A line on stderr shows
// the progress. The game is started with an argument list, never through a shell.
#include <functional>
#include <string>
#include <vector>

#include "tools/levels/verify/RunResult.h"

namespace levels {

struct RunOrder {
    int location = 0, level = 0;
    unsigned seed = 0;
};

struct PoolSettings {
    std::string game;       // the tessaron executable
    std::string assetsDir;  // empty: the game's own default
    std::string workDir;    // the data folders go under it
    int jobs = 1;
    int maxSeconds = 1200;  // game seconds before a run gives up
    bool progress = true;
};

class ProcessPool {
public:
    // Results in the order of `orders`; a run whose process printed no result line is "failed".
    // False with `error` when the work folders or the processes cannot be made.
    static bool Run(const PoolSettings& settings, const std::vector<RunOrder>& orders,
                    std::vector<RunResult>& results, std::string& error);
};

}  // namespace levels
