/*
 * Draws the basic patterns of a level into a sketch, one function per kind, inside the rows that
 * start at sp.top and number sp.rows. DrawShape picks the function and passes any kind without a
 * case here to DrawStructure. The functions write the roles a to d, leaving colours and hits to be
 * chosen later. sp.variant selects a form of each pattern, mostly through its remainder, and the
 * functions that leave their Rng unnamed give the same drawing for the same spec.
 */
#include "tools/levels/design/Shapes.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>

namespace levels {
namespace {

constexpr int Mid = Sketch::W / 2;

// Repeats a, b, c, a, b, d, so d turns up once in six: Band(8) reads index 2 and gives c. The
// index must not be negative.
char Band(int i) { return "abcabd"[i % 6]; }

void Bands(Sketch& s, Rng& rng, const ShapeSpec& sp) {
    // Each band of one or two rows has its own gap pattern.
    static constexpr std::array<std::string_view, 8> patterns{"aaaaaaaaaaa", "aaaa...aaaa", "a.a.a.a.a.a",
                                                              "aa.aa.aa.aa", "aaa.aaa.aaa", ".aaaaaaaaa.",
                                                              "aaaaa.aaaaa", "..aaaaaaa.."};
    // The patterns are eleven characters long and are read up to Sketch::W, so a wider sketch
    // would need longer ones.
    int y = sp.top, band = 0;
    while (y < sp.top + sp.rows) {
        const std::string_view p = patterns[rng.Below(patterns.size())];
        const int height = rng.Range(1, 2);
        for (int k = 0; k < height && y < sp.top + sp.rows; ++k, ++y)
            for (int x = 0; x < Sketch::W; ++x)
                if (p[x] != '.') s.Set(x, y, Band(band));
        ++band;
        // The last row is never skipped: with four rows from 0, a band ending at row 2 moves y to
        // 3, which still gets a band.
        if (sp.variant % 2 && y < sp.top + sp.rows - 1) ++y;  // an empty row between the bands
    }
}

void Pyramid(Sketch& s, Rng&, const ShapeSpec& sp) {
    const bool inverted = sp.variant % 2;
    for (int i = 0; i < sp.rows; ++i) {
        const int step = inverted ? sp.rows - 1 - i : i;
        // Rounds the half width up, so the slope runs from one cell to the full width. Four rows
        // with Mid 5 give halves 0, 2, 4, 5, which is 1, 5, 9 and 11 cells. A single row is drawn
        // at full width and avoids the division by zero.
        const int half = sp.rows > 1 ? (step * Mid + (sp.rows - 2)) / (sp.rows - 1) : Mid;
        for (int x = Mid - half; x <= Mid + half; ++x) s.Set(x, sp.top + i, Band(i / 2));
    }
}

void Diamond(Sketch& s, Rng&, const ShapeSpec& sp) {
    const double mid = (sp.rows - 1) / 2.0;
    const bool hollow = sp.variant % 2;
    for (int i = 0; i < sp.rows; ++i) {
        // Dividing by mid + 1 keeps the first and last rows from shrinking to nothing. Five rows
        // with Mid 5 give halves 2, 3, 5, 3, 2.
        const int half = static_cast<int>(std::lround(Mid * (1.0 - std::abs(i - mid) / (mid + 1))));
        for (int x = Mid - half; x <= Mid + half; ++x) {
            // The edge is two cells thick on each side, and this is all that a hollow diamond
            // keeps.
            const bool edge = std::abs(x - Mid) >= half - 1;
            if (!hollow || edge) s.Set(x, sp.top + i, edge ? 'a' : (std::abs(x - Mid) < 2 ? 'd' : 'b'));
        }
    }
}

// Distance from the middle in units of the radii, measured on the board (cells are wide).
double Radius(int x, int y, const ShapeSpec& sp) {
    const double cy = sp.top + (sp.rows - 1) / 2.0;
    // The extra half cell lets the outermost columns in: with Mid 5, x = 0 lies at 5 / 5.5, about
    // 0.91, in the middle row.
    const double rx = Mid + 0.5, ry = sp.rows / 2.0;
    const double dx = (x - Mid) / rx, dy = (y - cy) / ry;
    return std::sqrt(dx * dx + dy * dy);
}

void Disc(Sketch& s, Rng&, const ShapeSpec& sp) {
    for (int y = sp.top; y < sp.top + sp.rows; ++y)
        for (int x = 0; x < Sketch::W; ++x) {
            const double r = Radius(x, y, sp);
            // With an odd number of rows and Mid 5, the middle row comes out as aabbdddbbaa.
            if (r <= 1.0) s.Set(x, y, r < 0.35 ? 'd' : (r < 0.7 ? 'b' : 'a'));
        }
}

void Ring(Sketch& s, Rng&, const ShapeSpec& sp) {
    const bool withCore = sp.variant % 2;
    for (int y = sp.top; y < sp.top + sp.rows; ++y)
        for (int x = 0; x < Sketch::W; ++x) {
            const double r = Radius(x, y, sp);
            // The gap between 0.3 and 0.62 stays empty. The middle row of an odd-sized ring with a
            // core reads ab..ddd..ba.
            if (r <= 1.0 && r >= 0.62)
                s.Set(x, y, r > 0.85 ? 'a' : 'b');
            else if (withCore && r < 0.3)
                s.Set(x, y, 'd');
        }
}

void Checker(Sketch& s, Rng&, const ShapeSpec& sp) {
    const int width = 1 + sp.variant % 2;  // single cells or two-cell tiles
    for (int y = sp.top; y < sp.top + sp.rows; ++y)
        for (int x = 0; x <= Mid; ++x)
            if (((Mid - x) / width + y) % 2 == 0) s.SetMirrored(x, y, Band(y - sp.top));
}

void Skyline(Sketch& s, Rng& rng, const ShapeSpec& sp) {
    const int bottom = sp.top + sp.rows - 1;
    for (int x = sp.variant % 2; x <= Mid; x += 2) {
        // Needs at least two rows, or the range would be empty. Nine rows give heights from 3 to
        // 9, and the top cell of every tower is a d.
        const int height = rng.Range(std::max(2, sp.rows / 3), sp.rows);
        for (int k = 0; k < height; ++k) s.SetMirrored(x, bottom - k, k == height - 1 ? 'd' : Band(x / 2));
    }
}

void Chevrons(Sketch& s, Rng&, const ShapeSpec& sp) {
    const bool up = sp.variant % 2;
    // Variants 0 and 1 drop one row per column, variants 2 and 3 one row per two columns.
    const int slope = 1 + (sp.variant / 2) % 2;
    for (int start = 0, band = 0; start < sp.rows; start += 3, ++band)
        for (int x = 0; x < Sketch::W; ++x) {
            const int off = std::abs(x - Mid) / slope;
            // Rows count downwards, so with `up` set the middle is the lowest point and the sides
            // are the highest; otherwise it is the other way round.
            const int y = sp.top + start + (up ? (Mid / slope - off) : off);
            if (y < sp.top + sp.rows) {
                s.Set(x, y, Band(band));
                // Two rows of every three are filled, which leaves one empty row between chevrons.
                if (start + 1 < sp.rows && y + 1 < sp.top + sp.rows) s.Set(x, y + 1, Band(band));
            }
        }
}

void Waves(Sketch& s, Rng&, const ShapeSpec& sp) {
    const double freq = 0.7 + 0.25 * (sp.variant % 3);
    for (int band = 0; band * 4 < sp.rows; ++band)
        for (int x = 0; x < Sketch::W; ++x) {
            // The rounded wave moves by 0 to 2 rows and is two cells thick, so it stays within the
            // four rows of its band and cannot run into the next. Using the distance from Mid
            // makes both sides alike.
            const int y =
                sp.top + band * 4 + static_cast<int>(std::lround(1.0 + std::cos(std::abs(x - Mid) * freq)));
            for (int k = 0; k < 2; ++k)
                if (y + k < sp.top + sp.rows) s.Set(x, y + k, Band(band));
        }
}

void Cross(Sketch& s, Rng&, const ShapeSpec& sp) {
    const int cy = sp.top + sp.rows / 2;
    if (sp.variant % 2 == 0) {  // a plus sign
        for (int y = sp.top; y < sp.top + sp.rows; ++y)
            for (int x = Mid - 1; x <= Mid + 1; ++x) s.Set(x, y, 'a');
        // Drawn after the upright, so the crossing ends up as d and not a.
        for (int y = cy - 1; y <= cy; ++y)
            for (int x = 0; x < Sketch::W; ++x) s.Set(x, y, std::abs(x - Mid) < 2 ? 'd' : 'b');
        return;
    }
    for (int i = 0; i < sp.rows; ++i) {  // a saltire
        // The stroke moves from the outer column in the first row to the middle in the last. The
        // lower limit of 1 avoids a division by zero for a single row.
        const int x = static_cast<int>(std::lround(i * (Mid) / std::max(1.0, sp.rows - 1.0)));
        for (int k = 0; k < 2; ++k) s.SetMirrored(std::min(Mid, x + k), sp.top + i, k ? 'b' : 'a');
    }
}

void Frame(Sketch& s, Rng&, const ShapeSpec& sp) {
    const int inset = sp.variant % 2;
    const int left = inset, right = Sketch::W - 1 - inset, top = sp.top, bottom = sp.top + sp.rows - 1;
    for (int y = top; y <= bottom; ++y)
        for (int x = left; x <= right; ++x) {
            const bool edge = y == top || y == bottom || x == left || x == right;
            const bool core = std::abs(x - Mid) <= 1 && std::abs(y - (top + bottom) / 2) <= 1;
            // The border is tested first, so in a low frame it wins over the 3 by 3 core.
            if (edge)
                s.Set(x, y, 'a');
            else if (core)
                s.Set(x, y, 'd');
        }
}

void Islands(Sketch& s, Rng& rng, const ShapeSpec& sp) {
    const int count = 2 + sp.variant % 3;
    for (int i = 0; i < count; ++i) {
        // Needs at least two rows for the range of cy to hold a value. Centres lie in the left
        // half or the middle column, and the mirror supplies the other side.
        const int cx = rng.Range(0, Mid), cy = rng.Range(sp.top, sp.top + sp.rows - 2);
        const int w = rng.Range(1, 2), h = rng.Range(1, 2);
        // An island is 3 or 5 cells wide and 1 or 3 high before it is cut at the middle and at the
        // edges of the area. Where islands overlap, the later one shows.
        for (int y = cy - h + 1; y <= cy + h - 1; ++y)
            for (int x = cx - w; x <= cx + w; ++x)
                if (x >= 0 && x <= Mid && y >= sp.top && y < sp.top + sp.rows) s.SetMirrored(x, y, Band(i));
    }
}

void Stairs(Sketch& s, Rng&, const ShapeSpec& sp) {
    const bool towardsMiddle = sp.variant % 2;
    for (int i = 0; i < sp.rows; ++i) {
        const int x =
            towardsMiddle ? i * Mid / std::max(1, sp.rows - 1) : Mid - i * Mid / std::max(1, sp.rows - 1);
        // Each step is three cells trailing behind the direction of travel. Clamping folds cells
        // past the end onto one another, so the first step is a single cell before mirroring.
        for (int k = 0; k < 3; ++k)
            s.SetMirrored(std::clamp(x + (towardsMiddle ? -k : k), 0, Mid), sp.top + i, Band(i));
    }
}

void Formation(Sketch& s, Rng&, const ShapeSpec& sp) {
    // Little ships of three cells over one, three to a row.
    static constexpr std::array<int, 3> columns{1, 5, 9};
    // A ship takes two rows and the third stays empty. A ship whose second row would not fit is
    // left out.
    for (int y = sp.top, row = 0; y + 1 < sp.top + sp.rows; y += 3, ++row)
        for (int c = 0; c < 3; ++c) {
            // In odd rows of odd variants the outer ships move in by one, from 1, 5, 9 to 2, 5, 8.
            // They then touch but do not overlap.
            const int x = columns[c] + ((row % 2 && sp.variant % 2) ? (c == 1 ? 0 : (c == 0 ? 1 : -1)) : 0);
            for (int k = -1; k <= 1; ++k) s.Set(x + k, y, Band(row));
            s.Set(x, y + 1, 'd');
        }
}

void Mosaic(Sketch& s, Rng& rng, const ShapeSpec& sp) {
    const double density = 0.45 + 0.1 * (sp.variant % 4);
    for (int y = sp.top; y < sp.top + sp.rows; ++y)
        for (int x = 0; x <= Mid; ++x)
            if (rng.Chance(density)) s.SetMirrored(x, y, "aabbcd"[rng.Below(6)]);
}

void Bricks(Sketch& s, Rng&, const ShapeSpec& sp) {
    for (int y = sp.top; y < sp.top + sp.rows; ++y) {
        const int shift = (y - sp.top) % 2;
        // Even variants leave every third cell empty as mortar. The shift moves the gaps by one in
        // alternate rows: columns 2, 5, 8 and then 1, 4, 7, 10. Odd variants fill them, so bricks
        // differ by role alone.
        for (int x = 0; x < Sketch::W; ++x)
            if ((x + shift) % 3 != 2 || sp.variant % 2) s.Set(x, y, Band((x + shift) / 3 + y));
    }
}

void Arch(Sketch& s, Rng&, const ShapeSpec& sp) {
    for (int y = sp.top; y < sp.top + sp.rows; ++y)
        for (int x = 0; x < Sketch::W; ++x) {
            // The opening is half an ellipse centred just below the last row. With Mid 5 its half
            // width is 3.5, so the two outer columns on each side stay solid, and the 1.5 taken
            // off the height keeps the top two rows solid.
            const double dx = (x - Mid) / (Mid - 1.5), dy = (y - (sp.top + sp.rows)) / (sp.rows - 1.5);
            const bool inner = dx * dx + dy * dy < 1.0;
            if (!inner) s.Set(x, y, y == sp.top ? 'd' : Band(y - sp.top));
        }
}

}  // namespace

std::string_view ShapeName(ShapeKind kind) {
    // Indexed by the enum value, so the names must stay in the order of ShapeKind. A name missing
    // at the end would compile and come back empty.
    static constexpr std::array<std::string_view, ShapeKindCount> names{
        "bands",    "pyramid", "diamond", "disc",     "ring",      "checker", "skyline",
        "chevrons", "waves",   "cross",   "frame",    "islands",   "stairs",  "formation",
        "mosaic",   "bricks",  "arch",    "fortress", "corridors", "baffles", "cage"};
    return names[static_cast<int>(kind)];
}

// These are kinds that DrawShape hands to DrawStructure; the functions in this file never write
// '#'.
bool ShapeUsesSteel(ShapeKind kind) {
    return kind == ShapeKind::Fortress || kind == ShapeKind::Corridors || kind == ShapeKind::Baffles ||
           kind == ShapeKind::Cage;
}

void DrawShape(ShapeKind kind, Sketch& s, Rng& rng, const ShapeSpec& sp) {
    switch (kind) {
        case ShapeKind::Bands:
            return Bands(s, rng, sp);
        case ShapeKind::Pyramid:
            return Pyramid(s, rng, sp);
        case ShapeKind::Diamond:
            return Diamond(s, rng, sp);
        case ShapeKind::Disc:
            return Disc(s, rng, sp);
        case ShapeKind::Ring:
            return Ring(s, rng, sp);
        case ShapeKind::Checker:
            return Checker(s, rng, sp);
        case ShapeKind::Skyline:
            return Skyline(s, rng, sp);
        case ShapeKind::Chevrons:
            return Chevrons(s, rng, sp);
        case ShapeKind::Waves:
            return Waves(s, rng, sp);
        case ShapeKind::Cross:
            return Cross(s, rng, sp);
        case ShapeKind::Frame:
            return Frame(s, rng, sp);
        case ShapeKind::Islands:
            return Islands(s, rng, sp);
        case ShapeKind::Stairs:
            return Stairs(s, rng, sp);
        case ShapeKind::Formation:
            return Formation(s, rng, sp);
        case ShapeKind::Mosaic:
            return Mosaic(s, rng, sp);
        case ShapeKind::Bricks:
            return Bricks(s, rng, sp);
        case ShapeKind::Arch:
            return Arch(s, rng, sp);
        default:
            // A kind added to the enum without a case above also ends up here.
            return DrawStructure(kind, s, rng, sp);
    }
}

}  // namespace levels
