// Danger signals: a glowing strip along the field's sides (low health, last ball) and a flash over the
// whole screen when the level is lost.
#include "tools/art/ArtCatalog.h"
#include "tools/art/Shapes.h"

namespace art {
namespace {

constexpr int StripW = 64, StripH = 80;
constexpr double HotLine = 6;  // px from the top: where the strip meets the wall

// The same all along x so it stretches along a wall; the outside is up, so one sprite turned by 0, 90,
// 180 or 270 degrees serves every side. A white-hot core makes it read by brightness, not only red.
void WarningStrip(cairo_t* cr, int w, int h) {
    cairo_rectangle(cr, 0, 0, w, h);
    cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, 0, h);
    const double hot = HotLine / h;
    AddStop(p, 0, {1, 0.2, 0.15, 0});
    AddStop(p, hot * 0.55, {1, 0.35, 0.25, 0.55});
    AddStop(p, hot, {1, 0.9, 0.85, 1});
    AddStop(p, hot * 1.45, {1, 0.32, 0.22, 0.9});
    AddStop(p, 0.38, {0.95, 0.1, 0.1, 0.42});
    AddStop(p, 0.68, {0.8, 0.04, 0.08, 0.13});
    AddStop(p, 1, {0.7, 0, 0.05, 0});
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
}

}  // namespace

void AddWarnings(SpriteSet& set) {
    set.Add("fx_warning_border", StripW, StripH, WarningStrip, {0.5, 1 - HotLine / StripH});
    // 10 x 22.25 units at ppu 4, the same cover as the backdrops; the game fades its alpha.
    set.Add(
        "fx_lose_flash", 40, 89,
        [](cairo_t* cr, int, int) {
            SetColour(cr, Hex(0xE8242E, 0.65));
            cairo_paint(cr);
        },
        {}, 4);
}

}  // namespace art
