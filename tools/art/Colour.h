/*
 * Supplies the colour arithmetic for art code: hex codes become fractions from 0 to 1, get mixed,
 * and are handed to cairo as a source or a gradient stop.
 */
#pragma once

#include <cairo.h>

#include <cstdint>

namespace art {

struct Rgba {
    double r = 0, g = 0, b = 0, a = 1;
};

// 0xffa640 splits into bytes 255, 166 and 64, giving about 1, 0.65 and 0.25.
inline Rgba Hex(uint32_t rgb, double a = 1.0) {
    return {((rgb >> 16) & 0xFF) / 255.0, ((rgb >> 8) & 0xFF) / 255.0, (rgb & 0xFF) / 255.0, a};
}
inline Rgba Mix(Rgba x, Rgba y, double t) {
    return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
}
// The target white borrows c's alpha, so mixing changes brightness and leaves opacity alone.
inline Rgba Lighter(Rgba c, double t) { return Mix(c, {1, 1, 1, c.a}, t); }
inline Rgba Darker(Rgba c, double t) { return Mix(c, {0, 0, 0, c.a}, t); }
inline Rgba WithAlpha(Rgba c, double a) { return {c.r, c.g, c.b, a}; }

inline void SetColour(cairo_t* cr, Rgba c) { cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a); }
inline void AddStop(cairo_pattern_t* p, double offset, Rgba c) {
    cairo_pattern_add_color_stop_rgba(p, offset, c.r, c.g, c.b, c.a);
}

}  // namespace art
