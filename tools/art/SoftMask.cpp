/*
 * Softens, shifts, grows and edges a coverage mask by compositing it with cairo. The growing and
 * edge effects build a new mask in white inside a group, then paint the caller's source through
 * it, so only the group's alpha matters.
 */
#include "tools/art/SoftMask.h"

#include <cmath>

namespace art {

cairo_pattern_t* BlurredMask(cairo_pattern_t* mask, int w, int h, int factor) {
    // Rounds up so a partial last cell is kept: 100 wide at factor 8 gives 13.
    const int sw = (w + factor - 1) / factor, sh = (h + factor - 1) / factor;
    cairo_surface_t* small = cairo_image_surface_create(CAIRO_FORMAT_A8, sw, sh);
    cairo_t* cr = cairo_create(small);
    cairo_scale(cr, 1.0 / factor, 1.0 / factor);
    cairo_set_source(cr, mask);
    cairo_pattern_set_filter(mask, CAIRO_FILTER_GOOD);
    cairo_paint(cr);
    cairo_destroy(cr);
    cairo_pattern_t* soft = cairo_pattern_create_for_surface(small);
    // The pattern holds its own reference to the surface; the caller must destroy the returned
    // pattern.
    cairo_surface_destroy(small);
    cairo_matrix_t m;
    // A pattern matrix maps user space to pattern space, so 1 / factor enlarges the small image
    // back to canvas size.
    cairo_matrix_init_scale(&m, 1.0 / factor, 1.0 / factor);
    cairo_pattern_set_matrix(soft, &m);
    cairo_pattern_set_filter(soft, CAIRO_FILTER_BILINEAR);
    return soft;
}

void MaskAt(cairo_t* cr, cairo_pattern_t* mask, double dx, double dy) {
    cairo_save(cr);
    // Moves only the mask: the source stays fixed to the matrix in force when it was set.
    cairo_translate(cr, dx, dy);
    cairo_mask(cr, mask);
    cairo_restore(cr);
}

void MaskGrown(cairo_t* cr, cairo_pattern_t* mask, double radius, int directions) {
    // Stamps into a group first so overlapping stamps do not build up past the source's alpha.
    cairo_pattern_t* source = cairo_pattern_reference(cairo_get_source(cr));
    cairo_push_group(cr);
    cairo_set_source_rgba(cr, 1, 1, 1, 1);
    for (int i = 0; i < directions; ++i) {
        const double a = 2 * M_PI * i / directions;
        MaskAt(cr, mask, radius * std::cos(a), radius * std::sin(a));
    }
    cairo_pattern_t* grown = cairo_pop_group(cr);
    cairo_set_source(cr, source);
    cairo_mask(cr, grown);
    cairo_pattern_destroy(grown);
    cairo_pattern_destroy(source);
}

void MaskEdge(cairo_t* cr, cairo_pattern_t* mask, double dx, double dy) {
    cairo_pattern_t* source = cairo_pattern_reference(cairo_get_source(cr));
    cairo_push_group(cr);
    cairo_set_source_rgba(cr, 1, 1, 1, 1);
    cairo_mask(cr, mask);
    // Erases where the moved copy lies; dy = 2 leaves a strip along the top edges.
    cairo_set_operator(cr, CAIRO_OPERATOR_DEST_OUT);
    MaskAt(cr, mask, dx, dy);
    cairo_pattern_t* edge = cairo_pop_group(cr);
    cairo_set_source(cr, source);
    cairo_mask(cr, edge);
    cairo_pattern_destroy(edge);
    cairo_pattern_destroy(source);
}

}  // namespace art
