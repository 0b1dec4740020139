#include "game/scene/HeadlessStartTap.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "game/ui/TapButton.h"

void HeadlessStartTap::Update() {
    if (tapped_ || !button || !button->IsActiveAndEnabled()) return;
    auto* input = GetScene().GetSystem<eng::Input>();
    eng::Vec2 at;
    if (!input || !button->ScreenCenter(at)) return;
    // Down and up before the next frame: the button sees Began, then Ended.
    input->FingerDown(0, at);
    input->FingerUp(0, at);
    tapped_ = true;
    eng::Log::Info("Headless: tapping the start button");
}
