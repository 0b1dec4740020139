#pragma once
// Interface drawing on top of the draw list: convex polygons in screen pixels (y up), cut
// to the current clip rectangle (scroll viewports) before they become triangles.
#include <cstdint>
#include <memory>

#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "engine/render/DrawList.h"
#include "engine/render/TurnedPicture.h"
#include "engine/ui/UiRect.h"

namespace eng {

struct Sprite;

class UiPainter {
public:
    static constexpr int MaxPoints = 24;

    explicit UiPainter(DrawList& list) : list_(list) {}

    void SetClip(const UiRect* clip);
    // A convex polygon of at most MaxPoints points, in screen pixels.
    void Polygon(SDL_Texture* texture, const Vec2* points, const Vec2* uvs, int count, Color color);
    // A rectangle of a widget's own space placed by its map to the screen.
    void Quad(SDL_Texture* texture, const Affine& toScreen, Vec2 min, Vec2 max, Vec2 uvMin, Vec2 uvMax,
              Color color);

    // A whole sprite filling a rectangle, drawn from a copy of it resampled to its size on
    // screen (copied 1:1, or turned), on renderers where that is far cheaper than scaling
    // (software). False where it does not apply (mirrored, stretched unevenly, cut by
    // the clip, no such renderer): draw it as a Quad. With `turned`, a turned sprite is turned
    // into that picture and copied upright (see TurnedPicture); each widget keeps its own.
    bool SpriteRect(const Sprite& sprite, const Affine& toScreen, Vec2 min, Vec2 max, Color color,
                    TurnedPicture* turned = nullptr);

    // A picture whose RGBA pixels the caller keeps (a text, `revision` changing with its pixels)
    // filling a rectangle that is turned: turned into `turned` and copied upright on the software
    // renderer. False where it does not apply: draw it as a Quad.
    bool TurnedPixels(TurnedPicture& turned, const std::uint32_t* rgba, int width, int height,
                      long long revision, const Affine& toScreen, Vec2 min, Vec2 max, Color color);

private:
    // Where the screen's pixels fall on a picture of pw x ph pixels filling (min, max) placed by m.
    struct Turn {
        TurnedPicture::Map map;
        float centreX, centreY, scale;
    };
    Turn TurnOf(const Affine& m, Vec2 min, Vec2 max, float pw, float ph) const;
    // A turn with the same scale on both axes and no mirroring.
    static bool EvenTurn(const Affine& m);
    bool CopyUpright(const TurnedPicture::Placed& placed, Color color);
    bool TurnedSpriteRect(const Sprite& sprite, const Affine& toScreen, Vec2 min, Vec2 max, Color color,
                          TurnedPicture* turned);
    bool TurnedCopy(const std::shared_ptr<const Texture>& copy, const Affine& toScreen, Vec2 min, Vec2 max,
                    Color color, TurnedPicture& turned);

    DrawList& list_;
    bool clipOn_ = false;
    UiRect clip_;
};

}  // namespace eng
