#pragma once
// `levels verify`: every level of the packaged pack (or of one location, or the `--levels` of
// each location) played to its end by
// the game with each of a fixed set of seeds (1..N), in parallel processes, then the report.
// A level that no seed wins is a finding: the command exits 1 and names it; a run that crashed
// or printed no result (a sanitizer's report, say) exits 3.
#include <map>
#include <string>

namespace levels {

class Verify {
public:
    // The options of the command line ("--seeds" -> "3", ...), the game built beside the tool, its
    // packaged assets and the level key; the process's exit code. With `--verdicts FILE` the
    // results of the normal levels are recorded there as their verdicts (seeds 1..3 only).
    static int Main(const std::map<std::string, std::string>& options, const std::string& defaultGame,
                    const std::string& packagedAssets, int levelKey);
};

}  // namespace levels
