#include "game/play/TouchpadUI.h"

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "game/play/Boost.h"
#include "game/play/Platform.h"

void TouchpadUI::Awake() { WantUpdate(true); }

void TouchpadUI::Show(bool shown) {
    shown_ = shown;
    for (eng::SpriteRenderer* g : graphics) g->SetEnabled(shown);
}

void TouchpadUI::Open() {
    animations->SetActive(true);
    Show(true);
    animator->Play("IN");
}

void TouchpadUI::NewGame() {
    animations->SetActive(true);
    coll->SetEnabled(false);
    Show(false);
}

void TouchpadUI::Pause() {
    animations->SetActive(false);
    coll->SetEnabled(false);
    Show(true);
}

void TouchpadUI::Resume() {
    animations->SetActive(true);
    coll->SetEnabled(true);
    Show(false);
}

void TouchpadUI::OnPointerDown() {
    if (boost && boost->ActiveSelf()) {
        // Back from the boost menu: sound and time run again while the menu fades away.
        if (auto* audio = GetScene().GetSystem<eng::AudioSystem>()) audio->SetPaused(false);
        GetScene().time.timeScale = 1;
        if (Boost::use)
            Boost::use->FadeAway();
        else
            boost->SetActive(false);
    }
    if (platform) {
        platform->lockControls = false;
        if (platform->box) platform->box->SetEnabled(true);
    }
    Show(false);
}

void TouchpadUI::Update() {
    if (!shown_ || !camera) return;
    const eng::Input* input = GetScene().GetSystem<eng::Input>();
    if (!input) return;
    for (int i = 0; i < input->TouchCount(); ++i) {
        const eng::Touch& touch = input->GetTouch(i);
        if (touch.phase != eng::TouchPhase::Began) continue;
        const eng::Vec2 world = camera->ScreenToWorld(touch.position);
        // The pictures take the touch, as an interface image would; the collider is only there
        // for the paddle's own test of where a finger went down.
        for (const eng::SpriteRenderer* g : graphics) {
            if (!g->IsActiveAndEnabled() || !g->WorldBounds().Contains(world)) continue;
            OnPointerDown();
            return;
        }
    }
}
