/*
 * Turns plain blocks of a painted board into special blocks and clears room for items that may
 * cover several cells. Specials are drawn by weight from the unlocked features, share a budget and
 * go to the best-scored mirrored spots. Items go to the cheapest footprint, and one that does not
 * fit makes the call fail with the board already changed. Choices draw from the caller's random
 * source, so a change in the order or number of draws changes the boards a seed gives.
 */
#include "tools/levels/design/HazardPlacer.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "tools/levels/design/FeatureSchedule.h"

namespace levels {
namespace {

// The weighted draw walks this order, so reordering it changes the designs. Steel is not in the
// list, which is why IsPlain tests for it by name.
constexpr std::array<Feature, 7> SpecialBlocks{Feature::Tnt,        Feature::Lootbox, Feature::Gravity,
                                               Feature::Blink,      Feature::Swarm,   Feature::Glitch,
                                               Feature::Radioactive};

// A plain coloured block: the only kind a special may replace.
bool IsPlain(const std::string& id) {
    // An empty cell and an item name both fail this prefix test, so specials do not land on them.
    if (id.rfind("block_", 0) != 0 || id == "block_steel") return false;
    for (Feature f : SpecialBlocks)
        if (id == HazardPlacer::TemplateOf(f)) return false;
    return true;
}

// The board names an item only at its anchor, so its other cells look empty. This marks the whole
// footprint: cells (0, 0) and (1, 0) anchored at column 3 mark columns 3 and 4 of that row.
std::array<bool, Board::Width * Board::Height> ItemCells(const Board& board, const Catalogue& catalogue) {
    std::array<bool, Board::Width * Board::Height> covered{};
    for (int y = 0; y < Board::Height; ++y)
        for (int x = 0; x < Board::Width; ++x) {
            const TemplateInfo* t = board.Empty(x, y) ? nullptr : catalogue.Find(board.At(x, y));
            if (!t || !t->isItem) continue;
            for (const auto& [dx, dy] : t->cells)
                if (board.Inside(x + dx, y + dy)) covered[(y + dy) * Board::Width + x + dx] = true;
        }
    return covered;
}

}  // namespace

bool HazardPlacer::IsSpecialBlock(Feature f) {
    return std::find(SpecialBlocks.begin(), SpecialBlocks.end(), f) != SpecialBlocks.end();
}

std::string HazardPlacer::TemplateOf(Feature f) {
    switch (f) {
        case Feature::Steel:
            return "block_steel";
        case Feature::Tnt:
            return "block_tnt";
        case Feature::Lootbox:
            return "block_lootbox";
        case Feature::Gravity:
            return "block_gravity";
        case Feature::Blink:
            return "block_blink";
        case Feature::Swarm:
            return "block_swarm";
        case Feature::Glitch:
            return "block_glitch";
        case Feature::Radioactive:
            return "block_radioactive";
        case Feature::Turret:
            return "item_turel";
        case Feature::Vortex:
            return "item_vortex";
        case Feature::Generator:
            return "item_generator";
        case Feature::CrystalBlock:
            return "item_crystall";
        // The stage features have no template here; the empty name finds nothing in the catalogue.
        default:
            return {};
    }
}

void HazardPlacer::PlaceSpecials(Board& board, const LevelPlan& plan, Rng& rng) {
    if (plan.intro) {
        // A teaching level shows the new thing alone.
        if (IsSpecialBlock(*plan.intro)) PlaceSpecial(board, *plan.intro, 4, rng);
        // Steel, stage and item lessons leave here too, with no specials on the board.
        return;
    }
    std::vector<Feature> open;
    for (Feature f : SpecialBlocks)
        if (FeatureSchedule::Unlocked(f, plan.location, plan.level)) open.push_back(f);
    if (open.empty()) return;
    const double d = plan.tuning.difficulty;
    // Difficulty 0.5 gives 1 + 1 = 2 kinds and 1.0 gives 3. The cap at the number of open features
    // also lets the loop below end, since a feature is chosen at most once.
    const int kinds = std::min<int>(open.size(), 1 + static_cast<int>(d * 2.5));
    std::vector<Feature> chosen;
    while (static_cast<int>(chosen.size()) < kinds) {
        // The features learnt most recently come up most.
        int total = 0;
        std::vector<int> weights;
        for (Feature f : open) {
            const bool taken = std::find(chosen.begin(), chosen.end(), f) != chosen.end();
            // A taken feature weighs 0. Fewer than all are taken while the loop runs, so the total
            // stays above zero for the draw.
            const int w = taken ? 0 : (FeatureSchedule::Age(f, plan.location, plan.level) < 60 ? 3 : 1);
            weights.push_back(w);
            total += w;
        }
        int pick = rng.Below(total);
        // Walks the weights until the pick falls inside one: with 1, 3 and 3, a pick of 4 drops to
        // 3, then to 0, and lands on the third.
        for (std::size_t i = 0; i < open.size(); ++i) {
            if (pick < weights[i]) {
                chosen.push_back(open[i]);
                break;
            }
            pick -= weights[i];
        }
    }
    int budget = plan.tuning.specials;
    for (std::size_t i = 0; i < chosen.size(); ++i) {
        const Feature f = chosen[i];
        // Divides what is left by the kinds left, so whatever a capped feature does not use passes
        // to the later ones. A budget of 8 over three kinds gives 2, 3 and 3 when no cap bites.
        const int share = budget / static_cast<int>(chosen.size() - i);
        // A young feature stays sparse while the player gets used to it.
        const int cap = 2 + FeatureSchedule::Age(f, plan.location, plan.level) / 4;
        // Four levels after its introduction a feature is capped at 2 + 1 = 3 blocks. The lower
        // bound of 1 keeps a chosen kind on the board even when its share rounds to 0.
        const int count = std::max(1, std::min(share, cap));
        PlaceSpecial(board, f, count, rng);
        budget -= count;
    }
}

void HazardPlacer::PlaceSpecial(Board& board, Feature f, int count, Rng& rng) {
    struct Spot {
        int x, y;
        double score;
    };
    // Spots are taken from the left half up to the middle, and both the cell and its mirror must
    // be plain, so a swap cannot break the symmetry. With too few spots, fewer blocks than asked
    // are placed.
    std::vector<Spot> spots;
    constexpr int Mid = Board::Width / 2;
    for (int y = 0; y < Board::FirstFreeRow; ++y)
        for (int x = 0; x <= Mid; ++x) {
            if (!IsPlain(board.At(x, y)) || !IsPlain(board.At(Board::Width - 1 - x, y))) continue;
            const bool freeBelow = y + 2 < Board::Height && board.Empty(x, y + 1) && board.Empty(x, y + 2);
            // The random part varies the choice between equal cells; the feature's own term then
            // tilts it.
            double score = rng.Unit();
            switch (f) {
                case Feature::Radioactive:
                    if (!freeBelow) continue;  // it only drips onto free cells
                    score += y * 0.1;
                    break;
                case Feature::Tnt: {
                    // Counts the block itself as well, which adds the same 0.4 to each spot and
                    // leaves the ranking alone.
                    int around = 0;
                    for (int dy = -1; dy <= 1; ++dy)
                        for (int dx = -1; dx <= 1; ++dx)
                            if (board.Inside(x + dx, y + dy) && !board.Empty(x + dx, y + dy)) ++around;
                    score += around * 0.4;  // blasts are worth most in a crowd
                    break;
                }
                // Rows count downwards, so gravity blocks lean to the bottom of the figure, swarm
                // blocks to the top and blinking ones to the sides.
                case Feature::Gravity:
                    score += y * 0.3;
                    break;
                case Feature::Swarm:
                    score -= y * 0.3;
                    break;
                case Feature::Blink:
                    score += (Mid - x) * 0.1;
                    break;
                default:
                    break;
            }
            spots.push_back({x, y, score});
        }
    std::sort(spots.begin(), spots.end(), [](const Spot& a, const Spot& b) { return a.score > b.score; });
    const std::string id = TemplateOf(f);
    for (const Spot& s : spots) {
        if (count <= 0) break;
        // Tested again because an earlier swap may have changed this cell.
        if (!IsPlain(board.At(s.x, s.y))) continue;
        board.Set(s.x, s.y, id);
        board.Set(Board::Width - 1 - s.x, s.y, id);
        // On a board of odd width the middle column is its own mirror and counts once. Elsewhere
        // two blocks are written, so an odd count can be exceeded by one.
        count -= s.x == Mid ? 1 : 2;
    }
}

bool HazardPlacer::PlaceItems(Board& board, const LevelPlan& plan, const Catalogue& catalogue, Rng& rng) {
    struct Want {
        Feature feature;
        bool pair;
    };
    std::vector<Want> wants;
    const double d = plan.tuning.difficulty;
    if (plan.intro) {
        switch (*plan.intro) {
            case Feature::Turret:
                wants.push_back({Feature::Turret, true});
                break;
            case Feature::Vortex:
                wants.push_back({Feature::Vortex, false});
                break;
            case Feature::Generator:
                wants.push_back({Feature::Generator, false});
                break;
            case Feature::CrystalBlock:
                wants.push_back({Feature::CrystalBlock, false});
                // The single crystal is placed first and claims the middle; the pair then has to
                // fit around it.
                wants.push_back({Feature::CrystalBlock, true});
                break;
            default:
                break;
        }
    } else {
        const auto open = [&](Feature f) { return FeatureSchedule::Unlocked(f, plan.location, plan.level); };
        // A locked feature makes no draw, because the test stops before the random call. At
        // difficulty 1 an unlocked turret has a chance of 0.35.
        if (open(Feature::Turret) && rng.Chance(0.1 + 0.25 * d))
            wants.push_back({Feature::Turret, plan.tuning.turretPairs > 1 || rng.Chance(0.5)});
        if (open(Feature::Vortex) && rng.Chance(0.08 + 0.17 * d)) wants.push_back({Feature::Vortex, false});
        if (open(Feature::Generator) && rng.Chance(0.06 + 0.14 * d))
            wants.push_back({Feature::Generator, false});
        if (open(Feature::CrystalBlock) && rng.Chance(0.1))
            wants.push_back({Feature::CrystalBlock, rng.Chance(0.4)});
        // Trimming drops from the end, so turrets take precedence over vortices, then generators,
        // then crystals. A pair counts as one wish.
        if (wants.size() > (d > 0.9 ? 2u : 1u)) wants.resize(d > 0.9 ? 2 : 1);
    }
    for (const Want& w : wants) {
        // A template absent from the catalogue fails the board just like an item without room.
        const TemplateInfo* item = catalogue.Find(TemplateOf(w.feature));
        if (!item || !PlaceItem(board, *item, w.pair, catalogue, rng)) return false;
    }
    return true;
}

bool HazardPlacer::PlaceItem(Board& board, const TemplateInfo& item, bool pair, const Catalogue& catalogue,
                             Rng& rng) {
    // The footprint's size comes from the largest offsets, so cells are expected to lie right of
    // and below the anchor: (0, 0) and (1, 0) give 2 by 1.
    int fw = 1, fh = 1;
    for (const auto& [dx, dy] : item.cells) {
        fw = std::max(fw, dx + 1);
        fh = std::max(fh, dy + 1);
    }
    // Taken afresh for each item, so one placed earlier in the same call is already marked.
    const auto taken = ItemCells(board, catalogue);
    // Cost of putting the item at (x, y): blocks it replaces; -1 when another item is there.
    const auto cost = [&](int x, int y) {
        int filled = 0;
        for (const auto& [dx, dy] : item.cells) {
            const int cx = x + dx, cy = y + dy;
            if (!board.Inside(cx, cy) || cy >= Board::FirstFreeRow || taken[cy * Board::Width + cx])
                return -1;
            if (!board.Empty(cx, cy)) ++filled;
        }
        return filled;
    };
    struct Spot {
        int x, y;
        double score;
    };
    std::vector<Spot> spots;
    constexpr double Mid = (Board::Width - 1) / 2.0;
    for (int y = 0; y + fh <= Board::FirstFreeRow; ++y)
        for (int x = 0; x + fw <= Board::Width; ++x) {
            // The twin's left column: width 2 at column 1 covers columns 1 and 2, and the twin
            // starts 3 columns before the right edge.
            const int mirror = Board::Width - fw - x;
            const int c = cost(x, y);
            if (c < 0) continue;
            // One replaced block costs as much as two rows further down, so items prefer high,
            // empty places.
            double score = -c * 3.0 - y * 1.5 + rng.Unit();
            if (pair) {
                if (x + fw > mirror) continue;  // the left one of a pair, apart from its twin
                const int c2 = cost(mirror, y);
                if (c2 < 0) continue;
                score -= c2 * 3.0;
            } else {
                score -= std::abs(x + (fw - 1) / 2.0 - Mid) * 2.0;  // a single item sits in the middle
            }
            spots.push_back({x, y, score});
        }
    if (spots.empty()) return false;
    const Spot best = *std::max_element(spots.begin(), spots.end(),
                                        [](const Spot& a, const Spot& b) { return a.score < b.score; });
    // Clears the footprint before naming the anchor; the anchor is one of those cells, so the
    // reverse order would erase the name.
    const auto put = [&](int x, int y) {
        for (const auto& [dx, dy] : item.cells) board.Set(x + dx, y + dy, {});
        board.Set(x, y, item.name);
    };
    put(best.x, best.y);
    // The twin is moved, not flipped. It cannot overlap the first, as the scan skipped spots where
    // the two would meet.
    if (pair) put(Board::Width - fw - best.x, best.y);
    return true;
}

}  // namespace levels
