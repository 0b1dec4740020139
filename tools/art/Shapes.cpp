/*
 * Builds cairo paths for basic shapes and paints gradients through them. The path builders start
 * their own subpath and leave painting to the caller, so several shapes can share one path and be
 * filled or stroked together. The vertical gradient fills keep that path for a following stroke or
 * clip, while the other fills build their own shape and consume it.
 */
#include "tools/art/Shapes.h"

#include <cmath>

namespace art {

void RoundedRectPath(cairo_t* cr, double x, double y, double w, double h, double r) {
    // The radius is capped at half the shorter side: a 100 x 20 box with r = 30 gets r = 10, so
    // its ends become half circles.
    r = std::fmin(r, std::fmin(w, h) / 2);
    cairo_new_sub_path(cr);
    // Only the corners are drawn, clockwise from the top right; cairo_arc adds a line from the
    // current point to its start, which makes the straight sides.
    cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
    cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
    cairo_arc(cr, x + r, y + r, r, M_PI, 1.5 * M_PI);
    cairo_close_path(cr);
}

void PolygonPath(cairo_t* cr, double cx, double cy, double r, int sides, double rotation) {
    cairo_new_sub_path(cr);
    for (int i = 0; i < sides; ++i) {
        // Subtracting a quarter turn puts the first corner straight up when rotation is 0.
        const double a = rotation + 2 * M_PI * i / sides - M_PI / 2;
        cairo_line_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
    }
    cairo_close_path(cr);
}

void StarPath(cairo_t* cr, double cx, double cy, double outer, double inner, int points, double rotation) {
    cairo_new_sub_path(cr);
    for (int i = 0; i < points * 2; ++i) {
        // Tips and notches alternate at half steps: 5 points give 10 corners, 36 degrees apart.
        const double a = rotation + M_PI * i / points - M_PI / 2;
        const double r = (i % 2 == 0) ? outer : inner;
        cairo_line_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
    }
    cairo_close_path(cr);
}

void HeartPath(cairo_t* cr, double cx, double cy, double s) {
    cairo_new_sub_path(cr);
    cairo_move_to(cr, cx, cy + 0.45 * s);
    cairo_curve_to(cr, cx - 0.9 * s, cy - 0.15 * s, cx - 0.45 * s, cy - 0.85 * s, cx, cy - 0.35 * s);
    cairo_curve_to(cr, cx + 0.45 * s, cy - 0.85 * s, cx + 0.9 * s, cy - 0.15 * s, cx, cy + 0.45 * s);
    cairo_close_path(cr);
}

void CrossPath(cairo_t* cr, double cx, double cy, double size, double t) {
    const double h = size / 2, k = t / 2;
    cairo_new_sub_path(cr);
    cairo_move_to(cr, cx - k, cy - h);
    cairo_line_to(cr, cx + k, cy - h);
    cairo_line_to(cr, cx + k, cy - k);
    cairo_line_to(cr, cx + h, cy - k);
    cairo_line_to(cr, cx + h, cy + k);
    cairo_line_to(cr, cx + k, cy + k);
    cairo_line_to(cr, cx + k, cy + h);
    cairo_line_to(cr, cx - k, cy + h);
    cairo_line_to(cr, cx - k, cy + k);
    cairo_line_to(cr, cx - h, cy + k);
    cairo_line_to(cr, cx - h, cy - k);
    cairo_line_to(cr, cx - k, cy - k);
    cairo_close_path(cr);
}

void FillAllAndDestroy(cairo_t* cr, int w, int h, cairo_pattern_t* p) {
    cairo_rectangle(cr, 0, 0, w, h);
    // The context takes its own reference here, so the caller's can be dropped below.
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
}

void RadialGlow(cairo_t* cr, double cx, double cy, double radius, Rgba c, double core) {
    if (radius <= 0) return;
    cairo_pattern_t* p = cairo_pattern_create_radial(cx, cy, 0, cx, cy, radius);
    AddStop(p, 0, c);
    if (core > 0) AddStop(p, core, c);
    // The second stop holds full strength out to the core, then the fade starts: with core = 0.3,
    // alpha is down to 35% at 0.3 + 0.7 * 0.45 = 0.615 of the radius.
    AddStop(p, core + (1 - core) * 0.45, WithAlpha(c, c.a * 0.35));
    AddStop(p, 1, WithAlpha(c, 0));
    cairo_set_source(cr, p);
    cairo_arc(cr, cx, cy, radius, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
}

void FillVertical(cairo_t* cr, double y0, double y1, Rgba top, Rgba bottom) {
    cairo_pattern_t* p = cairo_pattern_create_linear(0, y0, 0, y1);
    AddStop(p, 0, top);
    AddStop(p, 1, bottom);
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
}

void FillVertical3(cairo_t* cr, double y0, double y1, Rgba top, Rgba mid, Rgba bottom) {
    cairo_pattern_t* p = cairo_pattern_create_linear(0, y0, 0, y1);
    AddStop(p, 0, top);
    AddStop(p, 0.5, mid);
    AddStop(p, 1, bottom);
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
}

void GlossHighlight(cairo_t* cr, double x, double y, double w, double h, double r, double strength) {
    cairo_save(cr);
    RoundedRectPath(cr, x, y, w, h * 0.48, r);
    cairo_pattern_t* p = cairo_pattern_create_linear(0, y, 0, y + h * 0.48);
    AddStop(p, 0, {1, 1, 1, 0.75 * strength});
    AddStop(p, 1, {1, 1, 1, 0.05 * strength});
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    cairo_restore(cr);
}

void CentredTextPath(cairo_t* cr, const char* text, double cx, double cy, double size, bool bold) {
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL,
                           bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, size);
    cairo_text_extents_t e;
    cairo_text_extents(cr, text, &e);
    // Centres the inked box, not the advance or baseline. With height 20 and y_bearing -20, the
    // baseline lands 10 below cy.
    cairo_move_to(cr, cx - e.width / 2 - e.x_bearing, cy - e.height / 2 - e.y_bearing);
    cairo_text_path(cr, text);
}

}  // namespace art
