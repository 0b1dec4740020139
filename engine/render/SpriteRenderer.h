#pragma once
// Draws one sprite at its object's transform: tint colour with alpha, sorting, normal or
// additive blending, and a flash that tints the sprite toward a colour by an amount.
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
    RenderSystem* system_ = nullptr;
};

}  // namespace eng
