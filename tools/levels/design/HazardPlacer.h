#pragma once
// Puts special blocks and items into a painted board, mirrored so the figure stays symmetric.
#include <optional>
#include <string>
#include <vector>

#include "tools/levels/design/Board.h"
#include "tools/levels/design/Catalogue.h"
#include "tools/levels/design/DifficultyCurve.h"
#include "tools/levels/design/Feature.h"
#include "tools/levels/design/Rng.h"

namespace levels {

struct LevelPlan {
    int location = 1;
    int level = 1;
    Tuning tuning;
    std::optional<Feature> intro;  // the feature this level teaches
};

class HazardPlacer {
public:
    static bool IsSpecialBlock(Feature f);
    static std::string TemplateOf(Feature f);

    static void PlaceSpecials(Board& board, const LevelPlan& plan, Rng& rng);
    // Items go where their cells are free, or replace blocks there. False when one did not fit.
    static bool PlaceItems(Board& board, const LevelPlan& plan, const Catalogue& catalogue, Rng& rng);

private:
    static void PlaceSpecial(Board& board, Feature f, int count, Rng& rng);
    static bool PlaceItem(Board& board, const TemplateInfo& item, bool pair, const Catalogue& catalogue,
                          Rng& rng);
};

}  // namespace levels
