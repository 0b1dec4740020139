/*
 * Draws words from letters held as centre lines in a box of the given metrics. PaintWord steps
 * from box to box, asks Glyph for the lines of each character and strokes them with a pen as wide
 * as the metrics say. WordWidth uses the same step, so a caller can centre a word before painting
 * it.
 */
#include "tools/art/LogoGlyphs.h"

#include <cstring>
#include <vector>

namespace art {
namespace {

struct Point {
    double x, y;
};
struct Stroke {
    std::vector<Point> points;
    bool closed = false;
};

std::vector<Stroke> Glyph(char c, const GlyphMetrics& m) {
    // k is half the pen width: lines inset by k have their outer edge flush with the box. ch is
    // the length of a corner cut.
    const double W = m.width, H = m.height, k = m.stroke / 2, ch = m.stroke * 0.9;
    const double x0 = k, x1 = W - k, y0 = k, y1 = H - k, ym = H / 2;
    switch (c) {
        case 'T':
            return {{{{0, y0}, {W, y0}}}, {{{W / 2, y0}, {W / 2, H}}}};
        case 'E':
            return {{{{W, y0}, {x0 + ch, y0}, {x0, y0 + ch}, {x0, y1}, {W, y1}}},
                    {{{x0, ym}, {W * 0.8 - k, ym}}}};
        case 'S':
            return {{{{W, y0},
                      {x0 + ch, y0},
                      {x0, y0 + ch},
                      {x0, ym},
                      {x1, ym},
                      {x1, y1 - ch},
                      {x1 - ch, y1},
                      {0, y1}}}};
        case 'A':
            // Legs run to H + k, past the box, so the clip in PaintWord cuts them flat at the
            // bottom edge.
            return {{{{x0, H + k}, {x0, y0 + ch}, {x0 + ch, y0}, {x1, y0}, {x1, H + k}}},
                    {{{x0, ym + k * 0.6}, {x1, ym + k * 0.6}}}};
        case 'R':
            return {{{{x0, H + k},
                      {x0, y0 + ch},
                      {x0 + ch, y0},
                      {x1, y0},
                      {x1, ym - ch * 0.6},
                      {x1 - ch * 0.6, ym},
                      {x0, ym}}},
                    {{{x0 + (x1 - x0) * 0.4, ym}, {x1 + k * 0.6, H + k}}}};
        case 'O':
            // All four corners cut, so it never reads as a D.
            return {{{{x0 + ch, y0},
                      {x1 - ch, y0},
                      {x1, y0 + ch},
                      {x1, y1 - ch},
                      {x1 - ch, y1},
                      {x0 + ch, y1},
                      {x0, y1 - ch},
                      {x0, y0 + ch}},
                     true}};
        case 'N':
            return {{{{x0, H + k}, {x0, y0}, {x1, y1}, {x1, -k}}}};
        default:
            return {};
    }
}

}  // namespace

// Gaps lie only between letters: eight letters of 81 with a gap of 12 give 8 * 81 + 7 * 12 = 732.
// The zero test keeps n - 1 from wrapping round.
double WordWidth(const char* text, const GlyphMetrics& m) {
    const size_t n = std::strlen(text);
    return n == 0 ? 0 : n * m.width + (n - 1) * m.gap;
}

void PaintWord(cairo_t* cr, const char* text, double x, double y, const GlyphMetrics& m) {
    cairo_save(cr);
    cairo_set_line_width(cr, m.stroke);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_SQUARE);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_MITER);
    // High enough to keep the sharp corners of the N pointed; a lower limit could bevel them.
    cairo_set_miter_limit(cr, 10);
    for (size_t i = 0; text[i]; ++i) {
        const double left = x + i * (m.width + m.gap);
        cairo_save(cr);
        cairo_translate(cr, left, y);
        // The inner save and restore confine this clip to one letter. Clips only ever shrink, so
        // without them the second letter would be cut away by the first one's box.
        cairo_rectangle(cr, 0, 0, m.width, m.height);
        cairo_clip(cr);
        for (const Stroke& s : Glyph(text[i], m)) {
            cairo_move_to(cr, s.points[0].x, s.points[0].y);
            for (size_t p = 1; p < s.points.size(); ++p) cairo_line_to(cr, s.points[p].x, s.points[p].y);
            if (s.closed) cairo_close_path(cr);
        }
        // One stroke call for all lines of a letter, so a translucent source does not darken where
        // they cross.
        cairo_stroke(cr);
        cairo_restore(cr);
    }
    cairo_restore(cr);
}

}  // namespace art
