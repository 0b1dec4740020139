/*
 * Sizes the orthographic camera from the width of the border sprite, then pins the listed objects
 * to points of the screen. Init sizes the camera first, because UpdatePosition turns pixels into
 * world points through it, and leaves the pinning to a routine that resumes at the end of the
 * frame. There the corners of the top panel are read before UpdatePosition, since offset objects
 * are lowered by its height, and the manager builds last from the same corners.
 */
#include "game/ui/Responsive2D.h"

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/RectTransform.h"
#include "game/core/Manager.h"

void Responsive2D::Init() {
    if (active) return;
    const float width = border ? border->WorldBounds().Size().x : 0;
    if (_camera && width > 0) {
        const eng::Vec2 screen = ScreenSize();
        // A border 9 units wide on a 720 by 1280 screen gives 9 * 1280 / 720 * 0.5 = 8, the
        // half-height at which the view is exactly 9 units wide.
        _camera->orthographicSize = width * screen.y / screen.x * 0.5f;
    } else {
        // A border without a sprite would shrink the view to nothing.
        eng::Log::Warning("Responsive2D: no camera or no border to measure; the view keeps its size");
    }
    StartRoutine(MeasureAtEndOfFrame());
    // Set even when the camera kept its size, so a later Init neither measures again nor starts a
    // second routine.
    active = true;
}

eng::Routine Responsive2D::MeasureAtEndOfFrame() {
    // The interface has laid itself out for this screen only once the frame is drawn.
    co_await eng::EndOfFrame();
    if (top && _camera) top->GetWorldCorners(*_camera, topCorners.data());
    UpdatePosition();
    if (manager) manager->Build(topCorners);
}

eng::Vec2 Responsive2D::ScreenSize() const { return _camera ? _camera->screenSize : eng::Vec2{720, 1280}; }

eng::Vec2 Responsive2D::ScreenAnchor(Anchor value, eng::Vec2& delta) const {
    const eng::Vec2 screen = ScreenSize();
    // Halves are whole pixels, as the screen reports them.
    const float w = screen.x, h = screen.y;
    // A width of 1081 gives a half of 540, not 540.5.
    const float w2 = static_cast<float>(static_cast<int>(w) / 2), h2 = static_cast<float>(static_cast<int>(h) / 2);
    switch (value) {
        case Anchor::Center: delta = {0.5f, 0.5f}; return {w2, h2};
        case Anchor::MiddleLeft: delta = {1, 0.5f}; return {0, h2};
        case Anchor::MiddleRight: delta = {0, 0.5f}; return {w, h2};
        case Anchor::BottomCenter: delta = {0.5f, 1}; return {w2, 0};
        case Anchor::BottomLeft: delta = {1, 1}; return {0, 0};
        case Anchor::BottomRight: delta = {0, 1}; return {w, 0};
        case Anchor::TopLeft: delta = {1, 0}; return {0, h};
        case Anchor::TopRight: delta = {0, 0}; return {w, h};
        case Anchor::TopCenter: delta = {0.5f, 0}; return {w2, h};
    }
    delta = {0, 0};
    return {0, 0};
}

void Responsive2D::UpdatePosition() {
    if (!_camera) return;
    for (const Prefs& pref : objectPrefs) {
        if (!pref.target || !pref.bounds) continue;
        eng::Vec2 delta;
        const eng::Vec2 screenPoint = ScreenAnchor(pref.anchor, delta);
        const eng::Vec2 worldPoint = _camera->ScreenToWorld(screenPoint);
        pref.target->SetPosition(TargetPosition(worldPoint, screenPoint, *pref.bounds, delta, pref.isOffset));
    }
}

eng::Vec2 Responsive2D::TargetPosition(eng::Vec2 worldPoint, eng::Vec2 screenPoint, const eng::SpriteRenderer& bounds,
                                       eng::Vec2 delta, bool isOffset) const {
    const eng::Vec2 screen = ScreenSize();
    const eng::Vec2 size = bounds.WorldBounds().Size();
    // At TopLeft the factors are 1 - 0 = 1 and 0 - 1 = -1, so the centre moves right and down by
    // half the sprite's size and its edges meet the screen's. At Center, with even screen sizes,
    // both factors are 0.
    eng::Vec2 position{worldPoint.x + size.x * 0.5f * (delta.x - screenPoint.x / screen.x),
                       worldPoint.y + size.y * 0.5f * (delta.y - screenPoint.y / screen.y)};
    // Corner 2 is at the panel's top and corner 0 at its bottom, so this lowers by the panel's
    // height; while the corners are still zero nothing shifts.
    if (isOffset) position.y -= topCorners[2].y - topCorners[0].y;
    return position;
}
