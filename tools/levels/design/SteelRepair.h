#pragma once
// Opens steel that seals blocks in or buries them at the end of a one-cell channel: a steel
// cell between such a cell and the ball's side becomes a breakable block (with its mirror, to
// keep the figure), until every block is in the ball's reach.
#include <string>

#include "tools/levels/design/Board.h"
#include "tools/levels/design/Catalogue.h"

namespace levels {

class SteelRepair {
public:
    // Returns the number of steel cells opened; `replacement` is the block put in their place.
    static int OpenSealed(Board& board, const Catalogue& catalogue, const std::string& replacement);
};

}  // namespace levels
