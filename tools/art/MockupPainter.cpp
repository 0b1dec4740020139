/*
 * Composes a mock-up screen by drawing named sprites and text on a cairo context. The placement
 * methods look a sprite up through Get, set a transform between cairo_save and cairo_restore, and
 * let Paint draw it at its native pixel size from the origin. A name that is not found draws
 * nothing and adds to the missing count on each call.
 */
#include "tools/art/MockupPainter.h"

#include <cmath>

#include "tools/art/SpriteSet.h"

namespace art {
namespace {
constexpr double UiScale = 1.0 / 1.5;  // interface sprites are painted at 1.5x
}  // namespace

void MockupPainter::World(const std::string& name, double x, double y, double scale, double degrees,
                          double alpha, bool additive, double scaleX) {
    const Sprite* s = Get(name);
    if (!s) return;
    // Screen pixels per sprite pixel: 72 px per unit over art at 48 px per unit gives 1.5, so a
    // 480 px sprite spans the 720 px screen.
    const double k = PxPerUnit / s->ppu * scale;
    cairo_save(cr);
    // World y grows upwards and cairo's downwards, hence the minus here and on the angle: (1, 2)
    // lands at pixel (432, 496), and positive degrees turn anticlockwise.
    cairo_translate(cr, ScreenW / 2.0 + x * PxPerUnit, ScreenH / 2.0 - y * PxPerUnit);
    cairo_rotate(cr, -degrees * M_PI / 180);
    cairo_scale(cr, k * scaleX, k);
    // Acts first on the sprite's points, so scaling and turning happen about the pivot. pivotY
    // counts from the bottom edge, pixel rows from the top.
    cairo_translate(cr, -s->pivotX * s->width, -(1 - s->pivotY) * s->height);
    Paint(*s, alpha, additive);
    cairo_restore(cr);
}

void MockupPainter::Ui(const std::string& name, double x, double y, double scale) {
    const Sprite* s = Get(name);
    if (!s) return;
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, UiScale * scale, UiScale * scale);
    Paint(*s, 1, false);
    cairo_restore(cr);
}

void MockupPainter::UiRect(const std::string& name, double x, double y, double w, double h, int quarterTurns,
                           bool flipX, bool flipY, double alpha) {
    const Sprite* s = Get(name);
    if (!s) return;
    const bool sideways = quarterTurns % 2 != 0;
    cairo_save(cr);
    cairo_translate(cr, x + w / 2, y + h / 2);
    cairo_scale(cr, flipX ? -1 : 1, flipY ? -1 : 1);
    cairo_rotate(cr, quarterTurns * M_PI / 2);
    // After the turn the sprite's own x runs along the rectangle's height.
    const double sw = sideways ? h : w, sh = sideways ? w : h;
    // Fits each side separately, without keeping proportions: for a 200 x 50 rectangle and one
    // quarter turn the sprite becomes 50 x 200, which the turn lays down as 200 x 50. Neither side
    // may be zero, as cairo rejects such a matrix.
    cairo_scale(cr, sw / s->width, sh / s->height);
    cairo_translate(cr, -s->width / 2.0, -s->height / 2.0);
    Paint(*s, alpha, false);
    cairo_restore(cr);
}

void MockupPainter::Tile(const std::string& name, double offsetY, double alpha) {
    const Sprite* s = Get(name);
    if (!s) return;
    const double size = s->width * PxPerUnit / s->ppu;
    // Starting a tile above the screen keeps the top covered; fmod keeps the sign, so a negative
    // offset only starts higher. Rows step by the width, so the sprite has to be square.
    for (double y = -size + std::fmod(offsetY, size); y < ScreenH; y += size)
        for (double x = 0; x < ScreenW; x += size) {
            cairo_save(cr);
            cairo_translate(cr, x, y);
            cairo_scale(cr, size / s->width, size / s->width);
            Paint(*s, alpha, true);
            cairo_restore(cr);
        }
}

void MockupPainter::Text(const char* text, double x, double y, double size, bool bold) {
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL,
                           bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, size);
    cairo_move_to(cr, x, y);
    cairo_set_source_rgb(cr, 0.92, 0.96, 1);
    cairo_show_text(cr, text);
}

void MockupPainter::CentredText(const char* text, double cx, double cy, double size, bool bold) {
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL,
                           bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, size);
    cairo_text_extents_t e;
    cairo_text_extents(cr, text, &e);
    // Centres the inked box, not the pen advance: with cx 360, width 100 and x_bearing 2 the pen
    // starts at 308 and the ink runs from 310 to 410.
    Text(text, cx - e.width / 2 - e.x_bearing, cy - e.height / 2 - e.y_bearing, size, bold);
}

const Sprite* MockupPainter::Get(const std::string& name) {
    const Sprite* s = set.Find(name);
    if (!s) ++missing;
    return s;
}

void MockupPainter::Paint(const Sprite& s, double alpha, bool additive) {
    // Wraps the sprite's pixels without copying them, so they must outlive the surface, and rows
    // must be packed at 4 bytes per pixel.
    cairo_surface_t* img = cairo_image_surface_create_for_data(
        reinterpret_cast<unsigned char*>(const_cast<uint32_t*>(s.pixels.data())), CAIRO_FORMAT_ARGB32,
        s.width, s.height, s.width * 4);
    cairo_save(cr);
    // Without this clip the padded edge pixels would smear over the whole picture.
    cairo_rectangle(cr, 0, 0, s.width, s.height);
    cairo_clip(cr);
    cairo_set_source_surface(cr, img, 0, 0);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
    // Edge pixels repeat up to the sprite's rectangle, as the atlas extrusion does in the game, so a
    // stretched flat sprite keeps a hard edge.
    cairo_pattern_set_extend(cairo_get_source(cr), CAIRO_EXTEND_PAD);
    if (additive) cairo_set_operator(cr, CAIRO_OPERATOR_ADD);
    cairo_paint_with_alpha(cr, alpha);
    cairo_restore(cr);
    cairo_surface_destroy(img);
}

}  // namespace art
