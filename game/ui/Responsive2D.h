#pragma once
// Fits the playfield to any portrait screen: the camera is sized so the field's border fills
// the width exactly, chosen sprites are pinned to screen edges and corners, and at the end of
// the first frame the HUD's top panel is measured and handed to the board builder.
#include <array>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"

namespace eng {
class Camera;
class RectTransform;
class SpriteRenderer;
class Transform;
}  // namespace eng
class Manager;

class Responsive2D : public eng::Component {
public:
    enum class Anchor { Center, MiddleLeft, MiddleRight, BottomCenter, BottomLeft, BottomRight, TopLeft, TopRight, TopCenter };

    struct Prefs {
        eng::SpriteRenderer* bounds = nullptr;  // its size is what touches the edge
        eng::Transform* target = nullptr;       // what moves
        Anchor anchor = Anchor::Center;
        bool isOffset = false;  // below the top panel
    };

    // World corners of the top panel: bottom-left, top-left, top-right, bottom-right.
    static inline std::array<eng::Vec2, 4> topCorners{};

    eng::SpriteRenderer* border = nullptr;
    eng::Camera* _camera = nullptr;
    eng::RectTransform* top = nullptr;
    Manager* manager = nullptr;
    std::vector<Prefs> objectPrefs;
    bool active = false;

    void Init();
    // Screen point of an anchor in pixels, and the factor that moves a sprite inside from it.
    eng::Vec2 ScreenAnchor(Anchor value, eng::Vec2& delta) const;
    void UpdatePosition();
    eng::Vec2 TargetPosition(eng::Vec2 worldPoint, eng::Vec2 screenPoint, const eng::SpriteRenderer& bounds,
                             eng::Vec2 delta, bool isOffset) const;

    static void ResetClassState() { topCorners = {}; }

private:
    eng::Routine MeasureAtEndOfFrame();
    eng::Vec2 ScreenSize() const;
};
