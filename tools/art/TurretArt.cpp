/*
 * Draws the turret sprites with cairo and registers them under names beginning "turel_", along
 * with the vortex and its collapse. AddTurrets pairs each name and pixel size with a painter, and
 * the painter works out its shapes from the width and height it is handed. HousingPath is the
 * shared outline: HousingFace fills and strokes it, and HousingFlash fills it for each kind in
 * turn. Bodies, flash and cracks share one size so that they line up when laid over each other.
 * Animated painters take their shape from t and ignore the frame number.
 */
#include <cmath>
#include <string>

#include "tools/art/ArtCatalog.h"
#include "tools/art/BlockFace.h"
#include "tools/art/Cracks.h"
#include "tools/art/Shapes.h"

namespace art {
namespace {

// A turret covers two columns and two rows of the board: one armoured housing per kind (the gun
// a squat bunker, the vortex generator a ring, the block generator a hopper), told apart by
// outline as well as colour. The barrel is a separate sprite that turns on its pivot.
constexpr int TurretW = BlockW * 2;
constexpr int TurretH = BlockH * 2;
constexpr double Pi = 3.14159265358979;

// Selects the outline, the detail on the face and the barrel thickness. A new kind needs a case in
// HousingPath, or it gets no outline, and a place in HousingFlash's list; without its own branch
// in HousingFace it gets rivets.
enum class Housing { Gun, Vortex, Generator };

// Only adds the outline to the current path; the caller fills or strokes it.
void HousingPath(cairo_t* cr, Housing kind, int w, int h) {
    const double cx = w / 2.0, cy = h / 2.0;
    switch (kind) {
        case Housing::Gun:
            // An octagonal bunker.
            cairo_move_to(cr, 18, 8);
            cairo_line_to(cr, w - 18, 8);
            cairo_line_to(cr, w - 6, 26);
            cairo_line_to(cr, w - 6, h - 26);
            cairo_line_to(cr, w - 18, h - 8);
            cairo_line_to(cr, 18, h - 8);
            cairo_line_to(cr, 6, h - 26);
            cairo_line_to(cr, 6, 26);
            cairo_close_path(cr);
            break;
        case Housing::Vortex:
            cairo_save(cr);
            cairo_translate(cr, cx, cy);
            // A unit circle under this scale becomes an ellipse 6 px inside the sprite's edges.
            // The scale is undone before the caller strokes, otherwise the line would be stretched
            // too and vary in thickness.
            cairo_scale(cr, (w - 12) / 2.0, (h - 12) / 2.0);
            cairo_new_sub_path(cr);
            cairo_arc(cr, 0, 0, 1, 0, 2 * Pi);
            cairo_restore(cr);
            cairo_close_path(cr);
            break;
        case Housing::Generator:
            // A hopper: wide on top, narrow at the bottom.
            cairo_move_to(cr, 8, 10);
            cairo_line_to(cr, w - 8, 10);
            cairo_line_to(cr, w - 34, h - 8);
            cairo_line_to(cr, 34, h - 8);
            cairo_close_path(cr);
            break;
    }
}

void Rivets(cairo_t* cr, int w, int h) {
    SetColour(cr, Hex(0xC8D0DA, 0.8));
    for (double x : {26.0, w - 26.0})
        for (double y : {20.0, h - 20.0}) {
            // Starts afresh, so no line is drawn from an earlier point to the start of the arc.
            cairo_new_sub_path(cr);
            cairo_arc(cr, x, y, 3, 0, 2 * Pi);
            cairo_fill(cr);
        }
}

// Paints from the bottom up: body, dark outline, centre ring, then the detail of the kind, which
// therefore lies over the ring.
void HousingFace(cairo_t* cr, int w, int h, Housing kind, uint32_t colour) {
    const Rgba base = Hex(colour);
    HousingPath(cr, kind, w, h);
    FillVertical3(cr, 8, h - 8, Lighter(base, 0.3), base, Darker(base, 0.45));
    HousingPath(cr, kind, w, h);
    SetColour(cr, Hex(0x0C0F18));
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    // The turret ring the barrel turns on.
    const double cx = w / 2.0, cy = h / 2.0;
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx, cy, 26, 0, 2 * Pi);
    FillVertical(cr, cy - 26, cy + 26, Hex(0x5A6270), Hex(0x22262E));
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx, cy, 26, 0, 2 * Pi);
    SetColour(cr, Hex(0x0C0F18));
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    if (kind == Housing::Vortex) {
        // A spiral etched round the ring.
        SetColour(cr, Hex(0xE0C8FF, 0.7));
        cairo_set_line_width(cr, 2);
        // Two full turns: the radius grows from 30 to about 57 px, then is stretched 1.6 times
        // across and flattened to 0.7 down. Only the first step has a equal to 0, and it opens the
        // line.
        for (double a = 0; a < 4 * Pi; a += 0.1) {
            const double r = 30 + a * 2.2;
            const double x = cx + r * std::cos(a) * 1.6, y = cy + r * std::sin(a) * 0.7;
            a == 0 ? cairo_move_to(cr, x, y) : cairo_line_to(cr, x, y);
        }
        cairo_stroke(cr);
    } else if (kind == Housing::Generator) {
        // Stacked little blocks on the hopper's flanks.
        for (int i = 0; i < 3; ++i) {
            // Each step goes 12 px down and 10 px inwards, following the sloping sides: the left
            // blocks start at x = 20, 30 and 40, and the right ones mirror them.
            RoundedRectPath(cr, 20 + i * 10, 18 + i * 12, 22, 10, 2);
            RoundedRectPath(cr, w - 42 - i * 10, 18 + i * 12, 22, 10, 2);
        }
        SetColour(cr, Hex(0xFFE08A, 0.85));
        cairo_fill(cr);
    } else {
        Rivets(cr, w, h);
    }
}

