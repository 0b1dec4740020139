/*
 * Draws the glitch and radioactive blocks, their animation frames and a loose goo drop with cairo,
 * and adds them to the sprite set. The face functions paint one still block; GlitchFrame cuts a
 * finished face into sliding bands, while DripFrame paints only the goo that lies over a block.
 * The random choices come from generators with fixed seeds, so a frame can be drawn again alike.
 * Many helpers hand over a shape through cairo's current path, so the order of path, fill, clip
 * and stroke matters.
 */
#include <cmath>

#include "tools/art/ArtCatalog.h"
#include "tools/art/BlockArt.h"
#include "tools/art/Rng.h"
#include "tools/art/Shapes.h"

namespace art {
namespace {

const Rgba GlitchBase = Hex(0x33245A);
const Rgba RadioBase = Hex(0x9BD327);

void GlitchFace(cairo_t* cr, int w, int h) {
    cairo_save(cr);
    BlockOutlinePath(cr, w, h);
    FillVertical3(cr, 2, h - 2, Lighter(GlitchBase, 0.25), GlitchBase, Darker(GlitchBase, 0.45));
    // The clip takes the outline path that is still current after the fill, and keeps pixels and
    // scanlines inside the block until the restore.
    cairo_clip(cr);
    // Dead pixels in the glitch colours.
    Rng rng("glitch_pixels");
    for (int i = 0; i < 26; ++i) {
        // Snaps to a 4 px grid, so the squares line up or coincide: 13.7 becomes 12. Each draw
        // moves the generator on, so an added or removed one changes all the pixels after it.
        const double x = std::floor(rng.Uniform(4, w - 8) / 4) * 4,
                     y = std::floor(rng.Uniform(4, h - 8) / 4) * 4;
        SetColour(cr, rng.Uniform(0, 1) < 0.5 ? Rgba{1, 0.2, 0.8, 0.35} : Rgba{0.2, 1, 0.95, 0.35});
        cairo_rectangle(cr, x, y, 4, 4);
        cairo_fill(cr);
    }
    // Scanlines.
    SetColour(cr, {0, 0, 0, 0.18});
    // Collects all the lines in one path, at y 3, 6, 9 and so on, and fills them together.
    for (int y = 3; y < h; y += 3) cairo_rectangle(cr, 0, y, w, 1);
    cairo_fill(cr);
    cairo_restore(cr);
    // Broken-square mark: a square split in two, halves offset like a torn picture.
    const double cx = w / 2.0, cy = h / 2.0;
    for (int half = 0; half < 2; ++half) {
        // The halves shift 2.5 px each way, 5 px in all, and leave a 2 px gap: the upper ends at
        // cy - 1, the lower starts at cy + 1.
        const double dx = half == 0 ? -2.5 : 2.5;
        const double y0 = half == 0 ? cy - 11 : cy + 1;
        cairo_rectangle(cr, cx - 11 + dx, y0, 22, 10);
        SetColour(cr, half == 0 ? Hex(0xFF4FD8) : Hex(0x3FF5E8));
        cairo_fill_preserve(cr);
        SetColour(cr, Hex(0x120A24));
        cairo_set_line_width(cr, 1.5);
        cairo_stroke(cr);
    }
    DrawBlockFinish(cr, w, h, GlitchBase, 0.55);
}

// A glitch frame: the face cut into bands that slide sideways, with colour-split bands and noise.
void GlitchFrame(cairo_t* cr, int w, int h, int frame, double t) {
    // The face is painted once into its own image, so that bands of it can be copied with a
    // sideways shift.
    cairo_surface_t* face = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    cairo_t* fc = cairo_create(face);
    GlitchFace(fc, w, h);
    cairo_destroy(fc);
    // For t from 0 to 1 the strength rises from 0 to 1 at the middle and falls back, so the series
    // starts and ends near the calm face.
    const double amp = std::sin(M_PI * t);
    // Frame 0 is the plain face whatever t is. This early way out has to free the face as well.
    if (frame == 0 || amp < 0.05) {
        cairo_set_source_surface(cr, face, 0, 0);
        cairo_paint(cr);
        cairo_surface_destroy(face);
        return;
    }
    // The frame number is part of the seed, so frames differ from each other but not from build to
    // build.
    Rng rng(Rng::Hash("glitch") + static_cast<uint64_t>(frame));
    for (double y = 0; y < h;) {
        // A band is at least 3 px high, which also makes sure that the loop ends.
        const double band = std::floor(rng.Uniform(3, 11));
        // Shifts by whole pixels, at most 14: a draw of 0.5 at strength 0.8 gives 5.6, so 6. The
        // strip that the face leaves bare stays transparent.
        const double dx = std::round(rng.Uniform(-1, 1) * 14 * amp);
        cairo_save(cr);
        cairo_rectangle(cr, 0, y, w, band);
        cairo_clip(cr);
        cairo_set_source_surface(cr, face, dx, 0);
        cairo_paint(cr);
        // The chance of a tint grows with the strength, up to 45 % at the peak.
        if (rng.Uniform(0, 1) < 0.35 * amp + 0.1) {
            // Colour-split band: tint only where the face is painted.
            cairo_set_operator(cr, CAIRO_OPERATOR_ATOP);
            SetColour(cr, rng.Uniform(0, 1) < 0.5 ? Rgba{1, 0.15, 0.75, 0.45} : Rgba{0.1, 1, 0.95, 0.45});
            cairo_paint(cr);
        }
        // Ends both the band's clip and the operator. Clips only ever shrink, so without this the
        // next band would not be drawn at all.
        cairo_restore(cr);
        y += band;
    }
    // The count is cut to a whole number, so weak frames get few streaks or none: 0.59 gives 5.
    for (int i = 0; i < static_cast<int>(10 * amp); ++i) {
        SetColour(cr, rng.Uniform(0, 1) < 0.5 ? Rgba{1, 1, 1, 0.7} : Rgba{0.1, 1, 0.95, 0.6});
        cairo_rectangle(cr, std::floor(rng.Uniform(0, w - 12)), std::floor(rng.Uniform(0, h - 3)),
                        std::floor(rng.Uniform(4, 22)), 2);
        cairo_fill(cr);
    }
    cairo_surface_destroy(face);
}

// Adds three blades and a hub to the path and leaves colour and fill to the caller. The blades
// point at -90, 30 and 150 degrees and reach 0.52 radians, about 30 degrees, to each side, so
// blades and gaps are equally wide. Each blade runs out along the large arc and back along the
// small one; the new sub-paths keep lines from joining the parts.
void TrefoilPath(cairo_t* cr, double cx, double cy, double r) {
    for (int i = 0; i < 3; ++i) {
        const double a = -M_PI / 2 + i * 2 * M_PI / 3;
        cairo_new_sub_path(cr);
        cairo_arc(cr, cx, cy, r, a - 0.52, a + 0.52);
        cairo_arc_negative(cr, cx, cy, r * 0.32, a + 0.52, a - 0.52);
        cairo_close_path(cr);
    }
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx, cy, r * 0.2, 0, 2 * M_PI);
}

void RadioactiveFace(cairo_t* cr, int w, int h) {
    cairo_save(cr);
    BlockOutlinePath(cr, w, h);
    FillVertical3(cr, 2, h - 2, Lighter(RadioBase, 0.3), RadioBase, Darker(RadioBase, 0.45));
    cairo_clip(cr);
    DrawTexture(cr, Texture::Stripes, w, h, WithAlpha(Darker(RadioBase, 0.55), 0.25));
    RadialGlow(cr, w / 2.0, h / 2.0, 30, {1, 1, 0.7, 0.45}, 0.2);
    cairo_restore(cr);
    const double cx = w / 2.0, cy = h / 2.0;
    // A slightly larger dark disc, 1.2 px lower, shows below the yellow one as its shadow.
    cairo_arc(cr, cx, cy + 1.2, 17, 0, 2 * M_PI);
    SetColour(cr, {0.1, 0.14, 0.02, 0.5});
    cairo_fill(cr);
    cairo_arc(cr, cx, cy, 16, 0, 2 * M_PI);
    SetColour(cr, Hex(0xFFE94A));
    cairo_fill_preserve(cr);
    SetColour(cr, Hex(0x2C3808));
    cairo_set_line_width(cr, 1.6);
    cairo_stroke(cr);
    TrefoilPath(cr, cx, cy, 13);
    SetColour(cr, Hex(0x1C2404));
    cairo_fill(cr);
    DrawBlockFinish(cr, w, h, RadioBase, 0.6);
}

// Leaves a closed path for FillGoo. Its lowest point is top + stretch + 2 * radius, the value
// DripFrame passes as the end of the gradient.
void GooBlob(cairo_t* cr, double cx, double top, double radius, double stretch) {
    // A hanging drop: neck from `top`, round belly below.
    const double belly = top + stretch + radius;
    cairo_new_path(cr);
    cairo_move_to(cr, cx - radius * 0.55, top);
    cairo_curve_to(cr, cx - radius * 0.35, top + stretch * 0.6, cx - radius, belly - radius * 0.6,
                   cx - radius, belly);
    // Going from pi down to 0 passes through pi / 2, which points downwards in cairo, so this is
    // the lower half of the circle.
    cairo_arc_negative(cr, cx, belly, radius, M_PI, 0);
    cairo_curve_to(cr, cx + radius, belly - radius * 0.6, cx + radius * 0.35, top + stretch * 0.6,
                   cx + radius * 0.55, top);
    cairo_close_path(cr);
}

// Fills and outlines the current path and uses it up. y0 and y1 set only the span of the gradient,
// not the shape.
void FillGoo(cairo_t* cr, double y0, double y1, double alpha) {
    FillVertical(cr, y0, y1, {0.75, 1, 0.3, alpha}, {0.25, 0.85, 0.1, alpha});
    SetColour(cr, {0.1, 0.35, 0.02, alpha});
    cairo_set_line_width(cr, 1.4);
    cairo_stroke(cr);
}

// Drip frames sit over the block: the top 58 px are the cell, the drop grows out of its bottom edge,
// lets go on frame 6 and falls out of the picture.
void DripFrame(cairo_t* cr, int w, int, int frame, double) {
    // The goo hangs from 4 px above the cell's bottom, so it overlaps the block instead of just
    // touching it.
    const double cx = w / 2.0, edge = BlockH - 4;
    // Radius and stretch of the hanging drop by frame. The zeros are not read, since frames from 6
    // on take the other branch.
    static const double grow[] = {3, 5, 7, 9, 10, 11, 0, 0, 0, 0};
    static const double stretch[] = {0, 2, 5, 9, 14, 19, 0, 0, 0, 0};
    if (frame < 6) {
        // Ooze on the block's lower face.
        cairo_save(cr);
        cairo_translate(cr, cx, edge);
        cairo_scale(cr, 1, 0.45);
        cairo_arc(cr, 0, 0, 8 + frame * 1.5, 0, 2 * M_PI);
        // Undoes the squash before the fill: the path keeps its flat shape, but the outline is
        // stroked at an even width.
        cairo_restore(cr);
        FillGoo(cr, edge - 6, edge + 6, 0.95);
        RadialGlow(cr, cx, edge + stretch[frame] + grow[frame], 18 + frame * 2, {0.6, 1, 0.2, 0.35});
        GooBlob(cr, cx, edge, grow[frame], stretch[frame]);
        FillGoo(cr, edge, edge + stretch[frame] + 2 * grow[frame], 1);
        RadialGlow(cr, cx - grow[frame] * 0.35, edge + stretch[frame] + grow[frame] * 0.6, grow[frame] * 0.45,
                   {1, 1, 1, 0.8});
        return;
    }
    // Released: the drop falls and the ooze pulls back.
    const int k = frame - 6;
    // With a 58 px cell the edge is 54 and the falling drop's centre is at 84, 98, 112 and 126.
    // Frame 5 has its belly at 54 + 19 + 11 = 84 too, so the release shows no jump.
    const double y = edge + 30 + k * 14, a = 1.0 - k * 0.22;
    cairo_save(cr);
    cairo_translate(cr, cx, edge);
    cairo_scale(cr, 1, 0.4);
    // The radius shrinks from 10 to 3.4 at frame 9. A longer series would need a slower shrink, as
    // the radius turns negative at frame 11.
    cairo_arc(cr, 0, 0, 10 - k * 2.2, 0, 2 * M_PI);
    cairo_restore(cr);
    FillGoo(cr, edge - 5, edge + 5, a);
    RadialGlow(cr, cx, y, 20, {0.6, 1, 0.2, 0.4 * a});
    cairo_save(cr);
    cairo_translate(cr, cx, y);
    cairo_scale(cr, 0.85, 1.15);
    cairo_arc(cr, 0, 0, 10, 0, 2 * M_PI);
    cairo_restore(cr);
    FillGoo(cr, y - 11, y + 11, a);
    RadialGlow(cr, cx - 3, y - 4, 4.5, {1, 1, 1, 0.8 * a});
}

}  // namespace

// The drip series has 10 frames because DripFrame is laid out for them: six that grow and four
// that fall. Its picture is two cells high to give the drop room below the block.
void AddAnimatedBlocks(SpriteSet& set) {
    set.Add("block_glitch", BlockW, BlockH, GlitchFace);
    set.AddSeries("block_glitch", 8, BlockW, BlockH, GlitchFrame);
    AddDamagedBlock(set, "block_radioactive", RadioactiveFace, RadioBase);
    // Pivot at the cell's centre, which is a quarter of the way down the taller picture.
    set.AddSeries("block_radioactive_drip", 10, BlockW, BlockH * 2, DripFrame, {0.5, 0.75});
    set.Add("radioactive_blob", 32, 32, [](cairo_t* cr, int w, int h) {
        RadialGlow(cr, w / 2.0, h / 2.0, 16, {0.6, 1, 0.2, 0.45});
        cairo_arc(cr, w / 2.0, h / 2.0, 9, 0, 2 * M_PI);
        FillGoo(cr, h / 2.0 - 9, h / 2.0 + 9, 1);
        RadialGlow(cr, w / 2.0 - 3, h / 2.0 - 3, 4, {1, 1, 1, 0.85});
    });
}

}  // namespace art
