/*
 * Checks the pack as a whole, after running the single-level rules on each board. Three further
 * passes compare normal levels with each other: no two may look alike, a feature must start on a
 * fairly easy level, and difficulty must rise within and across locations. The last two share one
 * rating computed from the board's templates. All passes append to the same problem list, so one
 * run reports everything.
 */
#include "tools/levels/design/PackRules.h"

#include <algorithm>
#include <set>

#include "tools/levels/design/LevelDesigner.h"
#include "tools/levels/design/LevelRules.h"

namespace levels {
namespace {

std::string Where(int location, int level) {
    return "location " + std::to_string(location) + " level " + std::to_string(level);
}

}  // namespace

std::set<Feature> PackRules::FeaturesOf(const Board& board, const Catalogue& catalogue) {
    std::set<Feature> found;
    for (const std::string& id : board.Cells()) {
        const TemplateInfo* t = id.empty() ? nullptr : catalogue.Find(id);
        if (t && t->feature) found.insert(*t->feature);
    }
    return found;
}

// Adds up hits per id, weighting turrets by half again, plus a surcharge for certain features. A
// turret of 4 hits gives 6; a Blink block of 2 hits gives 4. Steel adds nothing, and unknown ids
// are skipped.
double PackRules::Rating(const Board& board, const Catalogue& catalogue) {
    double rating = 0;
    for (const std::string& id : board.Cells()) {
        const TemplateInfo* t = id.empty() ? nullptr : catalogue.Find(id);
        if (!t || t->isSteel || t->feature == Feature::CrystalBlock) continue;  // treasure is optional
        rating += t->isTurret ? t->hits * 1.5 : t->hits;
        if (t->feature == Feature::Radioactive || t->feature == Feature::Swarm ||
            t->feature == Feature::Lootbox || t->feature == Feature::Glitch)
            rating += 3;
        else if (t->feature == Feature::Gravity || t->feature == Feature::Blink)
            rating += 2;
    }
    return rating;
}

std::vector<std::string> PackRules::Check(const Pack& pack, const Catalogue& catalogue) {
    std::vector<std::string> problems;
    for (int loc = 1; loc <= Pack::Locations; ++loc)
        for (int lvl = 1; lvl <= Pack::Levels; ++lvl) {
            const Board& board = pack.At(loc, lvl);
            for (const std::string& p : LevelRules::Check(board, catalogue, lvl == Pack::Levels))
                problems.push_back(Where(loc, lvl) + ": " + p);
            // The level rules accept any well-formed boss name; this ties the name to its
            // location.
            if (lvl == Pack::Levels && board.boss != LevelDesigner::BossOf(loc))
                problems.push_back(Where(loc, lvl) + ": the boss must be " + LevelDesigner::BossOf(loc));
        }
    CheckUnique(pack, problems);
    CheckIntroductions(pack, catalogue, problems);
    CheckCurve(pack, catalogue, problems);
    return problems;
}

// Compares each normal level with all earlier ones, across locations too. Bosses are left out
// because their empty boards would all match.
void PackRules::CheckUnique(const Pack& pack, std::vector<std::string>& problems) {
    struct Seen {
        LevelMask mask;
        int location, level;
    };
    std::vector<Seen> seen;
    for (int loc = 1; loc <= Pack::Locations; ++loc)
        for (int lvl = 1; lvl < Pack::Levels; ++lvl) {
            const LevelMask mask = LevelDesigner::MaskOf(pack.At(loc, lvl));
            for (const Seen& s : seen)
                if (static_cast<int>((s.mask ^ mask).count()) < LevelDesigner::MinDifferentCells) {
                    problems.push_back(Where(loc, lvl) + " looks like " + Where(s.location, s.level));
                    break;
                }
            // A lookalike is remembered as well, so later levels are also compared with it.
            seen.push_back({mask, loc, lvl});
        }
}

void PackRules::CheckIntroductions(const Pack& pack, const Catalogue& catalogue,
                                   std::vector<std::string>& problems) {
    for (int i = 0; i < FeatureCount; ++i) {
        const auto f = static_cast<Feature>(i);
        // Locations start at 1, so 0 means the feature has not been met yet.
        int firstLoc = 0, firstLvl = 0;
        double firstRating = 0;
        std::vector<double> later;
        for (int loc = 1; loc <= Pack::Locations; ++loc)
            for (int lvl = 1; lvl < Pack::Levels; ++lvl) {
                const Board& board = pack.At(loc, lvl);
                if (!FeaturesOf(board, catalogue).count(f)) continue;
                const double r = Rating(board, catalogue);
                if (!firstLoc) {
                    firstLoc = loc, firstLvl = lvl, firstRating = r;
                } else {
                    later.push_back(r);
                }
            }
        // A feature that is unused, or used on one level only, has nothing to be compared with.
        if (!firstLoc || later.empty()) continue;
        // Only the middle element needs its sorted place. With an even count this takes the upper
        // middle: 10, 20, 30, 40 gives 30.
        std::nth_element(later.begin(), later.begin() + later.size() / 2, later.end());
        const double median = later[later.size() / 2];
        if (firstRating > median)
            problems.push_back(std::string(FeatureName(f)) + " first come on " + Where(firstLoc, firstLvl) +
                               ", which is harder than most levels that use them later");
    }
}

void PackRules::CheckCurve(const Pack& pack, const Catalogue& catalogue, std::vector<std::string>& problems) {
    // Starting from 0 lets the first location pass the comparison with its predecessor.
    double previous = 0;
    for (int loc = 1; loc <= Pack::Locations; ++loc) {
        double first = 0, last = 0, all = 0;
        for (int lvl = 1; lvl < Pack::Levels; ++lvl) {
            const double r = Rating(pack.At(loc, lvl), catalogue);
            all += r;
            // Levels 1 to 33 and 67 to 99 are 33 each, so their sums compare as averages would.
            // The middle third counts only towards the whole.
            if (lvl <= 33) first += r;
            if (lvl >= 67) last += r;
        }
        // Equal sums are a problem too: the last third must be strictly harder.
        if (first >= last)
            problems.push_back("location " + std::to_string(loc) + " does not get harder towards its end");
        // A new location may start gentler than the last one ended, but on the whole it is harder.
        if (all < previous * 0.95)
            problems.push_back("location " + std::to_string(loc) +
                               " is easier on the whole than the one before");
        previous = all;
    }
}

}  // namespace levels
