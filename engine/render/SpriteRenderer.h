#pragma once
// Draws one sprite at its object's transform: tint colour with alpha, sorting, normal or
// additive blending, a flash that tints the sprite toward a colour by an amount, and a texture
// offset that scrolls the picture inside its own rectangle.
#include <string_view>

#include "engine/core/Animatable.h"
#include "engine/core/Component.h"
#include "engine/render/DrawList.h"
#include "engine/render/Drawable.h"
#include "engine/render/Sprite.h"

namespace eng {

class RenderSystem;

class SpriteRenderer : public Component, public Drawable, public ColorTarget, public SpriteTarget {
public:
    ~SpriteRenderer() override;

    const Sprite* sprite = nullptr;
    Color color = Color::White();
    BlendMode blend = BlendMode::Normal;
    Color flashColor = Color::White();
    float flashAmount = 0;  // 0 = the sprite as it is, 1 = flat flash colour
    bool flipX = false, flipY = false;
    // Shifts the picture within its rectangle by these fractions of its width and height,
    // wrapping round: a picture that tiles then scrolls endlessly in place (a belt, a flowing
    // band of light). Sprites share atlases, so the wrap is drawn as up to four pieces rather
    // than left to the texture's addressing. (0, 0) draws the picture as it is.
    Vec2 textureOffset;

    // World-space box around the drawn quad (none without a sprite: zero size at the object).
    Bounds WorldBounds() const;

    Color GetColor() const override { return color; }
    void SetColor(Color c) override { color = c; }
    bool SetSpriteByName(std::string_view name) override;

    void Awake() override;
    bool Visible() const override;
    void Draw(DrawList& list) override;

private:
    bool DrawPixelExact(DrawList& list, const Affine& m);
    // The quad of the local box `lb` with the picture between `uvMin` and `uvMax` shifted by
    // `textureOffset` (whole when there is none).
    void ScrolledQuad(DrawList& list, const Texture* tex, BlendMode mode, const Affine& m, const Bounds& lb,
                      Vec2 uvMin, Vec2 uvMax, Color c) const;
    RenderSystem* system_ = nullptr;
};

}  // namespace eng
