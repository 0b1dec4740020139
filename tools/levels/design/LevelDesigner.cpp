/*
 * Designs a level by trying seeded candidates until one keeps the rules and rates near the target
 * from the difficulty curve. An attempt draws a picture or shape, paints it, adds specials and
 * items, opens sealed steel and then checks the result. Accepted boards leave their masks and last
 * shape behind for later calls, so the same pack comes out only when levels are designed in the
 * same order. The last level of a location skips the search and just names a boss.
 */
#include "tools/levels/design/LevelDesigner.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "tools/levels/design/DifficultyCurve.h"
#include "tools/levels/design/FeatureSchedule.h"
#include "tools/levels/design/LevelRules.h"
#include "tools/levels/design/LocationTheme.h"
#include "tools/levels/design/PackRules.h"
#include "tools/levels/design/Painter.h"
#include "tools/levels/design/Pictures.h"
#include "tools/levels/design/SteelRepair.h"

namespace levels {
namespace {

constexpr int MaxAttempts = 60;

bool IsStageFeature(Feature f) {
    return f == Feature::Stages2 || f == Feature::Stages3 || f == Feature::Stages4;
}

}  // namespace

// Difficulty 0 gives 25 and difficulty 1 gives 245; the power above 1 makes the climb steeper
// towards the end.
double LevelDesigner::TargetRating(int location, int level) {
    // From about 25 hits on the first level to about 310 at the end of the last location.
    return 25.0 + 220.0 * std::pow(DifficultyCurve::At(location, level), 1.2);
}

std::string LevelDesigner::BossOf(int location) {
    // The tenth boss's final form, boss_11, takes over inside the fight.
    return location < 10 ? "boss_0" + std::to_string(location) : "boss_" + std::to_string(location);
}

// The index picks from the theme's picture list: level 12 is slot 1, and a level not listed gives
// -1.
int LevelDesigner::PictureSlot(int level) {
    static constexpr std::array<int, 7> slots{4, 12, 23, 35, 57, 73, 88};
    const auto it = std::find(slots.begin(), slots.end(), level);
    return it == slots.end() ? -1 : static_cast<int>(it - slots.begin());
}

// Records which cells are filled and not with what, so two boards that differ just in colours have
// the same mask. An item fills only its anchor here.
LevelMask LevelDesigner::MaskOf(const Board& board) {
    LevelMask mask;
    for (std::size_t i = 0; i < board.Cells().size(); ++i) mask[i] = !board.Cells()[i].empty();
    return mask;
}

// The exclusive-or leaves a bit for each cell filled in one mask and empty in the other; too few
// such bits means the figures look alike.
bool LevelDesigner::LooksNew(const LevelMask& mask) const {
    const auto alike = [&](const LevelMask& m) {
        return static_cast<int>((m ^ mask).count()) < MinDifferentCells;
    };
    return std::none_of(earlier.begin(), earlier.end(), alike) &&
           std::none_of(replacements.begin(), replacements.end(), alike);
}

bool LevelDesigner::Design(int location, int level, DesignedLevel& out, std::string& error) {
    // Boss levels leave the masks and the last shape untouched, so they do not influence later
    // designs.
    if (level == LevelsPerLocation) {
        out = {};
        out.board.boss = BossOf(location);
        out.figure = "boss " + out.board.boss;
        return true;
    }
    LevelPlan plan;
    plan.location = location;
    plan.level = level;
    plan.intro = FeatureSchedule::IntroducedAt(location, level);
    // The design the rules and the curve pick. The levels after it are designed as if it stood,
    // even when the autoplay never won it and another takes its place: a refused level then
    // changes only itself, and every later design (and its verdict) stays as it was.
    if (!Pick(plan, false, out)) {
        error = "no design for location " + std::to_string(location) + " level " + std::to_string(level) +
                " passed the rules in " + std::to_string(MaxAttempts) + " attempts";
        return false;
    }
    earlier.push_back(MaskOf(out.board));
    lastShape = out.shape;
    if (!verdicts || !verdicts->Refuses(out.board)) return true;
    // The refused design is already among the earlier masks and its shape is the last one, so this
    // second search also steers away from both.
    if (!Pick(plan, true, out)) {
        error = "every design for location " + std::to_string(location) + " level " + std::to_string(level) +
                " that passed the rules in " + std::to_string(MaxAttempts * 4) +
                " attempts was never won by the autoplay";
        return false;
    }
    replacements.push_back(MaskOf(out.board));
    return true;
}

// On failure, out keeps what it held before. Holding to verdicts needs verdicts to be set, which
// Design checks first.
bool LevelDesigner::Pick(const LevelPlan& plan, bool heldToVerdicts, DesignedLevel& out) {
    // Of the designs that keep the rules, the first near the curve's target wins; failing that,
    // the nearest. Pictures are shown as drawn.
    const double target = TargetRating(plan.location, plan.level) * (plan.intro ? 0.7 : 1.0);
    bool found = false;
    double bestMiss = 0;
    // A level the autoplay could not win looks further for one it can.
    const int attempts = heldToVerdicts ? MaxAttempts * 4 : MaxAttempts;
    for (int attempt = 0; attempt < attempts; ++attempt) {
        DesignedLevel candidate;
        if (!Attempt(plan, attempt, candidate)) continue;
        if (heldToVerdicts && verdicts->Refuses(candidate.board)) continue;
        const double rating = PackRules::Rating(candidate.board, catalogue);
        const double miss = std::abs(rating - target);
        // Read before the move below, which may empty the candidate's strings.
        const bool picture = candidate.figure.rfind("picture", 0) == 0;
        if (!found || miss < bestMiss) {
            out = std::move(candidate);
            bestMiss = miss;
            found = true;
        }
        // A target of 25 accepts a miss of up to 12.25, and 245 one of up to 67.25. The first
        // candidate inside the band beats the earlier ones, so out already holds it. Pictures are
        // tried before shapes, so a passing picture is the first find and is kept whatever its
        // rating.
        if (picture || miss <= 0.25 * target + 6) break;
    }
    return found;
}

// The seed depends only on location, level and attempt, so an attempt gives the same draws
// whatever ran before it. Level 99 adds 783,981, less than one location step, and attempts stay
// below one level step, so seeds do not collide.
bool LevelDesigner::Attempt(const LevelPlan& basePlan, int attempt, DesignedLevel& out) {
    Rng rng(Rng::Hash("tessaron-levels") ^
            (basePlan.location * 1000003ull + basePlan.level * 7919ull + attempt));
    LevelPlan plan = basePlan;
    const int maxHits = FeatureSchedule::MaxHits(plan.location, plan.level);
    plan.tuning = DifficultyCurve::TuningFor(plan.location, plan.level, maxHits, rng);
    if (plan.intro) {
        // A teaching level is one of the easiest of its stretch.
        plan.tuning.rows = std::min(plan.tuning.rows, 6);
        plan.tuning.baseHits = 1;
        // With the plain blocks at one hit, the accents alone carry the new stage: the three-hit
        // lesson has maxHits 3 and gets accents of 3.
        if (IsStageFeature(*plan.intro)) plan.tuning.accentHits = maxHits;
    }
    const LocationTheme& theme = LocationTheme::Of(plan.location);
    const bool steel = FeatureSchedule::Unlocked(Feature::Steel, plan.location, plan.level);

    Sketch sketch;
    const int slot = PictureSlot(plan.level);
    // The first 30 attempts go to the picture; if none passes, the level falls back to a shape.
    if (slot >= 0 && attempt < MaxAttempts / 2 && !plan.intro) {
        if (!DrawPicture(plan, sketch, rng, out.figure)) return false;
    } else {
        ShapeKind kind = PickShape(plan, rng);
        // PickShape gives steel figures no weight on a teaching level, so the steel lesson sets
        // its own, switching between two by attempt.
        if (plan.intro == Feature::Steel) kind = attempt % 2 ? ShapeKind::Corridors : ShapeKind::Fortress;
        ShapeSpec spec;
        spec.variant = rng.Below(8);
        spec.rows = plan.tuning.rows;
        spec.top =
            std::clamp(rng.Range(0, 2) + (kind == ShapeKind::Fortress ? 1 : 0), 0, Sketch::H - spec.rows);
        // If the rows fill the whole sketch, the clamp has put top at 0; a fortress is moved down
        // to 1 and the next line trims a row to fit.
        if (kind == ShapeKind::Fortress) spec.top = std::max(spec.top, 1);
        spec.rows = std::min(spec.rows, Sketch::H - spec.top);
        DrawShape(kind, sketch, rng, spec);
        out.figure = std::string(ShapeName(kind));
        out.shape = kind;
    }

    Board board = Painter::Paint(sketch, theme, plan.tuning, maxHits, steel, rng);
    board.crystall = true;
    // Specials go in before items, and items may wipe some of them out. The repair comes last so
    // that it sees the pieces in their final places.
    HazardPlacer::PlaceSpecials(board, plan, rng);
    if (!HazardPlacer::PlaceItems(board, plan, catalogue, rng)) return false;
    SteelRepair::OpenSealed(board, catalogue, Painter::BlockName(theme.palette[3], std::min(2, maxHits)));

    if (!LevelRules::Check(board, catalogue, false).empty()) return false;
    // The lesson can be lost when no spot suited it or an item replaced it, so the finished board
    // is searched for it.
    if (plan.intro && !ShowsIntro(board, plan)) return false;
    if (!LooksNew(MaskOf(board))) return false;
    out.board = std::move(board);
    return true;
}

ShapeKind LevelDesigner::PickShape(const LevelPlan& plan, Rng& rng) const {
    const LocationTheme& theme = LocationTheme::Of(plan.location);
    const bool steel = FeatureSchedule::Unlocked(Feature::Steel, plan.location, plan.level);
    static constexpr std::array<ShapeKind, 6> gentle{ShapeKind::Bands,   ShapeKind::Pyramid,
                                                     ShapeKind::Disc,    ShapeKind::Checker,
                                                     ShapeKind::Diamond, ShapeKind::Frame};
    std::vector<std::pair<ShapeKind, double>> weights;
    for (int i = 0; i < ShapeKindCount; ++i) {
        const auto kind = static_cast<ShapeKind>(i);
        double w = 1.0;
        if (std::find(theme.favourites.begin(), theme.favourites.end(), kind) != theme.favourites.end())
            w = 4.0;
        // At a steel chance of 0.3 a favourite steel figure weighs 4 * 0.3 * 3 = 3.6 and another
        // one 0.9.
        if (ShapeUsesSteel(kind)) w = steel && !plan.intro ? w * plan.tuning.steelShapeChance * 3 : 0.0;
        if (plan.intro || (plan.location == 1 && plan.level <= 10))
            if (std::find(gentle.begin(), gentle.end(), kind) == gentle.end()) w = 0.0;
        // The test for a positive weight keeps a figure ruled out above from coming back at 0.5.
        if (w > 0 && (kind == ShapeKind::Mosaic || kind == ShapeKind::Islands))
            w = 0.5;                     // loose figures, now and then
        if (kind == lastShape) w = 0.0;  // never the same figure twice in a row
        if (w > 0) weights.emplace_back(kind, w);
    }
    double total = 0;
    for (const auto& [k, w] : weights) total += w;
    double pick = rng.Unit() * total;
    for (const auto& [k, w] : weights) {
        if (pick < w) return k;
        pick -= w;
    }
    // Reached when rounding leaves the pick just past the last weight. The list must not be empty,
    // so at least one kind has to keep a weight.
    return weights.back().first;
}

bool LevelDesigner::DrawPicture(const LevelPlan& plan, Sketch& sketch, Rng& rng, std::string& figure) const {
    const LocationTheme& theme = LocationTheme::Of(plan.location);
    const int slot = PictureSlot(plan.level);
    // A theme may have fewer pictures than there are slots; the attempt then fails and a later one
    // draws a shape.
    if (slot < 0 || slot >= static_cast<int>(theme.pictures.size())) return false;
    const Picture* picture = FindPicture(theme.pictures[slot]);
    if (!picture) return false;
    // A picture seen in an earlier location comes back framed differently.
    int seen = 0;
    for (int l = 1; l < plan.location; ++l) {
        const auto& p = LocationTheme::Of(l).pictures;
        seen += static_cast<int>(std::count(p.begin(), p.end(), picture->name));
    }
    const int height = static_cast<int>(picture->rows.size());
    // A returning picture keeps two rows free below it, one empty and one for the ground line. At
    // the lowest top allowed, the line falls on the sketch's last row.
    const int top = std::clamp(1 + rng.Below(2), 0, Sketch::H - height - (seen ? 2 : 0));
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < Sketch::W && x < static_cast<int>(picture->rows[y].size()); ++x)
            if (picture->rows[y][x] != '.') sketch.Set(x, top + y, picture->rows[y][x]);
    figure = "picture " + std::string(picture->name);
    if (seen) {
        // A ground line under it, with a gap for the ball.
        for (int x = 0; x < Sketch::W; ++x)
            if (std::abs(x - Sketch::W / 2) > 1) sketch.Set(x, top + height + 1, x % 2 ? 'a' : 'b');
        figure += " on a ground line";
    }
    return true;
}

bool LevelDesigner::ShowsIntro(const Board& board, const LevelPlan& plan) const {
    for (const std::string& id : board.Cells()) {
        const TemplateInfo* t = id.empty() ? nullptr : catalogue.Find(id);
        // Both sides are optional, so plan.intro must be set; otherwise a template without a
        // feature would match.
        if (t && t->feature == plan.intro) return true;
    }
    return false;
}

}  // namespace levels
