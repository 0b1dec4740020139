/*
 * Turns touches into clicks by following one finger at a time. Update remembers the finger that
 * goes down inside the area, and a click follows only if that same finger also ends inside it. The
 * area test needs the scene's main camera, which is looked up at each call, so without one no
 * press begins.
 */
#include "game/ui/TapButton.h"

#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"

namespace {

const eng::Camera* MainCamera(const eng::Scene& scene) {
    const auto* render = scene.GetSystem<eng::RenderSystem>();
    return render ? render->mainCamera : nullptr;
}

}  // namespace

bool TapButton::ScreenCenter(eng::Vec2& pixels) const {
    const eng::Camera* camera = MainCamera(GetScene());
    if (!camera) return false;
    pixels = camera->WorldToScreen(GetTransform().Position());
    return true;
}

bool TapButton::Contains(eng::Vec2 screen) const {
    const eng::Camera* camera = MainCamera(GetScene());
    if (!camera) return false;
    // The box is given by half sizes: the default 3 by 1 reaches 1.5 units to each side and 0.5 up
    // and down.
    const eng::Bounds area{GetTransform().Position(), size * 0.5f};
    return area.Contains(camera->ScreenToWorld(screen));
}

void TapButton::Update() {
    const auto* input = GetScene().GetSystem<eng::Input>();
    if (!input) return;
    for (int i = 0; i < input->TouchCount(); ++i) {
        const eng::Touch& touch = input->GetTouch(i);
        if (touch.phase == eng::TouchPhase::Began && pressedFinger_ < 0 && Contains(touch.position)) {
            pressedFinger_ = touch.fingerId;
        } else if (touch.fingerId == pressedFinger_ &&
                   (touch.phase == eng::TouchPhase::Ended || touch.phase == eng::TouchPhase::Canceled)) {
            // The finger is released wherever it ended, and also when cancelled, before the
            // handlers run, so the button is ready for a new press.
            pressedFinger_ = -1;
            if (touch.phase == eng::TouchPhase::Ended && Contains(touch.position)) onClick.Invoke();
        }
    }
}
