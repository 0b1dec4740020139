/*
 * Turns each block colour into a family of sprites: the plain face, three damaged faces and three
 * transparent crack layers. AddBlocks supplies a face painter for each colour, and AddDamagedBlock
 * combines it with DrawDamageOverlay. One seed, hashed from the sprite name, serves the whole
 * family, so a damaged face and the crack layer of the same stage match.
 */
#include "tools/art/BlockArt.h"

#include "tools/art/ArtCatalog.h"
#include "tools/art/Cracks.h"
#include "tools/art/Rng.h"
#include "tools/art/Shapes.h"

namespace art {

// Built on the first call and kept until the program ends, so the reference stays valid. A
// colour's name becomes part of its sprite name and so also feeds the crack seed; renaming it
// changes the cracks.
const std::array<BlockColour, 8>& BlockColours() {
    static const std::array<BlockColour, 8> colours{{
        {"red", {Hex(0xE8383D), Emblem::Dot, Texture::Stripes}},
        {"orange", {Hex(0xF58A1F), Emblem::Triangle, Texture::Dots}},
        {"yellow", {Hex(0xF5D027), Emblem::Star, Texture::Chevrons}},
        {"green", {Hex(0x3DBE4A), Emblem::Cross, Texture::Checks}},
        {"cyan", {Hex(0x25C6D9), Emblem::Ring, Texture::Waves}},
        {"blue", {Hex(0x3560E8), Emblem::Diamond, Texture::Bars}},
        {"purple", {Hex(0x9A4FE0), Emblem::Hexagon, Texture::Grid}},
        {"pink", {Hex(0xF25CB5), Emblem::Heart, Texture::Scales}},
    }};
    return colours;
}

void DrawDamageOverlay(cairo_t* cr, int w, int h, Rgba base, int stage, uint64_t seed) {
    if (stage <= 0) return;
    cairo_save(cr);
    BlockOutlinePath(cr, w, h);
    cairo_clip(cr);
    if (stage >= 2) {
        // A worn block darkens a little, which also reads without colour vision.
        BlockOutlinePath(cr, w, h);
        // Stage 1 adds no darkening, stage 2 gives 0.07 and stage 3 gives 0.14. The outline was
        // built again because clipping used up the first one.
        SetColour(cr, {0, 0, 0, 0.07 * (stage - 1)});
        cairo_fill(cr);
    }
    DrawCracks(cr, MakeCracks(seed, w, h, stage), WithAlpha(Darker(base, 0.78), 0.95),
               WithAlpha(Lighter(base, 0.6), 0.75));
    cairo_restore(cr);
}

void AddDamagedBlock(SpriteSet& set, const std::string& name, const DrawFn& face, Rgba crackBase) {
    const uint64_t seed = Rng::Hash(name);
    set.Add(name, BlockW, BlockH, face);
    for (int stage = 1; stage <= 3; ++stage) {
        const std::string n = std::to_string(stage);
        // These lambdas hold `face`, `crackBase`, `stage` and `seed` by reference, and `stage`
        // lives only as long as the loop, so Add has to finish with them before it returns.
        set.Add(name + "_stage" + n, BlockW, BlockH, [&](cairo_t* cr, int w, int h) {
            face(cr, w, h);
            DrawDamageOverlay(cr, w, h, crackBase, stage, seed);
        });
        set.Add(name + "_hover" + n, BlockW, BlockH,
                [&](cairo_t* cr, int w, int h) { DrawDamageOverlay(cr, w, h, crackBase, stage, seed); });
    }
}

// Eight colours with seven sprites each, plus the flash, make 57 sprites.
void AddBlocks(SpriteSet& set) {
    for (const BlockColour& colour : BlockColours()) {
        const FaceStyle style = colour.style;
        AddDamagedBlock(
            set, std::string("block_") + colour.name,
            [style](cairo_t* cr, int w, int h) { DrawBlockFace(cr, w, h, style); }, style.base);
    }
    // Hit flash, drawn additively over any block and faded out by the game.
    set.Add("block_add", BlockW, BlockH, [](cairo_t* cr, int w, int h) {
        BlockOutlinePath(cr, w, h);
        cairo_pattern_t* p = cairo_pattern_create_radial(w / 2.0, h / 2.0, 4, w / 2.0, h / 2.0, w * 0.6);
        AddStop(p, 0, {1, 1, 1, 0.95});
        AddStop(p, 1, {0.85, 0.92, 1, 0.55});
        cairo_set_source(cr, p);
        cairo_fill_preserve(cr);
        cairo_pattern_destroy(p);
        SetColour(cr, {1, 1, 1, 1});
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
    });
}

}  // namespace art
