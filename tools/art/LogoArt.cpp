// The title logo: chrome lettering with a neon rim and glow over a light streak with a ball on it.
#include <cmath>

#include "tools/art/ArtCatalog.h"
#include "tools/art/LogoGlyphs.h"
#include "tools/art/Shapes.h"
#include "tools/art/SoftMask.h"

namespace art {
namespace {

constexpr double S = 1.5;  // interface pieces are painted at 1.5x the reference size
constexpr const char* Title = "TESSARON";
constexpr double Lean = 0.14;  // italic slant, x per y

// Coverage of the lettering alone, slanted, centred in the canvas with its top at `top`.
cairo_pattern_t* Lettering(cairo_t* cr, int w, const GlyphMetrics& m, double top) {
    cairo_push_group(cr);
    cairo_translate(cr, w / 2.0, top + m.height / 2);
    cairo_matrix_t lean;
    cairo_matrix_init(&lean, 1, 0, -Lean, 1, 0, 0);
    cairo_transform(cr, &lean);
    cairo_set_source_rgba(cr, 1, 1, 1, 1);
    PaintWord(cr, Title, -WordWidth(Title, m) / 2, -m.height / 2, m);
    return cairo_pop_group(cr);
}

void Streak(cairo_t* cr, int w, double y) {
    // A tapered light streak under the word, brightest in the middle, and a ball riding it.
    const double x0 = w * 0.1, x1 = w * 0.9;
    for (int pass = 0; pass < 3; ++pass) {
        const double half = (3 - pass) * 2.6 * S;
        cairo_move_to(cr, x0, y);
        cairo_curve_to(cr, w * 0.35, y - half, w * 0.65, y - half, x1, y);
        cairo_curve_to(cr, w * 0.65, y + half, w * 0.35, y + half, x0, y);
        cairo_close_path(cr);
        cairo_pattern_t* p = cairo_pattern_create_linear(x0, 0, x1, 0);
        const Rgba c = pass == 2 ? Rgba{1, 1, 1, 1} : Rgba{0.35, 0.85, 1, pass == 0 ? 0.35 : 0.7};
        AddStop(p, 0, WithAlpha(c, 0));
        AddStop(p, 0.5, c);
        AddStop(p, 1, WithAlpha(c, 0));
        cairo_set_source(cr, p);
        cairo_fill(cr);
        cairo_pattern_destroy(p);
    }
    const double bx = w * 0.73, by = y - 1.5 * S, r = 9 * S;
    RadialGlow(cr, bx, by, r * 3, {0.45, 0.9, 1, 0.55}, 0.25);
    cairo_arc(cr, bx, by, r, 0, 2 * M_PI);
    cairo_pattern_t* ball = cairo_pattern_create_radial(bx - r * 0.35, by - r * 0.4, 1, bx, by, r);
    AddStop(ball, 0, Hex(0xFFFFFF));
    AddStop(ball, 0.7, Hex(0xA8D8FF));
    AddStop(ball, 1, Hex(0x3A78C8));
    cairo_set_source(cr, ball);
    cairo_fill(cr);
    cairo_pattern_destroy(ball);
}

void Glint(cairo_t* cr, double x, double y, double r) {
    RadialGlow(cr, x, y, r * 0.9, {1, 1, 1, 0.8}, 0.2);
    StarPath(cr, x, y, r, r * 0.12, 4, 0);
    SetColour(cr, {1, 1, 1, 0.95});
    cairo_fill(cr);
}

void Logo(cairo_t* cr, int w, int h) {
    const GlyphMetrics m{54 * S, 92 * S, 17 * S, 8 * S};
    const double top = 16 * S;
    cairo_pattern_t* letters = Lettering(cr, w, m, top);

    // Wide soft glow, then a tight one, both cool blue.
    // Backlight: a wide soft bloom behind the word that fades out before the canvas edges.
    cairo_save(cr);
    cairo_translate(cr, w / 2.0, top + m.height * 0.5);
    cairo_scale(cr, 1, 0.3);
    RadialGlow(cr, 0, 0, w * 0.5, {0.3, 0.45, 1, 0.5}, 0.2);
    cairo_restore(cr);
    // Halo: the letters' blurred shape stamped around them, fading with distance.
    cairo_pattern_t* soft = BlurredMask(letters, w, h, 6);
    for (const double reach : {24.0, 15.0, 8.0}) {
        SetColour(cr, {0.2, 0.55, 1, 0.16 - reach * 0.003});
        for (int i = 0; i < 12; ++i) {
            const double a = 2 * M_PI * i / 12;
            MaskAt(cr, soft, reach * S / 1.5 * std::cos(a), reach * S / 1.5 * std::sin(a));
        }
    }
    cairo_pattern_destroy(soft);
    Streak(cr, w, top + m.height + 20 * S);
    cairo_pattern_t* tight = BlurredMask(letters, w, h, 4);
    SetColour(cr, {0.3, 0.85, 1, 0.9});
    MaskAt(cr, tight, 0, 0);
    // Shadow, neon rim, dark outline.
    SetColour(cr, {0, 0.02, 0.08, 0.7});
    MaskAt(cr, tight, 2 * S, 5 * S);
    cairo_pattern_destroy(tight);
    SetColour(cr, Hex(0x7FE6FF));
    MaskGrown(cr, letters, 5.5 * S);
    SetColour(cr, Hex(0x060A22));
    MaskGrown(cr, letters, 3.2 * S);

    // Chrome body: bright sky above a hard horizon, deep blue below.
    cairo_pattern_t* chrome = cairo_pattern_create_linear(0, top, 0, top + m.height);
    AddStop(chrome, 0, Hex(0xFFFFFF));
    AddStop(chrome, 0.44, Hex(0xC4F0FF));
    AddStop(chrome, 0.5, Hex(0x4FB8FF));
    AddStop(chrome, 0.62, Hex(0x2C7BEA));
    AddStop(chrome, 1, Hex(0x6A3CD8));
    cairo_set_source(cr, chrome);
    cairo_mask(cr, letters);
    cairo_pattern_destroy(chrome);
    // Lit top edges and shaded bottom edges give the strokes a bevel.
    SetColour(cr, {1, 1, 1, 0.95});
    MaskEdge(cr, letters, 0, 2.5 * S);
    SetColour(cr, {0.02, 0.05, 0.25, 0.55});
    MaskEdge(cr, letters, 0, -2.5 * S);
    cairo_pattern_destroy(letters);

    Glint(cr, w * 0.165, top + 6 * S, 16 * S);
    Glint(cr, w * 0.84, top + m.height * 0.55, 11 * S);
}

}  // namespace

void AddLogo(SpriteSet& set) {
    set.Add("ui_logo", static_cast<int>(560 * S), static_cast<int>(160 * S), Logo, {}, UiPpu);
}

}  // namespace art
