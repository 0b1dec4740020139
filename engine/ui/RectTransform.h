#pragma once
// Where a widget sits inside its parent widget, in canvas units (the canvas's reference
// resolution, y up). The anchors are fractions of the parent's rectangle; the pivot is the
// fraction of this rectangle that anchoredPosition places; sizeDelta is the size beyond the
// anchors' span. The object's Transform adds rotation and scale about the pivot; its
// position is not used by widgets.
#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "engine/ui/UiRect.h"

namespace eng {

class Camera;
class Canvas;
class CanvasGroup;
class Graphic;
class RectMask;

class RectTransform : public Component {
public:
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 anchoredPosition;
    Vec2 sizeDelta{100, 100};

    // Fill the parent, less an inset on every side.
    void Stretch(float inset = 0);
    void SetAnchors(Vec2 min, Vec2 max) { anchorMin = min, anchorMax = max; }
    // Anchored at one point of the parent (anchors and pivot the same), at that offset and size.
    void Place(Vec2 anchor, Vec2 position, Vec2 size);

    // Own rectangle around the pivot, canvas units.
    UiRect Rect() const;
    Vec2 Size() const { return Rect().Size(); }
    // Own space to screen pixels (y up).
    Affine ToScreen() const;
    // Screen pixels, in the order bottom-left, top-left, top-right, bottom-right.
    void GetWorldCorners(Vec2 out[4]) const;
    // The same corners as world points seen through a camera.
    void GetWorldCorners(const Camera& camera, Vec2 out[4]) const;
    UiRect ScreenBounds() const;
    // Screen pixels to own space (canvas units around the pivot).
    Vec2 ScreenToLocal(Vec2 screen) const { return ToScreen().Inverse().Apply(screen); }

    RectTransform* ParentRect() const;
    Canvas* GetCanvas() const;  // the canvas this widget is drawn by, if any

    // Own rectangle and placement in the parent's space, given the parent's rectangle.
    void Layout(const UiRect& parentRect, UiRect& rect, Affine& toParent) const;
    // Own rectangle and map to the screen, resolved through the parents.
    void Resolve(UiRect& rect, Affine& toScreen) const;

    // The parts of a widget the canvas needs while drawing, registered by themselves.
    Graphic* GetGraphic() const { return graphic_; }
    CanvasGroup* Group() const { return group_; }
    RectMask* Mask() const { return mask_; }
    Canvas* RootOf() const { return canvas_; }

private:
    friend class Canvas;
    friend class CanvasGroup;
    friend class Graphic;
    friend class RectMask;
    Canvas* canvas_ = nullptr;  // set when this is a canvas's root
    Graphic* graphic_ = nullptr;
    CanvasGroup* group_ = nullptr;
    RectMask* mask_ = nullptr;
};

}  // namespace eng
