/*
 * Builds crack polylines and a chipped corner from a seed, then strokes them onto a face.
 * MakeCracks does the random part and calls Walk for each crack; DrawCracks uses no randomness and
 * can redraw the same set in other colours or at another scale. Each stage has its own generator,
 * so asking for a higher stage leaves the numbers drawn for earlier stages alone.
 */
#include "tools/art/Cracks.h"

#include <cmath>

#include "tools/art/Rng.h"

namespace art {
namespace {

// Wanders from start in steps of a sixth of the length, but at least 4: length 60 gives six steps
// of 10, length 12 gives three of 4. Points are held 2 units inside the face, so a crack that
// meets the edge creeps along it. Branches don't branch again, which bounds the recursion.
void Walk(Rng& rng, Point start, double angle, double length, double w, double h,
          std::vector<std::vector<Point>>& out, int depth) {
    std::vector<Point> line{start};
    Point p = start;
    const double step = std::fmax(4.0, length / 6);
    for (double done = 0; done < length; done += step) {
        angle += rng.Uniform(-0.55, 0.55);
        p = {p.x + std::cos(angle) * step, p.y + std::sin(angle) * step};
        p.x = std::fmin(std::fmax(p.x, 2), w - 2);
        p.y = std::fmin(std::fmax(p.y, 2), h - 2);
        line.push_back(p);
        if (depth < 1 && rng.Uniform(0, 1) < 0.15) {
            Walk(rng, p, angle + (rng.Uniform(0, 1) < 0.5 ? -1 : 1) * rng.Uniform(0.6, 1.1),
                 (length - done) * 0.55, w, h, out, depth + 1);
        }
    }
    out.push_back(line);
}

}  // namespace

CrackSet MakeCracks(uint64_t seed, double w, double h, int stage) {
    CrackSet set;
    // Limits crack length on flat faces: 100 x 30 gives 60.
    const double size = std::fmin(w, h * 2);
    for (int s = 1; s <= stage; ++s) {
        Rng rng(seed * 31 + static_cast<uint64_t>(s));
        // Each stage strikes a new spot; later stages strike harder (longer, more cracks).
        const Point impact{rng.Uniform(w * 0.2, w * 0.8), rng.Uniform(h * 0.3, h * 0.7)};
        const int count = s == 3 ? 3 : 2;
        for (int i = 0; i < count; ++i) {
            // Spreads the cracks around the impact: with two, the first heads between 0 and 126
            // degrees and the second between 180 and 306, so they can't start out along the same
            // line.
            const double angle = 2 * M_PI * (i + rng.Uniform(0, 0.7)) / count;
            Walk(rng, impact, angle, size * rng.Uniform(0.12, 0.2) * (0.75 + 0.25 * s), w, h, set.lines, 0);
        }
    }
    if (stage >= 3) {
        // A separate seed keeps the chip from shifting the crack numbers. It cuts the lower left
        // or lower right corner, as y grows downwards.
        Rng rng(seed * 97 + 3);
        const bool right = rng.Uniform(0, 1) < 0.5;
        const double cx = right ? w - 2 : 2, cy = h - 2;
        const double dx = right ? -1 : 1;
        const double a = size * rng.Uniform(0.1, 0.14), b = h * rng.Uniform(0.3, 0.4);
        set.chips.push_back({{cx, cy - b}, {cx + dx * a * 0.45, cy - b * 0.55}, {cx + dx * a, cy}, {cx, cy}});
    }
    return set;
}

void DrawCracks(cairo_t* cr, const CrackSet& cracks, Rgba dark, Rgba light, double scale) {
    cairo_save(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    for (const auto& chip : cracks.chips) {
        cairo_new_path(cr);
        // After cairo_new_path there is no current point, so the first line_to acts as a move_to.
        for (const Point& p : chip) cairo_line_to(cr, p.x, p.y);
        cairo_close_path(cr);
        SetColour(cr, WithAlpha(dark, 0.9));
        cairo_fill_preserve(cr);
        SetColour(cr, WithAlpha(light, 0.7));
        cairo_set_line_width(cr, 1.2 * scale);
        cairo_stroke(cr);
    }
    // Lit lips first, fissures on top, so one crack never paints over another's dark line.
    for (int pass = 0; pass < 2; ++pass) {
        const double off = pass == 0 ? 1.0 : 0.0;
        SetColour(cr, pass == 0 ? light : dark);
        for (const auto& line : cracks.lines) {
            // Taper: segment by segment, thinner towards the tip.
            for (size_t i = 1; i < line.size(); ++i) {
                // For a line of 7 points k falls from 1 to about 0.29, so at scale 1 the width
                // goes from 2.3 to about 1.1.
                const double k = 1.0 - static_cast<double>(i - 1) / line.size();
                cairo_set_line_width(cr, (0.6 + 1.7 * k) * scale);
                cairo_move_to(cr, line[i - 1].x + 0.6 * off * scale, line[i - 1].y + off * scale);
                cairo_line_to(cr, line[i].x + 0.6 * off * scale, line[i].y + off * scale);
                cairo_stroke(cr);
            }
        }
    }
    cairo_restore(cr);
}

}  // namespace art
