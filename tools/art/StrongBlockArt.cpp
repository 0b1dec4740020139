// Stronger ordinary blocks: the more hits a block takes, the more metal is bolted onto its face, so its
// strength reads before the first hit and without colour vision. 2: a reinforced frame; 3: the frame
// with riveted corner plates; 4: heavy side armour with hex bolts. The colour's emblem stays in the
// middle, uncovered.
#include <cmath>
#include <string>

#include "tools/art/ArtCatalog.h"
#include "tools/art/BlockArt.h"
#include "tools/art/Shapes.h"

namespace art {
namespace {

constexpr double FrameX = 9, FrameY = 8;
constexpr double ArmourW = 24;

// Metal tinted by the block's colour, so the hue still carries across the plates.
Rgba Metal(Rgba base) { return Mix(Darker(base, 0.2), Hex(0x8A96A8), 0.55); }

void MetalFill(cairo_t* cr, double y0, double y1, Rgba metal) {
    FillVertical3(cr, y0, y1, Lighter(metal, 0.6), metal, Darker(metal, 0.5));
}

void Body(cairo_t* cr, int w, int h, const FaceStyle& style) {
    cairo_save(cr);
    BlockOutlinePath(cr, w, h);
    FillVertical3(cr, 2, h - 2, Lighter(style.base, 0.3), style.base, Darker(style.base, 0.38));
    cairo_clip(cr);
    DrawTexture(cr, style.texture, w, h, WithAlpha(Darker(style.base, 0.45), 0.28));
    cairo_restore(cr);
}

void Frame(cairo_t* cr, int w, int h, Rgba base, double x, double y) {
    const Rgba metal = Metal(base);
    cairo_save(cr);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    BlockOutlinePath(cr, w, h);
    RoundedRectPath(cr, x, y, w - 2 * x, h - 2 * y, 5);
    MetalFill(cr, 2, h - 2, metal);
    cairo_new_path(cr);
    // The window sits lower than the frame: a dark lip and a soft inner shadow along its edge.
    RoundedRectPath(cr, x, y, w - 2 * x, h - 2 * y, 5);
    SetColour(cr, WithAlpha(Darker(base, 0.72), 0.9));
    cairo_set_line_width(cr, 1.6);
    cairo_stroke(cr);
    RoundedRectPath(cr, x + 1.8, y + 1.8, w - 2 * x - 3.6, h - 2 * y - 3.6, 4);
    SetColour(cr, {0, 0, 0, 0.2});
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    cairo_restore(cr);
}

void Rivet(cairo_t* cr, double x, double y, double r, Rgba metal) {
    RadialGlow(cr, x + 0.8, y + 1.2, r * 1.5, {0, 0, 0, 0.55}, 0.3);
    cairo_arc(cr, x, y, r, 0, 2 * M_PI);
    cairo_pattern_t* p = cairo_pattern_create_radial(x - r * 0.35, y - r * 0.35, 0.3, x, y, r);
    AddStop(p, 0, Hex(0xFFFFFF));
    AddStop(p, 0.5, Lighter(metal, 0.3));
    AddStop(p, 1, Darker(metal, 0.55));
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
}

void HexBolt(cairo_t* cr, double x, double y, double r, Rgba metal) {
    RadialGlow(cr, x + 1, y + 1.5, r * 1.6, {0, 0, 0, 0.6}, 0.3);
    PolygonPath(cr, x, y, r, 6, M_PI / 6);
    FillVertical(cr, y - r, y + r, Lighter(metal, 0.75), Darker(metal, 0.5));
    SetColour(cr, Darker(metal, 0.7));
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    cairo_arc(cr, x, y, r * 0.42, 0, 2 * M_PI);
    SetColour(cr, WithAlpha(Darker(metal, 0.6), 0.85));
    cairo_fill(cr);
}

// L-shaped brackets over the four corners, riveted at the corner and at the end of the long arm.
void CornerPlates(cairo_t* cr, int w, int h, Rgba base) {
    const Rgba metal = Lighter(Metal(base), 0.08);
    const double armX = 31, armY = 23, t = 12;
    cairo_save(cr);
    BlockOutlinePath(cr, w, h);
    cairo_clip(cr);
    for (int sx = 0; sx < 2; ++sx)
        for (int sy = 0; sy < 2; ++sy) {
            const double cx = sx ? w : 0, cy = sy ? h : 0, dx = sx ? -1 : 1, dy = sy ? -1 : 1;
            cairo_move_to(cr, cx, cy);
            cairo_line_to(cr, cx + dx * armX, cy);
            cairo_line_to(cr, cx + dx * armX, cy + dy * (t - 3));
            cairo_line_to(cr, cx + dx * (armX - 3), cy + dy * t);
            cairo_line_to(cr, cx + dx * t, cy + dy * t);
            cairo_line_to(cr, cx + dx * t, cy + dy * (armY - 3));
            cairo_line_to(cr, cx + dx * (t - 3), cy + dy * armY);
            cairo_line_to(cr, cx, cy + dy * armY);
            cairo_close_path(cr);
            MetalFill(cr, std::fmin(cy, cy + dy * armY), std::fmax(cy, cy + dy * armY), metal);
            SetColour(cr, Darker(base, 0.75));
            cairo_set_line_width(cr, 1.4);
            cairo_stroke(cr);
            Rivet(cr, cx + dx * 7.5, cy + dy * 7.5, 3.3, metal);
            Rivet(cr, cx + dx * (armX - 6), cy + dy * 6.5, 2.4, metal);
        }
    cairo_restore(cr);
}

// Thick plates down both ends of the block, two hex bolts each.
void SideArmour(cairo_t* cr, int w, int h, Rgba base) {
    const Rgba metal = Darker(Metal(base), 0.08);
    cairo_save(cr);
    BlockOutlinePath(cr, w, h);
    cairo_clip(cr);
    for (int side = 0; side < 2; ++side) {
        const double x0 = side ? w - ArmourW : 0;
        const double inner = side ? x0 : ArmourW;
        cairo_rectangle(cr, x0, 0, ArmourW, h);
        MetalFill(cr, 0, h, metal);
        cairo_new_path(cr);
        // Seam against the face, lit on the left and shaded on the right like the rest of the block.
        cairo_rectangle(cr, inner - 1.25, 0, 2.5, h);
        SetColour(cr, Darker(base, 0.75));
        cairo_fill(cr);
        cairo_rectangle(cr, side ? inner + 1.25 : inner - 2.25, 0, 1, h);
        SetColour(cr, {1, 1, 1, 0.22});
        cairo_fill(cr);
        cairo_rectangle(cr, side ? inner - 3.25 : inner + 1.25, 0, 2, h);
        SetColour(cr, {0, 0, 0, 0.22});
        cairo_fill(cr);
        // Horizontal grooves between the bolts.
        SetColour(cr, WithAlpha(Darker(metal, 0.6), 0.6));
        cairo_set_line_width(cr, 1.2);
        const double gx0 = side ? x0 + 4 : 4, gx1 = side ? w - 4.0 : ArmourW - 4;
        cairo_move_to(cr, gx0, h / 2.0 - 1.5);
        cairo_line_to(cr, gx1, h / 2.0 - 1.5);
        cairo_move_to(cr, gx0, h / 2.0 + 1.5);
        cairo_line_to(cr, gx1, h / 2.0 + 1.5);
        cairo_stroke(cr);
        const double bx = x0 + ArmourW / 2 + (side ? 1 : -1);
        HexBolt(cr, bx, 14, 5, metal);
        HexBolt(cr, bx, h - 14, 5, metal);
    }
    cairo_restore(cr);
}

void StrongFace(cairo_t* cr, int w, int h, const FaceStyle& style, int hp) {
    Body(cr, w, h, style);
    if (hp >= 4) {
        Frame(cr, w, h, style.base, ArmourW - 2, FrameY - 1);
        SideArmour(cr, w, h, style.base);
    } else {
        Frame(cr, w, h, style.base, FrameX, FrameY);
        if (hp >= 3) CornerPlates(cr, w, h, style.base);
    }
    DrawEmblem(cr, style.emblem, w / 2.0, h / 2.0, h * 0.42, style.base);
    DrawBlockFinish(cr, w, h, style.base, style.gloss * 0.9);
}

}  // namespace

void AddStrongBlocks(SpriteSet& set) {
    for (const BlockColour& colour : BlockColours()) {
        const FaceStyle style = colour.style;
        for (int hp = 2; hp <= 4; ++hp) {
            set.Add(std::string("block_") + colour.name + "_hp" + std::to_string(hp), BlockW, BlockH,
                    [style, hp](cairo_t* cr, int w, int h) { StrongFace(cr, w, h, style, hp); });
        }
    }
}

}  // namespace art
