#include "game/scene/HeadlessStartTap.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"

eng::Vec2 HeadlessStartTap::CentreOf(const eng::Button& button) {
    const auto* rect = button.GetObject().GetComponent<eng::RectTransform>();
    return rect ? rect->ScreenBounds().Center() : eng::Vec2{};
}

void HeadlessStartTap::Update() {
    if (tapped_ || !button || !button->IsActiveAndEnabled()) return;
    auto* input = GetScene().GetSystem<eng::Input>();
    if (!input) return;
    // Down and up before the next frame: the interface sees the press, then the click.
    const eng::Vec2 at = CentreOf(*button);
    input->FingerDown(0, at);
    input->FingerUp(0, at);
    tapped_ = true;
    eng::Log::Info("Headless: tapping the start button");
}
