/*
 * Runs one effect from start to finish on a reused object. Setup overwrites what the last effect
 * left and activates the object; MyUpdate then advances the clip, fires the callback and shows the
 * frame. When the clip runs out, Next either lines up the second controller behind a pause or
 * calls Clear, which drops the references and deactivates the object.
 */
#include "game/play/EffectPoolController.h"

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/render/SpriteRenderer.h"
#include "game/play/EffectPool.h"
#include "game/play/Simple2DAnimatorController.h"

void EffectPoolController::Awake() {
    obj = &GetObject();
    spriteRenderer = obj->GetComponent<eng::SpriteRenderer>();
}

void EffectPoolController::Setup(const Settings& s, eng::BlendMode blend, eng::Color color,
                                 bool globalAlpha) {
    callback = s.action;
    t = 0;
    i = 0;
    controller = s.anim;
    next = s.controllerNext;
    unscaled = s.isUnscaled;
    alpha = globalAlpha;
    wait = false;
    timer = s.timerNext;
    curColor = color;
    eng::Transform& tr = GetTransform();
    // Detached first, so the scale, position and rotation below are world values; the later attach
    // to `pr` keeps the world placement.
    tr.SetParent(nullptr, false);
    tr.localScale = {s.scale, s.scale};
    tr.localPosition = s.pos;
    tr.localRotation = s.rotation;
    if (s.pr) tr.SetParent(s.pr, true);
    parent = s.pr;
    if (spriteRenderer) {
        spriteRenderer->color = color;
        spriteRenderer->blend = blend;
        spriteRenderer->sortingOrder = s.sortingOrder;
        // Show the first frame at once, so an effect started late in a frame is not blank.
        const Simple2DAnimatorDataList* clip = controller ? controller->First() : nullptr;
        spriteRenderer->sprite = clip ? clip->sprites.front() : nullptr;
    }
    obj->SetActive(true);
}

void EffectPoolController::MyUpdate() {
    const eng::Time& time = GetScene().time;
    const float dt = unscaled ? time.unscaledDeltaTime : time.deltaTime;
    if (wait) {
        timer -= dt;
        if (timer <= 0) wait = false;
        return;  // the last frame of the first clip stays on screen
    }
    const Simple2DAnimatorDataList* clip = controller ? controller->First() : nullptr;
    if (!clip) {
        Clear();
        return;
    }
    clip->Tick(t, i, dt);
    if (i > clip->LastFrame()) {
        Next();
        return;
    }
    if (clip->Marked(i) && callback) {
        // Moved out and emptied before the call, so it runs at most once, and a Clear made from
        // inside it cannot destroy the function being run.
        auto once = std::move(callback);
        callback = nullptr;
        once();
    }
    if (spriteRenderer) {
        spriteRenderer->sprite = clip->sprites[i];
        if (alpha) spriteRenderer->color.a = EffectPool::alpha;
    }
}

// The second controller is already in place during the pause, but its frames wait for `wait` to
// drop. Even a `timer` of 0 costs one update.
void EffectPoolController::Next() {
    if (next) {
        controller = next;
        next = nullptr;
        t = 0;
        i = 0;
        wait = true;
        return;
    }
    Clear();
}

void EffectPoolController::Clear() {
    wait = false;
    controller = nullptr;
    next = nullptr;
    GetTransform().SetParent(nullptr, true);
    parent = nullptr;
    if (spriteRenderer) spriteRenderer->sprite = nullptr;
    // A callback that has not fired by now is dropped without being called.
    callback = nullptr;
    obj->SetActive(false);
}
