#include <cmath>

#include "tools/art/ArtCatalog.h"
#include "tools/art/BlockFace.h"
#include "tools/art/Rng.h"
#include "tools/art/Shapes.h"

namespace art {
namespace {

// The crystal block covers one column and two rows of the board.
constexpr int CrystalBlockW = BlockW;
constexpr int CrystalBlockH = BlockH * 2;

// One crystal point: a pointed prism leaning by `lean` radians, lit from the left like the gem.
void Shard(cairo_t* cr, double baseX, double baseY, double width, double height, double lean,
           bool silhouette) {
    cairo_save(cr);
    cairo_translate(cr, baseX, baseY);
    cairo_rotate(cr, lean);
    const double hw = width / 2;
    cairo_move_to(cr, -hw, 0);
    cairo_line_to(cr, -hw, -height * 0.72);
    cairo_line_to(cr, 0, -height);
    cairo_line_to(cr, hw, -height * 0.72);
    cairo_line_to(cr, hw, 0);
    cairo_close_path(cr);
    if (silhouette) {
        SetColour(cr, {1, 1, 1, 1});
        cairo_fill(cr);
        cairo_restore(cr);
        return;
    }
    FillVertical(cr, -height, 0, Hex(0xFFB8F4), Hex(0xB0208C));
    SetColour(cr, Hex(0x4A0838));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    // The lit facet and the ridge.
    cairo_move_to(cr, -hw, 0);
    cairo_line_to(cr, -hw, -height * 0.72);
    cairo_line_to(cr, 0, -height);
    cairo_line_to(cr, 0, 0);
    cairo_close_path(cr);
    SetColour(cr, {1, 1, 1, 0.35});
    cairo_fill(cr);
    SetColour(cr, {1, 1, 1, 0.6});
    cairo_set_line_width(cr, 1.2);
    cairo_move_to(cr, 0, -height);
    cairo_line_to(cr, 0, -2);
    cairo_stroke(cr);
    cairo_restore(cr);
}

// The cluster on its rock: the same shards for the face and for the white hit-flash shape.
void Cluster(cairo_t* cr, int w, int h, bool silhouette) {
    const double ground = h - 14;
    struct S {
        double x, width, height, lean;
    };
    const S shards[] = {{0.30, 22, 58, -0.42},
                        {0.72, 22, 54, 0.40},
                        {0.40, 26, 78, -0.15},
                        {0.62, 24, 70, 0.18},
                        {0.51, 32, 98, 0.0}};
    if (!silhouette) RadialGlow(cr, w / 2.0, ground - 44, w * 0.55, {1, 0.4, 0.9, 0.4}, 0.25);
    // The rock the crystals grow from.
    RoundedRectPath(cr, 6, ground - 8, w - 12, h - ground + 4, 10);
    if (silhouette) {
        SetColour(cr, {1, 1, 1, 1});
        cairo_fill(cr);
    } else {
        FillVertical3(cr, ground - 8, h - 4, Hex(0x6C5B7B), Hex(0x453954), Hex(0x241C2E));
        RoundedRectPath(cr, 6, ground - 8, w - 12, h - ground + 4, 10);
        SetColour(cr, Hex(0x1A1222));
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
    }
    for (const S& s : shards) Shard(cr, w * s.x, ground, s.width, s.height, s.lean, silhouette);
}

void CrystalBlockFace(cairo_t* cr, int w, int h) { Cluster(cr, w, h, false); }

void CrystalBlockFlash(cairo_t* cr, int w, int h) { Cluster(cr, w, h, true); }

// White sparkles over the shards; the game fades their alpha up and down as the glitter.
void CrystalBlockGlitter(cairo_t* cr, int w, int h) {
    Rng rng("item_crystal_block_glitter");
    const double ground = h - 14;
    for (int i = 0; i < 7; ++i) {
        const double x = rng.Uniform(w * 0.3, w * 0.72), y = rng.Uniform(ground - 90, ground - 12);
        const double r = rng.Uniform(5, 10);
        RadialGlow(cr, x, y, r * 1.6, {1, 0.85, 1, 0.5}, 0.2);
        StarPath(cr, x, y, r, r * 0.22, 4, rng.Uniform(0, 0.5));
        SetColour(cr, {1, 1, 1, 0.95});
        cairo_fill(cr);
    }
}

}  // namespace

void AddItems(SpriteSet& set) {
    set.Add("item_crystal_block", CrystalBlockW, CrystalBlockH, CrystalBlockFace);
    set.Add("item_crystal_block_flash", CrystalBlockW, CrystalBlockH, CrystalBlockFlash);
    set.Add("item_crystal_block_glitter", CrystalBlockW, CrystalBlockH, CrystalBlockGlitter);
}

}  // namespace art
