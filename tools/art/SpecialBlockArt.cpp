/*
 * Paints the faces of the steel, TNT, lootbox, swarm, gravity and blink blocks and adds them to a
 * sprite set. Each face lays down a body gradient, adds decoration clipped to the block outline,
 * draws its central mark or fittings, and ends with DrawBlockFinish so that the finish lies over
 * everything else. Marks are mostly drawn in two passes, a dark copy slightly lower and then the
 * light one, which makes them look raised. The blink block also gets separate glow sprites, one
 * plain and one for each damage stage.
 */
#include <cmath>

#include "tools/art/ArtCatalog.h"
#include "tools/art/BlockArt.h"
#include "tools/art/Rng.h"
#include "tools/art/Shapes.h"

namespace art {
namespace {

void BaseFill(cairo_t* cr, int w, int h, Rgba base) {
    BlockOutlinePath(cr, w, h);
    FillVertical3(cr, 2, h - 2, Lighter(base, 0.3), base, Darker(base, 0.4));
    // FillVertical3 keeps the outline in the path; without clearing it, the outline would become
    // part of whatever the caller draws next.
    cairo_new_path(cr);
}

void SteelFace(cairo_t* cr, int w, int h) {
    const Rgba base = Hex(0x8D99A8);
    cairo_save(cr);
    BlockOutlinePath(cr, w, h);
    // The axis runs diagonally, and the jump from dark to light between 0.45 and 0.55 reads as a
    // sheen across the metal.
    cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, w * 0.6, h);
    AddStop(p, 0, Hex(0xDCE3EA));
    AddStop(p, 0.45, Hex(0x9AA6B4));
    AddStop(p, 0.55, Hex(0xB9C3CE));
    AddStop(p, 1, Hex(0x5D6673));
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
    cairo_clip(cr);
    // Brushed grain.
    Rng rng("steel");
    cairo_set_line_width(cr, 1);
    for (int i = 0; i < 60; ++i) {
        // Grains may start 20 left of the face or run past its right side; the clip trims them, so
        // the streaks don't all end short of the edges.
        const double y = rng.Uniform(2, h - 2), x = rng.Uniform(-20, w), len = rng.Uniform(20, 70);
        SetColour(cr, rng.Uniform(0, 1) < 0.5 ? Rgba{1, 1, 1, 0.12} : Rgba{0, 0, 0, 0.10});
        cairo_move_to(cr, x, y);
        cairo_line_to(cr, x + len, y);
        cairo_stroke(cr);
    }
    // Inner plate with a heavy X brace: steel reads by its shape, not its grey.
    RoundedRectPath(cr, 12, 10, w - 24, h - 20, 4);
    SetColour(cr, {0.1, 0.12, 0.16, 0.35});
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    cairo_set_line_width(cr, 5);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int pass = 0; pass < 2; ++pass) {
        SetColour(cr, pass == 0 ? Rgba{0.1, 0.12, 0.16, 0.45} : Rgba{0.93, 0.96, 1, 0.5});
        // The dark pass is 5 wide and 1.2 lower, the light pass 3 wide, so a dark rim shows around
        // the brace, heavier below it.
        const double o = pass == 0 ? 1.2 : 0;
        cairo_move_to(cr, 20, 15 + o);
        cairo_line_to(cr, w - 20, h - 15 + o);
        cairo_move_to(cr, w - 20, 15 + o);
        cairo_line_to(cr, 20, h - 15 + o);
        cairo_stroke(cr);
        cairo_set_line_width(cr, 3);
    }
    // Drops the clip along with the round caps and line width, so the rivets are drawn with the
    // caller's state.
    cairo_restore(cr);
    // Rivets.
    for (double rx : {10.0, w - 10.0})
        for (double ry : {10.0, h - 10.0}) {
            // The shadow goes down first, right of and below the rivet, and its 4.5 radius reaches
            // past the 3.2 disc that covers its middle.
            RadialGlow(cr, rx + 0.8, ry + 1.2, 4.5, {0, 0, 0, 0.5}, 0.3);
            cairo_arc(cr, rx, ry, 3.2, 0, 2 * M_PI);
            // The highlight circle is moved up and left but stays inside the outer one (about 1.4
            // + 0.3 against 3.2), so the gradient covers the whole disc.
            cairo_pattern_t* rv = cairo_pattern_create_radial(rx - 1, ry - 1, 0.3, rx, ry, 3.2);
            AddStop(rv, 0, Hex(0xFFFFFF));
            AddStop(rv, 1, Hex(0x6A7482));
            cairo_set_source(cr, rv);
            cairo_fill(cr);
            cairo_pattern_destroy(rv);
        }
    DrawBlockFinish(cr, w, h, base, 0.5);
}

