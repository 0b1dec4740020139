// The eleven bosses, each drawn from its own silhouette and colours: a lit hull (light from the
// top left, a rim light, a cast shadow, panel seams), a glowing core whose light pulses through
// a four-frame lamp sequence, the detachable parts (left-hand; the right one is the same sprite
// mirrored by its scale) and the debris the hull breaks into. Plus the glow behind a dying boss.
#include <cmath>
#include <string>
#include <vector>

#include "tools/art/ArtCatalog.h"
#include "tools/art/Rng.h"
#include "tools/art/Shapes.h"

namespace art {
namespace {

using PathFn = void (*)(cairo_t*, double w, double h);

// ArmPath draws Pod, Emitter, Rockets and Cannon with one shared capsule. Seed and Lantern share
// an oval, Shard and Blade a pointed four-sided shape, and the rest have outlines of their own. A
// new value also needs an ARM_CASE line in Arm.
enum class ArmShape { Claw, Tusk, Pod, Boulder, Seed, Emitter, Lantern, Rockets, Shard, Cannon, Blade };

// One boss: its colours, its hull canvas and the shapes to draw. The id is the prefix of the
// sprite names and also feeds the random seeds for seams and debris, so renaming a boss changes
// those details. hull_path is called several times for a single hull and has to lay the same
// outline each time.
struct Look {
    const char* id;
    Rgba hull, accent, core;
    int w, h;
    PathFn hull_path;
    ArmShape arm;
    double coreY;  // share of the hull's height where the core sits
};

// --- hull silhouettes (canvas y down; the boss faces the paddle, down) ---

void Saucer(cairo_t* cr, double w, double h) {
    // The unit circle is scaled into an ellipse inside save and restore: the path keeps its
    // stretched points, but a later stroke keeps an even width.
    cairo_new_sub_path(cr);
    cairo_save(cr);
    cairo_translate(cr, w / 2, h * 0.62);
    cairo_scale(cr, w / 2 - 8, h * 0.3);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
    cairo_new_sub_path(cr);
    cairo_save(cr);
    cairo_translate(cr, w / 2, h * 0.48);
    cairo_scale(cr, w * 0.27, h * 0.42);
    // From M_PI to 2 * M_PI is the upper half, as y points down. Both shapes wind the same way, so
    // where the dome overlaps the disc the default fill rule fills them as one.
    cairo_arc(cr, 0, 0, 1, M_PI, 2 * M_PI);
    cairo_restore(cr);
    cairo_close_path(cr);
}

void Maw(cairo_t* cr, double w, double h) {
    cairo_new_sub_path(cr);
    cairo_move_to(cr, 10, h * 0.18);
    cairo_curve_to(cr, w * 0.3, 4, w * 0.7, 4, w - 10, h * 0.18);
    cairo_line_to(cr, w - 40, h * 0.72);
    const int teeth = 7;
    // The teeth run from right to left to carry on from the right flank. For w = 512 they fill x
    // 472 to 40, about 62 px each, and the tips alternate between 8 and 18 px above the lower
    // edge. The last valley lands on x = 40, and closing the path draws the left flank.
    const double x0 = w - 40, x1 = 40;
    for (int i = 0; i < teeth; ++i) {
        const double a = x0 + (x1 - x0) * (i + 0.5) / teeth, b = x0 + (x1 - x0) * (i + 1.0) / teeth;
        cairo_line_to(cr, a, h - 8 - (i % 2) * 10);
        cairo_line_to(cr, b, h * 0.72);
    }
    cairo_close_path(cr);
}

void Manta(cairo_t* cr, double w, double h) {
    cairo_new_sub_path(cr);
    cairo_move_to(cr, w / 2, h - 6);
    cairo_curve_to(cr, w * 0.38, h * 0.7, w * 0.2, h * 0.55, 6, h * 0.2);
    cairo_curve_to(cr, w * 0.2, h * 0.28, w * 0.32, h * 0.1, w * 0.42, 8);
    cairo_line_to(cr, w * 0.58, 8);
    cairo_curve_to(cr, w * 0.68, h * 0.1, w * 0.8, h * 0.28, w - 6, h * 0.2);
    cairo_curve_to(cr, w * 0.8, h * 0.55, w * 0.62, h * 0.7, w / 2, h - 6);
    cairo_close_path(cr);
}

void Golem(cairo_t* cr, double w, double h) {
    // Made afresh on each call, so the same seed gives the same rock each time. With one generator
    // kept across calls, the shadow, body, clip and outline of the hull would have different
    // shapes.
    Rng rng("golem");
    cairo_new_sub_path(cr);
    const int n = 13;
    for (int i = 0; i < n; ++i) {
        const double a = 2 * M_PI * i / n;
        const double r = rng.Uniform(0.82, 1.0);
        // With no current point after cairo_new_sub_path, the first line_to acts as a move_to.
        cairo_line_to(cr, w / 2 + std::cos(a) * (w / 2 - 8) * r, h / 2 + std::sin(a) * (h / 2 - 8) * r);
    }
    cairo_close_path(cr);
}

void Bloom(cairo_t* cr, double w, double h) {
    const int petals = 8;
    for (int i = 0; i < petals; ++i) {
        // The half step of 22.5 degrees turns the petals so that none points straight down or
        // sideways. Rotating by the same angle lays each long axis along its spoke.
        const double a = 2 * M_PI * i / petals + M_PI / petals;
        cairo_new_sub_path(cr);
        cairo_save(cr);
        cairo_translate(cr, w / 2 + std::cos(a) * w * 0.26, h / 2 + std::sin(a) * h * 0.26);
        cairo_rotate(cr, a);
        cairo_scale(cr, w * 0.2, h * 0.13);
        cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
        cairo_restore(cr);
    }
    cairo_new_sub_path(cr);
    cairo_arc(cr, w / 2, h / 2, h * 0.3, 0, 2 * M_PI);
}

void EyeFrame(cairo_t* cr, double w, double h) {
    cairo_new_sub_path(cr);
    cairo_move_to(cr, 8, h / 2);
    cairo_line_to(cr, w * 0.25, 8);
    cairo_line_to(cr, w * 0.75, 8);
    cairo_line_to(cr, w - 8, h / 2);
    cairo_line_to(cr, w * 0.75, h - 8);
    cairo_line_to(cr, w * 0.25, h - 8);
    cairo_close_path(cr);
}

void Hood(cairo_t* cr, double w, double h) {
    cairo_new_sub_path(cr);
    cairo_move_to(cr, 14, h * 0.8);
    cairo_curve_to(cr, 10, h * 0.2, w * 0.3, 6, w / 2, 6);
    cairo_curve_to(cr, w * 0.7, 6, w - 10, h * 0.2, w - 14, h * 0.8);
    const int rags = 6;
    // Tip heights alternate in twos and valley heights cycle in threes, so no two of the six rags
    // are alike. At h = 320 the tips lie at y 314 and 298, the valleys at 256, 250 and 244.
    for (int i = 0; i < rags; ++i) {
        const double a = w - 14 - (w - 28) * (i + 0.5) / rags, b = w - 14 - (w - 28) * (i + 1.0) / rags;
        cairo_line_to(cr, a, h - 6 - (i % 2) * 16);
        cairo_line_to(cr, b, h * 0.8 - (i % 3) * 6);
    }
    cairo_close_path(cr);
}

void Carrier(cairo_t* cr, double w, double h) {
    cairo_new_sub_path(cr);
    cairo_move_to(cr, 30, 10);
    cairo_line_to(cr, w - 30, 10);
    cairo_line_to(cr, w - 8, h * 0.4);
    cairo_line_to(cr, w - 30, h - 10);
    cairo_line_to(cr, w * 0.62, h - 10);
    cairo_line_to(cr, w * 0.56, h - 30);
    cairo_line_to(cr, w * 0.44, h - 30);
    cairo_line_to(cr, w * 0.38, h - 10);
    cairo_line_to(cr, 30, h - 10);
    cairo_line_to(cr, 8, h * 0.4);
    cairo_close_path(cr);
}

void Prism(cairo_t* cr, double w, double h) {
    cairo_new_sub_path(cr);
    cairo_move_to(cr, w / 2, 6);
    cairo_line_to(cr, w * 0.78, h * 0.28);
    cairo_line_to(cr, w - 8, h * 0.45);
    cairo_line_to(cr, w * 0.7, h * 0.62);
    cairo_line_to(cr, w / 2, h - 6);
    cairo_line_to(cr, w * 0.3, h * 0.62);
    cairo_line_to(cr, 8, h * 0.45);
    cairo_line_to(cr, w * 0.22, h * 0.28);
    cairo_close_path(cr);
}

void Fortress(cairo_t* cr, double w, double h) {
    cairo_new_sub_path(cr);
    const int merlons = 9;
    const double top = 10, notch = 22, x0 = 16, x1 = w - 16;
    cairo_move_to(cr, x0, top + notch);
    for (int i = 0; i < merlons; ++i) {
        // Each step is half a raised block and half a gap: for w = 608 a step is 64 px, 32 up and
        // 32 down. The row starts with a block and ends with a gap at x1, where the right wall
        // goes down.
        const double a = x0 + (x1 - x0) * i / merlons, b = x0 + (x1 - x0) * (i + 0.5) / merlons;
        const double c = x0 + (x1 - x0) * (i + 1.0) / merlons;
        cairo_line_to(cr, a, top);
        cairo_line_to(cr, b, top);
        cairo_line_to(cr, b, top + notch);
        cairo_line_to(cr, c, top + notch);
    }
    cairo_line_to(cr, x1, h * 0.7);
    cairo_line_to(cr, w * 0.7, h - 8);
    cairo_line_to(cr, w * 0.3, h - 8);
    cairo_line_to(cr, x0, h * 0.7);
    cairo_close_path(cr);
}

void Crown(cairo_t* cr, double w, double h) {
    cairo_new_sub_path(cr);
    const int points = 7;
    const double cx = w / 2, cy = h * 0.52;
    for (int i = 0; i < points * 2; ++i) {
        // Starting at -M_PI / 2 puts the first point straight up. With seven points, the vertex
        // straight down is i = 7, an inner one, so a notch faces the paddle.
        const double a = M_PI * i / points - M_PI / 2;
        const double r = (i % 2 == 0) ? 1.0 : 0.55;
        cairo_line_to(cr, cx + std::cos(a) * (w / 2 - 8) * r, cy + std::sin(a) * (h / 2 - 8) * r * 0.95);
    }
    cairo_close_path(cr);
}

// --- shared lighting ---

void Shade(cairo_t* cr, int w, int h, PathFn path, Rgba base, Rgba accent) {
    // Cast shadow, down and to the right.
    cairo_save(cr);
    // The restore undoes the shift before the fill, so it moves only the shadow's path. Being
    // painted first, the shadow shows only where the hull doesn't cover it.
    cairo_translate(cr, 5, 8);
    path(cr, w, h);
    cairo_restore(cr);
    SetColour(cr, {0, 0, 0, 0.35});
    cairo_fill(cr);
    path(cr, w, h);
    FillVertical3(cr, 0, h, Lighter(base, 0.35), base, Darker(base, 0.55));
    cairo_save(cr);
    // The clip needs the path that FillVertical3 has just filled to be still in place. Afterwards
    // the path is dropped so that the glows begin with none; the clip cuts them off at the hull's
    // edge.
    cairo_clip_preserve(cr);
    cairo_new_path(cr);
    // Light from the top left, the accent bouncing up from below.
    RadialGlow(cr, w * 0.3, h * 0.2, w * 0.45, WithAlpha(Lighter(base, 0.6), 0.55));
    RadialGlow(cr, w * 0.55, h * 1.05, w * 0.4, WithAlpha(accent, 0.35));
    cairo_restore(cr);
    // Laid again because the path was dropped above. The outline is stroked after the clip is
    // lifted, or its outer half would be cut away.
    path(cr, w, h);
    SetColour(cr, Darker(base, 0.8));
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    // Rim light along the upper edge.
    cairo_save(cr);
    cairo_rectangle(cr, 0, 0, w, h * 0.45);
    cairo_clip(cr);
    // The clip is set before the shift, so the band stays at the top 45% while the light line
    // moves 2 px down, mostly clear of the 1.5 px that the dark outline reaches inwards.
    cairo_translate(cr, 0, 2);
    path(cr, w, h);
    SetColour(cr, WithAlpha(Lighter(base, 0.8), 0.6));
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    cairo_restore(cr);
}

// Panel lines scattered by the seed, the same on each run for the same boss, and a regular band of
// rivets. A seam may start at 0.85 of the width and run 0.2 further, past the canvas, so the clip
// to the hull is what ends it.
void Seams(cairo_t* cr, int w, int h, PathFn path, Rgba base, const char* seed) {
    Rng rng(seed);
    cairo_save(cr);
    path(cr, w, h);
    cairo_clip(cr);
    cairo_set_line_width(cr, 1.4);
    for (int i = 0; i < 7; ++i) {
        const double x = rng.Uniform(0.15, 0.85) * w, y = rng.Uniform(0.2, 0.8) * h;
        const double len = rng.Uniform(0.08, 0.2) * w;
        SetColour(cr, WithAlpha(Darker(base, 0.7), 0.6));
        cairo_move_to(cr, x, y);
        cairo_line_to(cr, x + len, y);
        cairo_line_to(cr, x + len + 10, y + 10);
        cairo_stroke(cr);
        SetColour(cr, WithAlpha(Lighter(base, 0.5), 0.35));
        cairo_move_to(cr, x, y + 1.5);
        cairo_line_to(cr, x + len, y + 1.5);
        cairo_stroke(cr);
    }
    // Rivets in a band.
    for (int i = 0; i < 12; ++i) {
        const double x = w * (0.12 + 0.76 * i / 11.0), y = h * 0.5 + std::sin(i * 0.9) * 4;
        cairo_arc(cr, x, y, 2.2, 0, 2 * M_PI);
        SetColour(cr, WithAlpha(Lighter(base, 0.6), 0.7));
        cairo_fill(cr);
    }
    cairo_restore(cr);
}

void Socket(cairo_t* cr, double cx, double cy, double r, Rgba base) {
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
    SetColour(cr, Darker(base, 0.85));
    cairo_fill_preserve(cr);
    SetColour(cr, Lighter(base, 0.4));
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
}

// Works from the body up: seams and stripes are both clipped to the outline, and the socket comes
// last so that they don't run across it.
void Hull(const Look& l, cairo_t* cr, int w, int h) {
    Shade(cr, w, h, l.hull_path, l.hull, l.accent);
    Seams(cr, w, h, l.hull_path, l.hull, l.id);
    // Accent stripes that tell the boss by colour as well as by shape.
    cairo_save(cr);
    l.hull_path(cr, w, h);
    cairo_clip(cr);
    SetColour(cr, WithAlpha(l.accent, 0.85));
    cairo_rectangle(cr, 0, h * 0.3, w, 5);
    cairo_rectangle(cr, 0, h * 0.7, w, 3);
    cairo_fill(cr);
    cairo_restore(cr);
    Socket(cr, w / 2.0, h * l.coreY, h * 0.17, l.hull);
}

// Strength changes only the opacity of the outer glow, the edge of the iris and the ring; the
// white middle keeps its full light, so the lamp pulses around a steady centre.
void CoreFrame(const Look& l, cairo_t* cr, int w, int h, double strength) {
    // Drawn for additive blending over the dark socket: light only, brightest in the middle.
    RadialGlow(cr, w / 2.0, h / 2.0, w / 2.0, WithAlpha(l.core, 0.7 * strength), 0.2);
    cairo_arc(cr, w / 2.0, h / 2.0, w * 0.26, 0, 2 * M_PI);
    // The gradient starts up and left of the centre for an off-centre highlight. At 96 px that is
    // about 9 px away, well inside the 25 px outer circle, as it must be for the gradient to cover
    // the whole disc.
    cairo_pattern_t* p = cairo_pattern_create_radial(w * 0.45, h * 0.42, 1, w / 2.0, h / 2.0, w * 0.26);
    AddStop(p, 0, {1, 1, 1, 1});
    AddStop(p, 0.4, WithAlpha(Lighter(l.core, 0.3), 0.95));
    AddStop(p, 1, WithAlpha(l.core, 0.6 * strength));
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    // A ring of light around the iris.
    cairo_arc(cr, w / 2.0, h / 2.0, w * 0.34, 0, 2 * M_PI);
    SetColour(cr, WithAlpha(Lighter(l.core, 0.5), 0.5 * strength));
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
}

void ArmPath(ArmShape s, cairo_t* cr, double w, double h) {
    cairo_new_sub_path(cr);
    switch (s) {
        case ArmShape::Claw:
            cairo_move_to(cr, w * 0.7, 8);
            cairo_curve_to(cr, 4, h * 0.2, 4, h * 0.8, w * 0.55, h - 6);
            cairo_line_to(cr, w * 0.62, h * 0.72);
            cairo_curve_to(cr, w * 0.35, h * 0.6, w * 0.4, h * 0.3, w - 8, h * 0.28);
            break;
        case ArmShape::Tusk:
            cairo_move_to(cr, w - 10, 10);
            cairo_curve_to(cr, w * 0.2, h * 0.3, w * 0.2, h * 0.7, w * 0.5, h - 6);
            cairo_curve_to(cr, w * 0.5, h * 0.6, w * 0.7, h * 0.35, w - 10, h * 0.4);
            break;
        case ArmShape::Boulder: {
            // Seeded here for the same reason as in Golem: Shade lays this path four times.
            Rng rng("boulder");
            for (int i = 0; i < 9; ++i) {
                const double a = 2 * M_PI * i / 9, r = rng.Uniform(0.8, 1.0);
                cairo_line_to(cr, w / 2 + std::cos(a) * (w / 2 - 8) * r,
                              h / 2 + std::sin(a) * (h / 2 - 8) * r);
            }
            break;
        }
        case ArmShape::Seed:
        case ArmShape::Lantern:
            cairo_save(cr);
            cairo_translate(cr, w / 2, h / 2);
            cairo_scale(cr, w / 2 - 10, h / 2 - 8);
            cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
            cairo_restore(cr);
            break;
        case ArmShape::Shard:
        case ArmShape::Blade:
            cairo_move_to(cr, w * 0.5, 8);
            cairo_line_to(cr, w - 10, h * 0.35);
            cairo_line_to(cr, w * 0.5, h - 6);
            cairo_line_to(cr, 10, h * 0.3);
            break;
        default:  // pods, emitters, rocket racks and cannons: a capsule with a barrel
            // The barrel starts at 0.6 of the height, above the capsule's lower end at 0.7 plus 8
            // px, so the two overlap without a gap.
            RoundedRectPath(cr, 12, 8, w - 24, h * 0.7, (w - 24) / 2.5);
            cairo_new_sub_path(cr);
            cairo_rectangle(cr, w / 2 - 10, h * 0.6, 20, h * 0.4 - 6);
            break;
    }
    cairo_close_path(cr);
}

void Arm(const Look& l, cairo_t* cr, int w, int h) {
    const ArmShape s = l.arm;
    // Stays null for a shape with no ARM_CASE below, and Shade calls it without a test.
    PathFn path = nullptr;
    // Shade wants a plain function: the shape is chosen by the look, so dispatch here.
    switch (s) {
// A lambda converts to a plain function pointer only when it captures nothing, so s can't be used
// inside it. Each case therefore names its shape as a constant.
#define ARM_CASE(shape)                                                                       \
    case ArmShape::shape:                                                                     \
        path = [](cairo_t* c, double pw, double ph) { ArmPath(ArmShape::shape, c, pw, ph); }; \
        break;
        ARM_CASE(Claw)
        ARM_CASE(Tusk)
        ARM_CASE(Pod)
        ARM_CASE(Boulder)
        ARM_CASE(Seed)
        ARM_CASE(Emitter)
        ARM_CASE(Lantern)
        ARM_CASE(Rockets)
        ARM_CASE(Shard)
        ARM_CASE(Cannon)
        ARM_CASE(Blade)
#undef ARM_CASE
    }
    Shade(cr, w, h, path, Mix(l.hull, l.accent, 0.25), l.accent);
    // A lit muzzle or eye where the part fires from.
    RadialGlow(cr, w / 2.0, h * 0.45, w * 0.22, WithAlpha(l.core, 0.9), 0.3);
    if (s == ArmShape::Rockets)
        for (int i = 0; i < 3; ++i) {
            RoundedRectPath(cr, w * 0.25 + i * w * 0.17, h * 0.15, w * 0.12, h * 0.4, 4);
            SetColour(cr, Darker(l.accent, 0.2));
            cairo_fill(cr);
        }
}

void Debris(const Look& l, cairo_t* cr, int w, int h, int index) {
    Rng rng(std::string(l.id) + "debris" + std::to_string(index));
    // The lambda draws from the shared generator, so a second call would give another outline. It
    // is called once, and the fill and the stroke both work on that one path.
    auto path = [&](cairo_t* c) {
        cairo_new_sub_path(c);
        const int n = 6 + rng.Below(3);
        for (int i = 0; i < n; ++i) {
            const double a = 2 * M_PI * i / n, r = rng.Uniform(0.5, 1.0);
            cairo_line_to(c, w / 2 + std::cos(a) * (w / 2 - 6) * r, h / 2 + std::sin(a) * (h / 2 - 6) * r);
        }
        cairo_close_path(c);
    };
    path(cr);
    FillVertical3(cr, 0, h, Lighter(l.hull, 0.3), l.hull, Darker(l.hull, 0.6));
    SetColour(cr, Darker(l.hull, 0.8));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    // A glowing torn edge.
    cairo_move_to(cr, w * 0.2, h * 0.7);
    cairo_line_to(cr, w * 0.5, h * 0.55);
    cairo_line_to(cr, w * 0.8, h * 0.75);
    SetColour(cr, WithAlpha(Lighter(l.accent, 0.3), 0.9));
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
}

// The glow goes down first, over the full half width, so it remains as a halo around the rock,
// whose points stay at least 10 px short of the canvas edge.
void Stone(cairo_t* cr, int w, int h, int index) {
    Rng rng("stone" + std::to_string(index));
    auto path = [&](cairo_t* c) {
        cairo_new_sub_path(c);
        for (int i = 0; i < 9; ++i) {
            const double a = 2 * M_PI * i / 9, r = rng.Uniform(0.78, 1.0);
            cairo_line_to(c, w / 2 + std::cos(a) * (w / 2 - 10) * r, h / 2 + std::sin(a) * (h / 2 - 10) * r);
        }
        cairo_close_path(c);
    };
    // Molten rock: dark crust, glowing seams, lit from the top left.
    RadialGlow(cr, w / 2.0, h / 2.0, w / 2.0, {1, 0.45, 0.1, 0.5});
    path(cr);
    FillVertical3(cr, 0, h, Hex(0x8a7560), Hex(0x5a4838), Hex(0x2a2018));
    SetColour(cr, Hex(0x1a120c));
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    cairo_set_line_width(cr, 2.2);
    SetColour(cr, {1, 0.55, 0.15, 0.95});
    for (int i = 0; i < 3; ++i) {
        const double x = rng.Uniform(0.3, 0.7) * w, y = rng.Uniform(0.3, 0.7) * h;
        cairo_move_to(cr, x, y);
        cairo_line_to(cr, x + rng.Uniform(-18, 18), y + rng.Uniform(-18, 18));
        cairo_line_to(cr, x + rng.Uniform(-22, 22), y + rng.Uniform(-22, 22));
        cairo_stroke(cr);
    }
    RadialGlow(cr, w * 0.35, h * 0.3, w * 0.22, {1, 1, 1, 0.25});
}

void Steam(cairo_t* cr, int w, int h, double t) {
    // A puff that rises, swells and thins out.
    Rng rng("steam");
    // The generator starts afresh for each frame, so puff i gets the same random factors
    // throughout and only t moves it. At t = 0 the puffs sit at 0.85 of the height with a radius
    // of 14 px; t = 1 puts them between 0.25 and 0.43, 34 to 48 px in radius and fully
    // transparent.
    for (int i = 0; i < 7; ++i) {
        const double x = w / 2.0 + rng.Uniform(-18, 18) * (0.5 + t);
        const double y = h * (0.85 - 0.6 * t * rng.Uniform(0.7, 1.0));
        const double r = 14 + 34 * t * rng.Uniform(0.6, 1.0);
        RadialGlow(cr, x, y, r, {0.92, 0.9, 0.88, 0.75 * (1 - t)}, 0.3);
    }
}

void Gum(cairo_t* cr, int w, int h, double t) {
    // As in Steam, the fixed seed keeps each drop on its own course from frame to frame. As t goes
    // from 0 to 1, a drop shrinks from 9 to 2 px in radius while the ring grows from 8 to 48 px
    // and thins from 5 to 1 px.
    Rng rng("gum");
    const double cx = w / 2.0, cy = h / 2.0;
    for (int i = 0; i < 9; ++i) {
        const double a = 2 * M_PI * i / 9 + rng.Uniform(-0.2, 0.2);
        const double r = (10 + 44 * t) * rng.Uniform(0.7, 1.0);
        cairo_arc(cr, cx + std::cos(a) * r, cy + std::sin(a) * r, 7 * (1 - t) + 2, 0, 2 * M_PI);
        SetColour(cr, {0.55, 1, 0.6, 0.85 * (1 - t)});
        cairo_fill(cr);
    }
    cairo_arc(cr, cx, cy, 8 + 40 * t, 0, 2 * M_PI);
    SetColour(cr, {0.7, 1, 0.75, 0.6 * (1 - t)});
    cairo_set_line_width(cr, 4 * (1 - t) + 1);
    cairo_stroke(cr);
}

// --- attack pieces ---

void Jaw(cairo_t* cr, int w, int h, double open, Rgba base, Rgba accent, int teeth) {
    // Two mandibles that part from the middle; the throat behind them glows as they open.
    const double gap = open * w * 0.22;
    RadialGlow(cr, w / 2.0, h * 0.45, w * 0.3 * (0.3 + open), WithAlpha(accent, 0.8 * open), 0.2);
    for (int side = -1; side <= 1; side += 2) {
        cairo_save(cr);
        // Moves the origin to this half's inner edge; multiplying x by side then draws the left
        // half as a mirror of the right. Fully open at w = 224, each half moves about 49 px from
        // the middle.
        cairo_translate(cr, w / 2.0 + side * gap, 0);
        cairo_new_sub_path(cr);
        cairo_move_to(cr, 0, 6);
        cairo_line_to(cr, side * (w * 0.46), 10);
        cairo_curve_to(cr, side * (w * 0.44), h * 0.6, side * (w * 0.2), h * 0.9, 0, h - 6);
        cairo_close_path(cr);
        cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, 0, h);
        AddStop(p, 0, Lighter(base, 0.35));
        AddStop(p, 1, Darker(base, 0.45));
        cairo_set_source(cr, p);
        cairo_fill_preserve(cr);
        // cairo_set_source took its own reference, so ours can go here.
        cairo_pattern_destroy(p);
        SetColour(cr, Darker(base, 0.6));
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
        // Teeth along the inner edge.
        for (int i = 0; i < teeth; ++i) {
            // The teeth are centred in equal slots: with h = 144 and four teeth a slot is 28.5 px,
            // and the first tooth sits at y 28.25. They point across the middle, so the two rows
            // overlap when the jaws are closed.
            const double y = 14 + (h - 30) * (i + 0.5) / teeth;
            cairo_move_to(cr, 0, y - 6);
            cairo_line_to(cr, -side * 12, y);
            cairo_line_to(cr, 0, y + 6);
            cairo_close_path(cr);
            SetColour(cr, {0.95, 0.95, 0.9, 1});
            cairo_fill(cr);
        }
        cairo_move_to(cr, side * w * 0.1, 12);
        cairo_line_to(cr, side * w * 0.36, 14);
        SetColour(cr, WithAlpha(accent, 0.9));
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
        cairo_restore(cr);
    }
}

void Charge(cairo_t* cr, int w, int h, int frame, Rgba colour) {
    // Energy gathering: arcs that wind in around a bright middle.
    const double cx = w / 2.0, cy = h / 2.0;
    RadialGlow(cr, cx, cy, w / 2.0, WithAlpha(colour, 0.55), 0.25);
    for (int i = 0; i < 5; ++i) {
        // Each frame turns the arcs by 0.45 radians and moves each one to the next of three radii,
        // so arc 0 goes from 0.18 to 0.23 to 0.28 of the width and back. An arc spans 1.1 radians
        // of a 1.26 step, which leaves a small gap.
        const double a = 2 * M_PI * i / 5 + frame * 0.45;
        cairo_arc(cr, cx, cy, w * (0.18 + 0.05 * ((i + frame) % 3)), a, a + 1.1);
        SetColour(cr, WithAlpha(Lighter(colour, 0.5), 0.85));
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
    }
    RadialGlow(cr, cx, cy, w * 0.16, {1, 1, 1, 1}, 0.4);
}

void Clone(cairo_t* cr, int w, int h) {
    // A glassy, see-through copy of the ninth boss: its outline and a hollow core.
    cairo_save(cr);
    // The 224 by 176 canvas is half the ninth boss's hull in both directions, so the outline keeps
    // its proportions apart from the fixed margins. The core's 0.45 below matches that boss's
    // coreY, and the two have to change together.
    Prism(cr, w, h);
    cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, w, h);
    AddStop(p, 0, {1, 0.75, 0.95, 0.55});
    AddStop(p, 1, {0.6, 0.2, 0.55, 0.35});
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
    SetColour(cr, {1, 0.85, 1, 0.95});
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    cairo_restore(cr);
    RadialGlow(cr, w / 2.0, h * 0.45, h * 0.18, {1, 0.6, 0.95, 0.9}, 0.3);
}

