/*
 * Turns a fixed table of bonus kinds into square badge sprites, one per row, each registered with
 * a callback that paints it. Badge works from back to front: a glow, the body, two rims, then the
 * emblem. EmblemPath only lays a path and reports whether to fill or stroke it, and Badge picks
 * its line widths from that answer. The callbacks hold references to table rows, which works
 * because the table lives as long as the program.
 */
#include <cmath>
#include <string>

#include "tools/art/ArtCatalog.h"
#include "tools/art/Shapes.h"

namespace art {
namespace {

// A falling bonus is a badge: a good one round, a bad one a diamond, so the outline alone tells
// them apart; the white emblem in the middle names the kind, the colour only helps.
constexpr int BadgeSize = 64;
constexpr double Pi = 3.14159265358979;

// A different type from the art::Emblem in BlockFace.h; the unnamed namespace keeps the two apart.
// A new value needs a case in EmblemPath and a row in the table.
enum class Emblem {
    Big,
    Add2,
    Add3,
    Wider,
    Narrower,
    Dead,
    Shooter,
    Ice,
    Fire,
    Sticky,
    MedKit,
    Blink,
    Tennis,
    Reverse
};

struct BadgeSpec {
    const char* name;
    Emblem emblem;
    bool negative;
    uint32_t colour;
};

// Leaves the outline as the current path for the caller to fill or stroke. The diamond gets a
// radius 12% larger than the disc: with r = 27 it is passed about 30.2, still inside the 32 px
// half width.
void BadgePath(cairo_t* cr, double c, double r, bool negative) {
    if (negative) {
        // A diamond with softened corners.
        PolygonPath(cr, c, c, r * 1.12, 4, 0);
    } else {
        cairo_new_sub_path(cr);
        cairo_arc(cr, c, c, r, 0, 2 * Pi);
        cairo_close_path(cr);
    }
}

// Starts a new sub-path because cairo_arc otherwise draws a line from the current point, which
// would tie neighbouring dots together.
void Dot(cairo_t* cr, double x, double y, double r) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, x, y, r, 0, 2 * Pi);
    cairo_close_path(cr);
}

// Shaft and head are open lines, so this is for stroking only. The barbs go back from the tip at
// 0.6 radians to the shaft: with c = 32 the left arrow of Wider runs from x 29 to 16, and its
// barbs end near x 21.8, about 4 px above and below.
void Arrow(cairo_t* cr, double x0, double y0, double x1, double y1, double head) {
    cairo_move_to(cr, x0, y0);
    cairo_line_to(cr, x1, y1);
    const double a = std::atan2(y1 - y0, x1 - x0);
    cairo_move_to(cr, x1 - head * std::cos(a - 0.6), y1 - head * std::sin(a - 0.6));
    cairo_line_to(cr, x1, y1);
    cairo_line_to(cr, x1 - head * std::cos(a + 0.6), y1 - head * std::sin(a + 0.6));
}

// The emblem's path around the centre c; `filled` tells whether it is filled or stroked.
bool EmblemPath(cairo_t* cr, Emblem e, double c) {
    switch (e) {
        case Emblem::Big:
            Dot(cr, c, c, 12);
            return true;
        case Emblem::Add2:
            Dot(cr, c - 8, c, 7);
            Dot(cr, c + 8, c, 7);
            return true;
        case Emblem::Add3:
            Dot(cr, c, c - 8, 6);
            Dot(cr, c - 8, c + 6, 6);
            Dot(cr, c + 8, c + 6, 6);
            return true;
        case Emblem::Wider:
            Arrow(cr, c - 3, c, c - 16, c, 7);
            Arrow(cr, c + 3, c, c + 16, c, 7);
            return false;
        case Emblem::Narrower:
            Arrow(cr, c - 17, c, c - 5, c, 7);
            Arrow(cr, c + 17, c, c + 5, c, 7);
            return false;
        case Emblem::Dead:
            cairo_move_to(cr, c - 10, c - 10);
            cairo_line_to(cr, c + 10, c + 10);
            cairo_move_to(cr, c + 10, c - 10);
            cairo_line_to(cr, c - 10, c + 10);
            return false;
        case Emblem::Shooter:
            for (double x : {c - 7, c + 7}) {
                RoundedRectPath(cr, x - 3.5, c - 11, 7, 22, 3.5);
            }
            return true;
        case Emblem::Ice:
            // Three full diameters, 60 degrees apart, give the six arms.
            for (int k = 0; k < 3; ++k) {
                const double a = k * Pi / 3;
                cairo_move_to(cr, c - 13 * std::cos(a), c - 13 * std::sin(a));
                cairo_line_to(cr, c + 13 * std::cos(a), c + 13 * std::sin(a));
            }
            return false;
        case Emblem::Fire:
            cairo_move_to(cr, c, c - 15);
            cairo_curve_to(cr, c + 14, c - 2, c + 12, c + 13, c, c + 13);
            cairo_curve_to(cr, c - 12, c + 13, c - 14, c - 2, c, c - 15);
            cairo_close_path(cr);
            return true;
        case Emblem::Sticky:
            cairo_new_sub_path(cr);
            // With y pointing down, going backwards from Pi to 0 passes through the bottom, so
            // this is the curved lower part of a U; the two lines add its legs.
            cairo_arc_negative(cr, c, c + 1, 10, Pi, 0);
            cairo_move_to(cr, c + 10, c + 1);
            cairo_line_to(cr, c + 10, c - 11);
            cairo_move_to(cr, c - 10, c + 1);
            cairo_line_to(cr, c - 10, c - 11);
            return false;
        case Emblem::MedKit:
            CrossPath(cr, c, c, 26, 9);
            return true;
        case Emblem::Blink:
            for (int k = 0; k < 8; ++k)
                Dot(cr, c + 12 * std::cos(k * Pi / 4), c + 12 * std::sin(k * Pi / 4), 3);
            return true;
        case Emblem::Tennis:
            cairo_new_sub_path(cr);
            cairo_arc(cr, c, c, 12, 0, 2 * Pi);
            cairo_move_to(cr, c - 9, c - 8);
            cairo_curve_to(cr, c - 2, c - 2, c - 2, c + 2, c - 9, c + 8);
            cairo_move_to(cr, c + 9, c - 8);
            cairo_curve_to(cr, c + 2, c - 2, c + 2, c + 2, c + 9, c + 8);
            return false;
        case Emblem::Reverse:
            Arrow(cr, c - 12, c - 5, c + 12, c - 5, 6);
            Arrow(cr, c + 12, c + 6, c - 12, c + 6, 6);
            return false;
    }
    return true;
}

