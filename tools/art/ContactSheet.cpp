/*
 * Packs the chosen sprites into rows on one sheet and writes it as a PNG. The work takes two
 * passes: the first places a cell for each matching sprite, and the second draws them, because the
 * surface can't be created until the final height and used width are known. Cells hold pointers
 * into the set, so the set must stay unchanged until drawing is done.
 */
#include "tools/art/ContactSheet.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "tools/art/SpriteSet.h"

namespace art {
namespace {

constexpr int SheetWidth = 2400;
constexpr int MaxCell = 260;
constexpr int LabelHeight = 30;
constexpr int Gap = 10;

struct Cell {
    const Sprite* sprite;
    double scale;
    int x, y, w, h;
};

// Wraps the sprite's own pixels without copying them, so the sprite must outlive the surface. The
// const_cast is there because cairo wants a mutable pointer; the sheet reads the surface as a
// source and never draws on it.
cairo_surface_t* SurfaceOf(const Sprite& s) {
    return cairo_image_surface_create_for_data(
        reinterpret_cast<unsigned char*>(const_cast<uint32_t*>(s.pixels.data())), CAIRO_FORMAT_ARGB32,
        s.width, s.height, s.width * 4);
}

void Checker(cairo_t* cr, int x, int y, int w, int h) {
    cairo_save(cr);
    cairo_rectangle(cr, x, y, w, h);
    cairo_clip(cr);
    cairo_set_source_rgb(cr, 0.16, 0.17, 0.21);
    cairo_paint(cr);
    cairo_set_source_rgb(cr, 0.21, 0.22, 0.27);
    // Odd rows start 8 px further right: with x = 10, row 0 has squares at 10 and 26, row 1 at 18
    // and 34. The clip trims squares that overhang the cell.
    for (int cy = y; cy < y + h; cy += 8)
        for (int cx = x + ((cy - y) / 8 % 2) * 8; cx < x + w; cx += 16) cairo_rectangle(cr, cx, cy, 8, 8);
    cairo_fill(cr);
    cairo_restore(cr);
}

// `prefixes` is a comma-separated list; empty shows everything.
bool Matches(const std::string& name, const std::string& prefixes) {
    if (prefixes.empty()) return true;
    size_t start = 0;
    // For "fx_,hud" the first turn takes "fx_" and the second "hud"; start then becomes 8, past
    // the length of 7, and the loop ends.
    while (start <= prefixes.size()) {
        const size_t end = std::min(prefixes.find(',', start), prefixes.size());
        const std::string prefix = prefixes.substr(start, end - start);
        // Empty entries, as in "a,,b", are skipped because an empty prefix would match any name.
        if (!prefix.empty() && name.rfind(prefix, 0) == 0) return true;
        start = end + 1;
    }
    return false;
}

}  // namespace

bool WriteContactSheet(const SpriteSet& set, const std::string& path, const std::string& prefix,
                       std::string& error, double zoom) {
    std::vector<Cell> cells;
    int usedW = 0;
    int x = Gap, y = Gap, rowH = 0;
    for (const Sprite& s : set.Sprites()) {
        if (!Matches(s.name, prefix)) continue;
        // The longer side is capped before zoom applies: a 1080 x 180 sprite at zoom 1 gets 260 /
        // 1080, about 0.24, and so is 44 px high. Small sprites stay at 1 times zoom.
        const double scale = zoom * std::min(1.0, static_cast<double>(MaxCell) / std::max(s.width, s.height));
        // Narrow sprites still get 150 px so that their labels have room; the image is centred in
        // the cell when drawn.
        const int w = std::max(150, static_cast<int>(std::ceil(s.width * scale)));
        const int h = static_cast<int>(std::ceil(s.height * scale)) + LabelHeight;
        if (x + w + Gap > SheetWidth) {
            x = Gap;
            y += rowH + Gap;
            rowH = 0;
        }
        cells.push_back({&s, scale, x, y, w, h});
        x += w + Gap;
        usedW = std::max(usedW, x);
        rowH = std::max(rowH, h);
    }
    const int height = y + rowH + Gap;
    // With no matches this still makes a 200 x 20 sheet instead of one with zero width.
    cairo_surface_t* sheet = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, std::max(usedW, 200), height);
    cairo_t* cr = cairo_create(sheet);
    cairo_set_source_rgb(cr, 0.07, 0.07, 0.09);
    cairo_paint(cr);
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    for (const Cell& c : cells) {
        const Sprite& s = *c.sprite;
        const int imgH = c.h - LabelHeight;
        Checker(cr, c.x, c.y, c.w, imgH);
        cairo_surface_t* img = SurfaceOf(s);
        cairo_save(cr);
        cairo_translate(cr, c.x + (c.w - s.width * c.scale) / 2, c.y);
        cairo_scale(cr, c.scale, c.scale);
        cairo_set_source_surface(cr, img, 0, 0);
        cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
        cairo_paint(cr);
        cairo_restore(cr);
        cairo_surface_destroy(img);

        cairo_set_source_rgb(cr, 0.92, 0.93, 0.96);
        cairo_set_font_size(cr, 12);
        cairo_move_to(cr, c.x + 2, c.y + imgH + 13);
        cairo_show_text(cr, s.name.c_str());
        cairo_set_source_rgb(cr, 0.55, 0.58, 0.66);
        cairo_set_font_size(cr, 10);
        const std::string size = std::to_string(s.width) + "x" + std::to_string(s.height) +
                                 (c.scale < zoom ? " (shown smaller)" : "") +
                                 (s.ppu != GamePpu ? " ppu " + std::to_string(s.ppu) : "");
        cairo_move_to(cr, c.x + 2, c.y + imgH + 26);
        cairo_show_text(cr, size.c_str());
    }
    cairo_destroy(cr);
    const cairo_status_t status = cairo_surface_write_to_png(sheet, path.c_str());
    // Released before the status check, so the failure path frees it too.
    cairo_surface_destroy(sheet);
    if (status != CAIRO_STATUS_SUCCESS) {
        error = "cannot write " + path + ": " + cairo_status_to_string(status);
        return false;
    }
    return true;
}

}  // namespace art
