/*
 * Draws a block face in layers: a vertical gradient, a texture clipped to the block, the emblem,
 * then bevel, gloss and rim. DrawBlockFace sets that order, and the other functions supply the
 * steps. BlockOutlinePath gives the one shape that fill, clip and rim share, so their edges
 * coincide. The two path functions only add to the current path and leave it to the caller to
 * clear, fill or stroke it.
 */
#include "tools/art/BlockFace.h"

#include <cmath>

#include "tools/art/Shapes.h"

namespace art {

namespace {
// Gap in px between canvas edge and outline. Strokes are centred on the outline, so the 2 px rim
// reaches 1 px outwards and still leaves 1 px clear; a smaller gap risks cutting it off.
constexpr double Inset = 2.0;
// Shapes further in subtract their extra distance to keep the corners parallel: the bevel lies 3
// px inside the outline and uses Radius - 3.
constexpr double Radius = 10.0;
}  // namespace

void BlockOutlinePath(cairo_t* cr, int w, int h) {
    RoundedRectPath(cr, Inset, Inset, w - 2 * Inset, h - 2 * Inset, Radius);
}

// `s` is the nominal size of the mark and `r` half of it. The factors for each shape adjust how
// much of that space it takes. Emblem::None adds nothing to the path.
void EmblemPath(cairo_t* cr, Emblem emblem, double cx, double cy, double s) {
    const double r = s / 2;
    switch (emblem) {
        case Emblem::Dot:
            cairo_new_sub_path(cr);
            cairo_arc(cr, cx, cy, r * 0.8, 0, 2 * M_PI);
            break;
        case Emblem::Triangle:
            PolygonPath(cr, cx, cy + r * 0.15, r * 1.1, 3, 0);
            break;
        case Emblem::Star:
            StarPath(cr, cx, cy + r * 0.08, r * 1.1, r * 0.47, 5, 0);
            break;
        case Emblem::Cross:
            CrossPath(cr, cx, cy, s * 0.95, s * 0.36);
            break;
        case Emblem::Ring:
            cairo_new_sub_path(cr);
            cairo_arc(cr, cx, cy, r * 0.9, 0, 2 * M_PI);
            cairo_new_sub_path(cr);
            // The inner circle runs the opposite way, so the hole stays open under the winding
            // rule as well as the even-odd rule. The new sub-path stops cairo from joining the two
            // circles with a line.
            cairo_arc_negative(cr, cx, cy, r * 0.45, 2 * M_PI, 0);
            break;
        case Emblem::Diamond:
            PolygonPath(cr, cx, cy, r * 1.05, 4, 0);
            break;
        case Emblem::Hexagon:
            PolygonPath(cr, cx, cy, r * 0.95, 6, M_PI / 6);
            break;
        case Emblem::Heart:
            HeartPath(cr, cx, cy + r * 0.1, s * 0.95);
            break;
        case Emblem::None:
            break;
    }
}

void DrawEmblem(cairo_t* cr, Emblem emblem, double cx, double cy, double size, Rgba base) {
    if (emblem == Emblem::None) return;
    cairo_save(cr);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    // Pressed-in shadow, then the raised light mark with a dark rim.
    cairo_new_path(cr);
    EmblemPath(cr, emblem, cx, cy + 1.6, size);
    SetColour(cr, WithAlpha(Darker(base, 0.7), 0.55));
    cairo_fill(cr);
    cairo_new_path(cr);
    EmblemPath(cr, emblem, cx, cy, size);
    // The fill leaves the path in place, so the stroke that follows outlines the same mark.
    FillVertical(cr, cy - size / 2, cy + size / 2, {1, 1, 1, 0.97}, Lighter(base, 0.45));
    SetColour(cr, Darker(base, 0.5));
    cairo_set_line_width(cr, 1.6);
    cairo_stroke(cr);
    cairo_restore(cr);
}

// Patterns run past the edges so that no gap shows at the border, which means the caller has to
// set a clip first. The ink may be translucent: shapes gathered into one path and painted once do
// not darken where they cross, as the grid lines do, whereas separate strokes would.
void DrawTexture(cairo_t* cr, Texture texture, int w, int h, Rgba ink) {
    cairo_save(cr);
    SetColour(cr, ink);
    cairo_set_line_width(cr, 3);
    switch (texture) {
        case Texture::Stripes:
            // Each stripe climbs at 45 degrees and moves h px to the right, so the first starts at
            // -h to cover the upper left corner. That one ends exactly at (0, 0).
            for (double x = -h; x < w + h; x += 12) {
                cairo_move_to(cr, x, h);
                cairo_line_to(cr, x + h, 0);
            }
            cairo_stroke(cr);
            break;
        case Texture::Dots:
            for (int y = 0; y * 10 < h + 10; ++y)
                for (double x = (y % 2) * 5.0; x < w + 10; x += 10) {
                    cairo_new_sub_path(cr);
                    cairo_arc(cr, x, y * 10.0, 2.0, 0, 2 * M_PI);
                }
            cairo_fill(cr);
            break;
        case Texture::Chevrons:
            cairo_set_line_width(cr, 2.5);
            for (double y = -10; y < h + 10; y += 10) {
                for (double x = 0; x < w + 12; x += 12) {
                    // Each chevron spans 6 px either side of x and the spacing is 12, so
                    // neighbours meet and form a continuous zigzag.
                    cairo_move_to(cr, x - 6, y + 4);
                    cairo_line_to(cr, x, y - 2);
                    cairo_line_to(cr, x + 6, y + 4);
                }
            }
            cairo_stroke(cr);
            break;
        case Texture::Checks:
            for (int y = 0; y * 9 < h; ++y)
                for (int x = 0; x * 9 < w; ++x)
                    if ((x + y) % 2 == 0) cairo_rectangle(cr, x * 9.0, y * 9.0, 9, 9);
            cairo_fill(cr);
            break;
        case Texture::Waves:
            cairo_set_line_width(cr, 2.5);
            for (double y = 4; y < h + 8; y += 9) {
                cairo_move_to(cr, 0, y);
                // One wave is about 18 px long (2 * pi / 0.35), so 2 px steps give it roughly nine
                // segments.
                for (double x = 0; x <= w; x += 2) cairo_line_to(cr, x, y + 2.5 * std::sin(x * 0.35));
                cairo_stroke(cr);
            }
            break;
        case Texture::Bars:
            for (double x = 3; x < w; x += 11) cairo_rectangle(cr, x, 0, 4, h);
            cairo_fill(cr);
            break;
        case Texture::Grid:
            cairo_set_line_width(cr, 1.6);
            for (double x = 0; x < w; x += 10) {
                cairo_move_to(cr, x, 0);
                cairo_line_to(cr, x, h);
            }
            for (double y = 0; y < h; y += 10) {
                cairo_move_to(cr, 0, y);
                cairo_line_to(cr, w, y);
            }
            cairo_stroke(cr);
            break;
        case Texture::Scales:
            cairo_set_line_width(cr, 2);
            for (int row = 0; row * 7 < h + 8; ++row)
                for (double x = (row % 2) * 6.0; x < w + 12; x += 12) {
                    cairo_new_sub_path(cr);
                    cairo_arc(cr, x, row * 7.0, 6, 0, M_PI);
                }
            cairo_stroke(cr);
            break;
        case Texture::None:
            break;
    }
    cairo_restore(cr);
}

// Offsets are in fixed px, so the edges keep their thickness on blocks of other sizes; w must
// exceed 12 and h must exceed 10 for the inner shapes to have any area. `gloss` scales the glint
// directly, and at 0 the glint is fully transparent.
void DrawBlockFinish(cairo_t* cr, int w, int h, Rgba base, double gloss) {
    cairo_save(cr);
    // Bevel: lit top edge, shaded bottom edge.
    RoundedRectPath(cr, 5, 5, w - 10, h - 10, Radius - 3);
    cairo_pattern_t* bevel = cairo_pattern_create_linear(0, 5, 0, h - 5);
    AddStop(bevel, 0, WithAlpha(Lighter(base, 0.75), 0.9));
    AddStop(bevel, 0.5, WithAlpha(Lighter(base, 0.3), 0.15));
    AddStop(bevel, 1, WithAlpha(Darker(base, 0.5), 0.6));
    cairo_set_source(cr, bevel);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    cairo_pattern_destroy(bevel);

    GlossHighlight(cr, 6, 5, w - 12, h - 10, Radius - 4, gloss);
    // Specular glint in the upper left.
    cairo_save(cr);
    cairo_translate(cr, 17, 11);
    cairo_scale(cr, 1.0, 0.45);
    RadialGlow(cr, 0, 0, 9, {1, 1, 1, 0.85 * gloss}, 0.2);
    cairo_restore(cr);

    // Dark rim so blocks stay apart on the dark backdrop.
    BlockOutlinePath(cr, w, h);
    SetColour(cr, Darker(base, 0.65));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    cairo_restore(cr);
}

void DrawBlockFace(cairo_t* cr, int w, int h, const FaceStyle& style) {
    const Rgba base = style.base;
    cairo_save(cr);
    BlockOutlinePath(cr, w, h);
    // Has to leave the outline path in place, because the clip on the next line is made from it.
    FillVertical3(cr, Inset, h - Inset, Lighter(base, 0.3), base, Darker(base, 0.38));
    cairo_clip(cr);
    DrawTexture(cr, style.texture, w, h, WithAlpha(Darker(base, 0.45), 0.28));
    cairo_restore(cr);
    DrawEmblem(cr, style.emblem, w / 2.0, h / 2.0, h * 0.42, base);
    // Comes after the clip has been lifted; under it, the outer half of the rim's stroke would be
    // lost.
    DrawBlockFinish(cr, w, h, base, style.gloss);
}

}  // namespace art
