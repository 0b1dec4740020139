#pragma once
// Designs the levels of the pack one after the other: picks a figure for the level's place in
// its location, paints it, adds the specials and items the curve asks for, and keeps only a
// design that passes the level rules and is unlike every level before it.
#include <bitset>
#include <string>
#include <vector>

#include "tools/levels/design/Board.h"
#include "tools/levels/design/Catalogue.h"
#include "tools/levels/design/HazardPlacer.h"
#include "tools/levels/design/Shapes.h"
#include "tools/levels/design/Verdicts.h"

namespace levels {

using LevelMask = std::bitset<Board::Width * Board::Height>;

struct DesignedLevel {
    Board board;
    std::string figure;                  // what the level is drawn as, for the review sheet
    ShapeKind shape = ShapeKind::Count;  // Count for a picture
};

class LevelDesigner {
public:
    static constexpr int LevelsPerLocation = 100;
    static constexpr int Locations = 10;
    // Two levels whose filled cells differ in fewer cells than this look alike.
    static constexpr int MinDifferentCells = 6;

    // With verdicts, a design that the autoplay never won is refused like a broken rule.
    explicit LevelDesigner(const Catalogue& catalogue, const Verdicts* verdicts = nullptr)
        : catalogue(catalogue), verdicts(verdicts) {}

    // Levels must be asked for in order (location 1 level 1 first). False with a reason when
    // no design fits, which is a fault of the designer, not of the data.
    bool Design(int location, int level, DesignedLevel& out, std::string& error);

    static LevelMask MaskOf(const Board& board);
    static std::string BossOf(int location);
    static int PictureSlot(int level);  // index into the theme's pictures, or -1
    // The rating (PackRules::Rating) the curve asks of a level.
    static double TargetRating(int location, int level);

private:
    // The best of the attempts for the plan; with `heldToVerdicts` only designs the autoplay won.
    bool Pick(const LevelPlan& plan, bool heldToVerdicts, DesignedLevel& out);
    bool Attempt(const LevelPlan& plan, int attempt, DesignedLevel& out);
    ShapeKind PickShape(const LevelPlan& plan, Rng& rng) const;
    bool DrawPicture(const LevelPlan& plan, Sketch& sketch, Rng& rng, std::string& figure) const;
    bool LooksNew(const LevelMask& mask) const;
    bool ShowsIntro(const Board& board, const LevelPlan& plan) const;

    const Catalogue& catalogue;
    const Verdicts* verdicts;
    std::vector<LevelMask> earlier;       // the designs the rules picked, level by level
    std::vector<LevelMask> replacements;  // those that took the place of a design never won
    ShapeKind lastShape = ShapeKind::Count;
};

}  // namespace levels
