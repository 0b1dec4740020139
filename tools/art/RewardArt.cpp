// The timed gifts: the reward calendar's day box (its plate, the pulsing glow and the lit border
// of today's box), the day's crystal turning on its axis, and the prize wheel with its pointer,
// hub, and its icon on the main screen. Interface sprites, painted at 1.5x.
//
// The wheel's sector colours are the ones "Rewards/Rewards.json" names: the game tells the sector
// under the pointer by them, and the assets tests compare the two.
#include <cmath>

#include "tools/art/ArtCatalog.h"
#include "tools/art/Shapes.h"

namespace art {
namespace {

constexpr double S = 1.5;  // reference pixels to painted pixels
// Sector i is centred on i * 45 degrees counter-clockwise from the top.
constexpr uint32_t SectorColours[8] = {0xF2C230, 0xE2483C, 0x3CB4E6, 0x3A62D8,
                                       0x8E4FD6, 0x2EAF6A, 0xF08A2A, 0xD84C9A};

void DayBox(cairo_t* cr, int w, int h) {
    RoundedRectPath(cr, 4, 4, w - 8, h - 8, 22);
    FillVertical(cr, 4, h - 4, Hex(0x24345E), Hex(0x121A33));
    SetColour(cr, Hex(0x4F6AA8));
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    GlossHighlight(cr, 4, 4, w - 8, h - 8, 22, 0.18);
}

void DayGlow(cairo_t* cr, int w, int h) {
    // A soft light all round the box, faded by the box's colour alpha.
    for (int i = 0; i < 6; ++i) {
        const double in = 3 + i * 5;
        RoundedRectPath(cr, in, in, w - 2 * in, h - 2 * in, 30);
        SetColour(cr, {1, 0.85, 0.35, 0.09});
        cairo_set_line_width(cr, 10);
        cairo_stroke(cr);
    }
}

void DayBorder(cairo_t* cr, int w, int h) {
    RoundedRectPath(cr, 5, 5, w - 10, h - 10, 21);
    SetColour(cr, Hex(0xFFD45A));
    cairo_set_line_width(cr, 7);
    cairo_stroke(cr);
}

// A cut crystal seen turning: `turn` 0..1 of a half turn squeezes it through its edge.
void TurningGem(cairo_t* cr, int w, int h, double turn) {
    const double cx = w / 2.0, cy = h / 2.0, r = w * 0.4;
    const double squeeze = 0.35 + 0.65 * std::fabs(std::cos(turn * M_PI));
    RadialGlow(cr, cx, cy, r * 1.2, {1, 0.45, 0.9, 0.4}, 0.3);
    const double top = cy - r * 0.55, girdle = cy - r * 0.1, tip = cy + r;
    const double half = r * 0.95 * squeeze, table = r * 0.5 * squeeze;
    cairo_move_to(cr, cx - table, top);
    cairo_line_to(cr, cx + table, top);
    cairo_line_to(cr, cx + half, girdle);
    cairo_line_to(cr, cx, tip);
    cairo_line_to(cr, cx - half, girdle);
    cairo_close_path(cr);
    FillVertical(cr, top, tip, Hex(0xFFB8F4), Hex(0xB0208C));
    SetColour(cr, Hex(0x4A0838));
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    // The facet lines run across as it turns.
    const double shift = std::sin(turn * M_PI) * table * 0.8;
    SetColour(cr, {1, 1, 1, 0.55});
    cairo_set_line_width(cr, 2);
    cairo_move_to(cr, cx - half, girdle);
    cairo_line_to(cr, cx + half, girdle);
    cairo_move_to(cr, cx + shift - table * 0.4, girdle);
    cairo_line_to(cr, cx, tip);
    cairo_line_to(cr, cx + shift + table * 0.4, girdle);
    cairo_stroke(cr);
    cairo_move_to(cr, cx - table, top);
    cairo_line_to(cr, cx + shift - table * 0.4, girdle);
    cairo_line_to(cr, cx - half, girdle);
    cairo_close_path(cr);
    SetColour(cr, {1, 1, 1, 0.4});
    cairo_fill(cr);
}

// Angles on the picture (y down): sector i's middle is i * 45 degrees counter-clockwise from
// the top as the player sees it.
double ScreenAngle(double degreesCcwFromTop) { return (-90 - degreesCcwFromTop) * M_PI / 180; }

void Wheel(cairo_t* cr, int w, int h) {
    const double cx = w / 2.0, cy = h / 2.0, rim = w / 2.0 - 6, face = rim - 22 * S;
    // Rim.
    cairo_arc(cr, cx, cy, rim, 0, 2 * M_PI);
    FillVertical(cr, cy - rim, cy + rim, Hex(0xE9EEF8), Hex(0x69738A));
    // Sectors: flat colours, so the one under the pointer reads exactly.
    for (int i = 0; i < 8; ++i) {
        const double mid = i * 45.0;
        const double a0 = ScreenAngle(mid + 22.5), a1 = ScreenAngle(mid - 22.5);
        cairo_move_to(cr, cx, cy);
        cairo_arc(cr, cx, cy, face, a0, a1);
        cairo_close_path(cr);
        SetColour(cr, Hex(SectorColours[i]));
        cairo_fill(cr);
    }
    // Dividers and pegs on the rim.
    for (int i = 0; i < 8; ++i) {
        const double a = ScreenAngle(i * 45.0 + 22.5);
        cairo_move_to(cr, cx + std::cos(a) * 40 * S, cy + std::sin(a) * 40 * S);
        cairo_line_to(cr, cx + std::cos(a) * face, cy + std::sin(a) * face);
        SetColour(cr, {1, 1, 1, 0.85});
        cairo_set_line_width(cr, 3 * S);
        cairo_stroke(cr);
        const double pr = rim - 11 * S;
        cairo_new_sub_path(cr);
        cairo_arc(cr, cx + std::cos(a) * pr, cy + std::sin(a) * pr, 6 * S, 0, 2 * M_PI);
        FillVertical(cr, cy - rim, cy + rim, Hex(0xFFF3C0), Hex(0xC99A2E));
        cairo_new_path(cr);
    }
    cairo_arc(cr, cx, cy, face, 0, 2 * M_PI);
    SetColour(cr, Hex(0x2A3350));
    cairo_set_line_width(cr, 3 * S);
    cairo_stroke(cr);
}

void Pointer(cairo_t* cr, int w, int h) {
    // A downward arrowhead with a round cap, its tip at the bottom middle.
    cairo_move_to(cr, w / 2.0, h - 4);
    cairo_line_to(cr, 6, h * 0.38);
    cairo_arc(cr, w / 2.0, h * 0.36, w / 2.0 - 6, M_PI, 2 * M_PI);
    cairo_line_to(cr, w - 6, h * 0.38);
    cairo_close_path(cr);
    FillVertical(cr, 0, h, Hex(0xFF6A5A), Hex(0xB0182A));
    SetColour(cr, Hex(0xFFF0E0));
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    cairo_arc(cr, w / 2.0, h * 0.34, w * 0.14, 0, 2 * M_PI);
    SetColour(cr, {1, 1, 1, 0.9});
    cairo_fill(cr);
}

void Hub(cairo_t* cr, int w, int h) {
    cairo_arc(cr, w / 2.0, h / 2.0, w / 2.0 - 4, 0, 2 * M_PI);
    FillVertical(cr, 4, h - 4, Hex(0xFFF3C0), Hex(0xB9862A));
    SetColour(cr, Hex(0x5A3A0A));
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    StarPath(cr, w / 2.0, h / 2.0, w * 0.3, w * 0.13, 5, -M_PI / 2);
    SetColour(cr, {1, 1, 1, 0.9});
    cairo_fill(cr);
}

void MenuIcon(cairo_t* cr, int w, int h) {
    // The wheel in small, with its pointer on top.
    const double cx = w / 2.0, cy = h / 2.0 + 6, r = w / 2.0 - 10;
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
    SetColour(cr, Hex(0xE9EEF8));
    cairo_fill(cr);
    for (int i = 0; i < 8; ++i) {
        cairo_move_to(cr, cx, cy);
        cairo_arc(cr, cx, cy, r - 7, ScreenAngle(i * 45.0 + 22.5), ScreenAngle(i * 45.0 - 22.5));
        cairo_close_path(cr);
        SetColour(cr, Hex(SectorColours[i]));
        cairo_fill(cr);
    }
    cairo_arc(cr, cx, cy, r * 0.22, 0, 2 * M_PI);
    SetColour(cr, Hex(0xFFE08A));
    cairo_fill(cr);
    cairo_move_to(cr, cx, cy - r + 16);
    cairo_line_to(cr, cx - 12, cy - r - 6);
    cairo_line_to(cr, cx + 12, cy - r - 6);
    cairo_close_path(cr);
    SetColour(cr, Hex(0xE2483C));
    cairo_fill(cr);
}

void MenuGlow(cairo_t* cr, int w, int h) {
    RadialGlow(cr, w / 2.0, h / 2.0, w / 2.0, {1, 0.85, 0.3, 0.9}, 0.35);
}

}  // namespace

void AddRewards(SpriteSet& set) {
    const int box[2] = {static_cast<int>(190 * S), static_cast<int>(236 * S)};
    set.Add("ui_daily_box", box[0], box[1], DayBox, {}, UiPpu);
    set.Add("ui_daily_box_glow", static_cast<int>(214 * S), static_cast<int>(260 * S), DayGlow, {}, UiPpu);
    set.Add("ui_daily_box_border", box[0], box[1], DayBorder, {}, UiPpu);
    set.AddSeries(
        "ui_daily_crystal", 8, static_cast<int>(84 * S), static_cast<int>(84 * S),
        [](cairo_t* cr, int w, int h, int, double t) { TurningGem(cr, w, h, t); }, {}, UiPpu);
    set.Add("ui_wheel", static_cast<int>(560 * S), static_cast<int>(560 * S), Wheel, {}, UiPpu);
    set.Add("ui_wheel_pointer", static_cast<int>(64 * S), static_cast<int>(84 * S), Pointer, {}, UiPpu);
    set.Add("ui_wheel_hub", static_cast<int>(110 * S), static_cast<int>(110 * S), Hub, {}, UiPpu);
    set.Add("ui_roulette_icon", static_cast<int>(104 * S), static_cast<int>(104 * S), MenuIcon, {}, UiPpu);
    set.Add("ui_roulette_glow", static_cast<int>(150 * S), static_cast<int>(150 * S), MenuGlow, {}, UiPpu);
}

}  // namespace art
