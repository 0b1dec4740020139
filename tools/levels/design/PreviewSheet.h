#pragma once
// A review sheet: all hundred levels of one location drawn small on one PNG, ten to a row,
// with the level number and what it is drawn as. Colours follow the block's colour; hit
// points show as darker faces and pips, steel is grey, specials and items carry a letter.
#include <string>

#include "tools/levels/design/Catalogue.h"
#include "tools/levels/design/Pack.h"
#include "tools/levels/design/PackBuilder.h"

namespace levels {

class PreviewSheet {
public:
    // `notes` may be null (a pack read from a file has none).
    static bool Write(const Pack& pack, const PackNotes* notes, const Catalogue& catalogue, int location,
                      const std::string& pngPath, std::string& error);
};

}  // namespace levels
