// Icons of the four boosts for the in-play boost menu and the HUD countdowns: the ball barrier,
// the player's shield, the laser and the medkit. Interface sprites, painted at 1.5x.
#include <cmath>

#include "tools/art/ArtCatalog.h"
#include "tools/art/Shapes.h"

namespace art {
namespace {

void Disc(cairo_t* cr, int w, int h, Rgba c) {
    // The 4 px margin leaves room for the outer half of the 4 px rim: at 144 px the radius is 68
    // and the rim reaches 70.
    cairo_arc(cr, w / 2.0, h / 2.0, w / 2.0 - 4, 0, 2 * M_PI);
    FillVertical(cr, 4, h - 4, Lighter(c, 0.25), Darker(c, 0.45));
    SetColour(cr, Lighter(c, 0.6));
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
}

// The ball is painted last because the glow around the bar, about 52 px in radius at 144 px,
// reaches up over it. The ball's lower edge lies at y 72 and the bar's top at y 90, so they stay
// apart.
void BallShild(cairo_t* cr, int w, int h) {
    Disc(cr, w, h, Hex(0x1E8F6A));
    const double y = h * 0.66;
    cairo_rectangle(cr, w * 0.18, y - 5, w * 0.64, 10);
    SetColour(cr, {0.7, 1, 0.85, 1});
    cairo_fill(cr);
    RadialGlow(cr, w / 2.0, y, w * 0.36, {0.4, 1, 0.7, 0.6});
    cairo_arc(cr, w / 2.0, h * 0.38, w * 0.12, 0, 2 * M_PI);
    SetColour(cr, {1, 1, 1, 1});
    cairo_fill(cr);
}

void PlayerShild(cairo_t* cr, int w, int h) {
    Disc(cr, w, h, Hex(0x1F5FA8));
    const double cx = w / 2.0, top = h * 0.22, bottom = h * 0.8;
    cairo_move_to(cr, cx, top);
    // Right side from the top down, then the left side mirrored back up. The fixed offsets of 6 to
    // 30 px don't scale with w and h, so another sprite size changes the outline's proportions.
    cairo_curve_to(cr, cx + w * 0.2, top + 8, cx + w * 0.26, top + 6, cx + w * 0.26, top + 10);
    cairo_curve_to(cr, cx + w * 0.26, bottom - 30, cx + 10, bottom - 8, cx, bottom);
    cairo_curve_to(cr, cx - 10, bottom - 8, cx - w * 0.26, bottom - 30, cx - w * 0.26, top + 10);
    cairo_curve_to(cr, cx - w * 0.26, top + 6, cx - w * 0.2, top + 8, cx, top);
    cairo_close_path(cr);
    FillVertical(cr, top, bottom, {0.85, 0.95, 1, 1}, {0.45, 0.7, 1, 1});
}

void LaserIcon(cairo_t* cr, int w, int h) {
    Disc(cr, w, h, Hex(0x9A1F3C));
    RoundedRectPath(cr, w / 2.0 - 7, h * 0.16, 14, h * 0.5, 6);
    FillVertical(cr, h * 0.16, h * 0.66, {1, 1, 1, 1}, {1, 0.4, 0.5, 1});
    RoundedRectPath(cr, w * 0.3, h * 0.66, w * 0.4, h * 0.14, 5);
    FillVertical(cr, h * 0.66, h * 0.8, Hex(0xD8E0EA), Hex(0x4A5262));
    RadialGlow(cr, w / 2.0, h * 0.18, w * 0.2, {1, 0.6, 0.7, 0.8});
}

void MedkitIcon(cairo_t* cr, int w, int h) {
    Disc(cr, w, h, Hex(0xE8EEF4));
    CrossPath(cr, w / 2.0, h / 2.0, w * 0.5, w * 0.17);
    // The gradient covers half the height around the centre, the same span as the 0.5 w passed for
    // the cross, as the sprite is square.
    FillVertical(cr, h * 0.25, h * 0.75, Hex(0xFF5A5A), Hex(0xB81E2A));
}

}  // namespace

void AddBoosts(SpriteSet& set) {
    constexpr int Size = 144;  // 96 reference pixels
    set.Add("ui_boost_ballshild", Size, Size, BallShild, {}, UiPpu);
    set.Add("ui_boost_playershild", Size, Size, PlayerShild, {}, UiPpu);
    set.Add("ui_boost_laser", Size, Size, LaserIcon, {}, UiPpu);
    set.Add("ui_boost_medkit", Size, Size, MedkitIcon, {}, UiPpu);
}

}  // namespace art
