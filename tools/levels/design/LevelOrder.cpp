#include "tools/levels/design/LevelOrder.h"

#include <array>
#include <optional>
#include <vector>

#include "tools/levels/design/FeatureSchedule.h"
#include "tools/levels/design/PackRules.h"

namespace levels {
namespace {

constexpr int Normal = Pack::Levels - 1;

// The first level at which this level may stand: after the teaching level of every feature it
// uses that this location teaches.
int EarliestSlot(const Board& board, const Catalogue& catalogue, int location) {
    int earliest = 1;
    for (Feature f : PackRules::FeaturesOf(board, catalogue)) {
        const LevelRef intro = FeatureSchedule::Intro(f);
        if (intro.location == location) earliest = std::max(earliest, intro.level + 1);
    }
    return earliest;
}

}  // namespace

void LevelOrder::ByMeasuredDifficulty(Pack& pack, PackNotes& notes, const Catalogue& catalogue,
                                      const Verdicts& verdicts) {
    for (int loc = 1; loc <= Pack::Locations; ++loc) {
        std::array<double, Normal> difficulty{};
        bool measured = true;
        for (int lvl = 1; lvl <= Normal && measured; ++lvl) {
            const Verdict* v = verdicts.Find(pack.At(loc, lvl));
            measured = v != nullptr;
            if (v) difficulty[lvl - 1] = v->Difficulty();
        }
        if (!measured) continue;
        std::array<Board, Normal> boards;
        std::array<std::string, Normal> figures;
        std::vector<int> waiting;  // designed level numbers not yet given a place
        std::array<int, Normal> placed{};
        for (int lvl = 1; lvl <= Normal; ++lvl) {
            if (FeatureSchedule::IntroducedAt(loc, lvl))
                placed[lvl - 1] = lvl;
            else
                waiting.push_back(lvl);
        }
        // Slot by slot, the easiest level allowed there. The designed order allows every level
        // in its own slot, and a level allowed in one slot is allowed in every later one, so a
        // level is always left for each slot.
        for (int slot = 1; slot <= Normal; ++slot) {
            if (placed[slot - 1]) continue;
            std::optional<size_t> pick;
            for (size_t i = 0; i < waiting.size(); ++i) {
                if (EarliestSlot(pack.At(loc, waiting[i]), catalogue, loc) > slot) continue;
                if (!pick || difficulty[waiting[i] - 1] < difficulty[waiting[*pick] - 1]) pick = i;
            }
            if (!pick) pick = 0;  // cannot happen with a schedule-true design; keep the level
            placed[slot - 1] = waiting[*pick];
            waiting.erase(waiting.begin() + static_cast<std::ptrdiff_t>(*pick));
        }
        for (int slot = 1; slot <= Normal; ++slot) {
            boards[slot - 1] = std::move(pack.At(loc, placed[slot - 1]));
            figures[slot - 1] = std::move(notes.figures[loc - 1][placed[slot - 1] - 1]);
        }
        for (int slot = 1; slot <= Normal; ++slot) {
            pack.At(loc, slot) = std::move(boards[slot - 1]);
            notes.figures[loc - 1][slot - 1] = std::move(figures[slot - 1]);
        }
    }
}

}  // namespace levels
