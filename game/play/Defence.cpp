/*
 * Ties the shield's power to stop shots to its collider, which is switched on by the animation
 * event IN and off by AnimEnd or Clear. Hit sets the overlay to full white and MyUpdate fades it
 * back to `color`.
 */
#include "game/play/Defence.h"

#include "engine/anim/Animator.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/play/DomeActivation.h"

void Defence::Init() {
    use = this;
    color = eng::Color::White();
    // Rest is white with zero alpha, so a fading flash changes only in opacity.
    color.a = 0;
    if (hover) hover->color = color;
}

void Defence::Active(int value) { SetDomeActive(*obj, animator, clip, value); }

void Defence::IN() {
    if (coll) coll->SetEnabled(true);
}

void Defence::Hit() {
    if (hover) hover->color = eng::Color::White();
}

void Defence::Clear() {
    if (animator && animator->Enabled()) animator->SetBool("Stop", false);
    if (hover) hover->color = color;
    if (coll) coll->SetEnabled(false);
    obj->SetActive(false);
}

void Defence::AnimEnd() {
    if (coll) coll->SetEnabled(false);
    obj->SetActive(false);
}

bool Defence::Raised() const { return obj->ActiveSelf() && coll && coll->Enabled(); }

void Defence::MyUpdate() {
    if (!obj->ActiveSelf() || !hover) return;
    const float dt = GetScene().time.deltaTime;
    // With fade 2 and dt 0.02 the factor is 0.04, so alpha goes from 1 to 0.96 in the first step.
    hover->color = eng::Color::Lerp(hover->color, color, eng::math::Clamp01(fade * dt));
}