void HazardBand(cairo_t* cr, double x, double w, double h) {
    cairo_save(cr);
    cairo_rectangle(cr, x, 0, w, h);
    cairo_clip(cr);
    SetColour(cr, Hex(0xF7C81E));
    cairo_paint(cr);
    SetColour(cr, Hex(0x1C1C1C));
    // Stripes are 6 wide at a pitch of 12 and lean right by the full height, which is 45 degrees.
    // Starting at -h matters: that stripe's foot is h left of the band, but its top begins exactly
    // at the band's left edge, so the upper left corner is striped too.
    for (double k = -h; k < w + h; k += 12) {
        cairo_move_to(cr, x + k, h);
        cairo_line_to(cr, x + k + 6, h);
        cairo_line_to(cr, x + k + 6 + h, 0);
        cairo_line_to(cr, x + k + h, 0);
        cairo_close_path(cr);
    }
    // One fill paints all the stripes gathered by the loop.
    cairo_fill(cr);
    cairo_restore(cr);
}

void TntFace(cairo_t* cr, int w, int h) {
    const Rgba base = Hex(0xC62A22);
    cairo_save(cr);
    BaseFill(cr, w, h, base);
    // BaseFill leaves the path empty, so the outline is built again to serve as the clip.
    BlockOutlinePath(cr, w, h);
    cairo_clip(cr);
    HazardBand(cr, 0, 20, h);
    HazardBand(cr, w - 20, 20, h);
    // Label plate with the word.
    RoundedRectPath(cr, 31, 13, w - 62, h - 26, 5);
    FillVertical(cr, 13, h - 13, Hex(0xFFF2D6), Hex(0xE8CFA0));
    SetColour(cr, Hex(0x5A1410));
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    CentredTextPath(cr, "TNT", w / 2.0, h / 2.0 + 0.5, 21, true);
    SetColour(cr, Hex(0xB3201A));
    cairo_fill(cr);
    cairo_restore(cr);
    DrawBlockFinish(cr, w, h, base, 0.55);
}

void LootboxFace(cairo_t* cr, int w, int h) {
    const Rgba base = Hex(0x7440B8);
    const Rgba gold = Hex(0xF3C547);
    cairo_save(cr);
    BaseFill(cr, w, h, base);
    BlockOutlinePath(cr, w, h);
    cairo_clip(cr);
    DrawTexture(cr, Texture::Dots, w, h, WithAlpha(Lighter(base, 0.4), 0.18));
    // Ribbon bands.
    for (int pass = 0; pass < 2; ++pass) {
        if (pass == 0)
            cairo_rectangle(cr, w / 2.0 - 8, 0, 16, h);
        else
            cairo_rectangle(cr, 0, h / 2.0 - 6, w, 12);
        // The gradient runs over the full height for both bands, so at any given y they have the
        // same colour and merge without a seam where they cross.
        FillVertical(cr, 0, h, Lighter(gold, 0.35), Darker(gold, 0.25));
        // Removes the upright band from the path, or the second pass would fill it again.
        cairo_new_path(cr);
    }
    cairo_restore(cr);
    // Question mark on a gold coin.
    const double cx = w / 2.0, cy = h / 2.0;
    // Centred 1 lower than the coin and 3 larger in radius, so the shadow shows 4 below the coin
    // but only 2 above it.
    RadialGlow(cr, cx, cy + 1, 16, {0, 0, 0, 0.45}, 0.5);
    cairo_arc(cr, cx, cy, 13, 0, 2 * M_PI);
    FillVertical(cr, cy - 13, cy + 13, Lighter(gold, 0.5), Darker(gold, 0.3));
    SetColour(cr, Darker(gold, 0.6));
    cairo_set_line_width(cr, 1.6);
    cairo_stroke(cr);
    CentredTextPath(cr, "?", cx, cy + 0.5, 20, true);
    SetColour(cr, Hex(0x4A2380));
    cairo_fill(cr);
    DrawBlockFinish(cr, w, h, base, 0.6);
}