void HousingFlash(cairo_t* cr, int w, int h) {
    // The three housings overlaid: one white shape flashes over any of them.
    for (Housing k : {Housing::Gun, Housing::Vortex, Housing::Generator}) {
        HousingPath(cr, k, w, h);
        // Each outline is filled by itself, so the white builds up where they overlap: 0.8 for
        // one, 0.96 for two, about 0.99 for all three.
        SetColour(cr, {1, 1, 1, 0.8});
        cairo_fill(cr);
    }
}

void Barrel(cairo_t* cr, int w, int h, Housing kind, uint32_t tip) {
    // Points along +x from its pivot on the left edge.
    const double cy = h / 2.0;
    // With the heights AddTurrets passes, the gun's barrel is 18.6 px thick (30 * 0.62) and the
    // others 25.2 px (36 * 0.7).
    const double thick = kind == Housing::Gun ? h * 0.62 : h * 0.7;
    RoundedRectPath(cr, 2, cy - thick / 2, w - 4, thick, thick / 3);
    FillVertical3(cr, cy - thick / 2, cy + thick / 2, Hex(0xAEB6C2), Hex(0x6A7280), Hex(0x2E333C));
    RoundedRectPath(cr, 2, cy - thick / 2, w - 4, thick, thick / 3);
    SetColour(cr, Hex(0x0C0F18));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    // The coloured muzzle band stands 2 px proud of the barrel above and below.
    RoundedRectPath(cr, w - 14, cy - thick / 2 - 2, 12, thick + 4, 3);
    SetColour(cr, Hex(tip));
    cairo_fill(cr);
}

void Lamp(cairo_t* cr, int w, int h) {
    RadialGlow(cr, w / 2.0, h / 2.0, w / 2.0, Hex(0xFF3A3A, 0.9), 0.3);
    cairo_new_sub_path(cr);
    cairo_arc(cr, w / 2.0, h / 2.0, 4, 0, 2 * Pi);
    SetColour(cr, {1, 0.9, 0.9, 1});
    cairo_fill(cr);
}

void Crack(cairo_t* cr, int w, int h, int stage) {
    DrawCracks(cr, MakeCracks(0x7E12E1, w, h, stage), Hex(0x080A10, 0.9), Hex(0xE8ECF4, 0.5), 1.4);
}

void Bullet(cairo_t* cr, int w, int h, uint32_t colour) {
    RadialGlow(cr, w / 2.0, h / 2.0, w / 2.0, Hex(colour, 0.9), 0.35);
    cairo_save(cr);
    cairo_translate(cr, w / 2.0, h / 2.0);
    // Makes the white core longer along x: in a 34 px sprite its radii are about 10 and 6 px.
    cairo_scale(cr, w * 0.3, h * 0.18);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * Pi);
    cairo_restore(cr);
    SetColour(cr, {1, 1, 1, 1});
    cairo_fill(cr);
}

