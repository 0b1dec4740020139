/*
 * Makes at most one tap per frame, chosen in a fixed order: the consent button, then the first
 * message panel that can be read on, then the start button. The consent and start taps happen once
 * each, while messages are tapped for as long as they show.
 */
#include "game/scene/HeadlessStartTap.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/GameMessageComp.h"

eng::Vec2 HeadlessStartTap::CentreOf(const eng::Button& button) {
    const auto* rect = button.GetObject().GetComponent<eng::RectTransform>();
    return rect ? rect->ScreenBounds().Center() : eng::Vec2{};
}

void HeadlessStartTap::Update() {
    // The consent window covers the start button until it is answered.
    if (!consentTapped_ && consent && consent->IsActiveAndEnabled()) {
        Tap(*consent, "Headless: confirming the consent question");
        consentTapped_ = true;
        return;
    }
    // A showing message whose button is not ready is passed over, so it does not hold back later
    // messages or the start button.
    for (GameMessageComp* m : messages) {
        if (m->Showing() && m->button && m->button->interactable && m->button->IsActiveAndEnabled()) {
            Tap(*m->button, "Headless: reading a game message on");
            return;
        }
    }
    if (tapped_ || !button || !button->IsActiveAndEnabled()) return;
    Tap(*button, "Headless: tapping the start button");
    tapped_ = true;
}

void HeadlessStartTap::Tap(const eng::Button& target, const char* what) {
    auto* input = GetScene().GetSystem<eng::Input>();
    if (!input) return;
    // Down and up before the next frame: the interface sees the press, then the click.
    const eng::Vec2 at = CentreOf(target);
    input->FingerDown(0, at);
    input->FingerUp(0, at);
    eng::Log::Info(what);
}