void SwarmFace(cairo_t* cr, int w, int h) {
    const Rgba base = Hex(0x1E9C86);
    cairo_save(cr);
    BaseFill(cr, w, h, base);
    BlockOutlinePath(cr, w, h);
    cairo_clip(cr);
    // Honeycomb.
    SetColour(cr, WithAlpha(Darker(base, 0.5), 0.4));
    cairo_set_line_width(cr, 1.5);
    for (int row = 0; row < 7; ++row)
        for (int col = 0; col < 12; ++col) {
            // Odd rows shift by half the 12 spacing, and rows are 10.4 apart, about 12 * 0.866, so
            // neighbouring centres are equally far apart in every direction.
            const double x = col * 12.0 + (row % 2) * 6.0, y = row * 10.4;
            PolygonPath(cr, x, y, 6.5, 6, 0);
        }
    // Stroking all cells in one call keeps the translucent lines from darkening where they
    // overlap.
    cairo_stroke(cr);
    cairo_restore(cr);
    // Insect mark: body with two swept wings.
    const double cx = w / 2.0, cy = h / 2.0;
    for (int pass = 0; pass < 2; ++pass) {
        const double o = pass == 0 ? 1.6 : 0;
        cairo_save(cr);
        cairo_translate(cr, cx, cy + o);
        cairo_new_path(cr);
        for (int side = -1; side <= 1; side += 2) {
            cairo_save(cr);
            // A scale of -1 mirrors the wing. Points are transformed as they are added, so
            // restoring the matrix afterwards leaves the finished outline in place.
            cairo_scale(cr, side, 1);
            cairo_move_to(cr, 2, -2);
            cairo_curve_to(cr, 10, -14, 24, -12, 22, -4);
            cairo_curve_to(cr, 20, 2, 10, 2, 2, 1);
            cairo_close_path(cr);
            cairo_restore(cr);
        }
        // Keeps the body's arc from being joined to the last wing by a line.
        cairo_new_sub_path(cr);
        cairo_save(cr);
        cairo_scale(cr, 0.55, 1);
        cairo_arc(cr, 0, 2, 9, 0, 2 * M_PI);
        cairo_restore(cr);
        if (pass == 0) {
            SetColour(cr, WithAlpha(Darker(base, 0.7), 0.55));
            cairo_fill(cr);
        } else {
            FillVertical(cr, -10, 10, {1, 1, 1, 0.97}, Lighter(base, 0.5));
            SetColour(cr, Darker(base, 0.55));
            cairo_set_line_width(cr, 1.5);
            cairo_stroke(cr);
        }
        cairo_restore(cr);
    }
    DrawBlockFinish(cr, w, h, base, 0.6);
}

void GravityFace(cairo_t* cr, int w, int h) {
    const Rgba base = Hex(0x3D2FA0);
    const double cx = w / 2.0, cy = h / 2.0;
    cairo_save(cr);
    BaseFill(cr, w, h, base);
    BlockOutlinePath(cr, w, h);
    cairo_clip(cr);
    RadialGlow(cr, cx, cy, 40, WithAlpha(Hex(0xB9A6FF), 0.5), 0.1);
    cairo_set_line_width(cr, 1.6);
    for (int i = 1; i <= 6; ++i) {
        // The rings fade outwards, from alpha 0.285 at i = 1 to 0.11 at i = 6.
        SetColour(cr, WithAlpha(Lighter(base, 0.6), 0.32 - i * 0.035));
        cairo_save(cr);
        cairo_translate(cr, cx, cy);
        cairo_scale(cr, 1.7, 1);
        cairo_arc(cr, 0, 0, i * 6.0, 0, 2 * M_PI);
        // The stretch is undone before stroking, so the ring is an ellipse but its line keeps an
        // even 1.6 width.
        cairo_restore(cr);
        cairo_stroke(cr);
    }
    cairo_restore(cr);
    // Three-armed swirl.
    for (int pass = 0; pass < 2; ++pass) {
        cairo_save(cr);
        cairo_translate(cr, cx, cy + (pass == 0 ? 1.6 : 0));
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_set_line_width(cr, pass == 0 ? 5 : 4);
        SetColour(cr, pass == 0 ? WithAlpha(Darker(base, 0.7), 0.6) : Rgba{0.95, 0.93, 1, 1});
        for (int arm = 0; arm < 3; ++arm) {
            cairo_save(cr);
            cairo_rotate(cr, arm * 2 * M_PI / 3);
            cairo_new_path(cr);
            for (double t = 0; t <= 1.0; t += 0.05) {
                // Each arm turns through about 2.2 radians while its radius grows from 3 to about
                // 15; the hub of radius 3.2 drawn afterwards covers the inner ends.
                const double a = t * 2.2, r = 3 + t * 12;
                cairo_line_to(cr, r * std::cos(a), r * std::sin(a));
            }
            cairo_stroke(cr);
            cairo_restore(cr);
        }
        cairo_arc(cr, 0, 0, 3.2, 0, 2 * M_PI);
        cairo_fill(cr);
        cairo_restore(cr);
    }
    DrawBlockFinish(cr, w, h, base, 0.6);
}