// The sprite callbacks keep references to these rows, so the table has to outlive them. The jaws
// and the sixth boss's charge in AddBosses repeat colours of bosses 6 and 10 as literals; a change
// of colour here has to be made there too.
const Look Looks[] = {
    {"boss_01", Hex(0x9a3b2c), Hex(0xffa640), Hex(0xffd24a), 512, 256, Saucer, ArmShape::Claw, 0.58},
    {"boss_02", Hex(0x2f6b2a), Hex(0xc6ff4a), Hex(0xe9ff6a), 512, 288, Maw, ArmShape::Tusk, 0.4},
    {"boss_03", Hex(0x1f3f8f), Hex(0x4ad8ff), Hex(0x9ff0ff), 544, 288, Manta, ArmShape::Pod, 0.42},
    {"boss_04", Hex(0x6b5846), Hex(0xff6a1f), Hex(0xffb347), 480, 320, Golem, ArmShape::Boulder, 0.5},
    {"boss_05", Hex(0x7a2a6e), Hex(0x6dff8a), Hex(0xff7ae0), 448, 352, Bloom, ArmShape::Seed, 0.5},
    {"boss_06", Hex(0x1d5f6b), Hex(0x3ff7ff), Hex(0xffffff), 512, 288, EyeFrame, ArmShape::Emitter, 0.5},
    {"boss_07", Hex(0x4b2d7a), Hex(0xb98cff), Hex(0x7affd8), 480, 320, Hood, ArmShape::Lantern, 0.42},
    {"boss_08", Hex(0x5a5a22), Hex(0xffd400), Hex(0xff5a2a), 576, 256, Carrier, ArmShape::Rockets, 0.5},
    {"boss_09", Hex(0xa23d86), Hex(0xffffff), Hex(0xff9af0), 448, 352, Prism, ArmShape::Shard, 0.45},
    {"boss_10", Hex(0x4a4f5c), Hex(0xff2a3a), Hex(0xff6a4a), 608, 320, Fortress, ArmShape::Cannon, 0.55},
    {"boss_11", Hex(0xa8842a), Hex(0xfff6c8), Hex(0xffffff), 544, 384, Crown, ArmShape::Blade, 0.52},
};

}  // namespace

