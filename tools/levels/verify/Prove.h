#pragma once
// `levels prove`: holds the designer to what the autoplay can do. It designs the pack with the
// verdicts known so far, plays every level that has none yet with seeds 1..Verdicts::Seeds (from
// a pack written into a work copy of the assets), records what came out, and designs again,
// since a level no seed won is refused and designed anew, until every level of the pack has a
// verdict and has been won at least once. The verdict file is written after every round, so an
// interrupted run loses nothing.
#include <map>
#include <string>

#include "tools/levels/design/Catalogue.h"

namespace levels {

struct ProveSettings {
    std::string verdicts;             // the verdict file to read and write
    std::string game;                 // the tessaron executable
    std::string assets;               // the packaged assets the game plays with (the pack is replaced)
    std::string out = "build/prove";  // under the ignored build folder: the work copies are large
    int jobs = 1;
    int maxSeconds = 1200;
    int key = 0;  // the level key of the pack
};

class Prove {
public:
    // The exit code: 0 every level proven, 1 a level could not be designed or the files could not
    // be written, 3 a run failed (a crash: its log is kept).
    static int Run(const Catalogue& catalogue, const ProveSettings& settings);
    // Reads the command line's options over `settings`; false (with the reason printed) on a bad one.
    static bool ReadOptions(const std::map<std::string, std::string>& options, ProveSettings& settings);
};

}  // namespace levels
