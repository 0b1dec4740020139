// Boss pieces whose texture scrolls (the templates' "moveds"): each tiles seamlessly along x, so
// shifting it by any fraction of its width shows an endless run. The first boss's ring of
// running lights and the eighth boss's deck belt of chevrons; and the eighth boss's hangar bay,
// which glows up before it lets its swarm out.
#include <cmath>

#include "tools/art/ArtCatalog.h"
#include "tools/art/Shapes.h"

namespace art {
namespace {

// A dark band with round lights every `period` px; one in three burns brighter, so the run
// shows which way it goes.
void LightRing(cairo_t* cr, int w, int h, int period, Rgba dim, Rgba hot) {
    cairo_rectangle(cr, 0, 2, w, h - 4);
    FillVertical3(cr, 2, h - 2, Hex(0x2a1410, 0.9), Hex(0x4a2418, 0.95), Hex(0x1a0c08, 0.9));
    for (int x = period / 2, i = 0; x < w; x += period, ++i) {
        const Rgba c = i % 3 == 0 ? hot : dim;
        RadialGlow(cr, x, h / 2.0, h / 2.0 - 1, WithAlpha(c, 0.8), 0.35);
        cairo_arc(cr, x, h / 2.0, h / 5.0, 0, 2 * M_PI);
        SetColour(cr, Lighter(c, 0.6));
        cairo_fill(cr);
    }
}

// Chevrons pointing along +x on a ribbed deck, `period` px apart.
void Belt(cairo_t* cr, int w, int h, int period, Rgba paint) {
    cairo_rectangle(cr, 0, 0, w, h);
    FillVertical3(cr, 0, h, Hex(0x2b2b14), Hex(0x46461f), Hex(0x1c1c0c));
    for (int x = 0; x < w; x += period) {
        cairo_move_to(cr, x, 3);
        cairo_line_to(cr, x + period * 0.45, h / 2.0);
        cairo_line_to(cr, x, h - 3);
        cairo_line_to(cr, x + period * 0.25, h - 3);
        cairo_line_to(cr, x + period * 0.7, h / 2.0);
        cairo_line_to(cr, x + period * 0.25, 3);
        cairo_close_path(cr);
    }
    SetColour(cr, paint);
    cairo_fill(cr);
    cairo_rectangle(cr, 0, 0, w, 2);
    cairo_rectangle(cr, 0, h - 2, w, 2);
    SetColour(cr, Hex(0x111108));
    cairo_fill(cr);
}

// The hangar bay under the carrier: a hot slot with the glow spilling out below.
void Hatch(cairo_t* cr, int w, int h) {
    RadialGlow(cr, w / 2.0, h * 0.45, w / 2.0, {1, 0.45, 0.2, 0.85}, 0.2);
    RoundedRectPath(cr, w * 0.18, h * 0.3, w * 0.64, h * 0.3, 5);
    FillVertical(cr, h * 0.3, h * 0.6, {1, 0.95, 0.7, 1}, {1, 0.5, 0.2, 1});
}

}  // namespace

void AddBossBands(SpriteSet& set) {
    set.Add("boss_01_ring", 256, 20,
            [](cairo_t* cr, int w, int h) { LightRing(cr, w, h, 32, Hex(0xffa640), Hex(0xfff0a0)); });
    set.Add("boss_08_belt", 256, 24,
            [](cairo_t* cr, int w, int h) { Belt(cr, w, h, 32, Hex(0xffd400, 0.9)); });
    set.Add("boss_08_hatch", 112, 48, Hatch);
}

}  // namespace art