// Shared by the face, its damaged versions and the overlay on the glow stages, so a colour change
// reaches all of them together.
const Rgba BlinkBase = Hex(0x3E5F80);

void BlinkFace(cairo_t* cr, int w, int h) {
    const double cx = w / 2.0, cy = h / 2.0;
    BaseFill(cr, w, h, BlinkBase);
    cairo_save(cr);
    BlockOutlinePath(cr, w, h);
    cairo_clip(cr);
    DrawTexture(cr, Texture::Grid, w, h, WithAlpha(Darker(BlinkBase, 0.5), 0.3));
    cairo_restore(cr);
    // Lamp: a sun mark, rays and bulb.
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int pass = 0; pass < 2; ++pass) {
        const double o = pass == 0 ? 1.6 : 0;
        SetColour(cr, pass == 0 ? WithAlpha(Darker(BlinkBase, 0.7), 0.6) : Hex(0xFFF6C8));
        cairo_set_line_width(cr, 3);
        for (int i = 0; i < 8; ++i) {
            // Eight rays, 45 degrees apart. With their round caps they begin 8.5 from the centre,
            // which leaves a gap of 1.5 around the bulb of radius 7.
            const double a = i * M_PI / 4;
            cairo_move_to(cr, 10 * std::cos(a), 10 * std::sin(a) + o);
            cairo_line_to(cr, 15 * std::cos(a), 15 * std::sin(a) + o);
        }
        cairo_stroke(cr);
        cairo_arc(cr, 0, o, 7, 0, 2 * M_PI);
        cairo_fill(cr);
    }
    cairo_restore(cr);
    DrawBlockFinish(cr, w, h, BlinkBase, 0.6);
}

// The blinking overlay: a bright rim and a lit lamp. The game flashes it and lets it settle half-lit.
void BlinkGlow(cairo_t* cr, int w, int h) {
    cairo_save(cr);
    BlockOutlinePath(cr, w, h);
    cairo_clip(cr);
    RadialGlow(cr, w / 2.0, h / 2.0, 30, {1, 0.95, 0.6, 0.9}, 0.15);
    // Clipping consumed the path, so the outline is needed again for the rim.
    BlockOutlinePath(cr, w, h);
    SetColour(cr, {1, 0.96, 0.7, 0.95});
    // The stroke is centred on the outline and the clip hides its outer half, so 3.5 of the 7
    // shows.
    cairo_set_line_width(cr, 7);
    cairo_stroke(cr);
    cairo_restore(cr);
}

}  // namespace

void AddSpecialBlocks(SpriteSet& set) {
    // Steel is added as a single sprite and is the one block here that does not go through
    // AddDamagedBlock.
    set.Add("block_steel", BlockW, BlockH, SteelFace);
    AddDamagedBlock(set, "block_tnt", TntFace, Hex(0xC62A22));
    AddDamagedBlock(set, "block_lootbox", LootboxFace, Hex(0x7440B8));
    AddDamagedBlock(set, "block_swarm", SwarmFace, Hex(0x1E9C86));
    AddDamagedBlock(set, "block_gravity", GravityFace, Hex(0x3D2FA0));
    AddDamagedBlock(set, "block_blink", BlinkFace, BlinkBase);
    set.Add("block_blink_glow", BlockW, BlockH, BlinkGlow);
    for (int stage = 1; stage <= 3; ++stage) {
        const std::string n = std::to_string(stage);
        set.Add("block_blink_glow" + n, BlockW, BlockH, [stage](cairo_t* cr, int w, int h) {
            BlinkGlow(cr, w, h);
            // The overlay is painted after the light, so damage stays visible over it. Its seed is
            // the hash of the block's own name, not the glow sprite's, and is the same for all
            // three stages.
            DrawDamageOverlay(cr, w, h, BlinkBase, stage, Rng::Hash("block_blink"));
        });
    }
}

}  // namespace art
