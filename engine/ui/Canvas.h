#pragma once
// The root of a widget tree, drawn over the world in screen pixels. Widgets are laid out in
// canvas units of a portrait reference resolution, scaled to the screen by matching its
// width, its height or a blend (scale = 2^lerp(log2(sw/rw), log2(sh/rh), match)). Children
// draw after (over) their parents and over earlier siblings; pointers hit the topmost.
#include "engine/core/Component.h"
#include "engine/render/Drawable.h"
#include "engine/ui/UiNode.h"

namespace eng {

class Graphic;
class RectTransform;
class RenderSystem;
class UiSystem;

class Canvas : public Component, public Drawable {
public:
    ~Canvas() override;

    Vec2 referenceResolution{720, 1280};
    float matchWidthOrHeight = 0;  // 0 = match width, 1 = match height

    // The display's size unless one is set here (offscreen layout, tests).
    Vec2 ScreenSize() const;
    void SetScreenSize(Vec2 pixels) { screenOverride_ = pixels; }
    float ScaleFactor() const;
    RectTransform& Rect() const { return *root_; }

    // The topmost graphic that takes pointers at this screen point, or none.
    Graphic* Raycast(Vec2 screen) const;

    // Every active widget in drawing order.
    class Visitor {
    public:
        virtual ~Visitor() = default;
        virtual void Visit(const UiNode& node) = 0;
    };
    void Walk(Visitor& visitor) const;

    void Awake() override;
    bool Visible() const override { return IsActiveAndEnabled(); }
    bool ScreenSpace() const override { return true; }
    void Draw(DrawList& list) override;

private:
    friend class RectTransform;
    void RootLayout(UiRect& rect, Affine& toScreen) const;
    void WalkNode(RectTransform& rt, const UiNode& parent, Visitor& visitor) const;

    RectTransform* root_ = nullptr;
    RenderSystem* render_ = nullptr;
    UiSystem* ui_ = nullptr;
    Vec2 screenOverride_;
};

}  // namespace eng
