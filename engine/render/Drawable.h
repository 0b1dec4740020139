#pragma once
// Anything the render system draws: sprites, lines, trails, particles, interface canvases.
// World drawables are drawn first, sorted by layer, then order, then registration; screen
// drawables (the interface) follow in the same way, in pixels.
namespace eng {

class DrawList;

class Drawable {
public:
    virtual ~Drawable() = default;
    int sortingLayer = 0;
    int sortingOrder = 0;

    virtual bool Visible() const = 0;
    virtual void Draw(DrawList& list) = 0;
    virtual bool ScreenSpace() const { return false; }
};

}  // namespace eng
