/*
 * Paints the ball, its fire and ice overlays, its tennis form, its burst and its trail, and hands
 * each painter to a SpriteSet with a canvas size. Apart from the trail, the painters work from the
 * middle of the canvas and one shared radius, so an overlay on a larger canvas fits the ball when
 * both are centred on the same point. The animated painters keep nothing between frames: they
 * derive positions from the frame number or t and restart the random generator from a fixed seed,
 * so the same shards or specks come back.
 */
#include <cmath>

#include "tools/art/ArtCatalog.h"
#include "tools/art/Rng.h"
#include "tools/art/Shapes.h"

namespace art {
namespace {

constexpr int BallSize = 40;  // 0.3 world units is 38 px; one pixel of air around it
// In px. The 1.2 px outline in BallBody is centred on this radius and reaches 19.6, just inside
// the half canvas of 20, so a larger value would be cut off at the edges.
constexpr double BallR = 19;

void BallBody(cairo_t* cr, int w, int h) {
    const double cx = w / 2.0, cy = h / 2.0;
    cairo_arc(cr, cx, cy, BallR, 0, 2 * M_PI);
    // The inner circle of the gradient sits up and to the left of the centre, which makes the flat
    // disc read as a lit sphere.
    cairo_pattern_t* p = cairo_pattern_create_radial(cx - 6, cy - 7, 1, cx, cy, BallR);
    AddStop(p, 0, Hex(0xFFFFFF));
    AddStop(p, 0.35, Hex(0xE4F2FF));
    AddStop(p, 0.8, Hex(0x8FB2DA));
    AddStop(p, 1, Hex(0x4E6E9C));
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
    SetColour(cr, Hex(0x2C3F60, 0.9));
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    // Rim light from below and a sharp glint above.
    cairo_arc(cr, cx, cy, BallR - 2.2, 0.25 * M_PI, 0.75 * M_PI);
    SetColour(cr, {0.75, 0.95, 1, 0.7});
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    cairo_save(cr);
    cairo_translate(cr, cx - 6, cy - 8);
    cairo_scale(cr, 1, 0.65);
    RadialGlow(cr, 0, 0, 6.5, {1, 1, 1, 1}, 0.35);
    cairo_restore(cr);
}

void FireOverlay(cairo_t* cr, int w, int h) {
    const double cx = w / 2.0, cy = h / 2.0;
    RadialGlow(cr, cx, cy, w / 2.0, {1, 0.45, 0.05, 0.55}, 0.3);
    Rng rng("ball_fire");
    cairo_new_path(cr);
    const int tongues = 11;
    for (int i = 0; i <= tongues * 2; ++i) {
        const double a = 2 * M_PI * i / (tongues * 2);
        // Even steps are tips 26 to 31 px out, odd steps the notches between them at 20.5. The
        // longest tip stays inside the half canvas of 32 and ends where the gradient below reaches
        // zero alpha, at BallR + 12.
        const double r = (i % 2 == 0) ? BallR + rng.Uniform(7, 12) : BallR + 1.5;
        cairo_line_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
    }
    cairo_close_path(cr);
    cairo_pattern_t* p = cairo_pattern_create_radial(cx, cy, BallR - 4, cx, cy, BallR + 12);
    AddStop(p, 0, {1, 0.95, 0.55, 1});
    AddStop(p, 0.45, {1, 0.6, 0.1, 0.95});
    AddStop(p, 1, {0.9, 0.15, 0.02, 0});
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    // Hot tint over the ball itself, lighter at the centre so the ball stays readable.
    cairo_arc(cr, cx, cy, BallR, 0, 2 * M_PI);
    cairo_pattern_t* core = cairo_pattern_create_radial(cx - 5, cy - 6, 1, cx, cy, BallR);
    AddStop(core, 0, {1, 1, 0.85, 0.35});
    AddStop(core, 1, {1, 0.4, 0.05, 0.75});
    cairo_set_source(cr, core);
    cairo_fill(cr);
    cairo_pattern_destroy(core);
}

void IceOverlay(cairo_t* cr, int w, int h) {
    const double cx = w / 2.0, cy = h / 2.0;
    RadialGlow(cr, cx, cy, w / 2.0, {0.55, 0.9, 1, 0.55}, 0.35);
    // Faceted shell.
    PolygonPath(cr, cx, cy, BallR + 3, 8, M_PI / 8);
    cairo_pattern_t* p = cairo_pattern_create_linear(cx - BallR, cy - BallR, cx + BallR, cy + BallR);
    AddStop(p, 0, {0.95, 1, 1, 0.75});
    AddStop(p, 0.5, {0.55, 0.85, 1, 0.5});
    AddStop(p, 1, {0.25, 0.55, 0.95, 0.7});
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
    SetColour(cr, {0.9, 1, 1, 0.95});
    cairo_set_line_width(cr, 1.3);
    cairo_stroke(cr);
    // Facet lines and frost sparkles.
    SetColour(cr, {1, 1, 1, 0.55});
    cairo_set_line_width(cr, 1);
    for (int i = 0; i < 8; ++i) {
        // The outer ends use the shell's radius and its turn of M_PI / 8, so change them together.
        // The inner ends are turned a further 0.4 radians, which slants the lines instead of
        // aiming them at the centre.
        const double a = M_PI / 8 + i * M_PI / 4 - M_PI / 2;
        cairo_move_to(cr, cx + 8 * std::cos(a + 0.4), cy + 8 * std::sin(a + 0.4));
        cairo_line_to(cr, cx + (BallR + 3) * std::cos(a), cy + (BallR + 3) * std::sin(a));
    }
    cairo_stroke(cr);
    const double sparkles[3][3] = {{-8, -9, 4.5}, {10, -4, 3}, {2, 11, 3.5}};
    for (const auto& sp : sparkles) {
        StarPath(cr, cx + sp[0], cy + sp[1], sp[2], sp[2] * 0.25, 4, 0);
        SetColour(cr, {1, 1, 1, 0.95});
        cairo_fill(cr);
    }
}

// Tennis seam on a unit sphere, turned about the vertical axis by `phase`; front half only.
void TennisFrame(cairo_t* cr, int w, int h, int frame, double) {
    const double cx = w / 2.0, cy = h / 2.0;
    cairo_arc(cr, cx, cy, BallR, 0, 2 * M_PI);
    cairo_pattern_t* p = cairo_pattern_create_radial(cx - 6, cy - 7, 1, cx, cy, BallR);
    AddStop(p, 0, Hex(0xF4FF9A));
    AddStop(p, 0.6, Hex(0xCFE82E));
    AddStop(p, 1, Hex(0x7E9A12));
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    // Fuzz.
    Rng rng("tennis_fuzz");
    for (int i = 0; i < 90; ++i) {
        // The square root spreads the specks evenly over the disc; a plain uniform radius would
        // crowd them at the centre.
        const double a = rng.Uniform(0, 2 * M_PI), r = std::sqrt(rng.Uniform(0, 1)) * (BallR - 1);
        SetColour(cr, {1, 1, 0.8, 0.18});
        cairo_rectangle(cr, cx + r * std::cos(a), cy + r * std::sin(a), 1, 1);
        cairo_fill(cr);
    }
    const double phase = frame * 2 * M_PI / 8;  // eight frames make one full turn
    // The seam is a closed curve that stays on the unit sphere because a + b = 1 and c = 2 *
    // sqrt(a * b): the squares of x, y and z then add up to (a + b) squared for every s. At s = 0
    // the point is (1, 0, 0). Changing one constant alone would lift the seam off the ball.
    const double a = 0.75, b = 0.25, c = 2 * std::sqrt(a * b);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // The wide dark pass goes first, so the white one on top leaves about 0.7 px of shade on
    // either side.
    for (int pass = 0; pass < 2; ++pass) {
        SetColour(cr, pass == 0 ? Rgba{0.45, 0.55, 0.1, 0.6} : Rgba{1, 1, 1, 0.95});
        cairo_set_line_width(cr, pass == 0 ? 3.6 : 2.2);
        bool drawing = false;
        for (int i = 0; i <= 200; ++i) {
            const double s = 2 * M_PI * i / 200;
            const double x = a * std::cos(s) + b * std::cos(3 * s), y = a * std::sin(s) - b * std::sin(3 * s);
            const double z = c * std::sin(2 * s);
            const double xr = x * std::cos(phase) + z * std::sin(phase);
            const double zr = -x * std::sin(phase) + z * std::cos(phase);
            const double px = cx + xr * (BallR - 1), py = cy + y * (BallR - 1);
            // Points with zr at or below 0 lie on the far side. Clearing `drawing` there makes the
            // next visible point start a new line; otherwise a straight stroke would cut across
            // the ball.
            if (zr > 0) {
                if (drawing)
                    cairo_line_to(cr, px, py);
                else
                    cairo_move_to(cr, px, py);
                drawing = true;
            } else {
                drawing = false;
            }
        }
        cairo_stroke(cr);
    }
    cairo_save(cr);
    cairo_translate(cr, cx - 6, cy - 8);
    cairo_scale(cr, 1, 0.65);
    RadialGlow(cr, 0, 0, 6, {1, 1, 1, 0.7}, 0.3);
    cairo_restore(cr);
}

// The ball bursts: a white flash, a shock ring and shards that fly off and fade.
void DeathFrame(cairo_t* cr, int w, int h, int frame, double t) {
    const double cx = w / 2.0, cy = h / 2.0;
    if (frame <= 2) RadialGlow(cr, cx, cy, BallR * (1.2 + frame * 0.5), {1, 1, 1, 1.0 - frame * 0.2}, 0.4);
    // With t going from 0 to 1 the ring grows from 15.2 to 45.6 px, which still fits the half
    // canvas of 48.
    const double ring = BallR * (0.8 + t * 1.6), fade = 1 - t;
    cairo_arc(cr, cx, cy, ring, 0, 2 * M_PI);
    SetColour(cr, {0.7, 0.9, 1, 0.9 * fade});
    cairo_set_line_width(cr, 3 * fade + 0.5);
    cairo_stroke(cr);
    Rng rng("ball_die");
    for (int i = 0; i < 10; ++i) {
        const double a = 2 * M_PI * i / 10 + rng.Uniform(-0.2, 0.2);
        const double speed = rng.Uniform(0.7, 1.0);
        const double d = 6 + t * 38 * speed, s = 4.5 * (1 - t * 0.8);
        const double px = cx + d * std::cos(a), py = cy + d * std::sin(a);
        PolygonPath(cr, px, py, s, 3, a * 2 + t * 6);
        SetColour(cr, WithAlpha(Mix(Hex(0xFFFFFF), Hex(0x7FB4FF), t), 0.15 + 0.85 * fade));
        cairo_fill(cr);
        RadialGlow(cr, px, py, s * 2.2, {0.6, 0.85, 1, 0.5 * fade});
    }
}

void Trail(cairo_t* cr, int w, int h) {
    // Head at the left edge, fading to nothing at the right; soft across its width.
    cairo_rectangle(cr, 0, 0, w, h);
    cairo_pattern_t* across = cairo_pattern_create_linear(0, 0, 0, h);
    AddStop(across, 0, {1, 1, 1, 0});
    AddStop(across, 0.3, {0.85, 0.95, 1, 0.5});
    AddStop(across, 0.5, {1, 1, 1, 1});
    AddStop(across, 0.7, {0.85, 0.95, 1, 0.5});
    AddStop(across, 1, {1, 1, 1, 0});
    cairo_pattern_t* along = cairo_pattern_create_linear(0, 0, w, 0);
    AddStop(along, 0, {0, 0, 0, 1});
    AddStop(along, 1, {0, 0, 0, 0});
    // cairo_mask uses only the alpha of its pattern, so the black in `along` does not show and the
    // two alphas multiply: halfway along, the middle row gets 1 * 0.5 = 0.5.
    cairo_set_source(cr, across);
    cairo_mask(cr, along);
    cairo_pattern_destroy(across);
    cairo_pattern_destroy(along);
}

}  // namespace

// Canvas sizes follow the reach of each painter. The 8 tennis frames match the division by 8 in
// TennisFrame; change one without the other and the turn no longer closes.
void AddBall(SpriteSet& set) {
    set.Add("ball", BallSize, BallSize, BallBody);
    set.Add("ball_fire", 64, 64, FireOverlay);
    set.Add("ball_ice", 52, 52, IceOverlay);
    set.AddSeries("ball_tennis", 8, BallSize, BallSize, TennisFrame);
    set.AddSeries("ball_die", 10, 96, 96, DeathFrame);
    set.Add("ball_trail", 128, 32, Trail);
}

}  // namespace art
