#pragma once
// Designs the whole pack, in order, deterministically. With the autoplay's verdicts, a design no
// seed won is never used, and each location is ordered by measured difficulty.
#include <array>
#include <string>
#include <vector>

#include "tools/levels/design/Catalogue.h"
#include "tools/levels/design/Pack.h"
#include "tools/levels/design/Verdicts.h"

namespace levels {

struct PackNotes {
    // What each level is drawn as ("bands", "picture heart"), for the review sheets.
    std::array<std::array<std::string, Pack::Levels>, Pack::Locations> figures;
};

class PackBuilder {
public:
    static bool Design(const Catalogue& catalogue, Pack& pack, PackNotes& notes, std::string& error,
                       const Verdicts* verdicts = nullptr);
    // The normal levels that have no verdict yet, as "location L level N".
    static std::vector<std::string> Unproven(const Pack& pack, const Verdicts& verdicts);
};

}  // namespace levels