// Centre and radius come from the width alone, so the sprite has to be square. At 64 px, c is 32
// and r is 27, which leaves 5 px for the glow.
void Badge(cairo_t* cr, int w, int, const BadgeSpec& spec) {
    const double c = w / 2.0, r = w / 2.0 - 5;
    const Rgba base = Hex(spec.colour);
    RadialGlow(cr, c, c, w / 2.0, WithAlpha(base, 0.45), 0.6);
    BadgePath(cr, c, r, spec.negative);
    FillVertical(cr, c - r, c + r, Lighter(base, 0.35), Darker(base, 0.35));
    BadgePath(cr, c, r, spec.negative);
    SetColour(cr, spec.negative ? Hex(0x2A0508) : Hex(0x062A18));
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    BadgePath(cr, c, r - 4, spec.negative);
    SetColour(cr, {1, 1, 1, 0.35});
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    // The emblem: dark under-stroke first so it reads on any colour.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    const bool filled = EmblemPath(cr, spec.emblem, c);
    SetColour(cr, {0, 0, 0, 0.55});
    // The line is centred on the path, so a filled emblem shows the outer 2 px of its 4 px line,
    // and a stroked one shows 2 px on each side of the 4 px white line laid over its 8 px one.
    cairo_set_line_width(cr, filled ? 4 : 8);
    cairo_stroke_preserve(cr);
    SetColour(cr, {1, 1, 1, 1});
    if (filled) {
        cairo_fill(cr);
    } else {
        cairo_set_line_width(cr, 4);
        cairo_stroke(cr);
    }
}

const BadgeSpec badges[] = {
    {"bonus_big", Emblem::Big, false, 0x2E9E5B},
    {"bonus_add2ball", Emblem::Add2, false, 0x2F8FD8},
    {"bonus_add3ball", Emblem::Add3, false, 0x3A6FE0},
    {"bonus_max_platform", Emblem::Wider, false, 0x20A8A0},
    {"bonus_min_platform", Emblem::Narrower, true, 0xC8502A},
    {"bonus_dead", Emblem::Dead, true, 0xB01830},
    {"bonus_shooter", Emblem::Shooter, false, 0x8A8F2A},
    {"bonus_ice", Emblem::Ice, false, 0x58B8E8},
    {"bonus_fire", Emblem::Fire, false, 0xE07A18},
    {"bonus_sticky", Emblem::Sticky, false, 0x9A4FD0},
    {"bonus_med_kit", Emblem::MedKit, false, 0x3DB04A},
    {"bonus_blink", Emblem::Blink, true, 0xC03A8A},
    {"bonus_tennis", Emblem::Tennis, true, 0xA8A020},
    {"bonus_reverse", Emblem::Reverse, true, 0xD03A3A},
};

}  // namespace

void AddBonuses(SpriteSet& set) {
    for (const BadgeSpec& spec : badges)
        set.Add(spec.name, BadgeSize, BadgeSize,
                [&spec](cairo_t* cr, int w, int h) { Badge(cr, w, h, spec); });
}

}  // namespace art
