#pragma once
// Designs the whole pack, in order, deterministically.
#include <array>
#include <string>

#include "tools/levels/design/Catalogue.h"
#include "tools/levels/design/Pack.h"

namespace levels {

struct PackNotes {
    // What each level is drawn as ("bands", "picture heart"), for the review sheets.
    std::array<std::array<std::string, Pack::Levels>, Pack::Locations> figures;
};

class PackBuilder {
public:
    static bool Design(const Catalogue& catalogue, Pack& pack, PackNotes& notes, std::string& error);
};

}  // namespace levels
