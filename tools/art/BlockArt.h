#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "tools/art/BlockFace.h"
#include "tools/art/SpriteSet.h"

namespace art {

struct BlockColour {
    const char* name;
    FaceStyle style;
};

// The eight ordinary block colours; the hue is backed by a distinct emblem and texture each.
const std::array<BlockColour, 8>& BlockColours();

// Only the cracks of `stage`, on a transparent canvas: the damage overlay.
void DrawDamageOverlay(cairo_t* cr, int w, int h, Rgba base, int stage, uint64_t seed);
// Adds name, name_stage1..3 (face with cracks) and name_hover1..3 (cracks alone) for one face.
void AddDamagedBlock(SpriteSet& set, const std::string& name, const DrawFn& face, Rgba crackBase);

}  // namespace art
