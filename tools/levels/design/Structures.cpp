// The steel-walled shapes of the library: fortresses, corridors, baffles and cages. Every one
// leaves the ball a way in from below; the checker proves it for each level anyway.
#include <algorithm>
#include <cstdlib>

#include "tools/levels/design/Shapes.h"

namespace levels {
namespace {

constexpr int Mid = Sketch::W / 2;

void Fortress(Sketch& s, Rng& rng, const ShapeSpec& sp) {
    const int left = sp.variant % 2, right = Sketch::W - 1 - left;
    const int top = sp.top, bottom = sp.top + sp.rows - 1;
    const int gate = 1 + (sp.variant / 2) % 2;  // half-width of the gate in the bottom wall
    for (int y = top; y <= bottom; ++y)
        for (int x = left; x <= right; ++x) {
            const bool wall = x == left || x == right || y == bottom;
            if (wall && !(y == bottom && std::abs(x - Mid) < gate))
                s.Set(x, y, '#');
            else if (!wall)
                s.Set(x, y, y - top < 2 ? 'd' : ((x + y) % 3 ? 'a' : 'b'));
        }
    // Battlements and corner towers.
    for (int x = left; x <= right; x += 2) s.Set(x, top - 1, 'c');
    if (rng.Chance(0.5))
        for (int y = top; y < top + 3 && y <= bottom; ++y) {
            s.Set(left, y, 'd');
            s.Set(right, y, 'd');
        }
}

void Corridors(Sketch& s, Rng&, const ShapeSpec& sp) {
    const int spacing = 3 + sp.variant % 2;  // walls every 3 or 4 columns from the middle
    const int bottom = sp.top + sp.rows - 1;
    for (int y = sp.top; y <= bottom; ++y)
        for (int x = 0; x <= Mid; ++x) {
            const bool wall = (Mid - x) % spacing == 0 && y < bottom;
            s.SetMirrored(x, y, wall ? '#' : (y == sp.top ? 'd' : "abc"[(Mid - x) / spacing % 3]));
        }
}

void Baffles(Sketch& s, Rng& rng, const ShapeSpec& sp) {
    // Rows of blocks, each pair closed from below by a steel shelf with a gap: the ball has to
    // find the way up from gap to gap.
    int y = sp.top, band = 0;
    while (y + 2 < sp.top + sp.rows) {
        for (int x = 0; x < Sketch::W; ++x) {
            s.Set(x, y, "abc"[band % 3]);
            s.Set(x, y + 1, "abc"[band % 3]);
        }
        const int kind = (band + sp.variant + rng.Below(2)) % 3;
        for (int x = 0; x < Sketch::W; ++x) {
            const bool gap = kind == 0
                                 ? std::abs(x - Mid) <= 1
                                 : (kind == 1 ? (x <= 1 || x >= Sketch::W - 2) : (std::abs(x - Mid) == 3));
            s.Set(x, y + 2, gap ? '.' : '#');
        }
        y += 3;
        ++band;
    }
}

void Cage(Sketch& s, Rng&, const ShapeSpec& sp) {
    // A prize of tough blocks behind steel bars; the bars stop one row short of the bottom.
    const int bottom = sp.top + sp.rows - 1;
    for (int y = sp.top; y <= bottom; ++y)
        for (int x = 1; x < Sketch::W - 1; ++x) {
            const bool bar = (x % 2 == 1) && y > sp.top && y < bottom - (sp.variant % 2);
            const bool roof = y == sp.top;
            s.Set(x, y, roof ? '#' : (bar ? '#' : (std::abs(x - Mid) <= 2 ? 'd' : 'a')));
        }
    // The roof is not sealed: its ends are open so the top row is never shut away.
    s.Set(1, sp.top, 'b');
    s.Set(Sketch::W - 2, sp.top, 'b');
}

}  // namespace

void DrawStructure(ShapeKind kind, Sketch& s, Rng& rng, const ShapeSpec& sp) {
    switch (kind) {
        case ShapeKind::Fortress:
            return Fortress(s, rng, sp);
        case ShapeKind::Corridors:
            return Corridors(s, rng, sp);
        case ShapeKind::Baffles:
            return Baffles(s, rng, sp);
        case ShapeKind::Cage:
            return Cage(s, rng, sp);
        default:
            return;
    }
}

}  // namespace levels
