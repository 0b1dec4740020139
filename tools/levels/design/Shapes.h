#pragma once
// The figures a level is built from. Each draws into a sketch between rows `top` and
// `top + rows - 1`, mirror-symmetric unless its name says otherwise, in the roles of Sketch.
#include <string_view>

#include "tools/levels/design/Rng.h"
#include "tools/levels/design/Sketch.h"

namespace levels {

enum class ShapeKind {
    Bands,  // rows with gaps
    Pyramid,
    Diamond,
    Disc,  // filled ellipse in rings of colour
    Ring,
    Checker,
    Skyline,  // pillars of different heights
    Chevrons,
    Waves,
    Cross,
    Frame,  // an outline around a core
    Islands,
    Stairs,
    Formation,  // small ships in rows
    Mosaic,
    Bricks,  // a wall of two-cell bricks
    Arch,
    Fortress,   // steel walls with a gate
    Corridors,  // steel columns open at the bottom
    Baffles,    // steel shelves with gaps between the rows
    Cage,       // steel bars in front of a prize, bars broken at the bottom
    Count
};

constexpr int ShapeKindCount = static_cast<int>(ShapeKind::Count);

struct ShapeSpec {
    int top = 1;
    int rows = 6;
    int variant = 0;  // picks one of a shape's forms
};

std::string_view ShapeName(ShapeKind kind);
// Shapes made of steel walls; without steel their walls are tough accent blocks.
bool ShapeUsesSteel(ShapeKind kind);
void DrawShape(ShapeKind kind, Sketch& sketch, Rng& rng, const ShapeSpec& spec);

// Inside the shape library.
void DrawStructure(ShapeKind kind, Sketch& sketch, Rng& rng, const ShapeSpec& spec);

}  // namespace levels
