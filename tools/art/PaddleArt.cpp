/*
 * Paints the paddle as a stretchable centre and two mirrored end pods, plus skin strips and crack
 * overlays on canvases of the same size as the piece they cover. The outline functions only build
 * a path: the bodies fill it with metal and the overlays clip to it, so cracks stay inside the
 * hull when an outline changes. AddPaddle registers each painter under the name it is looked up
 * by.
 */
#include "tools/art/PaddleArt.h"

#include <cmath>

#include "tools/art/ArtCatalog.h"
#include "tools/art/Cracks.h"
#include "tools/art/Rng.h"
#include "tools/art/Shapes.h"

namespace art {
namespace {

const Rgba Hull = Hex(0x4A5568);

// Leaves 7 px clear above and below: at height 46 the hull covers rows 7 to 39. CenterBody passes
// the same limits to Metal, so change them together.
void CenterPath(cairo_t* cr, int w, int h) { RoundedRectPath(cr, 0, 7, w, h - 14, 8); }

// At height 46 the radius is 18, so the pod covers rows 5 to 41 and narrows to 9 to 37 at the flat
// side, just within the centre's 7 to 39. The 3 px beside the arc leave room for the outline.
void EndPath(cairo_t* cr, int w, int h, bool left) {
    // A pod: rounded on the outer side, flat where it meets the centre piece.
    const double r = (h - 10) / 2.0, cy = h / 2.0;
    // Keeps cairo from joining an earlier current point to the start of the arc.
    cairo_new_sub_path(cr);
    if (left) {
        cairo_arc(cr, r + 3, cy, r, M_PI / 2, 1.5 * M_PI);
        cairo_line_to(cr, w, cy - r + 4);
        cairo_line_to(cr, w, cy + r - 4);
    } else {
        cairo_arc(cr, w - r - 3, cy, r, -M_PI / 2, M_PI / 2);
        cairo_line_to(cr, 0, cy + r - 4);
        cairo_line_to(cr, 0, cy - r + 4);
    }
    cairo_close_path(cr);
}

// Fills and outlines the current path, which the caller must have built, and leaves the path
// empty. y0 and y1 should be the shape's top and bottom, or the bright stop misses the upper edge.
void Metal(cairo_t* cr, double y0, double y1) {
    cairo_pattern_t* p = cairo_pattern_create_linear(0, y0, 0, y1);
    AddStop(p, 0, Hex(0xC9D3E0));
    AddStop(p, 0.18, Hex(0x8A97AA));
    AddStop(p, 0.55, Hull);
    AddStop(p, 1, Hex(0x1E2430));
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
    SetColour(cr, Hex(0x10141C));
    cairo_set_line_width(cr, 1.6);
    cairo_stroke(cr);
}

void CenterBody(cairo_t* cr, int w, int h) {
    CenterPath(cr, w, h);
    Metal(cr, 7, h - 7);
    // Energy channel (the skin lights it) and panel seams; uniform along x so the piece can stretch.
    RoundedRectPath(cr, 4, 17, w - 8, 12, 5);
    SetColour(cr, Hex(0x0C1018));
    cairo_fill(cr);
    SetColour(cr, {1, 1, 1, 0.35});
    cairo_set_line_width(cr, 1);
    // A 1 px line centred on a half pixel fills exactly one row, so the seam stays sharp.
    cairo_move_to(cr, 4, 10.5);
    cairo_line_to(cr, w - 4, 10.5);
    cairo_stroke(cr);
    SetColour(cr, {0, 0, 0, 0.35});
    cairo_move_to(cr, 4, h - 11.5);
    cairo_line_to(cr, w - 4, h - 11.5);
    cairo_stroke(cr);
}

// The filled disc uses up its path, so the arc is built again for the rim. The rim goes on last to
// stay crisp over the glow, whose radius of 8 keeps it inside the ring of 9.
void EndBody(cairo_t* cr, int w, int h, bool left) {
    EndPath(cr, w, h, left);
    Metal(cr, 5, h - 5);
    // Thruster ring.
    const double cx = left ? 19 : w - 19, cy = h / 2.0;
    cairo_arc(cr, cx, cy, 9, 0, 2 * M_PI);
    SetColour(cr, Hex(0x0C1018));
    cairo_fill(cr);
    RadialGlow(cr, cx, cy, 8, {0.55, 0.9, 1, 0.95}, 0.25);
    cairo_arc(cr, cx, cy, 9, 0, 2 * M_PI);
    SetColour(cr, Hex(0xAFC2D8));
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
}

struct Skin {
    Rgba colour;
    int marks;  // 0 plain, 1 dots, 2 chevrons, 3 double bar: skins differ by more than hue
};

// The position here is the number in the "paddle_skin" sprite name, so reordering entries changes
// which skin a name shows.
const Skin Skins[4] = {{Hex(0x3FD4FF), 0}, {Hex(0x4CF07A), 1}, {Hex(0xB36BFF), 2}, {Hex(0xFFC83D), 3}};

void SkinStrip(cairo_t* cr, int w, int, const Skin& skin) {
    RadialGlow(cr, w / 2.0, 23, 0, skin.colour);
    cairo_save(cr);
    // One pixel inside the dark channel that CenterBody paints at rows 17 to 29, which leaves a
    // thin dark border around the light.
    RoundedRectPath(cr, 5, 18, w - 10, 10, 4.5);
    // The path is kept for the fill below, while the clip also holds the marks inside the strip.
    cairo_clip_preserve(cr);
    FillVertical3(cr, 18, 28, Lighter(skin.colour, 0.7), skin.colour, Darker(skin.colour, 0.35));
    cairo_new_path(cr);
    SetColour(cr, WithAlpha(Darker(skin.colour, 0.6), 0.75));
    cairo_set_line_width(cr, 2);
    // Marks sit 14 px apart and stop short of the right end: at width 180 they run from x = 14 to
    // 168, twelve in all.
    for (double x = 14; x < w - 8; x += 14) {
        switch (skin.marks) {
            case 1:
                cairo_new_sub_path(cr);
                cairo_arc(cr, x, 23, 1.8, 0, 2 * M_PI);
                cairo_fill(cr);
                break;
            case 2:
                cairo_move_to(cr, x - 3, 19);
                cairo_line_to(cr, x + 2, 23);
                cairo_line_to(cr, x - 3, 27);
                cairo_stroke(cr);
                break;
            case 3:
                cairo_rectangle(cr, x - 3, 18, 2, 10);
                cairo_rectangle(cr, x + 1, 18, 2, 10);
                cairo_fill(cr);
                break;
            default:
                break;
        }
    }
    // Drops the strip's clip, without which the wider glow below would be cut off at the strip's
    // edge.
    cairo_restore(cr);
    // Glow spilling onto the hull.
    cairo_save(cr);
    RoundedRectPath(cr, 2, 14, w - 4, 18, 8);
    SetColour(cr, WithAlpha(skin.colour, 0.25));
    cairo_fill(cr);
    cairo_restore(cr);
}

// `shape` picks the outline to clip to: 0 centre, 1 left pod, 2 right pod. It has to match the
// piece the overlay is laid over.
void CrackOverlay(cairo_t* cr, int w, int h, int level, const char* name, int shape) {
    cairo_save(cr);
    if (shape == 0)
        CenterPath(cr, w, h);
    else
        EndPath(cr, w, h, shape == 1);
    cairo_clip(cr);
    // The seed comes from the piece's name without the level, so the three levels of a piece share
    // one seed and differ only in the amount passed, 1 to 3.
    DrawCracks(cr, MakeCracks(Rng::Hash(name), w, h, level + 1), Hex(0x05070A, 0.95), Hex(0xFF9B4A, 0.8));
    cairo_restore(cr);
}

}  // namespace

void AddPaddle(SpriteSet& set) {
    set.Add("paddle_center", PaddleCenterW, PaddleH, CenterBody);
    set.Add("paddle_left", PaddleEndW, PaddleH, [](cairo_t* cr, int w, int h) { EndBody(cr, w, h, true); });
    set.Add("paddle_right", PaddleEndW, PaddleH, [](cairo_t* cr, int w, int h) { EndBody(cr, w, h, false); });
    for (int i = 0; i < 4; ++i) {
        // The index is captured by value, so each painter keeps its own number after the loop
        // moves on.
        set.Add("paddle_skin" + std::to_string(i), PaddleCenterW, PaddleH,
                [i](cairo_t* cr, int w, int h) { SkinStrip(cr, w, h, Skins[i]); });
    }
    // Crack index 0 (light) to 2 (heavy), as the paddle's health falls.
    for (int level = 0; level < 3; ++level) {
        const std::string n = std::to_string(level);
        set.Add("paddle_center_crack" + n, PaddleCenterW, PaddleH,
                [level](cairo_t* cr, int w, int h) { CrackOverlay(cr, w, h, level, "paddle_center", 0); });
        set.Add("paddle_left_crack" + n, PaddleEndW, PaddleH,
                [level](cairo_t* cr, int w, int h) { CrackOverlay(cr, w, h, level, "paddle_left", 1); });
        set.Add("paddle_right_crack" + n, PaddleEndW, PaddleH,
                [level](cairo_t* cr, int w, int h) { CrackOverlay(cr, w, h, level, "paddle_right", 2); });
    }
}

}  // namespace art
