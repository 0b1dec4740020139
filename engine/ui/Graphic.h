#pragma once
// Base of the widgets that draw: a colour (what the game and animation clips set), a tint
// (what a button's pressed or disabled look sets) and whether pointers stop on it. A graphic
// brings its RectTransform with it.
#include "engine/core/Animatable.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/UiNode.h"

namespace eng {

class RectTransform;
class UiPainter;

class Graphic : public Component, public ColorTarget {
public:
    ~Graphic() override;

    Color color = Color::White();
    Color tint = Color::White();
    // Pointers stop here (and never reach what lies behind) when set: a modal backdrop is a
    // full-screen image with this on.
    bool raycastTarget = true;

    RectTransform& Rect() const { return *rect_; }
    Color GetColor() const override { return color; }
    void SetColor(Color c) override { color = c; }

    void Awake() override;
    virtual void Paint(UiPainter& painter, const UiNode& node) = 0;

protected:
    // Colour, tint and the groups' alpha together.
    Color DrawColor(const UiNode& node) const {
        Color c = color * tint;
        c.a *= node.alpha;
        return c;
    }

private:
    Ref<RectTransform> rect_;
};

}  // namespace eng
