/*
 * Draws one location's levels as a grid of small boards on a single image and writes it as a PNG.
 * Write lays out the tiles and their two lines of text, and DrawBoard fills each tile from the
 * board and the catalogue, asking ColourOf for the face colour and LetterOf for the mark. They all
 * share one cairo context, whose colour and font size stay as the last call left them, so each
 * step sets its own before drawing. The font face is chosen once in Write, before the first letter
 * is drawn.
 */
#include "tools/levels/design/PreviewSheet.h"

#include <cairo.h>

#include <map>

#include "tools/levels/design/LocationTheme.h"
#include "tools/levels/design/PackRules.h"

namespace levels {
namespace {

constexpr int CellW = 14, CellH = 7;  // the board's cells are twice as wide as tall
constexpr int BoardW = Board::Width * CellW, BoardH = Board::Height * CellH;
// Label is the strip above each board, with text baselines at 11 and 22 pixels; Gap separates the
// tiles and edges the sheet.
constexpr int Gap = 10, Label = 26;
constexpr int TileW = BoardW + Gap, TileH = BoardH + Label + Gap;

struct Rgb {
    double r, g, b;
};

// Looks for "_" plus a key anywhere in the id, so block_red_hp3 is found by "_red". The map is
// sorted, so an id holding two keys takes the one first in the alphabet: both blue and steel would
// give blue. An id that matches no key comes out white.
Rgb ColourOf(const std::string& id) {
    static const std::map<std::string, Rgb> colours{
        {"red", {0.91, 0.22, 0.24}},       {"orange", {0.96, 0.54, 0.12}},  {"yellow", {0.96, 0.82, 0.15}},
        {"green", {0.24, 0.75, 0.29}},     {"cyan", {0.15, 0.78, 0.85}},    {"blue", {0.21, 0.38, 0.91}},
        {"purple", {0.60, 0.31, 0.88}},    {"pink", {0.95, 0.36, 0.71}},    {"steel", {0.55, 0.58, 0.62}},
        {"tnt", {0.78, 0.16, 0.13}},       {"lootbox", {0.45, 0.25, 0.72}}, {"swarm", {0.12, 0.61, 0.53}},
        {"gravity", {0.24, 0.18, 0.63}},   {"blink", {0.98, 0.95, 0.65}},   {"glitch", {0.2, 0.95, 0.4}},
        {"radioactive", {0.55, 0.85, 0.1}}};
    for (const auto& [key, rgb] : colours)
        if (id.find("_" + key) != std::string::npos) return rgb;
    return {1, 1, 1};
}

// Zero means no letter. DrawBoard tests for it twice: to decide whether a block shows pips, and
// whether to draw a letter. A feature without a case here therefore looks like a plain block with
// pips.
char LetterOf(const TemplateInfo& t) {
    if (!t.feature) return 0;
    switch (*t.feature) {
        case Feature::Tnt:
            return 'X';
        case Feature::Lootbox:
            return '?';
        case Feature::Swarm:
            return 'S';
        case Feature::Gravity:
            return 'g';
        case Feature::Blink:
            return '*';
        case Feature::Glitch:
            return '%';
        case Feature::Radioactive:
            return 'R';
        case Feature::Turret:
            return 'T';
        case Feature::Vortex:
            return 'V';
        case Feature::Generator:
            return 'G';
        case Feature::CrystalBlock:
            return 'C';
        default:
            return 0;
    }
}

void Letter(cairo_t* cr, char c, double x, double y, double w, double h) {
    const char text[2] = {c, 0};
    // The size must be set before the text is measured, since cairo measures at the current size.
    cairo_set_font_size(cr, h * 0.95);
    cairo_text_extents_t e;
    cairo_text_extents(cr, text, &e);
    // Centres the ink of the letter and not its advance box. The bearings are the offset from the
    // pen position to the ink, so they are taken off again.
    cairo_move_to(cr, x + (w - e.width) / 2 - e.x_bearing, y + (h - e.height) / 2 - e.y_bearing);
    cairo_set_source_rgb(cr, 0, 0, 0);
    cairo_show_text(cr, text);
}

void DrawBoard(cairo_t* cr, const Board& board, const Catalogue& catalogue, double ox, double oy) {
    cairo_set_source_rgb(cr, 0.09, 0.1, 0.16);
    cairo_rectangle(cr, ox, oy, BoardW, BoardH);
    cairo_fill(cr);
    // The rows kept free for play, shaded.
    cairo_set_source_rgb(cr, 0.13, 0.14, 0.22);
    cairo_rectangle(cr, ox, oy + Board::FirstFreeRow * CellH, BoardW,
                    (Board::Height - Board::FirstFreeRow) * CellH);
    cairo_fill(cr);
    for (int y = 0; y < Board::Height; ++y)
        for (int x = 0; x < Board::Width; ++x) {
            const std::string& id = board.At(x, y);
            // Empty cells and ids the catalogue does not know are both passed over, leaving the
            // background visible.
            const TemplateInfo* t = id.empty() ? nullptr : catalogue.Find(id);
            if (!t) continue;
            int w = 1, h = 1;
            // The size comes from the largest offsets, counted right and down from the cell that
            // holds the id. Offsets (0,0) and (1,0) give a block 2 wide and 1 high.
            for (const auto& [dx, dy] : t->cells) w = std::max(w, dx + 1), h = std::max(h, dy + 1);
            // One pixel is left free on each side, so neighbours stay apart: a single cell of 14
            // by 7 is painted as 12 by 5.
            const double px = ox + x * CellW + 1, py = oy + y * CellH + 1;
            const double pw = w * CellW - 2, ph = h * CellH - 2;
            Rgb c = t->isItem ? Rgb{0.85, 0.85, 0.9} : ColourOf(id);
            // The feature is optional, and an empty one never equals a value, so plain blocks keep
            // their colour.
            if (t->feature == Feature::CrystalBlock) c = {0.6, 0.95, 1.0};
            // Each hit after the first takes 0.17 off the brightness: 1 hit gives 1.0 and 3 hits
            // give 0.66. Items and steel keep full brightness.
            const double shade = t->isItem || t->isSteel ? 1.0 : 1.0 - 0.17 * (t->hits - 1);
            cairo_set_source_rgb(cr, c.r * shade, c.g * shade, c.b * shade);
            cairo_rectangle(cr, px, py, pw, ph);
            cairo_fill(cr);
            if (t->isSteel) {
                cairo_set_source_rgb(cr, 0.85, 0.87, 0.9);
                cairo_rectangle(cr, px + 1, py + 1, pw - 2, 1.5);
                cairo_fill(cr);
            }
            if (!t->isItem && !t->isSteel && !LetterOf(*t))
                for (int k = 1; k < t->hits; ++k) {  // a pip per extra hit
                    cairo_set_source_rgb(cr, 1, 1, 1);
                    cairo_rectangle(cr, px + 1.5 + (k - 1) * 3.5, py + ph - 2.5, 2, 2);
                    cairo_fill(cr);
                }
            if (const char letter = LetterOf(*t)) Letter(cr, letter, px, py, pw, ph);
        }
}

}  // namespace

bool PreviewSheet::Write(const Pack& pack, const PackNotes* notes, const Catalogue& catalogue, int location,
                         const std::string& pngPath, std::string& error) {
    // Checked before any drawing, because location - 1 is used as an index into the notes further
    // down.
    if (location < 1 || location > Pack::Locations) {
        error = "no location " + std::to_string(location);
        return false;
    }
    const int header = 40;
    cairo_surface_t* surface =
        cairo_image_surface_create(CAIRO_FORMAT_RGB24, 10 * TileW + Gap, header + 10 * TileH + Gap);
    cairo_t* cr = cairo_create(surface);
    cairo_set_source_rgb(cr, 0.2, 0.21, 0.26);
    cairo_paint(cr);
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_set_font_size(cr, 22);
    cairo_move_to(cr, Gap, 28);
    const std::string title =
        "Location " + std::to_string(location) + ": " + std::string(LocationTheme::Of(location).name);
    cairo_show_text(cr, title.c_str());
    for (int lvl = 1; lvl <= Pack::Levels; ++lvl) {
        // Levels count from 1 and tiles from 0. Level 37 lands in column 36 % 10 = 6 and row 36 /
        // 10 = 3.
        const double ox = Gap + ((lvl - 1) % 10) * TileW, oy = header + ((lvl - 1) / 10) * TileH;
        const Board& board = pack.At(location, lvl);
        DrawBoard(cr, board, catalogue, ox, oy + Label);
        std::string label = std::to_string(lvl);
        if (notes) label += " " + notes->figures[location - 1][lvl - 1];
        // Set again for every tile, since DrawBoard may have changed the font size for its
        // letters.
        cairo_set_font_size(cr, 10);
        cairo_set_source_rgb(cr, 1, 1, 1);
        cairo_move_to(cr, ox, oy + 11);
        cairo_show_text(cr, label.c_str());
        // A boss level gets an empty second line in place of a rating. Other ratings are cut to
        // whole numbers, not rounded.
        const std::string sub =
            board.boss.empty()
                ? "rating " + std::to_string(static_cast<int>(PackRules::Rating(board, catalogue)))
                : "";
        cairo_set_source_rgb(cr, 0.75, 0.78, 0.85);
        cairo_move_to(cr, ox, oy + 22);
        cairo_show_text(cr, sub.c_str());
    }
    cairo_destroy(cr);
    // A surface that could not be created also reports its error here, so this one check covers
    // both creating and writing. The surface is released before the check, so the failure path
    // frees it too.
    const cairo_status_t status = cairo_surface_write_to_png(surface, pngPath.c_str());
    cairo_surface_destroy(surface);
    if (status != CAIRO_STATUS_SUCCESS) {
        error = "cannot write " + pngPath + ": " + cairo_status_to_string(status);
        return false;
    }
    return true;
}

}  // namespace levels
