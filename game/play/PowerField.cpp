/*
 * Passes requests to raise or lower the field on to SetDomeActive, and resets it to a hidden state
 * once it is down.
 */
#include "game/play/PowerField.h"

#include "engine/anim/Animator.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/play/DomeActivation.h"

void PowerField::Init() { use = this; }

void PowerField::Active(int value) { SetDomeActive(GetObject(), animator, clip, value); }

void PowerField::AnimEnd() {
    eng::Color clear = eng::Color::White();
    clear.a = 0;
    for (eng::SpriteRenderer* s : sprites) s->color = clear;
    // Cleared before the object goes inactive, so the next raise does not begin with Stop still
    // set.
    if (animator && animator->Enabled()) animator->SetBool("Stop", false);
    GetObject().SetActive(false);
}

bool PowerField::Raised() const {
    return GetObject().ActiveSelf() && coll && coll->GetObject().ActiveInHierarchy();
}
