#pragma once
// Turns a sketch into templates: each role gets a colour from the theme and a number of hits
// from the curve, the same for the whole level, so the player can read the board.
#include "tools/levels/design/Board.h"
#include "tools/levels/design/DifficultyCurve.h"
#include "tools/levels/design/LocationTheme.h"
#include "tools/levels/design/Rng.h"
#include "tools/levels/design/Sketch.h"

namespace levels {

class Painter {
public:
    static std::string BlockName(char colourLetter, int hits);
    // `steel`: '#' becomes steel; otherwise a tough accent block.
    static Board Paint(const Sketch& sketch, const LocationTheme& theme, const Tuning& tuning, int maxHits,
                       bool steel, Rng& rng);
};

}  // namespace levels