void AddBosses(SpriteSet& set) {
    // Each boss yields a hull, four core frames, an arm and four debris pieces. The row is
    // captured by reference, but i by value, since the loop variable doesn't outlive the loop.
    for (const Look& l : Looks) {
        const std::string id = l.id;
        set.Add(id + "_hull", l.w, l.h, [&l](cairo_t* cr, int w, int h) { Hull(l, cr, w, h); });
        // The four frames give strengths of 0.55, 0.70, 0.85 and 0.70, so the series loops without
        // a jump.
        set.AddSeries(id + "_core", 4, 96, 96, [&l](cairo_t* cr, int w, int h, int frame, double) {
            CoreFrame(l, cr, w, h, 0.55 + 0.15 * (frame < 2 ? frame : 4 - frame));
        });
        set.Add(id + "_arm", 144, 176, [&l](cairo_t* cr, int w, int h) { Arm(l, cr, w, h); });
        for (int i = 0; i < 4; ++i)
            set.Add(id + "_debris" + std::to_string(i), 112, 96,
                    [&l, i](cairo_t* cr, int w, int h) { Debris(l, cr, w, h, i); });
    }
    // The fourth boss's stones and the steam its vents puff while it quakes.
    for (int i = 0; i < 3; ++i)
        set.Add("boss_stone_" + std::to_string(i), 144, 144,
                [i](cairo_t* cr, int w, int h) { Stone(cr, w, h, i); });
    set.AddSeries("fx_steam", 6, 128, 160,
                  [](cairo_t* cr, int w, int h, int, double t) { Steam(cr, w, h, t); }, {0.5, 0.9});
    // The fifth boss's sticky zone: a ring of goo that splashes where a ball breaks through.
    set.AddSeries("fx_gum", 6, 128, 128, [](cairo_t* cr, int w, int h, int, double t) { Gum(cr, w, h, t); });
    // The third boss's barrier: a band of light, the same in every column so it stretches.
    set.Add("boss_field", 64, 56, [](cairo_t* cr, int w, int h) {
        // The stops mirror each other around the middle and end at zero opacity, so the band has
        // no hard edge and looks the same turned over.
        cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, 0, h);
        AddStop(p, 0, {0.3, 0.85, 1, 0});
        AddStop(p, 0.35, {0.3, 0.85, 1, 0.55});
        AddStop(p, 0.5, {0.9, 1, 1, 1});
        AddStop(p, 0.65, {0.3, 0.85, 1, 0.55});
        AddStop(p, 1, {0.3, 0.85, 1, 0});
        cairo_rectangle(cr, 0, 0, w, h);
        cairo_set_source(cr, p);
        cairo_fill(cr);
        cairo_pattern_destroy(p);
    });
    // The jaws of the sixth and tenth bosses (closed to open), the charge that swells in a
    // mouth or a clone's muzzle, the laser bosses' warning lamps, a muzzle flare, the clones.
    set.AddSeries("boss_06_jaw", 4, 224, 144, [](cairo_t* cr, int w, int h, int frame, double) {
        // Dividing by 3.0 opens the jaws in even steps of 0, 1/3, 2/3 and 1; integer division
        // would keep them shut until the last frame.
        Jaw(cr, w, h, frame / 3.0, Hex(0x1d5f6b), Hex(0x3ff7ff), 4);
    });
    set.AddSeries("boss_10_jaw", 4, 256, 128, [](cairo_t* cr, int w, int h, int frame, double) {
        // The opening goes 0.15, 0.40, 0.65, 0.40: out and back, and never quite shut.
        Jaw(cr, w, h, 0.15 + 0.25 * (frame < 2 ? frame : 4 - frame), Hex(0x4a4f5c), Hex(0xff2a3a), 5);
    });
    set.AddSeries("boss_06_charge", 4, 128, 128, [](cairo_t* cr, int w, int h, int frame, double) {
        Charge(cr, w, h, frame, Hex(0x3ff7ff));
    });
    set.Add("boss_charge", 96, 96, [](cairo_t* cr, int w, int h) { Charge(cr, w, h, 0, Hex(0xff6af0)); });
    set.Add("boss_lamp", 96, 96, [](cairo_t* cr, int w, int h) {
        RadialGlow(cr, w / 2.0, h / 2.0, w / 2.0, {1, 0.35, 0.25, 0.95}, 0.2);
        // The small pale glow lies over the wide red one to give the lamp a hot middle.
        RadialGlow(cr, w / 2.0, h / 2.0, w * 0.18, {1, 1, 0.9, 1}, 0.5);
    });
    set.Add("boss_muzzle", 96, 96, [](cairo_t* cr, int w, int h) {
        RadialGlow(cr, w / 2.0, h / 2.0, w / 2.0, {1, 1, 1, 0.95}, 0.3);
    });
    set.Add("boss_09_clone", 224, 176, [](cairo_t* cr, int w, int h) { Clone(cr, w, h); });
    set.Add("boss_glow", 256, 256, [](cairo_t* cr, int w, int h) {
        RadialGlow(cr, w / 2.0, h / 2.0, w / 2.0, {1, 0.95, 0.8, 0.9}, 0.15);
    });
}

}  // namespace art
