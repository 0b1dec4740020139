/*
 * Turns a finished sketch into a board of block names, in two stages. Paint first settles the hits
 * of each role and picks one tough letter for pictures, then walks the cells and puts a colour and
 * a hit count together through BlockName. It takes two numbers from the Rng before the walk,
 * whatever the sketch holds, so the drawing does not affect later draws from the same generator.
 */
#include "tools/levels/design/Painter.h"

#include <algorithm>
#include <array>
#include <string>

namespace levels {

// One hit adds no suffix: a colour called red gives block_red for 1 hit and block_red_hp3 for 3.
std::string Painter::BlockName(char colourLetter, int hits) {
    std::string name = "block_" + std::string(LocationTheme::ColourName(colourLetter));
    if (hits > 1) name += "_hp" + std::to_string(hits);
    return name;
}

Board Painter::Paint(const Sketch& sketch, const LocationTheme& theme, const Tuning& tuning, int maxHits,
                     bool steel, Rng& rng) {
    const int base = std::min(tuning.baseHits, maxHits);
    // maxHits must be at least 1, because std::clamp needs its lower bound to be no higher than
    // its upper one.
    const auto clampHits = [&](int h) { return std::clamp(h, 1, maxHits); };
    // Hits per role, fixed for the level.
    const int hitsA = base;
    // At difficulty 0.5 the chance of an extra hit is 0.25 + 0.15 = 0.4. With maxHits equal to
    // base the clamp takes the extra hit away again.
    const int hitsB = clampHits(base + (rng.Chance(0.25 + 0.3 * tuning.difficulty) ? 1 : 0));
    const int hitsC = base;
    // A set accentHits wins over the curve. Without it, base 2 gives 3, or 4 above difficulty
    // 0.75, before the clamp.
    const int hitsD = tuning.accentHits > 0 ? clampHits(tuning.accentHits)
                                            : clampHits(base + 1 + (tuning.difficulty > 0.75 ? 1 : 0));
    // Pictures: one of their colours is the tough one.
    static constexpr std::string_view letters = "ROYGCBPK";
    // A picture without this letter simply gets no tough colour.
    const char toughLetter = letters[rng.Below(static_cast<int>(letters.size()))];

    Board board;
    for (int y = 0; y < Sketch::H; ++y)
        for (int x = 0; x < Sketch::W; ++x) {
            const char role = sketch.At(x, y);
            switch (role) {
                case '.':
                    break;
                case 'a':
                    board.Set(x, y, BlockName(theme.palette[0], hitsA));
                    break;
                case 'b':
                    board.Set(x, y, BlockName(theme.palette[1], hitsB));
                    break;
                case 'c':
                    board.Set(x, y, BlockName(theme.palette[2], hitsC));
                    break;
                case 'd':
                    board.Set(x, y, BlockName(theme.palette[3], hitsD));
                    break;
                case '#':
                    board.Set(x, y, steel ? "block_steel" : BlockName(theme.palette[3], hitsD));
                    break;
                default:
                    // A role without a colour name leaves its cell empty.
                    if (!LocationTheme::ColourName(role).empty())
                        board.Set(x, y, BlockName(role, role == toughLetter ? clampHits(base + 1) : base));
                    break;
            }
        }
    return board;
}

}  // namespace levels
