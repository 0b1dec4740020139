#pragma once

#include <cairo.h>

#include <string>

namespace art {

class SpriteSet;
struct Sprite;

// Places sprites on a 720 x 1280 reference screen the way the game does, for the review mock-ups.
// Missing names are counted, not fatal, so one picture reports them all.
class MockupPainter {
public:
    static constexpr int ScreenW = 720, ScreenH = 1280;
    static constexpr double PxPerUnit = ScreenW / 10.0;  // 10 world units across the screen

    MockupPainter(cairo_t* cr, const SpriteSet& set) : cr(cr), set(set) {}

    // World placement: (x, y) in units, origin at the screen centre, y up; the sprite's pivot lands there.
    void World(const std::string& name, double x, double y, double scale = 1, double degrees = 0,
               double alpha = 1, bool additive = false, double scaleX = 1);
    // Interface placement: top-left in screen pixels of the reference, at the sprite's reference size.
    void Ui(const std::string& name, double x, double y, double scale = 1);
    // Interface sprite stretched over a rectangle in reference pixels; `flipX`/`flipY` mirror it and
    // `quarterTurns` turns it clockwise first (for 9-slice pieces).
    void UiRect(const std::string& name, double x, double y, double w, double h, int quarterTurns = 0,
                bool flipX = false, bool flipY = false, double alpha = 1);
    // Repeats a tileable sprite over the whole screen.
    void Tile(const std::string& name, double offsetY, double alpha);
    void Text(const char* text, double x, double y, double size, bool bold);
    void CentredText(const char* text, double cx, double cy, double size, bool bold);

    int Missing() const { return missing; }

private:
    const Sprite* Get(const std::string& name);
    void Paint(const Sprite& s, double alpha, bool additive);

    cairo_t* cr;
    const SpriteSet& set;
    int missing = 0;
};

}  // namespace art
