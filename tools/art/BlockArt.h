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

// Face with the cracks of `stage` (1 light .. 3 heavy) on top; stage 0 is the clean face.
void DrawDamagedFace(cairo_t* cr, int w, int h, const FaceStyle& style, int stage, uint64_t seed);
// Only the cracks of `stage`, on a transparent canvas: the damage overlay.
void DrawDamageOverlay(cairo_t* cr, int w, int h, Rgba base, int stage, uint64_t seed);
// Adds name, name_stage1..3 and name_hover1..3 for one face.
void AddDamagedBlock(SpriteSet& set, const std::string& name, const FaceStyle& style);

}  // namespace art
