/*
 * Fades the paddle's glow in and out and loops its clip. Setup starts a fade either way, MyUpdate
 * carries it out, and Clear puts the glow out at once.
 */
#include "game/play/Magnet.h"

#include "engine/core/Scene.h"
#include "engine/render/SpriteRenderer.h"
#include "game/play/Simple2DAnimatorController.h"

// `active` changes at once while the glow takes up to a second to follow. `anim` is set for
// switching off too, or the fade-out would not run.
void Magnet::Setup(bool val) {
    active = val;
    anim = true;
    color = sprite->color;
}

void Magnet::Clear() {
    color = sprite->color;
    color.a = 0;
    sprite->color = color;
    active = false;
    anim = false;
    t = 0;
    i = 0;
}

void Magnet::MyUpdate() {
    if (!anim) return;
    const float dt = GetScene().time.deltaTime;
    if (!active) {
        color.a = eng::math::MoveTowards(color.a, 0, dt);
        // No return here: the final zero alpha must still reach the sprite below.
        if (color.a <= 0) anim = false;
    } else if (color.a < 1) {
        color.a = eng::math::MoveTowards(color.a, 1, dt);
    }
    sprite->color = color;
    const Simple2DAnimatorDataList* clip = controller ? controller->First() : nullptr;
    if (!clip || clip->sprites.empty()) return;
    clip->Tick(t, i, dt);
    if (i > clip->LastFrame()) i = 0;
    sprite->sprite = clip->sprites[i];
}