void VortexFrame(cairo_t* cr, int w, int h, int, double t) {
    // Four arms of light winding into a dark eye; the frames turn it a quarter round.
    const double cx = w / 2.0, cy = h / 2.0, r = w / 2.0 - 2;
    RadialGlow(cr, cx, cy, r, Hex(0x7A3CFF, 0.75), 0.2);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int arm = 0; arm < 4; ++arm) {
        // The arms are alike and a quarter turn apart, so at t = 1 each lies where its neighbour
        // was at t = 0 and the animation can loop.
        const double start = t * Pi / 2 + arm * Pi / 2;
        for (double s = 0; s < 1; s += 0.04) {
            const double a0 = start + s * 2.6, a1 = start + (s + 0.04) * 2.6;
            const double r0 = r * (1 - s * 0.85), r1 = r * (1 - (s + 0.04) * 0.85);
            // Colour and width change along the arm, from 7 px outside to about 2 px inside, so
            // each short piece is stroked separately; the round caps hide the joints.
            cairo_move_to(cr, cx + r0 * std::cos(a0), cy + r0 * std::sin(a0));
            cairo_line_to(cr, cx + r1 * std::cos(a1), cy + r1 * std::sin(a1));
            SetColour(cr, Mix(Hex(0xC8A8FF), Hex(0xFFFFFF), s));
            cairo_set_line_width(cr, 2 + 5 * (1 - s));
            cairo_stroke(cr);
        }
    }
    cairo_new_sub_path(cr);
    // Drawn last, to cover the inner ends of the arms, which stop at 0.15 of r.
    cairo_arc(cr, cx, cy, r * 0.16, 0, 2 * Pi);
    SetColour(cr, Hex(0x10041E));
    cairo_fill(cr);
}

void CollapseFrame(cairo_t* cr, int w, int h, int, double t) {
    // A ring of light closing in and flaring white at its end.
    const double cx = w / 2.0, cy = h / 2.0;
    // In a 96 px sprite the radius shrinks from 44 to 6.6 px as t goes from 0 to 1, while the line
    // thickens from 3 to 11 px, so the ring almost closes into a disc.
    const double r = (w / 2.0 - 4) * (1 - t * 0.85);
    RadialGlow(cr, cx, cy, w / 2.0, Hex(0xB080FF, 0.7 * t), 0.1);
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx, cy, r, 0, 2 * Pi);
    SetColour(cr, Mix(Hex(0xC8A8FF, 0.9), Hex(0xFFFFFF, 1), t));
    cairo_set_line_width(cr, 3 + 8 * t);
    cairo_stroke(cr);
}

}  // namespace

void AddTurrets(SpriteSet& set) {
    const struct {
        const char* kind;
        Housing housing;
        uint32_t colour, tip;
    } kinds[] = {{"gun", Housing::Gun, 0x7A2A2A, 0xFF5A3A},
                 {"vortex", Housing::Vortex, 0x4A2A8A, 0xB07AFF},
                 {"generator", Housing::Generator, 0x7A6420, 0xFFD84A}};
    for (const auto& k : kinds) {
        // Copied and captured by value, so the painters hold nothing that points into kinds, which
        // is gone when this function returns.
        const Housing housing = k.housing;
        const uint32_t colour = k.colour, tip = k.tip;
        set.Add(std::string("turel_") + k.kind + "_body", TurretW, TurretH,
                [housing, colour](cairo_t* cr, int w, int h) { HousingFace(cr, w, h, housing, colour); });
        // The pivot is the middle of the left edge, where Barrel starts its drawing.
        set.Add(std::string("turel_") + k.kind + "_barrel", 76, housing == Housing::Gun ? 30 : 36,
                [housing, tip](cairo_t* cr, int w, int h) { Barrel(cr, w, h, housing, tip); }, {0.0, 0.5});
    }
    set.Add("turel_flash", TurretW, TurretH, HousingFlash);
    set.Add("turel_lamp", 20, 20, Lamp);
    set.Add("turel_crack1", TurretW, TurretH, [](cairo_t* cr, int w, int h) { Crack(cr, w, h, 1); });
    // The second crack picture uses stage 3, not 2; the number in the name is not the stage.
    set.Add("turel_crack2", TurretW, TurretH, [](cairo_t* cr, int w, int h) { Crack(cr, w, h, 3); });
    set.Add("turel_bullet", 34, 34, [](cairo_t* cr, int w, int h) { Bullet(cr, w, h, 0xFF4A2A); });
    set.Add("turel_bullet_vortex", 34, 34, [](cairo_t* cr, int w, int h) { Bullet(cr, w, h, 0xB07AFF); });
    set.AddSeries("vortex", 8, 90, 90, VortexFrame);
    set.AddSeries("fx_vortex_collapse", 8, 96, 96, CollapseFrame);
}

}  // namespace art
