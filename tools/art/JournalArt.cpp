// The journal: its button's picture (an open log book), the attention marker that lights on it
// when a task can be taken, and the card behind every task row.
#include <cmath>

#include "tools/art/ArtCatalog.h"
#include "tools/art/Shapes.h"

namespace art {
namespace {

constexpr double S = 1.5;  // interface pieces are painted at 1.5x the reference size

const Rgba Cover = Hex(0x8E5BE8);
const Rgba Paper = Hex(0xF4EBD0);
const Rgba Ink = Hex(0x5B4A7A);

// Two pages open on a violet cover, lines of writing on both and a ribbon down the middle.
void Book(cairo_t* cr, int w, int h) {
    const double cx = w / 2.0, cy = h / 2.0, pw = w * 0.38, ph = h * 0.56;
    RadialGlow(cr, cx, cy, w * 0.5, WithAlpha(Cover, 0.35));
    for (int side = -1; side <= 1; side += 2) {
        cairo_save(cr);
        cairo_translate(cr, cx, cy);
        cairo_scale(cr, side, 1);
        RoundedRectPath(cr, 0, -ph / 2 - 4, pw + 6, ph + 12, 8);
        FillVertical(cr, -ph / 2, ph / 2, Lighter(Cover, 0.2), Darker(Cover, 0.3));
        cairo_new_path(cr);
        // The page bows up a little towards the spine.
        cairo_move_to(cr, 2, -ph / 2 + 4);
        cairo_curve_to(cr, pw * 0.4, -ph / 2 - 6, pw * 0.7, -ph / 2 + 2, pw, -ph / 2);
        cairo_line_to(cr, pw, ph / 2 - 2);
        cairo_curve_to(cr, pw * 0.7, ph / 2 + 2, pw * 0.4, ph / 2 - 6, 2, ph / 2 + 2);
        cairo_close_path(cr);
        FillVertical(cr, -ph / 2, ph / 2, Paper, Darker(Paper, 0.12));
        cairo_new_path(cr);
        SetColour(cr, WithAlpha(Ink, 0.7));
        cairo_set_line_width(cr, 2.2 * S);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        for (int line = 0; line < 4; ++line) {
            const double y = -ph / 2 + ph * (0.24 + 0.18 * line);
            cairo_move_to(cr, pw * 0.18, y);
            cairo_line_to(cr, pw * (line == 3 ? 0.55 : 0.82), y);
        }
        cairo_stroke(cr);
        cairo_restore(cr);
    }
    // Ribbon.
    cairo_move_to(cr, cx - 5, cy - ph / 2);
    cairo_line_to(cr, cx + 5, cy - ph / 2);
    cairo_line_to(cr, cx + 5, cy + ph / 2 + 14);
    cairo_line_to(cr, cx, cy + ph / 2 + 8);
    cairo_line_to(cr, cx - 5, cy + ph / 2 + 14);
    cairo_close_path(cr);
    SetColour(cr, Hex(0xE84A5F));
    cairo_fill(cr);
}

// A red badge with a white "!".
void Attention(cairo_t* cr, int w, int h) {
    const double cx = w / 2.0, cy = h / 2.0, r = w * 0.42;
    cairo_arc(cr, cx, cy + 2, r, 0, 2 * M_PI);
    SetColour(cr, {0, 0, 0, 0.3});
    cairo_fill(cr);
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
    FillVertical(cr, cy - r, cy + r, Hex(0xFF6B6B), Hex(0xC0392B));
    SetColour(cr, Hex(0xFFFFFF));
    cairo_set_line_width(cr, 2.5 * S);
    cairo_stroke(cr);
    CentredTextPath(cr, "!", cx, cy + 1, h * 0.6, true);
    SetColour(cr, Hex(0xFFFFFF));
    cairo_fill(cr);
}

// The card of one task: a dark rounded body with a violet edge, lighter at the top.
void Row(cairo_t* cr, int w, int h) {
    RoundedRectPath(cr, 3, 3, w - 6, h - 6, 18 * S);
    FillVertical(cr, 0, h, Hex(0x1D2452), Hex(0x131838));
    SetColour(cr, WithAlpha(Cover, 0.8));
    cairo_set_line_width(cr, 1.6 * S);
    cairo_stroke(cr);
    GlossHighlight(cr, 12, 8, w - 24, h * 0.5, 14 * S, 0.12);
}

}  // namespace

void AddJournal(SpriteSet& set) {
    set.Add("ui_journal", static_cast<int>(88 * S), static_cast<int>(88 * S), Book, {}, UiPpu);
    set.Add("ui_attention", static_cast<int>(34 * S), static_cast<int>(34 * S), Attention, {}, UiPpu);
    set.Add("ui_journal_row", static_cast<int>(620 * S), static_cast<int>(132 * S), Row, {}, UiPpu);
}

}  // namespace art
