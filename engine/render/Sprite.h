#pragma once
// A rectangle of an atlas texture with a pivot and a pixels-per-unit scale.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace eng {

class Texture;

struct Sprite {
    std::string name;
    Texture* texture = nullptr;
    int x = 0, y = 0, w = 0, h = 0;  // pixels in the texture, y down
    Vec2 pivot{0.5f, 0.5f};          // normalised, (0, 0) = bottom-left
    float pixelsPerUnit = 128;
    // On a software renderer: this sprite resampled to the sizes it is shown at (made on first
    // use). The last two copies are kept side by side, so two widgets showing the picture at two
    // sizes each find theirs; a third size replaces the one not drawn for longest, which lives to
    // the end of the frame (it may have been drawn earlier in it). A copy drawn in this frame or
    // the last is not replaced: a third widget showing a third size at the same time is drawn
    // scaled rather than the three taking turns.
    static constexpr int MostSizes = 4, KeptSizes = 2;
    // Past MostSizes copies, a size is copied only once it has been asked for every frame this
    // long (a window's panel at rest, not a pulse).
    static constexpr int StillFrames = 10;
    struct Copy {
        std::shared_ptr<Texture> texture;
        int drawn = 0;  // the frame it was last asked for
    };
    mutable std::vector<Copy> onScreen;
    mutable std::shared_ptr<Texture> onScreenDropped;
    mutable int droppedFrame = -1;
    mutable int onScreenFrame = -1000;  // when the last was made: sizes that keep changing are not cached
    mutable int onScreenSizes = 0;      // copies made so far
    struct Asked {
        int w = 0, h = 0, since = 0, last = -1000;
    };
    mutable Asked asked[2];  // sizes without a copy asked for lately, and since when
    // The copy at w x h pixels: one kept, or one made now if the last was made at least half a
    // second (of draw list frames) ago; null for a size that keeps changing (a pulse, a grow
    // animation), which is then drawn scaled. After MostSizes copies only sizes held still are
    // copied, so a picture that animates for ever does not resample or allocate frame after
    // frame, and one shown still at a new size (the same panel in another window) is not drawn
    // scaled for the rest of the game.
    const std::shared_ptr<Texture>& OnScreen(int w, int h, int frame) const;

    // White with the picture's alpha, made the first time the sprite flashes (few ever do):
    // no atlas keeps a silhouette copy of itself. Null when the renderer cannot make it.
    const Texture* Silhouette() const;
    mutable std::shared_ptr<Texture> silhouette;
    mutable bool silhouetteMade = false;

    // For a small sprite whose pixels are all one colour (a dim, a panel's fill): a strip of that
    // colour at least `width` pixels wide and StripRows high, so that it is drawn stretched as
    // 1:1 copies of the strip's part, with no copy at screen size (a full-screen dim's would be
    // 3.7 MB). Null for any other sprite. The pixels are read once.
    static constexpr int StripRows = 64;
    const Texture* OneColourStrip(int width) const;
    mutable std::shared_ptr<Texture> strip;
    mutable std::uint32_t oneColour = 0;  // RGBA bytes
    mutable int uniform = 0;              // 0: not read yet; 1: one colour; -1: more, or too big to read

    Vec2 WorldSize() const { return {w / pixelsPerUnit, h / pixelsPerUnit}; }
    // Texture coordinates of the picture's bottom-left (min) and top-right (max) corners.
    void Uv(Vec2& min, Vec2& max) const;
    // Bounds around the pivot in the sprite's own units.
    Bounds LocalBounds() const {
        Vec2 size = WorldSize();
        Vec2 min{-pivot.x * size.x, -pivot.y * size.y};
        return {min + size * 0.5f, size * 0.5f};
    }
};

}  // namespace eng
